#pragma once
// The base of the programs' own errors: a file, workbook, setting or table the user gave
// them that cannot be used. Their messages are written for the user. Anything else thrown
// is a fault of the program and is not shown as one of these messages.

#include <stdexcept>
#include <string>
#include <utility>

namespace common::platform {

class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file operation that failed; what() names the operation and the path. cause() is
// the reason as a sentence for the user when the program knows one the user can act on
// (a pipe or device named as a file, a file larger than any list), else "".
class FileError : public UserError {
public:
    explicit FileError(const std::string& what, std::string cause = {})
        : UserError(what), cause_(std::move(cause)) {}
    const std::string& cause() const noexcept { return cause_; }

private:
    std::string cause_;
};

}  // namespace common::platform
