// Tests of text lists: kind of the first line, encodings, field counts and record splitting.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/platform/files.h"
#include "common/platform/scripted_ui.h"
#include "common/text_records.h"

using namespace common;
using platform::ScriptedUi;

namespace {

// The message texts are compared whole against what asciiType shows through ScriptedUi.
const std::string kBlankLines =
    "It looks like there are one or more blank lines at the beginning of the file you are trying to sort.  Please "
    "remove any blank lines and try again.";
const std::string kNonText =
    "It looks like this file contains some unusual non-text characters. Please open your file in TextEdit or "
    "WordPad, delete any non-text characters, save and try again.";
// kFormat follows any first line whose kind cannot be made out. It also comes after kBlankLines
// when the file starts with an empty line.
const std::string kFormat = std::string(
                                "Tallymark cannot figure out the format of the of the file you are trying to sort.  "
                                "Please make sure it is a type that Tallymark can read, or send a copy of the file to ") +
                            kSupportAddress + " for help.";
const std::string kCannotRead =
    "Tallymark cannot read this kind of file. See the Help file for instructions on exporting your mailing list to an "
    "ascii file.";

// Makes a fresh folder under the system temp folder, named from the process id and this object's
// address, so that two TempDirs or two test processes get different folders. The destructor
// removes the folder and everything written in it.
class TempDir {
public:
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("tm_text_records_" + std::to_string(::getpid()) + "_" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    // Writes the bytes unchanged in binary mode, replacing any file of that name. The stream is a
    // temporary, so the file is closed before the path is returned.
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string p = (path_ / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // Builds a path inside the folder without creating anything. The tests use it for a file that
    // must be missing, and for a pipe or folder they make themselves.
    std::string path(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Turns parseAsciiRecord's out-parameter into a return value, using UTF-8 unless a case asks for
// the 8-bit encoding.
std::vector<std::string> split(int count, std::string_view record, const char* kind,
                               TextEncoding enc = TextEncoding::Utf8) {
    std::vector<std::string> fields;
    parseAsciiRecord(count, record, fields, kind, enc);
    return fields;
}

using V = std::vector<std::string>;

}  // namespace

// asciiType judges the first line. Digit-only ZIPs, with or without a hyphen or space, and
// tab-separated lines give the tab kind. A header with Zip gives a merge kind, a bar line gives
// the bar kind, and other comma lines give the comma kind. "Zippy Tools,Main St" shows the header
// test also matches Zip inside a longer word. A leading UTF-8 byte-order mark does not stop
// "ZIP,City" from being read as a header.
TEST(AsciiType, KindOfTheFirstLine) {
    struct Case {
        std::string bytes;
        std::string kind;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"12345\n23456\n", kKindTab, {}},
        {"12345-6789\n", kKindTab, {}},
        {"12345 6789\n", kKindTab, {}},
        {"12345A\n", "", {kFormat}},
        {"Name,Address,Zip\nA,B,12345\n", kKindMerge, {}},
        {"Zippy Tools,Main St\n", kKindMerge, {}},
        {"Smith,Main St,12345\n", kKindComma, {}},
        {"\"Smith\" and sons\n", kKindComma, {}},
        {"Smith\tMain\n", kKindTab, {}},
        {"Name\tZip\n", kKindTabMerge, {}},
        {"Name|Zip|\n", kKindBar, {}},
        {"Name\t|x\n", kKindTab, {}},
        {"\nName,Zip\n", "", {kBlankLines, kFormat}},
        {"", "", {"Tallymark could not read list.txt because the file is empty. Please choose the file that holds "
                  "your mailing list."}},
        {std::string("Name,Zip\n\x00\x01\x02", 12), "", {kNonText}},
        {"\xEF\xBB\xBFZIP,City\n12345,Boston\n", kKindMerge, {}},
    };
    // One folder serves every case. Each case overwrites list.txt and gets a fresh ScriptedUi, so
    // the messages checked are that case's alone.
    TempDir dir;
    for (const Case& c : cases) {
        ScriptedUi ui;
        TextEncoding enc = TextEncoding::Utf8;
        TextFile file;
        const std::string path = dir.write("list.txt", c.bytes);
        // The empty-file message names the file by its base name, list.txt, not by the full temp
        // path.
        EXPECT_EQ(asciiType(ui, "Tallymark", path, enc, &file), c.kind) << c.bytes;
        EXPECT_EQ(ui.texts(), c.messages) << c.bytes;
    }
}

// Every unreadable path must give an empty kind, set the unreadable flag, and show exactly one
// message that names the file by its base name.
TEST(AsciiType, UnreadableFile) {
    TempDir dir;
    const std::string fifo = dir.path("pipe.csv");
    // The named pipe has no writer. The case passes only if asciiType turns it away without
    // waiting on it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string longest = std::string(kMaxRecordChars - 2, 'x') + ",1";
    const std::string folder = dir.path("folder.csv");
    std::filesystem::create_directory(folder);
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.path("missing.txt"), "Tallymark could not read missing.txt. It does not exist."},
        {fifo, "Tallymark could not read pipe.csv. It is a device or a pipe, not a file that holds a list."},
        {folder, "Tallymark could not read folder.csv. It is a folder, not a file."},
        // Lines longer than any record, counted in characters, after LF, CRLF or CR.
        {dir.write("one.csv", "Name,ZIP\n" + longest + "x\n"),
         "Tallymark could not read one.csv. Its line 2 holds more than 10000 characters, more than any record of a "
         "mailing list: the file is damaged or is not a mailing list."},
        {dir.write("cr.csv", "Name,ZIP\r\na,1\rb,2\r" + longest + "xx"),
         "Tallymark could not read cr.csv. Its line 4 holds more than 10000 characters, more than any record of a "
         "mailing list: the file is damaged or is not a mailing list."},
    };
    // Only a watchdog: a read that waited on the pipe would end the test here.
    ::alarm(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScriptedUi ui;
        TextEncoding enc = TextEncoding::Utf8;
        bool unreadable = false;
        // No TextFile is asked for, so only the kind, the flag and the message are checked.
        EXPECT_EQ(asciiType(ui, "Tallymark", c.path, enc, nullptr, &unreadable), "");
        EXPECT_TRUE(unreadable);
        EXPECT_EQ(ui.texts(), std::vector<std::string>{c.message});
    }
    ::alarm(0);

