#pragma once
// The bytes of a PDF file: numbered objects, deflated streams, the cross-reference table
// and the trailer. Knows nothing of pages or fonts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common::platform::pdf {

// A number as PDF text: up to nine digits in all, cut rather than rounded, no exponent.
// Qt's own PDF output writes numbers this way; writing the same text keeps a page's
// positions exactly as a reader computed them before.
void appendNumber(std::string& out, double v);
std::string number(double v);

// Deflates data at the given zlib level.
std::string deflate(std::string_view data, int level);

class File {
public:
    File();
    // A new object number; its object is written later with object() or stream().
    int reserve();
    void object(int id, std::string_view body);
    // A stream object: dict holds the entries besides /Length and /Filter.
    void stream(int id, std::string_view dict, std::string_view data, bool deflated);
    // Closes the file with its cross-reference table and trailer; the bytes to write.
    const std::string& finish(int root, int info);

private:
    std::string out_;
    std::vector<std::size_t> offsets_;  // by object number; 0 for object 0
};

// A text string for the document information (title): UTF-16 with a byte-order mark.
std::string textString(const std::u16string& text);

}  // namespace common::platform::pdf
