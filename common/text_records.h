#pragma once
// Text mailing lists as both programs read them: the list kinds, the character encoding
// a list is read in, its kind from the first line, its field count, the splitting of one
// record into fields, and the three-way vote used when columns are guessed.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/ui.h"

namespace common {

// The list kinds, exactly as stored in inputKind and compared.
inline constexpr const char* kKindExcel = "Excel";
inline constexpr const char* kKindDbase = "dBase";
inline constexpr const char* kKindAccess = "Access";
inline constexpr const char* kKindAccess2007 = "Access2007";
inline constexpr const char* kKindPave = "Pave";
inline constexpr const char* kKindComma = "Ascii Comma-Delimited";
inline constexpr const char* kKindMerge = "Ascii Merge";
inline constexpr const char* kKindTab = "Ascii Tab-Delimited";
inline constexpr const char* kKindTabMerge = "Ascii Tab-Merge";
inline constexpr const char* kKindBar = "Ascii Bar-Delimited";
inline constexpr const char* kKindMergeIndex = "Ascii MergeIndex";
inline constexpr const char* kKindTabMergeIndex = "Ascii TabMergeIndex";

// Where the format warning sends users for help; the installation's own address.
inline constexpr const char* kSupportAddress = "support@tallymark.example";

// Text kinds all begin with these five characters.
bool isTextKind(std::string_view kind);
bool isCommaKind(std::string_view kind);
// The tab kinds, the bar kind included.
bool isTabKind(std::string_view kind);
// Kinds whose first line holds field names rather than a record.
bool hasHeaderLine(std::string_view kind);

// How a text list's bytes are decoded. Ansi is the 8-bit fallback (Windows-1252,
// bijective, so the bytes can be restored when the list is written back).
enum class TextEncoding { Utf8, Ansi };

// Strict UTF-8: false for any invalid sequence (overlong forms, surrogates, stray
// continuation bytes, code points past U+10FFFF).
bool isValidUtf8(std::string_view bytes);
std::string ansiToUtf8(std::string_view bytes);
// The reverse of ansiToUtf8; characters outside the code page become "?".
std::string utf8ToAnsi(std::string_view utf8);

// A decoded text's lines (LF, CRLF and CR all end a line; a final line break adds no
// line), each a view into the one text they were split from: a list of 100,000 records
// is one buffer, not 100,000 strings. Copies share the text.
class TextLines {
public:
    TextLines() = default;
    // The lines of text from byte `from` on.
    explicit TextLines(std::string text, std::size_t from = 0);
    // Lines given one by one, as they are (a line break inside one stays in it).
    TextLines(const std::vector<std::string>& lines);
    TextLines(std::initializer_list<std::string_view> lines);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view operator[](std::size_t i) const { return lines_[i]; }
    std::string_view front() const { return lines_.front(); }
    std::vector<std::string_view>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string_view>::const_iterator end() const { return lines_.end(); }
    // The text the lines are views of, to keep those views valid past this list.
    const std::shared_ptr<const std::string>& text() const { return text_; }
    // Lets the text go.
    void clear();

private:
    std::shared_ptr<const std::string> text_;
    std::vector<std::string_view> lines_;
};

// A text file decoded into lines. A UTF-8 byte-order mark is not part of the first line.
struct TextFile {
    TextLines lines;
    TextEncoding encoding = TextEncoding::Ansi;
    bool byteOrderMark = false;
    // The first line break of the file ("\n", "\r\n" or "\r"), kept when it is rewritten.
    std::string lineEnd = "\n";
};

// No record of any list kind holds more characters (a dBase record holds at most as many
// bytes). A text line longer than this ends the read: the file is damaged or no list.
inline constexpr std::size_t kMaxRecordChars = 10000;

// The number (from 1) of the first line longer than kMaxRecordChars characters; 0 when
// every line is within it.
std::size_t firstOverlongLine(std::string_view bytes);

// The warning for a list that could not be read: "<program> could not read <name>. " and
// the cause the reader found, or `otherwise` when it found none.
std::string couldNotReadWarning(const std::string& program, const std::string& path, const std::string& cause,
                                const std::string& otherwise);

// Decodes bytes by the encoding rule: UTF-8 when the bytes are valid UTF-8, else the
// 8-bit fallback. Bytes that hold a NUL are not text: no lines in either encoding.
// Both decoders throw platform::FileError, with its cause, for a line longer than any
// record, before they split anything. Valid UTF-8 keeps the bytes' own buffer.
TextFile decodeTextList(std::string bytes);
// Decodes bytes with an encoding already chosen (invalid UTF-8 becomes U+FFFD).
TextFile decodeTextWith(std::string bytes, TextEncoding encoding);
std::vector<std::string> splitLines(std::string_view text);
// The first line break of the text; "\n" when it has none.
std::string firstLineEnd(std::string_view text);

// How the two programs read tab and bar lists where their rules differ.
struct TextListRules {
    // A first line of bars (no TAB) that holds "ZIP" makes an "Ascii Tab-Merge" list
    // rather than an "Ascii Bar-Delimited" one.
    bool barWithZipIsTabMerge = false;
    // Tab and bar kinds split at every TAB and "|" alike and keep their fields as they are;
    // otherwise the tab kinds split at TAB, the bar kind at "|", and a field that begins
    // and ends with a double quote loses those two quotes.
    bool tabAndBarAlike = false;
};
inline constexpr TextListRules kTallymarkTextRules{false, false};
inline constexpr TextListRules kOstrandTextRules{true, true};

// Reads and decodes a whole file with a known encoding; throws platform::FileError.
TextFile readTextFile(const std::string& path, TextEncoding encoding);

// The kind of a text list from its first line, or "" after a warning. `program` names
// the program in the messages ("Tallymark"). Sets encoding; the decoded file is left in
// *file when given, so the caller need not read it again. unreadable is set when the
// file could not be read at all (the caller then clears its list kind).
std::string asciiType(platform::Ui& ui, const std::string& program, const std::string& path,
                      TextEncoding& encoding, TextFile* file = nullptr, bool* unreadable = nullptr,
                      TextListRules rules = kTallymarkTextRules);

// The number of fields of each record, or 0 after a warning: lines 1 and 2 (line 1 alone
// in a one-line list) must split into the same nonzero number of fields.
int AsciiFldCtr(platform::Ui& ui, const std::string& program, const TextLines& lines,
                std::string_view kind, TextEncoding encoding, TextListRules rules = kTallymarkTextRules);

// The number of fields parseAsciiRecord finds in a record.
int countAsciiFields(std::string_view record, std::string_view kind, TextEncoding encoding,
                     TextListRules rules = kTallymarkTextRules);

// Splits one record into fields by the kind's rule. Afterwards `fields` holds at least
// fieldCount entries; fields beyond the count are kept after them, never dropped.
//  - comma kinds: the common CSV rules; a field opened by a quote runs to its closing
//    quote, a doubled quote inside it is one quote, and text after the closing quote up
//    to the next comma stays in the field. In a list read with the 8-bit fallback "Ò"
//    and "Ó" (old curly-quote bytes) are quote characters as well.
//  - tab kinds split at TAB, the bar kind at "|" (a trailing bar ends the record); a
//    field that begins and ends with a double quote loses those two quotes. With
//    rules.tabAndBarAlike every tab and bar kind splits at TAB and "|" and the fields
//    keep their quotes.
void parseAsciiRecord(int fieldCount, std::string_view record, std::vector<std::string>& fields,
                      std::string_view kind, TextEncoding encoding, TextListRules rules = kTallymarkTextRules);

// Fields joined again by the kind's rule: comma kinds put every field between double
// quotes (a quote inside doubled), the bar kind ends every field with a bar, tab kinds
// join by TAB.
std::string joinAsciiRecord(const std::vector<std::string>& fields, std::string_view kind);

// Majority of three column candidates; -1 when all three differ.
int bestGuess(int first, int second, int third);

}  // namespace common
