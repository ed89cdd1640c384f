// Decodes text lists, tells their kind from the first line, counts fields and splits records.
#include "common/text_records.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/platform/files.h"
#include "common/text.h"

namespace common {

namespace {

// Windows-1252 0x80-0x9F; the five unassigned bytes map to the C1 controls of the same
// value so that every byte survives a round trip.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point as one to four UTF-8 bytes; 0xE9, for instance, gives 0xC3 (0xC0 | 3)
// then 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Length of the valid UTF-8 sequence at i, or 0.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    std::size_t len;
    char32_t min;
    char32_t cp;
    // The lead byte fixes the length and the smallest code point that length may carry. A stray
    // continuation byte or a byte from 0xF8 up reaches the final else and is invalid.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid rather than read past it.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms fail here: 0xC0 0x80 decodes to 0, below the two-byte minimum 0x80. Code
    // points above 0x10FFFF and the UTF-16 surrogate range are refused too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// A NUL byte anywhere marks the bytes as not text.
bool bytesAreText(std::string_view bytes) { return std::memchr(bytes.data(), 0, bytes.size()) == nullptr; }

// Length of the quote character at i (0 for none). "Ò" and "Ó" are quotes only in a
// list read with the 8-bit fallback, where they stand for curly-quote bytes; in UTF-8
// they are letters of names.
std::size_t quoteAt(std::string_view s, std::size_t i, bool eightBit) {
    // Returning the length lets callers step over a two-byte quote as one unit.
    if (s[i] == '"') return 1;
    if (eightBit && i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0xC3) {
        const auto b = static_cast<unsigned char>(s[i + 1]);
        if (b == 0x92 || b == 0x93) return 2;
    }
    return 0;
}

bool containsQuote(std::string_view s, bool eightBit) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (quoteAt(s, i, eightBit)) return true;
    return false;
}

// Calls emit(field) for every field of a comma-kind record; a field is a view into the
// record unless quotes had to be taken out of it.
template <class Emit>
void splitCommaRecord(std::string_view r, bool eightBit, Emit&& emit) {
    std::size_t i = 0;
    const std::size_t n = r.size();
    std::string unquoted;
    for (;;) {
        // At the end of the record no quote is looked for, so a trailing comma still yields a
        // final empty field: "a," gives "a" and "".
        const std::size_t q = i < n ? quoteAt(r, i, eightBit) : 0;
        if (!q) {
            const std::size_t comma = r.find(',', i);
            const std::size_t end = comma == std::string_view::npos ? n : comma;
            // An unquoted field is a view straight into the record, with no copy.
            emit(r.substr(i, end - i));
            i = end;
        } else {
            unquoted.clear();
            i += q;
            // A quote that is never closed takes the rest of the record into the field.
            while (i < n) {
                const std::size_t qq = quoteAt(r, i, eightBit);
                if (!qq) {
                    // A run of ordinary bytes is copied at once. It also stops at every 0xC3 byte,
                    // which in a UTF-8 list is no quote and is simply appended on the next pass.
                    std::size_t j = i + 1;
                    while (j < n && r[j] != '"' && static_cast<unsigned char>(r[j]) != 0xC3) ++j;
                    unquoted.append(r.substr(i, j - i));
                    i = j;
                    continue;
                }
                // Two equal quotes in a row stand for one: "a""b" becomes a"b. In the 8-bit
                // fallback the pair must be the same character, so Ò followed by Ó is not a
                // doubled quote.
                if (i + 2 * qq <= n && r.substr(i + qq, qq) == r.substr(i, qq)) {  // doubled: one quote
                    unquoted.append(r.substr(i, qq));
                    i += 2 * qq;
                    continue;
                }
                i += qq;  // closing quote
                break;
            }
            // What follows a closing quote up to the next comma stays in the field.
            const std::size_t comma = r.find(',', i);
            const std::size_t end = comma == std::string_view::npos ? n : comma;
            unquoted.append(r.substr(i, end - i));
            i = end;
            // The view into unquoted holds only during emit, because the buffer is cleared and
            // refilled for the next quoted field.
            emit(std::string_view(unquoted));
        }
        if (i < n) {
            ++i;  // the comma; a field follows it, empty at the end of the record
            continue;
        }
        break;
    }
}

// Splits at any of `separators`; `unquote` takes a field's outer double quotes off.
template <class Emit>
void splitTabRecord(std::string_view r, std::string_view separators, bool trailingEnds, bool unquote, Emit&& emit) {
    std::size_t i = 0;
    const std::size_t n = r.size();
    for (;;) {
        std::size_t sep = r.find_first_of(separators, i);
        const std::size_t end = sep == std::string_view::npos ? n : sep;
        std::string_view piece = r.substr(i, end - i);
        // Only a piece that opens and closes with a double quote loses them. A piece of one quote
        // character becomes empty, since nothing is removed from the already empty view.
        if (unquote && !piece.empty() && piece.front() == '"' && piece.back() == '"') {
            piece.remove_prefix(1);
            if (!piece.empty()) piece.remove_suffix(1);
        }
        emit(piece);
        if (sep == std::string_view::npos) break;
        i = sep + 1;
        // Without trailingEnds a final separator yields one more empty field: "A|B|C|" then gives
        // four fields rather than three.
        if (i == n && trailingEnds) break;  // "A|B|C|": the last bar ends the record
    }
}

template <class Emit>
void splitRecord(std::string_view record, std::string_view kind, TextEncoding encoding, TextListRules rules,
                 Emit&& emit) {
    // Kinds are tried in this order. A kind in none of the groups emits no field, so
    // countAsciiFields returns 0 for it.
    const bool bar = kind == kKindBar;
    if (isCommaKind(kind)) {
        // The 8-bit quote characters are recognized only in lists decoded as Ansi.
        splitCommaRecord(record, encoding == TextEncoding::Ansi, emit);
    } else if (rules.tabAndBarAlike && isTabKind(kind)) {
        // With tabAndBarAlike, a tab kind splits at both tabs and bars and keeps field quotes. A
        // last separator ends the record only for the bar kind.
        splitTabRecord(record, "\t|", bar, false, emit);
    } else if (bar) {
        splitTabRecord(record, "|", true, true, emit);
    } else if (isTabKind(kind)) {
        splitTabRecord(record, "\t", false, true, emit);
    }
}

// The general message, used when a read error carries no cause of its own.
std::string couldNotRead(const std::string& program, const std::string& path) {
    return program + " could not read " + platform::fileName(path) +
           ". If the file is already open in another application, try closing it. Also, make sure it does not "
           "require a password to open. ";
}

}  // namespace

