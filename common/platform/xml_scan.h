#pragma once
// A small pull scanner over XML, for the big parts of an .xlsx (sheets and shared strings):
// it walks the tags in order and builds nothing. It reads one buffer, or pulls its input in
// chunks from a source as it goes (a part is then never held whole). UTF-8 only (callers
// convert UTF-16 first).

#include <cstdint>
#include <functional>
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
    // Fills `buf` with up to `size` more bytes of the document; 0 at its end.
    using Source = std::function<size_t(char* buf, size_t size)>;
    struct Attr {
        std::string_view name, value;  // qualified name, raw value
        std::string_view local;        // the name without its prefix
    };

    explicit XmlScanner(std::string_view xml);
    // Pulls the document from `source`, `chunk` bytes at a time. The views the scanner hands
    // out (names, attributes, text) then hold only until the next call of next().
    explicit XmlScanner(Source source, size_t chunk = size_t(1) << 18);

    // Starts over on another buffer.
    void reset(std::string_view xml);

    // The next start tag, end tag (an empty-element tag gives both) or run of character
    // data. Comments, processing instructions and the doctype are passed over. Throws
    // XmlScanError on what is not well-formed.
    Token next();

    // Of the last Start or End: the local name (without a prefix).
    std::string_view name() const { return name_; }
    // Of the last Start: the raw value of the attribute with local name `local`, and whether
    // it is there. Entity references are left as they are: callers read numbers and codes.
    bool attribute(std::string_view local, std::string_view& value) const;
    // Of the last Start: every attribute, in document order.
    const std::vector<Attr>& attributes() const { return attrs_; }
    // Of the last Text: its characters with references resolved and line ends made "\n",
    // appended to `out`.
    void appendText(std::string& out) const;
    // Elements open around the scanner's position.
    size_t depth() const { return openAt_.size(); }
    // Byte offsets in the document: where the last token began, and just past it (an
    // empty-element tag's End begins and ends just past the tag).
    size_t tokenOffset() const { return consumed_ + tokenStart_; }
    size_t offset() const { return consumed_ + pos_; }

    // Consumes the content of the element just started, up to and with its end tag.
    void skipElement();
    // Appends the text directly inside the element just started and passes over its child
    // elements; consumes the end tag.
    void appendElementText(std::string& out);

private:
    struct NeedMore {};
    [[noreturn]] void fail(const char* why) const;
    Token scan();
    void refill(size_t keepFrom);
    void readStartTag();
    void skipPast(std::string_view end);
    std::string_view top() const { return std::string_view(openNames_).substr(openAt_.back()); }

    std::string_view s_;
    size_t pos_ = 0;
    size_t tokenStart_ = 0;
    // Pulled input: what is buffered, and how many bytes before it were dropped.
    Source source_;
    std::string buf_;
    size_t chunk_ = 0;
    size_t consumed_ = 0;
    bool exhausted_ = true;
    std::string_view name_;
    std::string endName_;  // of an empty-element tag's End
    std::string_view text_;
    bool cdata_ = false;
    bool pendingEnd_ = false;  // an empty-element tag still owes its end
    bool rootSeen_ = false;
    std::vector<Attr> attrs_;
    // Qualified names of the open elements, one after another (the buffer moves under a source).
    std::string openNames_;
    std::vector<std::uint32_t> openAt_;
};

}  // namespace common::platform::wb
