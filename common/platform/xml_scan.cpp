// The pull scanner over XML, its tag reader, and its look at the bytes buffered ahead.

#include "common/platform/xml_scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "common/platform/workbook_format.h"

namespace common::platform::wb {

namespace {

// One reference at s[0] == '&'; returns the characters consumed, 0 when it is not one we
// know (the '&' is then kept as it is).
size_t appendReference(std::string_view s, std::string& out) {
    // The ';' must fall within 12 bytes of the '&', so a stray '&' is never paired with a distant
    // ';'. Unknown names such as "&nbsp;" return 0.
    size_t semi = s.find(';', 1);
    if (semi == std::string_view::npos || semi > 12) return 0;
    std::string_view ref = s.substr(1, semi - 1);
    if (ref == "lt") out += '<';
    else if (ref == "gt") out += '>';
    else if (ref == "amp") out += '&';
    else if (ref == "quot") out += '"';
    else if (ref == "apos") out += '\'';
    else if (ref.size() >= 2 && ref[0] == '#') {
        // A numeric reference takes base 16 after "#x" and base 10 after "#". For example,
        // "&#x41;" gives ref "#x41", digits "41" and cp 65, appends 'A' and returns 6. Empty
        // digits, trailing characters, zero, surrogates and values above 0x10FFFF all return 0.
        unsigned cp = 0;
        bool hex = ref[1] == 'x';
        std::string_view digits = ref.substr(hex ? 2 : 1);
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size() || cp == 0 ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return 0;
        appendUtf8(out, cp);
    } else {
        return 0;
    }
    // The count covers the whole reference, both the '&' and the ';'.
    return semi + 1;
}

// References resolved, every other character as written: an attribute's value.
void appendReferences(std::string_view t, std::string& out) {
    // Text between references is copied in whole runs. An unresolved '&' is copied alone and the
    // scan resumes one byte past it. Unlike appendDecoded, '\r' is left as it is.
    size_t i = 0;
    while (i < t.size()) {
        const size_t amp = t.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(t.data() + i, t.size() - i);
            return;
        }
        out.append(t.data() + i, amp - i);
        const size_t used = appendReference(t.substr(amp), out);
        if (used == 0) out += '&';
        i = amp + (used == 0 ? 1 : used);
    }
}

}  // namespace

XmlScanner::XmlScanner(std::string_view xml) { reset(xml); }