bool isTextKind(std::string_view kind) { return kind.substr(0, 5) == "Ascii"; }

bool isCommaKind(std::string_view kind) {
    return kind == kKindComma || kind == kKindMerge || kind == kKindMergeIndex;
}

bool isTabKind(std::string_view kind) {
    return kind == kKindTab || kind == kKindTabMerge || kind == kKindTabMergeIndex || kind == kKindBar;
}

// True for the merge kinds that asciiType picks when the first line mentions ZIP, and for every
// bar list.
bool hasHeaderLine(std::string_view kind) { return kind == kKindMerge || kind == kKindTabMerge || kind == kKindBar; }

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII are the common case: eight bytes at a time.
        while (i + 8 <= bytes.size()) {
            std::uint64_t word;
            // memcpy reads the eight bytes without an unaligned load. Any set high bit leaves the
            // fast path so that the sequence can be checked byte by byte.
            std::memcpy(&word, bytes.data() + i, 8);
            if (word & 0x8080808080808080ULL) break;
            i += 8;
        }
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
        if (i == bytes.size()) break;
        const std::size_t len = utf8SequenceAt(bytes, i);
        if (!len) return false;
        i += len;
    }
    return true;
}

std::string ansiToUtf8(std::string_view bytes) {
    std::string out;
    // Reserves an eighth more than the input, because each byte of 0x80 and up grows to two or
    // three bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes below 0x80 are copied as they are, and 0x80 to 0x9F map through the table. Bytes
        // 0xA0 to 0xFF are taken as the code point of the same value, so 0xE9 becomes 0xC3 0xA9.
        if (b < 0x80)
            out.push_back(c);
        else if (b < 0xA0)
            appendUtf8(out, kCp1252High[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

std::string utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            out.push_back(utf8[i++]);
            continue;
        }
        const std::size_t len = utf8SequenceAt(utf8, i);
        // A byte that starts no valid sequence becomes '?' on its own, and decoding resumes at the
        // next byte.
        if (!len) {
            out.push_back('?');
            ++i;
            continue;
        }
        char32_t cp = len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += len;
        char byte = '?';
        // Code points 0xA0 to 0xFF map to their own byte. The rest are looked up in the table,
        // which also brings its five C1 controls back to their bytes. A code point found nowhere
        // becomes '?'.
        if (cp >= 0xA0 && cp <= 0xFF) {
            byte = static_cast<char>(cp);
        } else {
            for (int k = 0; k < 32; ++k)
                if (kCp1252High[k] == cp) byte = static_cast<char>(0x80 + k);
        }
        out.push_back(byte);
    }
    return out;
}

