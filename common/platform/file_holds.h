#pragma once
// Holds that keep two runs from working on the same file or folder at once: advisory
// locks, which every run of both programs takes.

#include <ctime>
#include <string>
#include <sys/types.h>

namespace common::platform {

// The file a write of `path` replaces: through a link, the file it names.
std::string replacedFile(const std::string& path);

// A mailing list held by this run from reading it until it is replaced, so that no other
// run reads it meanwhile and writes back a list without this run's results. It also
// remembers the file as it was read: a list another program changed since is never
// replaced (writeFileAtomic with the hold refuses it).
class ListHold {
public:
    // Holds the list at `path` (through a link, the file it names). Throws FileError,
    // whose cause names the list, when another run holds it. A path that names no
    // regular file gives a hold of nothing; its reader says what is wrong.
    explicit ListHold(const std::string& path);
    ~ListHold();
    ListHold(const ListHold&) = delete;
    ListHold& operator=(const ListHold&) = delete;

    // The held file, links followed; "" for a hold of nothing.
    const std::string& file() const { return file_; }
    // True when a write of `path` would replace the held file.
    bool covers(const std::string& path) const;
    // "" while the file at file() is the one read, else why it is not, as a sentence.
    std::string changed() const;
    // This run has replaced the file with the one open as `fd`, locked already: that file
    // is held from now on. Takes the descriptor.
    void adopt(int fd);

    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
    };

private:
    std::string file_;
    int fd_ = -1;
    Identity read_;
};

// A run's data folder held while it reads, advances and saves its counters and print
// file, so that a serial is never given twice. Waits while another run holds it (their
// holds last only while the counters are saved). A folder that cannot hold the lock file
// is not held; the writes that follow say what is wrong.
class FolderHold {
public:
    explicit FolderHold(const std::string& folder);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    // Without waiting: a hold, or none when another holds the folder (held() says which).
    static FolderHold tryTake(const std::string& folder);
    bool held() const { return fd_ >= 0; }

private:
    FolderHold(const std::string& folder, bool wait);
    int fd_ = -1;
};

}  // namespace common::platform
