#include "common/platform/xml_scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "common/platform/workbook_format.h"

namespace common::platform::wb {

namespace {

// Names are short: a plain loop beats a call to memchr.
std::string_view localOf(std::string_view qname) {
    for (size_t i = 0; i < qname.size(); ++i)
        if (qname[i] == ':') return qname.substr(i + 1);
    return qname;
}

// One reference at s[0] == '&'; returns the characters consumed, 0 when it is not one we
// know (the '&' is then kept as it is).
size_t appendReference(std::string_view s, std::string& out) {
    size_t semi = s.find(';', 1);
    if (semi == std::string_view::npos || semi > 12) return 0;
    std::string_view ref = s.substr(1, semi - 1);
    if (ref == "lt") out += '<';
    else if (ref == "gt") out += '>';
    else if (ref == "amp") out += '&';
    else if (ref == "quot") out += '"';
    else if (ref == "apos") out += '\'';
    else if (ref.size() >= 2 && ref[0] == '#') {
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
    return semi + 1;
}

}  // namespace

XmlScanner::XmlScanner(std::string_view xml) { reset(xml); }

XmlScanner::XmlScanner(Source source, size_t chunk) : source_(std::move(source)), chunk_(chunk), exhausted_(false) {
    while (!exhausted_ && bufSize_ < 3) refill(0);
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void XmlScanner::reset(std::string_view xml) {
    s_ = xml;
    pos_ = tokenStart_ = consumed_ = 0;
    name_ = text_ = {};
    cdata_ = pendingEnd_ = rootSeen_ = false;
    attrs_.clear();
    openNames_.clear();
    openAt_.clear();
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void XmlScanner::fail(const char* why) const {
    // Under a source, what looks unfinished may only be cut by the chunk: read on first.
    if (!exhausted_) throw NeedMore{};
    throw XmlScanError(std::string(why) + " at byte " + std::to_string(consumed_ + pos_));
}

// Drops the buffered bytes before `keepFrom` and appends the next chunk.
void XmlScanner::refill(size_t keepFrom) {
    if (bufSize_ > keepFrom) std::memmove(buf_.get(), buf_.get() + keepFrom, bufSize_ - keepFrom);
    bufSize_ -= keepFrom;
    consumed_ += keepFrom;
    pos_ -= std::min(pos_, keepFrom);
    tokenStart_ -= std::min(tokenStart_, keepFrom);
    // Grown without filling: the source writes every byte that is kept.
    if (bufSize_ + chunk_ > bufCapacity_) {
        const size_t capacity = std::max(2 * bufCapacity_, bufSize_ + chunk_);
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (bufSize_ > 0) std::memcpy(grown.get(), buf_.get(), bufSize_);
        buf_ = std::move(grown);
        bufCapacity_ = capacity;
    }
    const size_t got = source_(buf_.get() + bufSize_, chunk_);
    bufSize_ += got;
    if (got == 0) exhausted_ = true;
    s_ = std::string_view(buf_.get(), bufSize_);
}

void XmlScanner::skipPast(std::string_view end) {
    size_t at = s_.find(end, pos_);
    if (at == std::string_view::npos) fail("unterminated markup");
    pos_ = at + end.size();
}

bool XmlScanner::attribute(std::string_view local, std::string_view& value) const {
    for (const Attr& a : attrs_)
        if (a.local == local && a.name.substr(0, 5) != "xmlns") {
            value = a.value;
            return true;
        }
    return false;
}

void XmlScanner::readStartTag() {
    // pos_ is just past '<'
    size_t start = pos_;
    while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
    if (pos_ == start) fail("a tag without a name");
    std::string_view qname = s_.substr(start, pos_ - start);
    attrs_.clear();
    for (;;) {
        size_t before = pos_;
        while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
        if (pos_ >= s_.size()) fail("unterminated tag");
        char c = s_[pos_];
        if (c == '>') {
            ++pos_;
            break;
        }
        if (c == '/') {
            if (pos_ + 1 >= s_.size() || s_[pos_ + 1] != '>') fail("a bad empty-element tag");
            pos_ += 2;
            pendingEnd_ = true;
            break;
        }
        if (pos_ == before) fail("attributes without space between them");
        size_t an = pos_;
        while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
        if (pos_ == an) fail("a bad attribute");
        std::string_view aname = s_.substr(an, pos_ - an);
        while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
        if (pos_ >= s_.size() || s_[pos_] != '=') fail("an attribute without a value");
        ++pos_;
        while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
        if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) fail("an unquoted attribute");
        char q = s_[pos_++];
        // Values are short: one plain pass finds the quote and checks for '<'.
        size_t close = pos_;
        while (close < s_.size() && s_[close] != q) {
            if (s_[close] == '<') fail("'<' in an attribute");
            ++close;
        }
        if (close >= s_.size()) fail("unterminated attribute");
        std::string_view value = s_.substr(pos_, close - pos_);
        attrs_.push_back({aname, value, localOf(aname)});
        pos_ = close + 1;
    }
    name_ = localOf(qname);
    openAt_.push_back(std::uint32_t(openNames_.size()));
    openNames_ += qname;
    rootSeen_ = true;
}

XmlScanner::Token XmlScanner::next() {
    if (pendingEnd_) {
        pendingEnd_ = false;
        tokenStart_ = pos_;
        endName_.assign(localOf(top()));
        name_ = endName_;
        openNames_.resize(openAt_.back());
        openAt_.pop_back();
        return Token::End;
    }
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
            if (lt == std::string_view::npos) {
                if (!exhausted_) throw NeedMore{};
                lt = s_.size();
            }
            std::string_view run = s_.substr(pos_, lt - pos_);
            pos_ = lt;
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
        if (after != '!' && after != '?' && after != '/') {
            if (openAt_.empty() && rootSeen_) fail("a second root element");
            ++pos_;
            readStartTag();
            return Token::Start;
        }
        std::string_view rest = s_.substr(pos_);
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
            pos_ += 2;
            size_t start = pos_;
            while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
            std::string_view qname = s_.substr(start, pos_ - start);
            while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
            if (pos_ >= s_.size() || s_[pos_] != '>') fail("a bad end tag");
            ++pos_;
            if (openAt_.empty() || top() != qname) fail("an end tag that does not match");
            openNames_.resize(openAt_.back());
            openAt_.pop_back();
            name_ = localOf(qname);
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
                if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
            } else {
                out += t[i];
            }
        }
        return;
    }
    appendDecoded(t, out);
}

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
            if (s_[p] != '>') {
                ++at;
                continue;
            }
            content = s_.substr(pos_, at - pos_);
            rawEndTag_ = at;
            rawEnd_ = p + 1;
            return true;
        }
        if (exhausted_) return false;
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
    skipAhead(rawEndTag_ - pos_, rawEnd_ - rawEndTag_);
}

void XmlScanner::skipAhead(size_t content, size_t endSize) {
    tokenStart_ = pos_ + content;
    pos_ = tokenStart_ + endSize;
    endName_.assign(localOf(top()));
    name_ = endName_;
    openNames_.resize(openAt_.back());
    openAt_.pop_back();
}

void XmlScanner::skipElement() {
    const size_t level = openAt_.size();
    while (openAt_.size() >= level) {
        if (next() == Token::Eof) fail("the document ends early");
    }
}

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

}  // namespace common::platform::wb
