// Tests of file writes and reads: atomic replace, kept modes and ACLs, size limits, leftover copies.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/platform/files.h"

namespace fs = std::filesystem;
using namespace common::platform;

namespace {

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / ("tm_files_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(path_), {})); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Runs `body` in a child process; its exit code (or 128 + the signal that ended it).
int inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporary) {
    fs::path dir = fs::temp_directory_path() / ("tm_files_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(makeFolders((dir / "a" / "b").string()));
    const std::string path = (dir / "a" / "b" / "f.txt").string();
    writeFileAtomic(path, "one");
    writeFileAtomic(path, "two");
    EXPECT_EQ(readFile(path), "two");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "a" / "b"), {}), 1);
    EXPECT_TRUE(fileExists(path));
    EXPECT_FALSE(fileExists((dir / "a").string()));
    EXPECT_TRUE(folderExists((dir / "a").string()));
    EXPECT_TRUE(modificationTime(path).has_value());
    EXPECT_FALSE(modificationTime(path + "x").has_value());
    fs::remove_all(dir);
}

TEST(Files, RewriteKeepsModeAndFollowsLinks) {
    fs::path dir = fs::temp_directory_path() / ("tm_files_mode_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(makeFolders((dir / "lists").string()));
    const fs::path list = dir / "lists" / "private.txt";
    writeFileAtomic(list.string(), "one\n");
    for (auto mode : {fs::perms::owner_read | fs::perms::owner_write,
                      fs::perms::owner_all | fs::perms::group_read,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read}) {
        fs::permissions(list, mode);
        writeFileAtomic(list.string(), "two\n");
        EXPECT_EQ(fs::status(list).permissions() & fs::perms::mask, mode);
    }

    // Relative link, then a link to that link: both stay links, the list gets the bytes.
    const fs::path link = dir / "link.txt", link2 = dir / "link2.txt";
    fs::create_symlink("lists/private.txt", link);
    fs::create_symlink("link.txt", link2);
    fs::permissions(list, fs::perms::owner_read | fs::perms::owner_write);
    writeFileAtomic(link2.string(), "three\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(link2));
    EXPECT_EQ(readFile(list.string()), "three\n");
    EXPECT_EQ(fs::status(list).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "lists"), {}), 1);
    fs::remove_all(dir);
}

namespace {

// A POSIX ACL as the kernel keeps it in the attribute system.posix_acl_access: a version,
// then (tag, permissions, id) entries in tag order.
std::string aclValue(std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> entries) {
    std::string v;
    const auto add = [&](const void* p, std::size_t n) { v.append(static_cast<const char*>(p), n); };
    const std::uint32_t version = 2;
    add(&version, 4);
    for (const auto& [tag, perm, id] : entries) {
        add(&tag, 2);
        add(&perm, 2);
        add(&id, 4);
    }
    return v;
}

std::string attribute(const std::string& path, const char* name) {
    char value[256];
    const ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
    return n < 0 ? std::string("<") + std::strerror(errno) + ">" : std::string(value, static_cast<std::size_t>(n));
}

}  // namespace

