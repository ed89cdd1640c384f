#pragma once
// The base of the programs' own errors: a file, workbook, setting or table the user gave
// them that cannot be used. Their messages are written for the user. Anything else thrown
// is a fault of the program and is not shown as one of these messages.

#include <stdexcept>

namespace common::platform {

class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace common::platform