// Bytes are read until at least three are buffered or the source ends, so that the BOM test below
// sees a whole BOM even when the first chunk is shorter.
XmlScanner::XmlScanner(Source source, size_t chunk) : source_(std::move(source)), chunk_(chunk), exhausted_(false) {
    while (!exhausted_ && bufSize_ < 3) refill(0);
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

// Outer bindings get depth 0, which closeTop never pops because no depth is below zero. The
// prefixes they bind therefore resolve for the whole scan.
void XmlScanner::reset(std::string_view xml, const Bindings& outer) {
    s_ = xml;
    pos_ = tokenStart_ = consumed_ = 0;
    name_ = text_ = {};
    cdata_ = pendingEnd_ = rootSeen_ = false;
    attrs_.clear();
    openNames_.clear();
    openAt_.clear();
    bindings_.clear();
    for (const auto& [prefix, uri] : outer) bindings_.push_back({prefix, uri, 0});
    defaultHome_ = -1;
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void XmlScanner::fail(const char* why) const {
    // Under a source, what looks unfinished may only be cut by the chunk: read on first.
    if (!exhausted_) throw NeedMore{};
    // The offset is absolute in the stream: consumed_ counts the bytes dropped by refill before
    // the buffer's start.
    throw XmlScanError(std::string(why) + " at byte " + std::to_string(consumed_ + pos_));
}

// Drops the buffered bytes before `keepFrom` and appends the next chunk.
void XmlScanner::refill(size_t keepFrom) {
    // For example, with bufSize_ 100 and keepFrom 60, the last 40 bytes move to the front,
    // consumed_ grows by 60 and pos_ goes from 75 to 15. The min calls stop a position before
    // keepFrom from wrapping below zero.
    if (bufSize_ > keepFrom) std::memmove(buf_.get(), buf_.get() + keepFrom, bufSize_ - keepFrom);
    bufSize_ -= keepFrom;
    consumed_ += keepFrom;
    pos_ -= std::min(pos_, keepFrom);
    tokenStart_ -= std::min(tokenStart_, keepFrom);
    // Grown without filling: the source writes every byte that is kept.
    if (bufSize_ + chunk_ > bufCapacity_) {
        // Capacity at least doubles and always leaves chunk_ free bytes past the kept ones, so
        // each read gets a full chunk.
        const size_t capacity = std::max(2 * bufCapacity_, bufSize_ + chunk_);
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (bufSize_ > 0) std::memcpy(grown.get(), buf_.get(), bufSize_);
        buf_ = std::move(grown);
        bufCapacity_ = capacity;
    }
    // The source returns how many bytes it wrote, and 0 marks the end. s_ is re-pointed each time
    // because the buffer may have been replaced and its contents moved.
    const size_t got = source_(buf_.get() + bufSize_, chunk_);
    bufSize_ += got;
    if (got == 0) exhausted_ = true;
    s_ = std::string_view(buf_.get(), bufSize_);
}

void XmlScanner::skipPast(std::string_view end) {
    // When the marker is missing and the source is not exhausted, fail throws NeedMore, so next
    // refills and rescans the whole construct.
    size_t at = s_.find(end, pos_);
    if (at == std::string_view::npos) fail("unterminated markup");
    pos_ = at + end.size();
}

bool XmlScanner::attribute(std::string_view local, std::string_view& value) const {
    for (const Attr& a : attrs_) {
        // Names starting with "xmlns" are namespace declarations and never match. An unprefixed
        // attribute always matches. A prefixed one matches only when home_ is empty or its prefix
        // resolves to a home URI. The first match wins.
        if (a.local != local || a.name.substr(0, 5) == "xmlns") continue;
        if (a.local.size() != a.name.size() && !home_.empty() &&
            !homeUri(uriOf(a.name.substr(0, a.name.size() - a.local.size() - 1))))
            continue;
        value = a.value;
        return true;
    }
    return false;
}

const char* XmlScanner::faultText(TagFault f) {
    switch (f) {
        case TagFault::None: break;
        case TagFault::NoName: return "a tag without a name";
        case TagFault::Unterminated: return "unterminated tag";
        case TagFault::BadEmpty: return "a bad empty-element tag";
        case TagFault::NoSpace: return "attributes without space between them";
        case TagFault::BadAttribute: return "a bad attribute";
        case TagFault::NoValue: return "an attribute without a value";
        case TagFault::Unquoted: return "an unquoted attribute";
        case TagFault::LtInValue: return "'<' in an attribute";
        case TagFault::OpenValue: return "unterminated attribute";
    }
    return "a bad tag";
}

// All open element names are kept in one string, openNames_. openAt_ records where each name
// begins, so closing an element truncates that string back to that offset.
void XmlScanner::readStartTag() {
    // pos_ is just past '<'
    std::string_view qname;
    bool empty = false;
    attrs_.clear();
    declares_ = references_ = false;
    // Each attribute starts with its value viewing the raw bytes. Only when some attribute holds a
    // reference does decodeAttributes replace the value views.
    const TagFault f = readTag(s_, pos_, qname, empty, [this](std::string_view name, std::string_view value, bool reference) {
        declares_ = declares_ || declaration(name);
        references_ = references_ || reference;
        attrs_.push_back({name, value, localName(name), value});
    });
    if (f != TagFault::None) fail(faultText(f));
    // A self-closing tag sets pendingEnd_, so the next call to next returns its End without
    // reading any bytes.
    pendingEnd_ = empty;
    name_ = localName(qname);
    openAt_.push_back(std::uint32_t(openNames_.size()));
    openNames_ += qname;
    rootSeen_ = true;
    // References are resolved before bindDeclared copies the values, so a namespace URI written
    // with references is bound resolved. homeElement_ is judged last so that the element's own
    // declarations apply to its name.
    if (references_) decodeAttributes();
    if (declares_) bindDeclared();
    if (!home_.empty()) homeElement_ = homeName(qname);
}

// The attributes that hold references get their values resolved, kept apart from the raw.
void XmlScanner::decodeAttributes() {
    size_t room = 0;
    for (const Attr& a : attrs_) room += a.raw.size();
    attrValues_.clear();
    // A reference never resolves to more bytes than it takes: nothing moves while filling.
    attrValues_.reserve(room);
    // Attributes without '&' keep their raw view. The others view their resolved text at their own
    // offset in attrValues_.
    for (Attr& a : attrs_) {
        if (a.raw.find('&') == std::string_view::npos) continue;
        const size_t at = attrValues_.size();
        appendReferences(a.raw, attrValues_);
        a.value = std::string_view(attrValues_).substr(at);
    }
}

void XmlScanner::bindDeclared() {
    defaultHome_ = -1;
    for (const Attr& a : attrs_)
        if (declaration(a.name))
            bindings_.push_back({a.name.size() == 5 ? std::string() : std::string(a.name.substr(6)), std::string(a.value),
                                 openAt_.size()});
}

std::string_view XmlScanner::uriOf(std::string_view prefix) const {
    // The search runs from the newest binding backwards, so an inner declaration of a prefix
    // shadows an outer one.
    for (auto b = bindings_.rbegin(); b != bindings_.rend(); ++b)
        if (b->prefix == prefix) return b->uri;
    if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
    // Undeclared: read as no namespace, as a lenient reader would.
    return {};
}

std::string_view XmlScanner::uri() const {
    const std::string_view qname = top();
    const std::string_view local = localName(qname);
    // An unprefixed element is looked up under the default prefix "".
    return uriOf(local.size() == qname.size() ? std::string_view() : qname.substr(0, qname.size() - local.size() - 1));
}

bool XmlScanner::homeUri(std::string_view uri) const {
    for (const std::string& h : home_)
        if (h == uri) return true;
    return false;
}

bool XmlScanner::homeName(std::string_view qname) const {
    const std::string_view local = localName(qname);
    // An unprefixed name is judged by defaultHome; a prefixed one by whether its prefix resolves
    // to a home URI.
    if (local.size() == qname.size()) return defaultHome();
    return homeUri(uriOf(qname.substr(0, qname.size() - local.size() - 1)));
}

// The pairs come out in declaration order, in the form reset takes as outer bindings, so another
// scan can resolve prefixes as this one does.
XmlScanner::Bindings XmlScanner::bindings() const {
    Bindings out;
    for (const Binding& b : bindings_)
        if (b.depth <= openAt_.size()) out.emplace_back(b.prefix, b.uri);
    return out;
}

// The element on top is closed, and the namespaces it declared with it.
void XmlScanner::closeTop() {
    // homeElement_ is set before the name is popped, so an End token still reports whether the
    // closing element is a home element.
    if (!home_.empty()) homeElement_ = homeName(top());
    openNames_.resize(openAt_.back());
    openAt_.pop_back();
    // Bindings deeper than the new depth are dropped. defaultHome_ is reset because the default
    // namespace may have changed.
    while (!bindings_.empty() && bindings_.back().depth > openAt_.size()) {
        bindings_.pop_back();
        defaultHome_ = -1;
    }
}

XmlScanner::Token XmlScanner::next() {
    if (pendingEnd_) {
        pendingEnd_ = false;
        tokenStart_ = pos_;
        // The local name is copied into endName_ because closeTop truncates openNames_, which
        // name_ would otherwise view.
        endName_.assign(localName(top()));
        name_ = endName_;
        closeTop();
        return Token::End;
    }
    // Once the source is exhausted, fail throws only XmlScanError, so no retry is needed.
    // Otherwise a token cut by the chunk end is rescanned from its start after refill keeps the
    // bytes from there on.
    if (exhausted_) return scan();
    for (;;) {
        const size_t start = pos_;
        try {
            return scan();
        } catch (const NeedMore&) {
            pos_ = start;
            refill(start);
        }
    }
}

XmlScanner::Token XmlScanner::scan() {
    for (;;) {
        tokenStart_ = pos_;
        // Eof is returned only after every byte is read, every element is closed and a root
        // element was seen.
        if (pos_ >= s_.size()) {
            if (!exhausted_) throw NeedMore{};
            if (!openAt_.empty() || !rootSeen_) fail("the document ends early");
            return Token::Eof;
        }
        if (s_[pos_] != '<') {
            // Most runs in a sheet are a few characters: look near before calling memchr.
            size_t lt = pos_;
            const size_t near = std::min(s_.size(), pos_ + 16);
            while (lt < near && s_[lt] != '<') ++lt;
            if (lt == near) lt = s_.find('<', lt);
            // A text run reaching the buffer's end may go on in the next chunk, so it is rescanned
            // rather than returned split.
            if (lt == std::string_view::npos) {
                if (!exhausted_) throw NeedMore{};
                lt = s_.size();
            }
            std::string_view run = s_.substr(pos_, lt - pos_);
            pos_ = lt;
            // Outside the root element only whitespace is allowed. It is consumed without
            // producing a token.
            if (openAt_.empty()) {
                for (char c : run)
                    if (!isSpace(c)) fail("text outside the root element");
                continue;
            }
            text_ = run;
            cdata_ = false;
            return Token::Text;
        }
        // Most markup is a start tag: tell it by the character after '<'.
        const char after = pos_ + 1 < s_.size() ? s_[pos_ + 1] : '\0';
        // When '<' is the last buffered byte, after is '\0' and the byte is taken as a start tag.
        // readStartTag then fails, which under a source reads on.
        if (after != '!' && after != '?' && after != '/') {
            if (openAt_.empty() && rootSeen_) fail("a second root element");
            ++pos_;
            readStartTag();
            return Token::Start;
        }
        std::string_view rest = s_.substr(pos_);
        // Comments, processing instructions and doctypes produce no token; the loop goes on to the
        // next one.
        if (rest.substr(0, 4) == "<!--") {
            pos_ += 4;
            skipPast("-->");
        } else if (rest.substr(0, 9) == "<![CDATA[") {
            if (openAt_.empty()) fail("character data outside the root element");
            pos_ += 9;
            size_t end = s_.find("]]>", pos_);
            if (end == std::string_view::npos) fail("unterminated character data");
            text_ = s_.substr(pos_, end - pos_);
            pos_ = end + 3;
            cdata_ = true;
            return Token::Text;
        } else if (rest.substr(0, 2) == "<?") {
            pos_ += 2;
            skipPast("?>");
        } else if (rest.substr(0, 2) == "<!") {
            // A doctype: its internal subset is passed over, never used.
            if (!openAt_.empty() || rootSeen_) fail("a declaration inside the document");
            // Brackets are counted so that a '>' inside the internal subset does not end the
            // declaration.
            int brackets = 0;
            for (pos_ += 2; pos_ < s_.size(); ++pos_) {
                char c = s_[pos_];
                if (c == '[') ++brackets;
                else if (c == ']') --brackets;
                else if (c == '>' && brackets <= 0) break;
            }
            if (pos_ >= s_.size()) fail("unterminated declaration");
            ++pos_;
        } else if (rest.substr(0, 2) == "</") {
            // The end tag's full qualified name, prefix included, must equal the top element's
            // name. Whitespace is allowed before '>'.
            pos_ += 2;
            size_t start = pos_;
            while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
            std::string_view qname = s_.substr(start, pos_ - start);
            while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
            if (pos_ >= s_.size() || s_[pos_] != '>') fail("a bad end tag");
            ++pos_;
            if (openAt_.empty() || top() != qname) fail("an end tag that does not match");
            name_ = localName(qname);
            closeTop();
            return Token::End;
        } else {
            if (openAt_.empty() && rootSeen_) fail("a second root element");
            ++pos_;
            readStartTag();
            return Token::Start;
        }
    }
}

void XmlScanner::appendText(std::string& out) const {
    std::string_view t = text_;
    if (cdata_) {
        // Line ends are normalised in character data as well.
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\r') {
                out += '\n';
                // "\r\n" becomes one '\n', and a lone '\r' becomes '\n'.
                if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
            } else {
                out += t[i];
            }
        }
        return;
    }
    appendDecoded(t, out);
}

