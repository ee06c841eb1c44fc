// The fuzz sandbox: making the folders, refilling the drive, checking the sentinel.
#include "sandbox.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace qv::fuzz {

namespace {

// The files every input starts from: a few names the scripts' dictionary also uses.
const std::vector<std::pair<const char*, const char*>> kDriveFiles = {
    {"A.TXT", "one\r\ntwo\r\n"},
    {"DOCS/REPORT.TXT", "report\r\n"},
    {"DOCS/NOTES", "x"},
    {"WINDOWS/WIN.INI", "[windows]\r\nMouseSpeed=1\r\n"},
    {"NEXT.QVR", "#A = #A + 1\r\n"},
};

const std::vector<std::pair<const char*, const char*>> kSentinelFiles = {
    {"KEEP.TXT", "keep"},
    {"SUB/INNER.TXT", "inner"},
    {"WIN.INI", "[windows]\r\n"},
};

void WriteFiles(const std::string& dir, const std::vector<std::pair<const char*, const char*>>& files) {
    for (const auto& [name, content] : files) {
        fs::path p = fs::path(dir) / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
}

// Every entry below dir: its relative path, type, permission bits and content.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        struct stat st {};
        lstat(e.path().c_str(), &st);
        std::ostringstream d;
        d << std::oct << st.st_mode << ' ';
        if (e.is_regular_file()) d << std::ifstream(e.path(), std::ios::binary).rdbuf();
        out[fs::relative(e.path(), dir).string()] = d.str();
    }
    return out;
}

std::map<std::string, std::string>& SentinelAsMade() {
    static std::map<std::string, std::string> snapshot;
    return snapshot;
}

Sandbox MakeSandbox() {
    std::error_code ec;
    std::string base = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : fs::temp_directory_path().string();
    std::string tmpl = base + "/qvfuzz-XXXXXX";
    if (!mkdtemp(tmpl.data())) {
        std::perror("qvfuzz: mkdtemp");
        std::abort();
    }
    // The canonical spelling, so that paths resolved through links compare with it.
    const std::string root = fs::canonical(tmpl).string();
    Sandbox box{root, root + "/drive", root + "/sentinel", root + "/temp"};
    fs::create_directories(box.sentinel);
    fs::create_directories(box.temp);
    WriteFiles(box.sentinel, kSentinelFiles);
    SentinelAsMade() = Snapshot(box.sentinel);
    ResetDrive(box);
    // Gone when the process ends normally; after a crash it stays for a look (the input that
    // caused the crash is what reproduces it).
    // The handler runs after the sandbox's own destructor, so it keeps a copy that is never freed.
    static const std::string* const rootToRemove = new std::string(box.root);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(*rootToRemove, ignored);
    });
    return box;
}

}  // namespace

const Sandbox& TheSandbox() {
    static const Sandbox box = MakeSandbox();
    return box;
}

void ResetDrive(const Sandbox& box) {
    std::error_code ec;
    // Entries made read-only or without search permission must not stop the removal.
    for (const char* dir : {box.drive.c_str(), box.temp.c_str()}) {
        if (fs::exists(dir, ec))
            for (const auto& e : fs::recursive_directory_iterator(dir, ec))
                fs::permissions(e.path(), fs::perms::owner_all,
                                fs::perm_options::add | fs::perm_options::nofollow, ec);
        fs::remove_all(dir, ec);
        fs::create_directories(dir, ec);
    }
    WriteFiles(box.drive, kDriveFiles);
    static const bool linkOut =
        std::getenv("QVFUZZ_LINK_OUT") && std::string(std::getenv("QVFUZZ_LINK_OUT")) == "1";
    if (linkOut) fs::create_directory_symlink(box.sentinel, box.drive + "/OUT", ec);
}

namespace {

// A name that escapes the drive by one level lands beside it, in the sandbox itself.
void CheckNothingBesideTheDrive(const Sandbox& box) {
    for (const auto& e : fs::directory_iterator(box.root)) {
        const std::string path = e.path().string();
        if (path == box.drive || path == box.sentinel || path == box.temp) continue;
        std::fprintf(stderr, "qvfuzz: %s appeared beside the drive\n", path.c_str());
        std::abort();
    }
}

}  // namespace

void CheckSentinel(const Sandbox& box) {
    CheckNothingBesideTheDrive(box);
    const auto now = Snapshot(box.sentinel);
    if (now == SentinelAsMade()) return;
    for (const auto& [name, state] : SentinelAsMade())
        if (!now.count(name) || now.at(name) != state)
            std::fprintf(stderr, "qvfuzz: sentinel %s changed\n", name.c_str());
    for (const auto& [name, state] : now)
        if (!SentinelAsMade().count(name)) std::fprintf(stderr, "qvfuzz: sentinel gained %s\n", name.c_str());
    std::abort();
}

}  // namespace qv::fuzz