// A list with an ACL (a named user who may write, the group that may only read) keeps it,
// and its other attributes, when it is replaced: the group may not write it afterwards.
TEST(Files, RewriteKeepsTheAclAndAttributes) {
    TempFolder dir;
    const std::string list = dir.file("list.csv");
    put(list, "one\n");
    ::chmod(list.c_str(), 0644);
    enum : std::uint16_t { UserObj = 1, User = 2, GroupObj = 4, Mask = 16, Other = 32 };
    const std::string acl = aclValue({{UserObj, 6, ~0u}, {User, 6, 65534}, {GroupObj, 4, ~0u}, {Mask, 6, ~0u}, {Other, 4, ~0u}});
    if (::setxattr(list.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
        ::setxattr(list.c_str(), "user.origin", "export", 6, 0) != 0)
        GTEST_SKIP() << "this file system keeps no ACLs or user attributes: " << std::strerror(errno);

    writeFileAtomic(list, "two\n");
    EXPECT_EQ(readFile(list), "two\n");
    EXPECT_EQ(attribute(list, "system.posix_acl_access"), acl);
    EXPECT_EQ(attribute(list, "user.origin"), "export");
    struct stat st {};
    ASSERT_EQ(::stat(list.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);  // the group bits show the mask
    EXPECT_EQ(dir.entries(), 1u);
}

TEST(Files, FileName) {
    EXPECT_EQ(fileName("/a/b/list.txt"), "list.txt");
    EXPECT_EQ(fileName("list.txt"), "list.txt");
}

TEST(Files, ReadOnlyFilesAreRefusedBeforeAnythingIsWritten) {
    TempFolder dir;
    const std::string list = dir.file("list.csv");
    put(list, "one\n");
    struct Case {
        const char* name;
        fs::perms mode;
        bool refused;
    } cases[] = {
        {"marked read-only by its owner", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
        {"owner may not write, others may", fs::perms::owner_read | fs::perms::group_write | fs::perms::others_write,
         true},
        {"private", fs::perms::owner_read | fs::perms::owner_write, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(list, c.mode);
        EXPECT_EQ(mayReplace(list), !c.refused);
        if (c.refused) {
            EXPECT_THROW(writeFileAtomic(list, "two\n"), FileError);
            EXPECT_EQ(readFile(list), "one\n");
        } else {
            writeFileAtomic(list, "two\n");
            EXPECT_EQ(readFile(list), "two\n");
            put(list, "one\n");
        }
        EXPECT_EQ(fs::status(list).permissions() & fs::perms::mask, c.mode);
        EXPECT_EQ(dir.entries(), 1u);
    }
    EXPECT_TRUE(mayReplace(dir.file("new.csv")));
}

// Named at the system's limit of 255 bytes, a list can still be rewritten.
TEST(Files, ALongNameLeavesRoomForTheCopyBesideIt) {
    TempFolder dir;
    const std::string list = dir.file(std::string(251, 'n') + ".txt");
    put(list, "one\n");
    writeFileAtomic(list, "two\n");
    EXPECT_EQ(readFile(list), "two\n");
    EXPECT_EQ(dir.entries(), 1u);
}

// The copy that a killed write leaves is no more readable than the file, and the next
// write of that file removes it; a copy that another write still holds is left alone.
TEST(Files, CopiesOfAKilledWriteArePrivateAndRemovedByTheNextWrite) {
    TempFolder dir;
    const std::string list = dir.file("private.txt");
    put(list, "original\n");
    fs::permissions(list, fs::perms::owner_read | fs::perms::owner_write);
    const std::string big(1 << 20, 'x');
    const int ended = inChild([&] {
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);  // the write is killed part-way
        writeFileAtomic(list, big);
        return 0;
    });
    EXPECT_EQ(ended, 128 + SIGXFSZ);
    EXPECT_EQ(readFile(list), "original\n");
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().string() != list) left.push_back(e.path());
    ASSERT_EQ(left.size(), 1u) << "the killed write left no copy";
    EXPECT_LE(left[0].filename().string().size(), 24u);
    EXPECT_EQ(fs::status(left[0]).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);

    // A name one character longer is not a copy; a copy locked by a write in progress
    // stays; so does a copy of another file in the form of earlier versions.
    const std::string lookalike = left[0].string() + "x";
    fs::copy_file(left[0], lookalike);
    const std::string busy = dir.file(left[0].filename().string().replace(10, 8, "0badcafe"));
    put(busy, "busy");
    const int lock = ::open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const std::string older = dir.file(".private.txt.tmp3f2a");
    put(older, "older");
    const std::string other = dir.file(".other.txt.tmp3f2a");
    put(other, "other");

    writeFileAtomic(list, "two\n");
    EXPECT_EQ(readFile(list), "two\n");
    EXPECT_EQ(fs::status(list).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(left[0]));
    EXPECT_FALSE(fs::exists(older));
    EXPECT_TRUE(fs::exists(busy));
    EXPECT_TRUE(fs::exists(lookalike));
    EXPECT_TRUE(fs::exists(other));
    ::close(lock);
}

// Under a file-size limit, with the signal ignored as the programs ignore it, the write
// fails with an error and the file keeps its contents.
TEST(Files, AFileSizeLimitFailsTheWrite) {
    TempFolder dir;
    const std::string list = dir.file("list.txt");
    put(list, "original\n");
    const int ended = inChild([&] {
        ignoreFileSizeSignal();
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            writeFileAtomic(list, std::string(1 << 20, 'x'));
        } catch (const FileError& e) {
            return std::string(e.what()).find(std::strerror(EFBIG)) != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(readFile(list), "original\n");
    EXPECT_EQ(dir.entries(), 1u);
}

// A pipe, a device or a folder is refused at once, with its cause; so is a file larger
// than the limit.
TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
    TempFolder dir;
    const std::string fifo = dir.file("list.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Only a watchdog: a read that waited on the pipe would end the test here.
    ::alarm(60);
    struct Case {
        std::string path;
        std::string cause;
    } cases[] = {
        {fifo, "It is a device or a pipe, not a file that holds a list."},
        {"/dev/zero", "It is a device or a pipe, not a file that holds a list."},
        {dir.path().string(), "It is a folder, not a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            readFile(c.path);
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.cause(), c.cause);
        }
        EXPECT_EQ(readRefusal(c.path), c.cause);
    }
    ::alarm(0);

    const std::string big = dir.file("big.csv");
    put(big, std::string(3 << 20, 'x'));
    EXPECT_EQ(readFile(big, 3 << 20).size(), std::size_t(3) << 20);
    try {
        readFile(big, 2 << 20);
        ADD_FAILURE() << "read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.cause(), "It holds 3 MB, more than any mailing list (at most 2 MB).");
    }
    EXPECT_EQ(readRefusal(big), "");
    EXPECT_THROW(readFile(dir.file("missing.csv")), FileError);
    EXPECT_EQ(readRefusal(dir.file("missing.csv")), "");
}
