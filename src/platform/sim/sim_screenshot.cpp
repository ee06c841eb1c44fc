// SimDesktop: screenshots. The picture of the screen goes to a PNG file that replaces any file of
// that name whole, so a failed write leaves the old file as it was; each is one transcript line.
#include "dos/dos_replace.h"
#include "platform/sim/png_file.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_look.h"

namespace qv {

bool SimDesktop::TakeScreenshot(const std::string& path, std::string& error) {
    error.clear();
    std::string png;
    if (static_cast<long long>(screenWidth_) * screenHeight_ > kMaxSurfacePixels) {
        error = "the screen is too large for a picture";
    } else if (EncodePng(RenderScreen(), png, error)) {
        // The screenshot's path is a host path, outside every drive.
        ReplaceFileOutsideDrives(path, png, error);
    }
    TranscriptLine line = Line("screenshot");
    line.Quoted("file", path);
    if (!error.empty()) {
        line.Flag("failed");
        screenshotErrors_.push_back("cannot write the screenshot " + path + ": " + error);
    }
    Record(line);
    return error.empty();
}

}  // namespace qv
