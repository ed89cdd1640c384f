#pragma once
// A small pull scanner over XML, for the big parts of an .xlsx (sheets and shared strings):
// it walks the tags in order and builds nothing. It reads one buffer, or pulls its input in
// chunks from a source as it goes (a part is then never held whole). UTF-8 only (callers
// convert UTF-16 first). Its Ahead reads the usual small elements straight from the bytes
// buffered, with the same tag reader.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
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
        std::string_view name, value;  // qualified name, value with references resolved
        std::string_view local;        // the name without its prefix
        std::string_view raw;          // the value as written
    };
    // Namespace prefixes ("" for the default) bound to their URIs.
    using Bindings = std::vector<std::pair<std::string, std::string>>;
    class Ahead;

    explicit XmlScanner(std::string_view xml);
    // Pulls the document from `source`, `chunk` bytes at a time. The views the scanner hands
    // out (names, attributes, text) then hold only until the next call of next().
    explicit XmlScanner(Source source, size_t chunk = size_t(1) << 18);

    // Starts over on another buffer, with `outer` bound around it (a piece of a document
    // read apart from what declared them).
    void reset(std::string_view xml, const Bindings& outer = {});

    // The namespaces whose elements are the caller's own, by URI ("" for none); an element
    // of any other is never taken for one of the same local name. Until set, every
    // element is.
    void setHome(std::vector<std::string> uris) {
        home_ = std::move(uris);
        defaultHome_ = -1;
    }

    // The next start tag, end tag (an empty-element tag gives both) or run of character
    // data. Comments, processing instructions and the doctype are passed over. Throws
    // XmlScanError on what is not well-formed.
    Token next();

    // Of the last Start or End: the local name (without a prefix), whether its namespace is
    // a home one, and both.
    std::string_view name() const { return name_; }
    bool home() const { return home_.empty() || homeElement_; }
    bool is(std::string_view local) const { return name_ == local && home(); }
    // Of the last Start: the URI of its namespace ("" for none).
    std::string_view uri() const;
    // Of the last Start: the value, references resolved, of the attribute with local name
    // `local` (unprefixed, or of a home namespace), and whether it is there.
    bool attribute(std::string_view local, std::string_view& value) const;
    // Of the last Start: every attribute, in document order.
    const std::vector<Attr>& attributes() const { return attrs_; }
    // Of the last Text: its characters with references resolved and line ends made "\n",
    // appended to `out`.
    void appendText(std::string& out) const;
    // Elements open around the scanner's position.
    size_t depth() const { return openAt_.size(); }
    // The namespace bindings in scope at the scanner's position, outermost first.
    Bindings bindings() const;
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
    // What is wrong with a tag, as the tag reader finds it.
    enum class TagFault : unsigned char {
        None, NoName, Unterminated, BadEmpty, NoSpace, BadAttribute, NoValue, Unquoted, LtInValue, OpenValue
    };
    // Reads the start tag whose name begins at s[pos], just past its '<': its qualified name,
    // whether it is empty, and each attribute to onAttr(name, raw value, whether the value
    // holds a '&'). `pos` ends just past the tag, or where its fault is.
    template <class OnAttr>
    [[gnu::always_inline]] static inline TagFault readTag(std::string_view s, size_t& pos, std::string_view& qname,
                                                          bool& empty, OnAttr&& onAttr);
    static const char* faultText(TagFault f);
    // An attribute that binds a namespace prefix ("xmlns:x") or the default one ("xmlns").
    static bool declaration(std::string_view name) {
        return name.size() >= 5 && name[0] == 'x' && name.starts_with("xmlns") && (name.size() == 5 || name[5] == ':');
    }

    struct NeedMore {};
    struct Binding {
        std::string prefix, uri;
        size_t depth;  // of the element that declared it
    };
    [[noreturn]] void fail(const char* why) const;
    Token scan();
    void refill(size_t keepFrom);
    void readStartTag();
    void bindDeclared();
    void decodeAttributes();
    void closeTop();
    void skipPast(std::string_view end);
    std::string_view top() const { return std::string_view(openNames_).substr(openAt_.back()); }
    std::string_view uriOf(std::string_view prefix) const;
    bool homeUri(std::string_view uri) const;
    bool homeName(std::string_view qname) const;
    // Whether a name without a prefix is of a home namespace here, looked up once per scope.
    bool defaultHome() const {
        if (defaultHome_ < 0) defaultHome_ = home_.empty() || homeUri(uriOf({})) ? 1 : 0;
        return defaultHome_ == 1;
    }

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
    bool declares_ = false;    // the last start tag binds a namespace
    bool references_ = false;  // ... has a reference in an attribute
    size_t rawEndTag_ = 0, rawEnd_ = 0;  // the end tag rawContent() found, and just past it
    std::vector<Attr> attrs_;
    std::string attrValues_;  // the values of attrs_ that held references, resolved
    // Qualified names of the open elements, one after another (the buffer moves under a source).
    std::string openNames_;
    std::vector<std::uint32_t> openAt_;
    // Namespaces in scope, innermost last.
    std::vector<Binding> bindings_;
    std::vector<std::string> home_;
    bool homeElement_ = true;
    mutable int defaultHome_ = -1;  // unknown until asked after a change of scope
};

