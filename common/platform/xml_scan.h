#pragma once
// A small pull scanner over one buffer of XML, for the big parts of an .xlsx (sheets and
// shared strings): it walks the tags in order and builds nothing, so reading a part costs
// the buffer and what the caller keeps of it. UTF-8 only (callers convert UTF-16 first).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace common::platform::wb {

class XmlScanError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XmlScanner {
public:
    enum class Token { Start, End, Text, Eof };

    explicit XmlScanner(std::string_view xml);

    // The next start tag, end tag (an empty-element tag gives both) or run of character
    // data. Comments, processing instructions and the doctype are passed over. Throws
    // XmlScanError on what is not well-formed.
    Token next();

    // Of the last Start or End: the local name (without a prefix).
    std::string_view name() const { return name_; }
    // Of the last Start: the raw value of the attribute with local name `local`, and whether
    // it is there. Entity references are left as they are: callers read numbers and codes.
    bool attribute(std::string_view local, std::string_view& value) const;
    // Of the last Text: its characters with references resolved and line ends made "\n",
    // appended to `out`.
    void appendText(std::string& out) const;
    // Elements open around the scanner's position.
    size_t depth() const { return open_.size(); }

    // Consumes the content of the element just started, up to and with its end tag.
    void skipElement();
    // Appends the text directly inside the element just started and passes over its child
    // elements; consumes the end tag.
    void appendElementText(std::string& out);

private:
    [[noreturn]] void fail(const char* why) const;
    void readStartTag();
    void skipPast(std::string_view end);

    std::string_view s_;
    size_t pos_ = 0;
    std::string_view name_;
    std::string_view text_;
    bool cdata_ = false;
    bool pendingEnd_ = false;  // an empty-element tag still owes its end
    bool rootSeen_ = false;
    struct Attr {
        std::string_view name, value;
    };
    std::vector<Attr> attrs_;
    std::vector<std::string_view> open_;  // qualified names of the open elements
};

}  // namespace common::platform::wb
