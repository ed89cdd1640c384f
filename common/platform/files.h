#pragma once
// File helpers of the platform layer: whole-file reads, writes that go aside and are
// renamed over the target, folders and modification times.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace common::platform {

// A file operation that failed; what() names the operation and the path.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string readFile(const std::string& path);                        // throws FileError
// At most the first maxBytes of a file, for a caller that needs only its head.
std::string readFileStart(const std::string& path, std::size_t maxBytes);  // throws FileError
// Writes aside and renames over the target. A file replaced keeps its mode, owner and
// group; a symbolic link is followed and the file it names is replaced.
void writeFileAtomic(const std::string& path, const std::string& bytes);  // throws FileError
void copyFile(const std::string& from, const std::string& to);         // atomic; throws FileError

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

}  // namespace common::platform