namespace {

// Calls emit(line) for each line of the text, a view into it.
template <class Emit>
void forEachLine(std::string_view text, Emit&& emit) {
    const std::size_t n = text.size();
    // Without any CR in the text, memchr finds line feeds alone. Both paths give the same lines
    // for such a text.
    if (std::memchr(text.data(), '\r', n) == nullptr) {
        // Line feeds only, the usual case.
        std::size_t start = 0;
        while (start < n) {
            const void* hit = std::memchr(text.data() + start, '\n', n - start);
            const std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : n;
            emit(text.substr(start, end - start));
            // A final line feed ends the last line without adding an empty one: "a\nb\n" gives "a"
            // and "b", while "a\n\nb" keeps the empty middle line.
            start = end + 1;
        }
        return;
    }
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        emit(text.substr(start, i - start));
        // CR LF counts as one line end and a lone CR as one too, so "a\r\nb\rc" gives three lines.
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = ++i;
    }
    if (start < n) emit(text.substr(start));
}

// A guess at the number of lines, so that the list is not grown again and again.
std::size_t likelyLines(std::string_view text) { return text.size() / 32 + 1; }

}  // namespace

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    lines.reserve(likelyLines(text));
    forEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

TextLines::TextLines(std::string text, std::size_t from) {
    // The views in lines_ point into this shared string. Moving the shared_ptr into text_
    // afterward leaves the string where it is, so the views stay valid.
    auto owned = std::make_shared<const std::string>(std::move(text));
    // from is clamped to the text size; a leading mark skipped this way is part of no line.
    const std::string_view all = std::string_view(*owned).substr(std::min(from, owned->size()));
    lines_.reserve(likelyLines(all));
    forEachLine(all, [&](std::string_view line) { lines_.push_back(line); });
    text_ = std::move(owned);
}

TextLines::TextLines(const std::vector<std::string>& lines) {
    std::size_t bytes = 0;
    for (const auto& l : lines) bytes += l.size();
    // The lines are joined with no separator into one owned string. Each view covers exactly its
    // own line's bytes, so an empty line stays an empty view.
    auto owned = std::make_shared<std::string>();
    owned->reserve(bytes);
    for (const auto& l : lines) owned->append(l);
    lines_.reserve(lines.size());
    std::size_t at = 0;
    for (const auto& l : lines) {
        lines_.push_back(std::string_view(*owned).substr(at, l.size()));
        at += l.size();
    }
    text_ = std::move(owned);
}

TextLines::TextLines(std::initializer_list<std::string_view> lines)
    : TextLines(std::vector<std::string>(lines.begin(), lines.end())) {}