// Bytes up to the next '&' or '\r' are copied as one run. For example, "a&amp;b\r\nc" yields
// "a&b\nc".
void XmlScanner::appendDecoded(std::string_view t, std::string& out) {
    size_t i = 0;
    while (i < t.size()) {
        size_t stop = i;
        while (stop < t.size() && t[stop] != '&' && t[stop] != '\r') ++stop;
        out.append(t.data() + i, stop - i);
        i = stop;
        if (i >= t.size()) break;
        if (t[i] == '\r') {
            out += '\n';
            i += i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
            continue;
        }
        size_t used = appendReference(t.substr(i), out);
        if (used == 0) {
            out += '&';
            ++i;
        } else {
            i += used;
        }
    }
}

bool XmlScanner::rawContent(std::string_view& content) {
    // A self-closed element has empty content.
    if (pendingEnd_) {
        content = {};
        return true;
    }
    const std::string endTag = "</" + std::string(top());
    // Searched from here on: before it, no end tag of the name begins.
    size_t from = pos_;
    for (;;) {
        size_t at = from;
        for (;;) {
            // The search is by bytes, not tokens, so the content is raw: references stay
            // unresolved and any nested elements are included.
            const void* hit = at < s_.size() ? memmem(s_.data() + at, s_.size() - at, endTag.data(), endTag.size()) : nullptr;
            if (!hit) {
                // The tag may begin in the bytes not yet read.
                at = std::max(at, s_.size() - std::min(s_.size(), endTag.size() - 1));
                break;
            }
            at = size_t(static_cast<const char*>(hit) - s_.data());
            size_t p = at + endTag.size();
            while (p < s_.size() && isSpace(s_[p])) ++p;
            if (p >= s_.size()) break;  // undecided until more is read
            // A match such as "</tx" for "</t" is not this element's end, so the search resumes
            // one byte later.
            if (s_[p] != '>') {
                ++at;
                continue;
            }
            // rawEndTag_ and rawEnd_ hold where the end tag begins and ends, for skipRawContent.
            content = s_.substr(pos_, at - pos_);
            rawEndTag_ = at;
            rawEnd_ = p + 1;
            return true;
        }
        // When the source ends without the end tag, false is returned and nothing is consumed.
        if (exhausted_) return false;
        // Offsets are rebased on tokenStart_, because refill drops every byte before it.
        const size_t resumeAt = at - tokenStart_;
        refill(tokenStart_);
        from = resumeAt;
    }
}

