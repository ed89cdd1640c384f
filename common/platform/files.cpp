// Reads and writes whole files, writing beside the target and renaming, and clears abandoned copies.
#include "common/platform/files.h"

#include "common/platform/file_holds.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace common::platform {

namespace {

std::string errnoText() { return std::strerror(errno); }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Whole megabytes, rounded up (a size) or down (a limit).
std::string sizeText(std::uintmax_t bytes, bool up) {
    const std::uintmax_t mb = std::uintmax_t(1) << 20;
    if (bytes < mb) return std::to_string(bytes) + " bytes";
    return std::to_string((bytes + (up ? mb - 1 : 0)) / mb) + " MB";
}

// Copies beside a file are named after a hash of its name, so that they stay short (a
// name near the system's limit still leaves room) and a later write of the same file
// can find what a killed one left: "." + 8 hex digits of the hash + "." + 8 random hex
// digits + ".tmp".
std::string hashOfName(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", h);
    return text;
}

bool isHex(std::string_view t) {
    return !t.empty() && t.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A copy this layer made beside the file called `name`: the short form, or the form of
// earlier versions ("." + the file's name + ".tmp" + hex digits).
bool isCopyOf(const std::string& entry, const std::string& name, const std::string& hash) {
    const std::string shortPrefix = "." + hash + ".";
    if (entry.size() == shortPrefix.size() + 8 + 4 && entry.compare(0, shortPrefix.size(), shortPrefix) == 0 &&
        entry.compare(entry.size() - 4, 4, ".tmp") == 0)
        return isHex(std::string_view(entry).substr(shortPrefix.size(), 8));
    const std::string oldPrefix = "." + name + ".tmp";
    return entry.size() > oldPrefix.size() && entry.size() <= oldPrefix.size() + 16 &&
           entry.compare(0, oldPrefix.size(), oldPrefix) == 0 &&
           isHex(std::string_view(entry).substr(oldPrefix.size()));
}

// Removes the copies a killed write of `path` left. A write in progress holds a lock on
// its copy, so only abandoned copies are removed.
void removeAbandonedCopies(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::string hash = hashOfName(name);
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry.empty() || entry[0] != '.' || !isCopyOf(entry, name, hash)) continue;
        Descriptor fd(::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        ::unlink(it->path().c_str());
    }
}

// Creates the copy beside `real`, locked while this process writes it, with no access
// for anyone but its owner when it replaces a file (the file's own mode is given once the
// copy is complete).
int createCopyBeside(const std::string& real, bool replacing, std::string& tmp) {
    static std::mt19937 rng{std::random_device{}()};
    const fs::path p(real);
    const std::string hash = hashOfName(p.filename().string());
    const mode_t mode = replacing ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char random[9];
        std::snprintf(random, sizeof random, "%08x", static_cast<unsigned>(rng()));
        tmp = (p.parent_path() / ("." + hash + "." + random + ".tmp")).string();
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// The named attributes of `from` (its ACL among them) given to the file open as `to`; ""
// when all were given, else why not. An attribute the new file already holds alike (a
// security label the folder gave it) is left as it is, and a file system without
// attributes is no failure for a file that has none.
std::string copyAttributes(const std::string& from, int to) {
    std::vector<char> names;
    for (;;) {
        const ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
        if (size < 0) return errno == ENOTSUP ? "" : errnoText();
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = size == 0 ? 0 : ::listxattr(from.c_str(), names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) return errnoText();  // ERANGE: one was added meanwhile
    }
    std::vector<char> value, present;
    const auto read = [](auto&& get, std::vector<char>& into) {
        for (;;) {
            const ssize_t size = get(nullptr, 0);
            if (size < 0) return false;
            into.resize(static_cast<std::size_t>(size));
            const ssize_t got = size == 0 ? 0 : get(into.data(), into.size());
            if (got >= 0) {
                into.resize(static_cast<std::size_t>(got));
                return true;
            }
            if (errno != ERANGE) return false;
        }
    };
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        if (!read([&](void* b, std::size_t n) { return ::getxattr(from.c_str(), name, b, n); }, value)) {
            if (errno == ENODATA) continue;  // removed meanwhile
            return std::string(name) + ": " + errnoText();
        }
        if (read([&](void* b, std::size_t n) { return ::fgetxattr(to, name, b, n); }, present) && present == value)
            continue;
        if (::fsetxattr(to, name, value.data(), value.size(), 0) != 0) return std::string(name) + ": " + errnoText();
    }
    return {};
}

bool writeAll(int fd, const std::string& bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Why a file cannot be read as a list, as a sentence for the user; "" when it can.
std::string refusal(const struct stat& st, std::uintmax_t limit) {
    if (S_ISDIR(st.st_mode)) return "It is a folder, not a file.";
    if (!S_ISREG(st.st_mode)) return "It is a device or a pipe, not a file that holds a list.";
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > limit)
        return "It holds " + sizeText(size, true) + ", more than any mailing list (at most " + sizeText(limit, false) +
               ").";
    return {};
}

constexpr const char* kNotRegularCause = "It is not a regular file that can be replaced.";
constexpr const char* kReadOnlyCause = "It is marked read-only.";

// The superuser may write any file, but a file its owner marked read-only, or one that
// nobody may write, is not the programs' to change.
bool writable(const std::string& real, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    if (st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) == 0) return false;
    return ::access(real.c_str(), W_OK) == 0;
}

}  // namespace