void TextLines::clear() {
    lines_.clear();
    // shrink_to_fit frees the view array as well. Resetting text_ releases the text once nothing
    // else holds it.
    lines_.shrink_to_fit();
    text_.reset();
}

std::string firstLineEnd(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    // A text with no line end, or with a line feed first, reports "\n". A CR reports "\r\n" only
    // when a line feed follows it, so "a\rb" gives "\r".
    if (at == std::string_view::npos || text[at] == '\n') return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

// Returns the one-based number of the first line longer than kMaxRecordChars characters, or 0 when
// there is none.
std::size_t firstOverlongLine(std::string_view bytes) {
    const std::size_t n = bytes.size();
    // Line feeds alone are the usual case, and memchr finds them fastest.
    const bool lineFeedsOnly = std::memchr(bytes.data(), '\r', n) == nullptr;
    std::size_t line = 1;
    std::size_t start = 0;
    while (start < n) {
        std::size_t end = std::string_view::npos;
        if (lineFeedsOnly) {
            const void* hit = std::memchr(bytes.data() + start, '\n', n - start);
            if (hit) end = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data());
        } else {
            end = bytes.find_first_of("\r\n", start);
        }
        const std::size_t stop = end == std::string_view::npos ? n : end;
        // Characters, not bytes: a UTF-8 character's continuation bytes do not count.
        if (stop - start > kMaxRecordChars) {
            // The byte length is checked first because a line cannot hold more characters than
            // bytes. Only lines that are long in bytes are counted character by character.
            std::size_t chars = 0;
            for (std::size_t i = start; i < stop; ++i)
                if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) ++chars;
            if (chars > kMaxRecordChars) return line;
        }
        if (stop == n) break;
        // A CR LF pair is stepped over as one line end, so it counts as one line, not two.
        start = stop + (bytes[stop] == '\r' && stop + 1 < n && bytes[stop + 1] == '\n' ? 2 : 1);
        ++line;
    }
    return 0;
}

std::string couldNotReadWarning(const std::string& program, const std::string& path, const std::string& cause,
                                const std::string& otherwise) {
    // An empty cause means the caller's otherwise text is shown as it is.
    return cause.empty() ? otherwise : program + " could not read " + platform::fileName(path) + ". " + cause;
}

namespace {

// A line longer than any record: the file is not a list, and splitting it into fields
// would cost memory out of all proportion to it.
void refuseOverlongLines(std::string_view bytes) {
    // Line number 0 means every line fits, and nothing is thrown.
    if (const std::size_t line = firstOverlongLine(bytes))
        throw platform::FileError("Line " + std::to_string(line) + " is too long",
                                  "Its line " + std::to_string(line) + " holds more than " +
                                      std::to_string(kMaxRecordChars) +
                                      " characters, more than any record of a mailing list: the file is damaged or "
                                      "is not a mailing list.");
}

}  // namespace

TextFile decodeTextList(std::string bytes) {
    TextFile f;
    // A NUL byte leaves the result with no lines and the default encoding and line end; asciiType
    // reports that as non-text characters.
    if (!bytesAreText(bytes)) return f;  // no lines in either encoding
    refuseOverlongLines(bytes);
    // lineEnd is taken from the raw bytes, before any mark is skipped.
    f.lineEnd = firstLineEnd(bytes);
    const bool bom = std::string_view(bytes).substr(0, 3) == "\xEF\xBB\xBF";
    const std::size_t from = bom ? 3 : 0;
    // Text after the mark always makes at least one line; a mark alone is read as 8 bits.
    if (bytes.size() > from && isValidUtf8(std::string_view(bytes).substr(from))) {
        // Valid UTF-8 keeps the bytes themselves, with the mark dropped by starting the lines
        // three bytes in. Pure ASCII counts as UTF-8 here.
        f.lines = TextLines(std::move(bytes), from);
        f.encoding = TextEncoding::Utf8;
        f.byteOrderMark = bom;
        return f;
    }
    // Otherwise every byte, including a leading mark, is converted as Windows-1252; any byte
    // sequence converts.
    f.lines = TextLines(ansiToUtf8(bytes));
    f.encoding = TextEncoding::Ansi;
    return f;
}