    // The longest record there may be is read, in any letters.
    ScriptedUi ui;
    // Each "é," is two characters but three bytes in UTF-8. accented therefore holds
    // kMaxRecordChars characters in more bytes than that, and it must still be accepted: the limit
    // counts characters, not bytes.
    TextEncoding enc = TextEncoding::Utf8;
    std::string accented;
    for (std::size_t i = 0; i < kMaxRecordChars / 2; ++i) accented += "é,";
    TextFile file;
    EXPECT_EQ(asciiType(ui, "Tallymark", dir.write("long.csv", longest + "\n" + accented + "\r\n"), enc, &file),
              kKindComma);
    // The CRLF that ends the second line adds no third, empty line.
    EXPECT_EQ(file.lines.size(), 2u);
    EXPECT_TRUE(ui.texts().empty());
    // firstOverlongLine is one-based and gives 0 when no line is too long. Here the lines split at
    // LF and CR, and only the third, longest plus x, is past the limit.
    EXPECT_EQ(firstOverlongLine(longest + "\n" + longest + "\r" + longest + "x"), 3u);
    EXPECT_EQ(firstOverlongLine(""), 0u);
}

// enc is in-out: asciiType overwrites it with the encoding it detects, whatever it held before, so
// it starts as Ansi here.
TEST(AsciiType, EncodingRule) {
    TempDir dir;
    ScriptedUi ui;
    TextEncoding enc = TextEncoding::Ansi;
    TextFile file;
    // Valid UTF-8: names keep their letters, and Ó is no quote.
    asciiType(ui, "Tallymark", dir.write("u.txt", "Óscar Gómez,12345\n"), enc, &file);
    EXPECT_EQ(enc, TextEncoding::Utf8);
    EXPECT_EQ(split(2, file.lines[0], kKindComma, enc), (V{"Óscar Gómez", "12345"}));
    // Not UTF-8: the 8-bit fallback, where the old curly-quote bytes are quotes.
    asciiType(ui, "Tallymark", dir.write("a.txt", "\xD2Smith, John\xD3,12345\n"), enc, &file);
    EXPECT_EQ(enc, TextEncoding::Ansi);
    // Under the 8-bit fallback, the bytes D2 and D3 are stored in the line as Ò and Ó.
    EXPECT_EQ(file.lines[0], "ÒSmith, JohnÓ,12345");
    // Ò and Ó act as opening and closing quotes in 8 bits, so the comma between them stays inside
    // the first field.
    EXPECT_EQ(split(2, file.lines[0], kKindComma, enc), (V{"Smith, John", "12345"}));
    // A line whose only separator-like character is Ó is a comma list only in 8 bits.
    EXPECT_EQ(asciiType(ui, "Tallymark", dir.write("q.txt", "\xD3Smith\n"), enc), kKindComma);
    EXPECT_TRUE(ui.texts().empty());
    // The same letter written in UTF-8 is only a letter, so nothing marks the line's kind. The
    // ScriptedUi is shared, so kFormat is the only message shown across these calls.
    EXPECT_EQ(asciiType(ui, "Tallymark", dir.write("r.txt", "Óscar\n"), enc), "");
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{kFormat}));
}

