// RecentFiles: the scripts opened or saved last, newest first, kept in WIN.INI's [Quorvale]
// section (File1 to File8) beside the program's other settings, so they outlast the editor and
// follow --windir. Paths are DOS paths, compared without regard to case as DOS names are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Profiles;

class RecentFiles {
  public:
    explicit RecentFiles(Profiles& profiles) : profiles_(profiles) {}
    std::vector<std::string> List() const;
    // Puts path first; a path listed already moves up, the oldest past the limit drops off.
    // Both return false when the profile could not be written: the editor works on without the
    // change, and says so once on standard error.
    bool Add(std::string_view path);
    // Takes path off the list (a file that can no longer be opened).
    bool Remove(std::string_view path);

  private:
    bool Store(const std::vector<std::string>& paths);
    bool reported_ = false;  // a failed write has been said
    Profiles& profiles_;
};

}  // namespace qv