TextFile decodeTextWith(std::string bytes, TextEncoding encoding) {
    refuseOverlongLines(bytes);
    TextFile f;
    f.encoding = encoding;
    f.lineEnd = firstLineEnd(bytes);
    // An Ansi read keeps any leading mark as three converted characters.
    if (encoding == TextEncoding::Ansi) {
        f.lines = TextLines(ansiToUtf8(bytes));
        return f;
    }
    std::size_t from = 0;
    if (std::string_view(bytes).substr(0, 3) == "\xEF\xBB\xBF") {
        from = 3;
        f.byteOrderMark = true;
    }
    const std::string_view body = std::string_view(bytes).substr(from);
    if (isValidUtf8(body)) {
        f.lines = TextLines(std::move(bytes), from);
        return f;
    }
    // Invalid UTF-8 is repaired byte by byte. Each byte that starts no valid sequence becomes
    // U+FFFD, so a lone 0xE9 turns into one replacement character and the rest of the text stays
    // as it is.
    std::string clean;
    clean.reserve(body.size());
    std::size_t i = 0;
    while (i < body.size()) {
        const std::size_t len = utf8SequenceAt(body, i);
        if (len) {
            clean.append(body.substr(i, len));
            i += len;
        } else {
            clean += "\xEF\xBF\xBD";
            ++i;
        }
    }
    f.lines = TextLines(std::move(clean));
    return f;
}

TextFile readTextFile(const std::string& path, TextEncoding encoding) {
    // Errors from reading or from the line-length check propagate to the caller.
    return decodeTextWith(platform::readFile(path), encoding);
}

std::string asciiType(platform::Ui& ui, const std::string& program, const std::string& path,
                      TextEncoding& encoding, TextFile* file, bool* unreadable, TextListRules rules) {
    // unreadable is set only for a failed read or an empty file. A file of non-text bytes still
    // counts as read and is handed back through file with no lines.
    if (unreadable) *unreadable = false;
    bool empty = false;
    TextFile decoded;
    try {
        std::string bytes = platform::readFile(path);
        empty = bytes.empty();
        // An empty file is not decoded. A failure during decoding, such as an overlong line, is
        // caught together with read failures.
        if (!empty) decoded = decodeTextList(std::move(bytes));
    } catch (const platform::FileError& e) {
        platform::showWarning(ui, couldNotReadWarning(program, path, e.cause(), couldNotRead(program, path)));
        if (unreadable) *unreadable = true;
        return {};
    }
    if (empty) {
        platform::showWarning(ui, program + " could not read " + platform::fileName(path) +
                                      " because the file is empty. Please choose the file that holds your mailing "
                                      "list.");
        if (unreadable) *unreadable = true;
        return {};
    }
    // encoding is written only once the file has been read and decoded; on the early returns it
    // keeps the caller's value.
    encoding = decoded.encoding;
    if (decoded.lines.empty()) {
        platform::showWarning(ui,
                              "It looks like this file contains some unusual non-text characters. Please open your "
                              "file in TextEdit or WordPad, delete any non-text characters, save and try again.");
        if (file) *file = std::move(decoded);
        return {};
    }
    const std::string_view line = decoded.lines.front();
    if (line.empty())
        platform::showWarning(ui,
                              "It looks like there are one or more blank lines at the beginning of the file you are "
                              "trying to sort.  Please remove any blank lines and try again.");
    const bool eightBit = encoding == TextEncoding::Ansi;
    // upper() makes the match case-blind for ASCII, so a header "Name,Zip" becomes the merge kind
    // while "Name,City" stays the plain comma kind.
    const bool zip = upper(line).find("ZIP") != std::string::npos;
    std::string kind;
    // The checks run in this order, so a tab anywhere in the first line wins over bars and commas,
    // and bars win over commas: "A|B,C" is a bar list.
    if (line.find('\t') != std::string::npos) {
        kind = zip ? kKindTabMerge : kKindTab;
    } else if (line.find('|') != std::string::npos) {
        kind = zip && rules.barWithZipIsTabMerge ? kKindTabMerge : kKindBar;
    } else if (line.find(',') != std::string::npos || containsQuote(line, eightBit)) {
        kind = zip ? kKindMerge : kKindComma;
    } else if (!line.empty() && line.find_first_not_of("0123456789- ") == std::string::npos) {
        // A first line of digits, dashes and blanks only, such as "12345-6789", is read as a tab
        // list.
        kind = kKindTab;
    }
    // A blank first line matches no rule, so it draws both this warning and the blank-line one and
    // returns an empty kind.
    if (kind.empty())
        platform::showWarning(ui, program +
                                      " cannot figure out the format of the of the file you are trying to sort.  "
                                      "Please make sure it is a type that Tallymark can read, or send a copy of the "
                                      "file to " +
                                      kSupportAddress + " for help.");
    if (file) *file = std::move(decoded);
    return kind;
}