// Bytes 1 to 255 go to UTF-8 and back unchanged, so the 8-bit decoding loses no byte. The bytes 93
// and 94 become the curly double quotes.
TEST(TextEncoding, EightBitRoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = ansiToUtf8(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(utf8ToAnsi(utf8), all);
    EXPECT_EQ(ansiToUtf8("\x93q\x94"), "\u201Cq\u201D");
}

TEST(TextEncoding, StrictUtf8) {
    EXPECT_TRUE(isValidUtf8("plain ascii"));
    EXPECT_TRUE(isValidUtf8("\xC3\x93\xE2\x82\xAC\xF0\x9F\x93\xAE"));
    for (const char* bad : {"\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
}

// CRLF and a lone CR each count as one break. A final break adds no empty line, but a blank line
// before it stays, and empty input gives no lines at all.
TEST(TextEncoding, LineBreaks) {
    EXPECT_EQ(splitLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\n"), (V{"a"}));
    EXPECT_EQ(splitLines("a\n\n"), (V{"a", ""}));
    EXPECT_TRUE(splitLines("").empty());
}

// Lines are views into the decoded text: they must stay whole however the file is moved
// or copied, short texts (kept inside the string object) and a byte-order mark included,
// and whichever of the two decoders made them.
TEST(TextEncoding, LinesOutliveTheirFile) {
    struct Case {
        std::string bytes;
        TextEncoding encoding;
        V lines;
    } cases[] = {
        {"a\nb", TextEncoding::Utf8, {"a", "b"}},
        {"\xEF\xBB\xBFZIP,City\r\n1,B\r\n", TextEncoding::Utf8, {"ZIP,City", "1,B"}},
        {"\xD2x\xD3\ry", TextEncoding::Ansi, {"ÒxÓ", "y"}},
        {std::string(300, 'x') + "\n\nz", TextEncoding::Utf8, {std::string(300, 'x'), "", "z"}},
    };
    for (const Case& c : cases) {
        for (bool chosen : {false, true}) {
            // kept is declared outside the block, so the lines copied from the moved file must
            // stay readable after both file and moved are destroyed. The 300-character case is too
            // long to be kept inside the string object.
            TextLines kept;
            {
                // With chosen set, the given encoding is used; otherwise decodeTextList detects
                // it. Either way the file must report the case's encoding.
                TextFile file = chosen ? decodeTextWith(c.bytes, c.encoding) : decodeTextList(c.bytes);
                EXPECT_EQ(file.encoding, c.encoding) << c.bytes;
                TextFile moved = std::move(file);
                kept = moved.lines;
            }
            EXPECT_EQ(V(kept.begin(), kept.end()), c.lines) << c.bytes << (chosen ? " chosen" : " guessed");
        }
    }
    // TextLines built from owned strings keeps embedded newlines and empty entries as given.
    const TextLines given(V{"a\nb", "", "c"});
    EXPECT_EQ(V(given.begin(), given.end()), (V{"a\nb", "", "c"}));
}

// AsciiFldCtr gives the field count the lines share, and a quoted comma does not split a field. It
// gives 0 and shows kCannotRead when the counts differ, as with "a,b" against "a,b,c", and for the
// merge case whose second line is empty.
TEST(AsciiFldCtr, CountsByKind) {
    struct Case {
        const char* kind;
        V lines;
        int count;
    };
    const Case cases[] = {
        {kKindBar, {"A|B|C|", "D|E|F|"}, 3},
        {kKindBar, {"A|B|C", "D|E|F"}, 3},  // no trailing bar: the third field still counts
        {kKindBar, {"A|B|C|", "D|E|F"}, 3},
        {kKindTab, {"a\tb|c", "d\te|f"}, 2},  // tab lists split at TAB only
        {kKindTab, {"12345"}, 1},            // a one-line list
        {kKindComma, {"\"a,b\",c", "d,e"}, 2},
        {kKindComma, {"\"a\"\"b\",c", "d,e"}, 2},
        {kKindComma, {"a,b", "a,b,c"}, 0},
        {kKindMerge, {"Name,Zip", ""}, 0},
    };
    for (const Case& c : cases) {
        ScriptedUi ui;
        // c.lines[0] labels a failure, which needs every case to hold at least one line.
        EXPECT_EQ(AsciiFldCtr(ui, "Tallymark", c.lines, c.kind, TextEncoding::Utf8), c.count) << c.lines[0];
        EXPECT_EQ(ui.texts(), c.count ? V{} : V{kCannotRead}) << c.lines[0];
    }
}

// Fields are padded with empty strings up to count, but extra ones are never cut. An unclosed
// leading quote takes the rest of the record into one field, and a quote in mid-field stays as
// text. The dBase kind gives count empty fields whatever the record holds.
TEST(ParseAsciiRecord, Splitting) {
    struct Case {
        const char* kind;
        int count;
        std::string record;
        V fields;
        TextEncoding enc = TextEncoding::Utf8;
    };
    const Case cases[] = {
        {kKindComma, 2, "\"Smith, John\",12345", {"Smith, John", "12345"}},
        {kKindComma, 3, "a,,b", {"a", "", "b"}},
        {kKindComma, 3, "a,b,", {"a", "b", ""}},
        {kKindComma, 2, "\"a\"x,b", {"ax", "b"}},       // text after the closing quote stays
        {kKindComma, 2, "\"a\"\"b\",c", {"a\"b", "c"}},  // a doubled quote is one quote
        {kKindComma, 1, "\"\"\"\"", {"\""}},
        {kKindComma, 2, "12\" ruler,b", {"12\" ruler", "b"}},
        {kKindComma, 2, "\"open,b", {"open,b", ""}},
        {kKindComma, 2, "a,b,c,d", {"a", "b", "c", "d"}},  // fields beyond the count are kept
        {kKindComma, 3, "a", {"a", "", ""}},
        {kKindMerge, 2, "Name,Zip", {"Name", "Zip"}},
        {kKindMergeIndex, 2, "\"Name\",Zip", {"Name", "Zip"}},
        {kKindComma, 2, "Óscar,12345", {"Óscar", "12345"}},
        {kKindComma, 2, "Òa\",b", {"a", "b"}, TextEncoding::Ansi},  // any quote closes in 8 bits
        {kKindComma, 2, "\"aÓ,b", {"aÓ,b", ""}},                   // but not in UTF-8
        {kKindTab, 2, "\"Smith\"\t12345", {"Smith", "12345"}},
        {kKindTab, 2, "\"Smith\t12345", {"\"Smith", "12345"}},
        {kKindTab, 2, "ÒSmithÓ\t12345", {"ÒSmithÓ", "12345"}, TextEncoding::Ansi},
        {kKindTab, 1, "\"", {""}},
        {kKindTabMerge, 2, "a|b\tc", {"a|b", "c"}},
        {kKindTabMergeIndex, 2, "Name\tZip", {"Name", "Zip"}},
        {kKindBar, 3, "a|b|c|", {"a", "b", "c"}},
        {kKindBar, 3, "a|b|c", {"a", "b", "c"}},
        {kKindBar, 3, "a\tb|c", {"a\tb", "c", ""}},
        {kKindTab, 3, "a\tb\tc\td", {"a", "b", "c", "d"}},
        {kKindDbase, 2, "a,b", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.count, c.record, c.kind, c.enc), c.fields) << c.record;
}

// Ostrand's rules: a bar first line with ZIP is a tab-merge list, every tab and bar kind
// splits at TAB and "|" alike, and fields keep their quotes.
TEST(ParseAsciiRecord, OstrandRules) {
    TempDir dir;
    for (const auto& [bytes, kind] : {std::pair<std::string, std::string>{"Name|Zip|\n", kKindTabMerge},
                                      {"name|zip code\n", kKindTabMerge},
                                      {"Name|Street|\n", kKindBar},
                                      {"Name\tZip\n", kKindTabMerge}}) {
        ScriptedUi ui;
        TextEncoding enc = TextEncoding::Utf8;
        // The two nullptr arguments skip the TextFile and the unreadable flag, so that
        // kOstrandTextRules can be passed last.
        EXPECT_EQ(asciiType(ui, "Ostrand", dir.write("list.txt", bytes), enc, nullptr, nullptr, kOstrandTextRules), kind)
            << bytes;
    }
    struct Case {
        const char* kind;
        std::string record;
        V fields;
    };
    const Case cases[] = {
        {kKindTabMerge, "Ann|\"12345\"|", {"Ann", "\"12345\"", ""}},
        {kKindTab, "\"Smith\"\t12345", {"\"Smith\"", "12345"}},
        {kKindTab, "a|b\tc", {"a", "b", "c"}},
        {kKindBar, "a\tb|c|", {"a", "b", "c"}},
        {kKindBar, "a|b|c", {"a", "b", "c"}},
        {kKindComma, "\"a,b\",c", {"a,b", "c"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields;
        parseAsciiRecord(int(c.fields.size()), c.record, fields, c.kind, TextEncoding::Utf8, kOstrandTextRules);
        EXPECT_EQ(fields, c.fields) << c.record;
        // countAsciiFields must agree with the split. For example, "Ann|"12345"|" counts 3, the
        // trailing bar still opening an empty third field.
        EXPECT_EQ(countAsciiFields(c.record, c.kind, TextEncoding::Utf8, kOstrandTextRules), int(c.fields.size()))
            << c.record;
    }
}

// The second call leaves three fields, not four, so one vector can be reused record after record.
TEST(ParseAsciiRecord, ReusedListIsEmptiedFirst) {
    std::vector<std::string> fields;
    parseAsciiRecord(2, "a,b,c,d", fields, kKindComma, TextEncoding::Utf8);
    parseAsciiRecord(3, "x", fields, kKindComma, TextEncoding::Utf8);
    EXPECT_EQ(fields, (V{"x", "", ""}));
}

// bestGuess returns the count that at least two of its three arguments share. When all three
// differ it gives -1, and when only one is not -1 it gives that one.
TEST(BestGuess, Vote) {
    const int cases[][4] = {{3, 3, 5, 3}, {5, 3, 3, 3}, {3, 5, 3, 3}, {1, 2, 3, -1}, {4, -1, -1, -1}, {-1, 2, -1, -1}};
    // Each row holds the three counts, then the expected guess.
    for (const auto& c : cases) EXPECT_EQ(bestGuess(c[0], c[1], c[2]), c[3]);
}
