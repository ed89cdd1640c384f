#include "common/platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace common::platform {

namespace {

std::string errnoText() { return std::strerror(errno); }

std::string tempPathBeside(const std::string& path) {
    static std::mt19937_64 rng{std::random_device{}()};
    fs::path p(path);
    std::ostringstream name;
    name << "." << p.filename().string() << ".tmp" << std::hex << rng();
    return (p.parent_path() / name.str()).string();
}

}  // namespace

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError("Cannot open file \"" + path + "\": " + errnoText());
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw FileError("Cannot read file \"" + path + "\"");
    return ss.str();
}

// A link is followed to the file it names, so the rewrite replaces that file and the
// link stays a link.
static std::string rewriteTarget(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    if (target.is_relative()) target = fs::path(path).parent_path() / target;
    // A chain of links: follow every step the system would.
    const fs::path real = fs::weakly_canonical(target, ec);
    return ec ? target.string() : real.string();
}

void writeFileAtomic(const std::string& path, const std::string& bytes) {
    const std::string real = rewriteTarget(path);
    struct stat original {};
    const bool replacing = ::stat(real.c_str(), &original) == 0 && S_ISREG(original.st_mode);
    const std::string tmp = tempPathBeside(real);
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) throw FileError("Cannot create file \"" + path + "\": " + errnoText());
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    if (ok && replacing) {
        // The new file keeps the original's owner, group and mode (a private list stays
        // private); the owner can only be kept where the process may give it.
        const int fd = fileno(f);
        if (::fchown(fd, original.st_uid, original.st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), original.st_gid);
        ok = ::fchmod(fd, original.st_mode & 07777) == 0;
    }
    ok = (::fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        std::remove(tmp.c_str());
        throw FileError("Cannot write file \"" + path + "\": " + errnoText());
    }
    if (std::rename(tmp.c_str(), real.c_str()) != 0) {
        std::string why = errnoText();
        std::remove(tmp.c_str());
        throw FileError("Cannot replace file \"" + path + "\": " + why);
    }
}

void copyFile(const std::string& from, const std::string& to) { writeFileAtomic(to, readFile(from)); }

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool folderExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool folderHasEntries(const std::string& path) {
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    return !ec && it != fs::directory_iterator();
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool makeFolders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return folderExists(path);
}

std::optional<std::int64_t> modificationTime(const std::string& path) {
    std::error_code ec;
    auto t = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

std::string pathIn(const std::string& folder, const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    return folder + path;
}

bool removeFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

std::string fileName(const std::string& path) {
    auto pos = path.find_last_of('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string readFileStart(const std::string& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError("Cannot open file \"" + path + "\": " + errnoText());
    std::string bytes(maxBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(maxBytes));
    if (in.bad()) throw FileError("Cannot read file \"" + path + "\"");
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace common::platform
