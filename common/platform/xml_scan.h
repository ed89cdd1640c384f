#pragma once
// A small pull scanner over XML, for the big parts of an .xlsx (sheets and shared strings):
// it walks the tags in order and builds nothing. It reads one buffer, or pulls its input in
// chunks from a source as it goes (a part is then never held whole). UTF-8 only (callers
// convert UTF-16 first).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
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
    // A table: names are scanned once per tag and attribute, the scanner's inner loop.
    static constexpr auto kNameChars = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 256; ++c) t[size_t(c)] = true;
        for (unsigned char c : std::string_view(" \t\n\r>/=<\"'")) t[c] = false;
        return t;
    }();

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

    // For a caller that reads small elements by itself, past the start tag just read:
    // whether that tag was an empty-element tag, its qualified name, and the bytes buffered
    // after it (all the rest of a buffer given whole). The views hold until the next call
    // of next(), rawContent() or skip*().
    bool startedEmpty() const { return pendingEnd_; }
    std::string_view qualifiedName() const { return top(); }
    std::string_view ahead() const { return s_.substr(pos_); }
    // Buffers the element's content whole, however the input is pulled: `content` is the
    // raw bytes up to the first end tag of its name (empty for an empty-element tag). False
    // when no such end tag follows; nothing is consumed either way.
    bool rawContent(std::string_view& content);
    // Passes over the content rawContent() gave and its end tag: the element is closed, as
    // by the End that next() would have given.
    void skipRawContent();
    // Likewise for `content` bytes of ahead() followed by an end tag of `endSize` bytes.
    void skipAhead(size_t content, size_t endSize);
    // Passes over `size` bytes of ahead() that hold whole elements (or none) and text.
    void skipAhead(size_t size) {
        pos_ += size;
        tokenStart_ = pos_;
    }

    // What the scanner takes for white space and for a character of a name.
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isNameChar(char c) { return kNameChars[static_cast<unsigned char>(c)]; }
    // Character data (not CDATA) with references resolved and line ends made "\n", appended
    // to `out`, as appendText() gives it.
    static void appendDecoded(std::string_view raw, std::string& out);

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
    std::unique_ptr<char[]> buf_;
    size_t bufSize_ = 0, bufCapacity_ = 0;
    size_t chunk_ = 0;
    size_t consumed_ = 0;
    bool exhausted_ = true;
    std::string_view name_;
    std::string endName_;  // of an empty-element tag's End
    std::string_view text_;
    bool cdata_ = false;
    bool pendingEnd_ = false;  // an empty-element tag still owes its end
    bool rootSeen_ = false;
    size_t rawEndTag_ = 0, rawEnd_ = 0;  // the end tag rawContent() found, and just past it
    std::vector<Attr> attrs_;
    // Qualified names of the open elements, one after another (the buffer moves under a source).
    std::string openNames_;
    std::vector<std::uint32_t> openAt_;
};

}  // namespace common::platform::wb