void XmlScanner::skipRawContent() {
    if (pendingEnd_) {
        next();
        return;
    }
    // The positions come from the latest successful rawContent, so no read that moves or refills
    // the buffer may come between the two calls.
    skipAhead(rawEndTag_ - pos_, rawEnd_ - rawEndTag_);
}

void XmlScanner::skipAhead(size_t content, size_t endSize) {
    // tokenStart_ is placed on the end tag and pos_ just past it. The top element is then closed
    // as if its End had been scanned.
    tokenStart_ = pos_ + content;
    pos_ = tokenStart_ + endSize;
    endName_.assign(localName(top()));
    name_ = endName_;
    closeTop();
}

void XmlScanner::skipElement() {
    // The element just started is at level, so its own End ends the loop. A self-closed element is
    // done after one call, which returns its pending End.
    const size_t level = openAt_.size();
    while (openAt_.size() >= level) {
        if (next() == Token::Eof) fail("the document ends early");
    }
}

// Only text directly inside the element is appended, character data included. Child elements are
// skipped with their text.
void XmlScanner::appendElementText(std::string& out) {
    const size_t level = openAt_.size();
    for (;;) {
        Token t = next();
        if (t == Token::Text) appendText(out);
        else if (t == Token::Start) skipElement();
        else if (t == Token::End && openAt_.size() < level) return;
        else if (t == Token::Eof) fail("the document ends early");
    }
}

