#pragma once
// File helpers of the platform layer: whole-file reads, writes that go aside and are
// renamed over the target, folders and modification times.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/user_error.h"

namespace common::platform {

class ListHold;

// What failed, naming the file, as a sentence for a message.
std::string problemSentence(const FileError& e);

// No mailing list of any kind the programs read is larger than this; nor is any file of
// theirs.
inline constexpr std::uintmax_t kMaxListFileBytes = std::uintmax_t(256) << 20;

// The whole file in one read. Only a regular file is read (a pipe or device is refused
// at once, without waiting on it), and only up to `limit` bytes. Throws FileError.
std::string readFile(const std::string& path, std::uintmax_t limit = kMaxListFileBytes);
// Why readFile would refuse the file at once, as a sentence for the user (a folder, a
// device or pipe, a file larger than `limit`); "" when it would try to read it.
std::string readRefusal(const std::string& path, std::uintmax_t limit = kMaxListFileBytes);
// At most the first maxBytes of a file, for a caller that needs only its head.
std::string readFileStart(const std::string& path, std::size_t maxBytes);  // throws FileError
// Writes aside and renames over the target. A file replaced keeps its mode, owner and
// group; a symbolic link is followed and the file it names is replaced. A target that
// is read-only, or not a regular file, is refused before anything is written. The copy
// beside it is never readable by more users than the target, and copies left by a
// write that was killed are removed by the next write of the same file.
void writeFileAtomic(const std::string& path, const std::string& bytes);  // throws FileError
// The same for a list held since it was read: a list another program changed since is
// not replaced (FileError with the cause), and the new file stays held. A hold of
// another file is no part of the write.
void writeFileAtomic(const std::string& path, const std::string& bytes, ListHold* hold);
void copyFile(const std::string& from, const std::string& to);         // atomic; throws FileError
// True when writeFileAtomic may replace the file (or create it, when it is missing).
bool mayReplace(const std::string& path);
// Nothing when it may; else why not, as a sentence for the user (its folder is locked or
// marked read-only, it is marked read-only, it is not a regular file), or "" when the
// system gives no reason the user can act on.
std::optional<std::string> replaceRefusal(const std::string& path);
// Why a write of `path` failed with the system's error number, as a sentence for the user
// (its folder locked or read-only, a file-size limit, a full disk); "" when the system's
// own words are all there is to say.
std::string writeCause(const std::string& path, int error);
// A file-size limit (ulimit -f) then fails a write with an error instead of ending the
// program; called once at start-up.
void ignoreFileSizeSignal();

bool fileExists(const std::string& path);    // a regular file
bool folderExists(const std::string& path);
// True when the folder holds any entry at all; false for a missing folder.
bool folderHasEntries(const std::string& path);
// Names of the regular files directly in the folder whose names end with suffix, in
// name order; empty for a missing folder.
std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix);
// Creates the folder and every missing parent; false when it could not.
bool makeFolders(const std::string& path);
// Seconds since the epoch of the last modification, or nothing when the file is missing.
std::optional<std::int64_t> modificationTime(const std::string& path);
// `path` as it names a file: itself when it is absolute (or empty), else inside `folder`
// (which ends with "/"). The programs never change their working folder; paths given
// relative to the user's Documents folder are made whole with this.
std::string pathIn(const std::string& folder, const std::string& path);
bool removeFile(const std::string& path);

// The file name of a path (after the last "/").
std::string fileName(const std::string& path);
// The folder of a path, up to and with its last "/"; empty when it names none.
std::string folderOf(const std::string& path);

}  // namespace common::platform
