// Takes and checks the advisory locks that keep two runs off the same list file or folder.
#include "common/platform/file_holds.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/user_error.h"

namespace common::platform {

namespace fs = std::filesystem;

std::string replacedFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    if (target.is_relative()) target = fs::path(path).parent_path() / target;
    // A chain of links: follow every step the system would.
    const fs::path real = fs::weakly_canonical(target, ec);
    return ec ? target.string() : real.string();
}

namespace {

ListHold::Identity identityOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool same(const ListHold::Identity& a, const ListHold::Identity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

// An exclusive lock without waiting. False only when another holds it; a file system
// without these locks holds nothing and refuses nothing.
bool lockOrHeld(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno != EWOULDBLOCK;
    }
    return true;
}

}  // namespace

ListHold::ListHold(const std::string& path) {
    std::error_code ec;
    const std::string real = std::filesystem::weakly_canonical(replacedFile(path), ec).string();
    if (ec) return;
    // A run that replaces the list between our open and our lock leaves us a lock on a
    // file no longer there: the file the path names now is locked instead.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return;
        }
        if (!lockOrHeld(fd)) {
            ::close(fd);
            const std::string cause = "The list \"" + real +
                                      "\" is in use by another program, which may be changing it. Please wait until "
                                      "that program has finished with it, then try again.";
            throw FileError("Cannot hold file \"" + path + "\": it is in use", cause);
        }
        struct stat now {};
        if (::stat(real.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
            ::fstat(fd, &st);  // as it is under the lock
            file_ = real;
            fd_ = fd;
            read_ = identityOf(st);
            return;
        }
        ::close(fd);
    }
}

ListHold::~ListHold() {
    if (fd_ >= 0) ::close(fd_);
}

bool ListHold::covers(const std::string& path) const {
    if (file_.empty()) return false;
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::weakly_canonical(replacedFile(path), ec);
    return !ec && whole.string() == file_;
}

std::string ListHold::changed() const {
    if (file_.empty()) return {};
    struct stat st {};
    if (::stat(file_.c_str(), &st) != 0 || !same(identityOf(st), read_))
        return "It was changed by another program since it was read, so it is kept as that program left it.";
    return {};
}

void ListHold::adopt(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0) ::close(fd);
        return;
    }
    if (fd_ >= 0) ::close(fd_);
    lockOrHeld(fd);
    fd_ = fd;
    read_ = identityOf(st);
}

FolderHold::FolderHold(const std::string& folder) : FolderHold(folder, true) {}

FolderHold::FolderHold(const std::string& folder, bool wait) {
    if (folder.empty()) return;
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    int rc;
    do rc = ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    // A file system without these locks holds nothing, and keeps no one waiting.
    if (rc != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderHold FolderHold::tryTake(const std::string& folder) { return FolderHold(folder, false); }

FolderHold::~FolderHold() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace common::platform