// p stops on the next '<' or at the end of the bytes. A run containing '&' or '\r' is reported as
// not plain, since it needs decoding.
bool XmlScanner::Ahead::skipPlainText() {
    bool plain = true;
    for (; p < s.size(); ++p) {
        const char ch = s[p];
        if (ch == '<') break;
        if (ch == '&' || ch == '\r') plain = false;
    }
    return plain;
}

bool XmlScanner::Ahead::endTag(std::string_view qname) {
    size_t at = p;
    // At least qname plus three bytes, "</" and ">", must remain. p moves only when the whole end
    // tag matches.
    if (s.size() - at < qname.size() + 3 || s[at] != '<' || s[at + 1] != '/') return false;
    at += 2;
    // Names are short: a plain loop beats a call to memcmp.
    for (char ch : qname)
        if (s[at++] != ch) return false;
    while (at < s.size() && isSpace(s[at])) ++at;
    if (at >= s.size() || s[at] != '>') return false;
    p = at + 1;
    return true;
}

// out is appended to before the end tag is checked, so a caller that rejects the item must trim it
// back, as readPlainStringItem does with raw.resize.
bool XmlScanner::Ahead::textContent(std::string_view qname, std::string* out) {
    const size_t start = p;
    skipText();
    if (out) appendDecoded(s.substr(start, p - start), *out);
    return endTag(qname);
}

bool XmlScanner::Ahead::homeName(std::string_view qname) {
    const std::string_view prefix = qname.substr(0, qname.size() - localName(qname).size() - 1);
    if (x_.home_.empty()) return true;
    // The last prefix and its result are cached. A null data pointer in lastPrefix_ means that
    // nothing is cached yet.
    if (prefix != lastPrefix_ || lastPrefix_.data() == nullptr) {
        lastPrefix_ = prefix;
        lastHome_ = x_.homeUri(x_.uriOf(prefix));
    }
    return lastHome_;
}

}  // namespace common::platform::wb
