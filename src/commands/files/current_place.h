// CurrentPlace: the current drive and every drive's current directory, taken at one moment and
// made current again on request (or, for a keeper, when it goes out of scope).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv {

class DosFiles;

class CurrentPlace {
  public:
    explicit CurrentPlace(DosFiles& dos);
    void Restore();

  private:
    DosFiles& dos_;
    char drive_;
    std::vector<std::pair<char, std::string>> dirs_;  // usable drives and their directories
};

// Restores the place it was made in when it goes out of scope.
class CurrentPlaceKeeper {
  public:
    explicit CurrentPlaceKeeper(DosFiles& dos) : place_(dos) {}
    ~CurrentPlaceKeeper() { place_.Restore(); }
    CurrentPlaceKeeper(const CurrentPlaceKeeper&) = delete;
    CurrentPlaceKeeper& operator=(const CurrentPlaceKeeper&) = delete;

  private:
    CurrentPlace place_;
};

}  // namespace qv