// The bytes buffered past the scanner's position, read straight for the usual small
// elements: tags are read as the scanner reads them, and anything else (a fault, a comment,
// a namespace declared, a reference in an attribute, an element of no home namespace, the
// end of what is buffered) makes a reader give up (false) and leave the same bytes to the
// scanner, which reports what is wrong as ever.
class XmlScanner::Ahead {
public:
    Ahead(const XmlScanner& x, std::string_view bytes)
        : s(bytes), x_(x), defaultHome_(x.defaultHome()) {}
    explicit Ahead(const XmlScanner& x) : Ahead(x, x.ahead()) {}
    // The same look over a piece of the bytes.
    Ahead(const Ahead& from, std::string_view bytes) : s(bytes), x_(from.x_), defaultHome_(from.defaultHome_) {}

    std::string_view s;
    size_t p = 0;

    bool atEnd() const { return p >= s.size(); }
    // At "</", or at the end.
    bool atEndTag() const { return p >= s.size() || (p + 1 < s.size() && s[p + 1] == '/'); }
    // At a comment, CDATA, a processing instruction or a '<' that ends the bytes.
    bool atOther() const { return p + 1 >= s.size() || s[p + 1] == '!' || s[p + 1] == '?'; }
    // Passes over character data up to the next '<'.
    void skipText() {
        while (p < s.size() && s[p] != '<') ++p;
    }
    // Likewise; whether it holds no reference and no carriage return, so that it reads as
    // it stands.
    bool skipPlainText();
    // A plain name (no prefix) is of a home namespace.
    bool defaultHome() const { return defaultHome_; }

    // The start tag at p (its '<' not followed by '/', '!' or '?'): its qualified and local
    // names and whether it is empty; onAttr(name, value) is told each attribute.
    template <class OnAttr>
    bool startTag(std::string_view& qname, std::string_view& local, bool& empty, OnAttr&& onAttr);
    bool startTag(std::string_view& qname, std::string_view& local, bool& empty) {
        return startTag(qname, local, empty, [](std::string_view, std::string_view) {});
    }
    // The end tag of `qname` at p.
    bool endTag(std::string_view qname);
    // The content of an element that holds text only, appended decoded when `out` is given;
    // p is just past its start tag and ends past its end tag.
    bool textContent(std::string_view qname, std::string* out);

private:
    bool homeName(std::string_view qname);

    const XmlScanner& x_;
    bool defaultHome_;
    // The last prefix looked up, and whether it was a home one.
    std::string_view lastPrefix_;
    bool lastHome_ = false;
};

inline std::string_view localName(std::string_view qname) {
    // Names are short: a plain loop beats a call to memchr.
    for (size_t i = 0; i < qname.size(); ++i)
        if (qname[i] == ':') return qname.substr(i + 1);
    return qname;
}

template <class OnAttr>
inline XmlScanner::TagFault XmlScanner::readTag(std::string_view s, size_t& pos, std::string_view& qname, bool& empty,
                                         OnAttr&& onAttr) {
    const char* const base = s.data();
    const char* const end = base + s.size();
    const char* p = base + pos;
    auto fault = [&](TagFault f) {
        pos = size_t(p - base);
        return f;
    };
    const char* const start = p;
    while (p < end && isNameChar(*p)) ++p;
    if (p == start) return fault(TagFault::NoName);
    qname = std::string_view(start, size_t(p - start));
    for (;;) {
        const char* const before = p;
        while (p < end && isSpace(*p)) ++p;
        if (p >= end) return fault(TagFault::Unterminated);
        if (*p == '>') {
            empty = false;
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 >= end || p[1] != '>') return fault(TagFault::BadEmpty);
            empty = true;
            p += 2;
            break;
        }
        if (p == before) return fault(TagFault::NoSpace);
        const char* const an = p;
        while (p < end && isNameChar(*p)) ++p;
        if (p == an) return fault(TagFault::BadAttribute);
        const std::string_view aname(an, size_t(p - an));
        while (p < end && isSpace(*p)) ++p;
        if (p >= end || *p != '=') return fault(TagFault::NoValue);
        ++p;
        while (p < end && isSpace(*p)) ++p;
        if (p >= end || (*p != '"' && *p != '\'')) return fault(TagFault::Unquoted);
        const char q = *p++;
        // Values are short: one plain pass finds the quote, checks for '<' and notes a '&'.
        const char* close = p;
        bool reference = false;
        while (close < end && *close != q) {
            if (*close == '<') return fault(TagFault::LtInValue);
            reference |= *close == '&';
            ++close;
        }
        if (close >= end) return fault(TagFault::OpenValue);
        onAttr(aname, std::string_view(p, size_t(close - p)), reference);
        p = close + 1;
    }
    pos = size_t(p - base);
    return TagFault::None;
}

template <class OnAttr>
bool XmlScanner::Ahead::startTag(std::string_view& qname, std::string_view& local, bool& empty, OnAttr&& onAttr) {
    size_t at = p + 1;
    bool refused = false;
    const TagFault f = readTag(s, at, qname, empty, [&](std::string_view name, std::string_view value, bool reference) {
        // A declaration changes the scope, and a reference needs resolving: the scanner's.
        if (reference || declaration(name)) refused = true;
        else onAttr(name, value);
    });
    if (f != TagFault::None || refused) return false;
    local = localName(qname);
    if (local.size() == qname.size() ? !defaultHome_ : !homeName(qname)) return false;
    p = at;
    return true;
}

}  // namespace common::platform::wb