int countAsciiFields(std::string_view record, std::string_view kind, TextEncoding encoding, TextListRules rules) {
    int n = 0;
    splitRecord(record, kind, encoding, rules, [&](std::string_view) { ++n; });
    return n;
}

int AsciiFldCtr(platform::Ui& ui, const std::string& program, const TextLines& lines,
                std::string_view kind, TextEncoding encoding, TextListRules rules) {
    // An empty list counts 0 fields and fails; a one-line list compares its first line with
    // itself.
    int first = lines.empty() ? 0 : countAsciiFields(lines[0], kind, encoding, rules);
    int second = lines.size() < 2 ? first : countAsciiFields(lines[1], kind, encoding, rules);
    // The first two records must agree and be non-zero: "A,B,C" followed by "1,2" gives 3 and 2, a
    // warning and 0.
    if (first == second && first != 0) return first;
    platform::showWarning(ui, program +
                                  " cannot read this kind of file. See the Help file for instructions on exporting "
                                  "your mailing list to an ascii file.");
    return 0;
}

void parseAsciiRecord(int fieldCount, std::string_view record, std::vector<std::string>& fields,
                      std::string_view kind, TextEncoding encoding, TextListRules rules) {
    // A negative fieldCount is treated as 0.
    const std::size_t count = fieldCount > 0 ? static_cast<std::size_t>(fieldCount) : 0;
    std::size_t k = 0;
    splitRecord(record, kind, encoding, rules, [&](std::string_view f) {
        // Existing strings are assigned in place, so their storage is reused from record to
        // record.
        if (k < fields.size())
            fields[k].assign(f);
        else
            fields.emplace_back(f);
        ++k;
    });
    // Fields past the record's own, up to fieldCount, are emptied, and resizing drops any beyond
    // both. With fieldCount 4, record "a,b" and five old entries, entries 2 and 3 are cleared and
    // the fifth removed; a record longer than fieldCount keeps all its fields.
    for (std::size_t j = k; j < count && j < fields.size(); ++j) fields[j].clear();
    fields.resize(std::max(k, count));
}

int bestGuess(int first, int second, int third) {
    // Picks the count that at least two of the three share: (3, 4, 4) gives 4, (3, 4, 3) gives 3,
    // and three different counts give -1.
    if (second == third) return second;
    if (first == second || first == third) return first;
    return -1;
}

std::string joinAsciiRecord(const std::vector<std::string>& fields, std::string_view kind) {
    const bool comma = isCommaKind(kind), bar = kind == kKindBar;
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A comma record quotes every field, empty ones as "", and doubles inner quotes, the form
        // splitCommaRecord reads back: a"b is written "a""b".
        if (comma) {
            if (i) out += ',';
            out += '"';
            for (char c : fields[i]) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        } else if (bar) {
            out += fields[i];
            out += '|';
        } else {
            if (i) out += '\t';
            out += fields[i];
        }
    }
    return out;
}

}  // namespace common