namespace {

// Why a file could not be opened for reading (errno of the open), as a sentence for the
// user; "" when the system's own words are all there is to say.
std::string openCause(const std::string& path, int error) {
    struct stat st {};
    const bool isLink = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    switch (error) {
        case ENOENT:
        case ENOTDIR: return isLink ? "It is a link that leads nowhere." : "It does not exist.";
        case ELOOP: return "It is a link that leads nowhere (its links lead round in a loop).";
        case EACCES:
        case EPERM: return "You are not allowed to read it.";
        default: return {};
    }
}

}  // namespace

std::string writeCause(const std::string& path, int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS: {
            const fs::path folder = fs::path(path).parent_path();
            return "Its folder " + (folder.empty() ? std::string(".") : folder.string()) +
                   " is locked or marked read-only, so no file can be saved in it.";
        }
        case EFBIG: return "It would be larger than the file-size limit this program runs under allows.";
        case ENOSPC:
        case EDQUOT: return "The disk is full.";
        default: return {};
    }
}

namespace {

// At most `want` bytes from the start of a regular file no larger than `limit`.
std::string readRegular(const std::string& path, std::uintmax_t limit, std::uintmax_t want) {
    // Not blocking: a pipe named as a file must not wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        throw FileError("Cannot open file \"" + path + "\": " + std::strerror(error), openCause(path, error));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw FileError("Cannot read file \"" + path + "\": " + errnoText());
    if (const std::string cause = refusal(st, limit); !cause.empty())
        throw FileError("Cannot read \"" + path + "\": " + cause, cause);
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size), want)),
                      '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileError("Cannot read file \"" + path + "\": " + errnoText());
        if (n == 0) break;  // shorter than when it was measured
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

std::string problemSentence(const FileError& e) {
    std::string s = e.what();
    if (!s.empty() && s.back() != '.') s += '.';
    return s;
}

std::string readFile(const std::string& path, std::uintmax_t limit) {
    return readRegular(path, limit, std::numeric_limits<std::uintmax_t>::max());
}

std::string readFileStart(const std::string& path, std::size_t maxBytes) {
    return readRegular(path, std::numeric_limits<std::uintmax_t>::max(), maxBytes);
}

// A link is followed to the file it names, so the rewrite replaces that file and the
// link stays a link.

void writeFileAtomic(const std::string& path, const std::string& bytes) { writeFileAtomic(path, bytes, nullptr); }

void writeFileAtomic(const std::string& path, const std::string& bytes, ListHold* hold) {
    const std::string real = replacedFile(path);
    if (hold && !hold->covers(real)) hold = nullptr;
    struct stat original {};
    const bool replacing = ::stat(real.c_str(), &original) == 0;
    if (replacing && !S_ISREG(original.st_mode))
        throw FileError("Cannot replace \"" + path + "\": it is not a regular file", kNotRegularCause);
    if (replacing && !writable(real, original))
        throw FileError("Cannot replace file \"" + path + "\": it is read-only", kReadOnlyCause);
    removeAbandonedCopies(real);
    std::string tmp;
    Descriptor fd(createCopyBeside(real, replacing, tmp));
    if (fd.get() < 0) {
        const int error = errno;
        throw FileError("Cannot create file \"" + path + "\": " + std::strerror(error), writeCause(real, error));
    }
    bool ok = writeAll(fd.get(), bytes);
    std::string attributes;
    if (ok && replacing) {
        // The new file keeps the original's owner, group and mode (a private list stays
        // private); the owner can only be kept where the process may give it.
        if (::fchown(fd.get(), original.st_uid, original.st_gid) != 0)
            (void)!::fchown(fd.get(), static_cast<uid_t>(-1), original.st_gid);
        ok = ::fchmod(fd.get(), original.st_mode & 07777) == 0;
        // Its ACL and other attributes too: a list its group may only read stays so.
        if (ok) attributes = copyAttributes(real, fd.get());
    }
    if (!attributes.empty()) {
        ::unlink(tmp.c_str());
        throw FileError("Cannot keep the permissions of file \"" + path + "\" (" + attributes + ")");
    }
    ok = ok && ::fsync(fd.get()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(tmp.c_str());
        throw FileError("Cannot write file \"" + path + "\": " + std::strerror(error), writeCause(real, error));
    }
    if (hold) {
        if (const std::string why = hold->changed(); !why.empty()) {
            ::unlink(tmp.c_str());
            throw FileError("Cannot replace file \"" + path + "\": it changed since it was read", why);
        }
    }
    // The lock on the copy is held until it has taken the file's place.
    if (std::rename(tmp.c_str(), real.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        throw FileError("Cannot replace file \"" + path + "\": " + std::strerror(error), writeCause(real, error));
    }
    if (hold) hold->adopt(fd.release());
}

std::optional<std::string> replaceRefusal(const std::string& path) {
    const std::string real = replacedFile(path);
    const fs::path folder = fs::path(real).parent_path().empty() ? fs::path(".") : fs::path(real).parent_path();
    if (::access(folder.c_str(), W_OK) != 0) return writeCause(real, errno);
    struct stat st {};
    if (::stat(real.c_str(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::string();
    }
    if (!S_ISREG(st.st_mode)) return std::string(kNotRegularCause);
    if (!writable(real, st)) return std::string(kReadOnlyCause);
    return std::nullopt;
}

bool mayReplace(const std::string& path) { return !replaceRefusal(path); }

std::string readRefusal(const std::string& path, std::uintmax_t limit) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return refusal(st, limit);
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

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

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace common::platform
