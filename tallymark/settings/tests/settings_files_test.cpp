// Tests of the settings files: each setter's own line, unchanged round trips, choices, weights.
#include <gtest/gtest.h>

#include <functional>

#include "tallymark/settings/settings.h"

using namespace tallymark;
using common::LineList;

namespace {

// A file of `n` lines, line i holding "vi", so a write to the wrong line shows.
LineList numbered(std::size_t n) {
    // Appends from index 0, so line i holds "vi" and every line differs from its neighbours; a
    // setter that writes one line off changes the wrong value and the whole-text comparison shows
    // it.
    LineList l;
    for (std::size_t i = 0; i < n; ++i) l.append("v" + std::to_string(i));
    return l;
}

}  // namespace

// Every setter writes its own line and nothing else: the file saved after a dialog differs
// from the one loaded only in the lines the dialog owns.
TEST(SettingsFiles, EachSetterWritesItsOwnLine) {
    // Each case gives the file's length, a lambda that wraps the numbered list in its file type,
    // calls one setter and turns the file back into a LineList, and the one line and text the
    // setter may leave behind; all other lines must still read "vi".
    struct Case {
        const char* name;
        std::size_t lines;
        std::function<LineList(LineList)> write;
        std::size_t line;
        const char* value;
    } cases[] = {
        {"mail class", 13, [](LineList l) { MailTypeFile f(l); f.setMailClass(MailClass::Periodicals); return LineList(f); }, 1, "2"},
        {"piece weight", 13, [](LineList l) { MailTypeFile f(l); f.setPieceWeightText("3.5"); return LineList(f); }, 5, "3.5"},
        {"stack", 13, [](LineList l) { MailTypeFile f(l); f.setStackPiecesText("40"); return LineList(f); }, 7, "40"},
        {"sack maximum", 13, [](LineList l) { MailTypeFile f(l); f.setSackMaximumText("60"); return LineList(f); }, 9, "60"},
        {"barcode type", 13, [](LineList l) { MailTypeFile f(l); f.setBarcodeType(BarcodeType::FullService); return LineList(f); }, 12, "1"},
        {"entry", 8, [](LineList l) { MailerFile f(l); f.setEntry(Entry::Ndc); return LineList(f); }, 4, "2"},
        {"mailer id", 8, [](LineList l) { MailerFile f(l); f.setMailerId("123456"); return LineList(f); }, 7, "123456"},
        {"in-county", 13, [](LineList l) { PeriodicalFile f(l); f.declineInCountyForRun(); return LineList(f); }, 4, "n"},
        {"sack minimum", 13, [](LineList l) { PeriodicalFile f(l); f.setFlatSackMinimum72(true); return LineList(f); }, 12, "1"},
        {"service 10", 13, [](LineList l) { ExtrasFile f(l); f.setService(9, true); return LineList(f); }, 10, "t"},
        {"registered", 13, [](LineList l) { ExtrasFile f(l); f.setRegisteredValue("5"); return LineList(f); }, 12, "5"},
        {"print tags", 14, [](LineList l) { PrefsFile f(l); f.setPrintChoice(BatchReportKind::Tags, false); return LineList(f); }, 9, "f"},
        {"last list", 14, [](LineList l) { PrefsFile f(l); f.setLastList("/a b"); return LineList(f); }, 10, "/a b"},
        {"fss sacks", 14, [](LineList l) { PrefsFile f(l); f.setFssFacilitySacks(true); return LineList(f); }, 13, "t"},
        {"sack right", 10, [](LineList l) { TagFontFile f(l); f.setSizeText(4, "9"); return LineList(f); }, 6, "9"},
        {"serial", 10, [](LineList l) { TagFontFile f(l); f.setNextTraySerial(42); return LineList(f); }, 8, "42"},
        {"box", 10, [](LineList l) { TagFontFile f(l); f.setDrawBox(false); return LineList(f); }, 9, "f"},
        {"tag style", 10, [](LineList l) { TagFontFile f(l); f.setTagStyle(TagStyle::IntelligentMail); return LineList(f); }, 7, "2"},
        {"output", 14, [](LineList l) { PrefsFile f(l); f.setOutput(SortOutput::Nothing); return LineList(f); }, 2, "2"},
        {"ask name", 14, [](LineList l) { PrefsFile f(l); f.setAskForName(true); return LineList(f); }, 3, "1"},
        {"tray type", 13, [](LineList l) { MailTypeFile f(l); f.setTrayType(TrayType::EMM); return LineList(f); }, 8, "1"},
    };
    for (const auto& c : cases) {
        LineList expected = numbered(c.lines);
        expected.set(c.line, c.value);
        EXPECT_EQ(c.write(numbered(c.lines)).toText(), expected.toText()) << c.name;
    }
}

// A file goes through its type unchanged, short lines and stray values included.
TEST(SettingsFiles, LoadedTextSavedAsItWas) {
    // The text holds empty lines, a line of one space, a value with a leading space, a non-number
    // "x" and an extra fourteenth line. It must come back byte for byte, both through the
    // constructor and when assigned into Settings.
    const std::string text = "\n0\n \n2\n1\n 4.48\n12\n\n1\n\nx\n2\n1\nextra line\n";
    const MailTypeFile mt(LineList::fromText(text));
    EXPECT_EQ(mt.toText(), text);
    Settings s;
    s.MailTypeSettings = LineList::fromText(text);
    EXPECT_EQ(s.MailTypeSettings.toText(), text);
}

// Each choice line reads as its enum when it holds one of its codes; anything else is the
// damaged-settings error naming the file and the line. Only the lines older versions left
// empty read an empty line, as the value a fresh file has.
TEST(SettingsFiles, ChoicesReadIntoTheirTypesOrAreDamaged) {
    // Each case names a file and a line, a reader that turns the parsed value into an int, and
    // pairs of text and expected result. A result of -1 means the read must throw SettingsDamaged.
    struct Case {
        const char* file;
        std::size_t line;
        std::function<int(const LineList&)> read;
        std::vector<std::pair<const char*, int>> values;  // -1: damaged
    } cases[] = {
        {"mailtype.dat", 2, [](const LineList& l) { return int(MailTypeFile(l).priceCategory()); },
         {{"0", 0}, {"3", 3}, {"4", -1}, {"x", -1}, {"-1", -1}, {"", -1}, {"01", -1}, {"99999999999999999999", -1}}},
        {"mailtype.dat", 8, [](const LineList& l) { return int(MailTypeFile(l).trayType()); },
         {{"0", 0}, {"1", 1}, {"", -1}, {" 1", -1}}},
        {"mailtype.dat", 10, [](const LineList& l) { return int(MailTypeFile(l).machinability()); },
         {{"0", 0}, {"1", 1}, {"", 1}, {"x", -1}}},
        {"mailtype.dat", 11, [](const LineList& l) { return int(MailTypeFile(l).barcoding()); },
         {{"2", 2}, {"", 1}, {"3", -1}}},
        {"mailtype.dat", 12, [](const LineList& l) { return int(MailTypeFile(l).barcodeType()); },
         {{"1", 1}, {"", 0}, {"2", -1}}},
        {"mailer.dat", 4, [](const LineList& l) { return int(MailerFile(l).entry()); },
         {{"2", 2}, {"", -1}, {"3", -1}}},
        {"per.dat", 4, [](const LineList& l) { return int(PeriodicalFile(l).inCountyPrices()); },
         {{"t", 1}, {"f", 0}, {"n", 0}, {"", -1}, {"T", -1}}},
        {"per.dat", 12, [](const LineList& l) { return PeriodicalFile(l).flatSackMinimum(); },
         {{"0", 24}, {"1", 72}, {"", -1}, {"2", -1}}},
        {"prefs.dat", 2, [](const LineList& l) { return int(PrefsFile(l).output()); },
         {{"1", 1}, {"2", 2}, {"3", -1}, {"", -1}}},
        {"prefs.dat", 5, [](const LineList& l) { return int(PrefsFile(l).rejectWithoutZip4()); },
         {{"0", 1}, {"1", 0}, {"2", -1}}},
        {"prefs.dat", 8, [](const LineList& l) { return int(PrefsFile(l).printChoice(BatchReportKind::Qualification)); },
         {{"t", 1}, {"f", 0}, {"", -1}, {"x", -1}}},
        {"fonts.dat", 7, [](const LineList& l) { return int(TagFontFile(l).tagStyle()); },
         {{"2", 2}, {"0", 0}, {"3", -1}}},
        {"statement.dat", 6, [](const LineList& l) { return int(StatementFile(l).payment()); },
         {{"imprint", 0}, {"meter", 1}, {"precancel", 2}, {"0", -1}, {"", -1}}},
        // Not chosen yet (-2) until the statement dialogs ask.
        {"statement.dat", 8, [](const LineList& l) {
             // An empty line gives no value, which becomes -2. That matches neither a code's index
             // nor the damaged marker, so the cases tell "not chosen" from both.
             const auto a = StatementFile(l).affixedPrice();
             return a ? int(*a) : -2;
         },
         {{"lowest", 1}, {"neither", 2}, {"", -2}, {"2", -1}, {"Lowest", -1}}},
        {"statement.dat", 17, [](const LineList& l) {
             const auto m = StatementFile(l).moveUpdate();
             return m ? int(*m) : -2;
         },
         {{"ancillary", 0}, {"na", 6}, {"", -2}, {"7", -1}, {"ncoa ", -1}}},
    };
    for (const auto& c : cases) {
        for (const auto& [text, value] : c.values) {
            LineList l = numbered(58);
            l.set(c.line, text);
            // A value that is read must equal the expected one. A throw passes only where -1 was
            // expected, and the exception must name the case's own file and line.
            try {
                EXPECT_EQ(c.read(l), value) << c.file << " line " << c.line << " \"" << text << "\"";
            } catch (const common::SettingsDamaged& e) {
                EXPECT_EQ(value, -1) << c.file << " line " << c.line << " \"" << text << "\"";
                EXPECT_EQ(e.file, c.file);
                EXPECT_EQ(e.line, c.line);
            }
        }
    }
}

// The one reading of the piece weight: exact millionths, damaged refused, and the Or0
// forms the printed pages use.
TEST(SettingsFiles, PieceWeight) {
    // micro is the exact count of millionths of an ounce that pieceMicroOunces must return, or
    // nothing where the read must throw. given is what pieceWeightGiven must report. For example,
    // "4.48" gives 4'480'000, while "1120.000001", spaces, signs and the overflowing number are
    // refused.
    struct Case {
        const char* text;
        std::optional<long long> micro;  // nothing: damaged
        bool given;
    } cases[] = {
        {"4.48", 4'480'000, true}, {".5", 500'000, true}, {"", 0, false}, {" 3.3 ", {}, false}, {"  ", {}, false},
        {"1120", 1120 * kMillion, true}, {"1120.000001", {}, false}, {"-1", {}, false}, {"abc", {}, false},
        {"+3", {}, false}, {"99999999999999999999", {}, false},
    };
    for (const auto& c : cases) {
        const MailTypeFile mt(LineList({"", "0", "0", "0", "1", c.text}));
        if (c.micro) {
            EXPECT_EQ(mt.pieceMicroOunces(), *c.micro) << c.text;
        } else {
            try {
                mt.pieceMicroOunces();
                ADD_FAILURE() << c.text;
            } catch (const common::SettingsDamaged& e) {
                EXPECT_EQ(e.file, "mailtype.dat");
                EXPECT_EQ(e.line, 5u);
            }
        }
        // The Or0 forms give 0 wherever the checked read throws or the line is empty. The ounces
        // are the millionths divided by kMillion, so 4'480'000 gives 4.48.
        EXPECT_EQ(mt.pieceMicroOuncesOr0(), c.micro.value_or(0)) << c.text;
        EXPECT_EQ(mt.pieceOuncesOr0(), static_cast<double>(c.micro.value_or(0)) / kMillion) << c.text;
        EXPECT_EQ(mt.pieceWeightGiven(), c.given) << c.text;
    }
    // Dividing the exact integer 3'300'000 by a million rounds once, to the double nearest 3.3,
    // which is the same double as the literal. That single rounding is why exact equality is
    // expected here.
    EXPECT_EQ(MailTypeFile(LineList({"", "0", "0", "0", "1", "3.3"})).pieceOuncesOr0(), 3.3);
}

TEST(SettingsFiles, CheckedNumbersOfTheOtherFiles) {
    const TagFontFile fonts(LineList({"", "Helvetica", "12", "12", "12", "12", "12", "0", "", "t"}));
    EXPECT_EQ(fonts.nextTraySerial(), 1);  // empty counts as the first serial
    EXPECT_TRUE(fonts.drawBox());
    // "12x" on the serial line is not a whole number, so the checked read throws rather than
    // giving 12.
    EXPECT_THROW(TagFontFile(LineList({"", "", "", "", "", "", "", "", "12x"})).nextTraySerial(), common::SettingsDamaged);
    // "01234" reads as the number 1234, leading zero dropped. The seven-digit ZIP on the next line
    // is refused as damaged.
    EXPECT_EQ(MailerFile(LineList({"", "Town", "ST", "01234"})).zipNumber(), 1234);
    EXPECT_THROW(MailerFile(LineList({"", "Town", "ST", "1234567"})).zipNumber(), common::SettingsDamaged);
    const MailTypeFile trays(LineList({"", "", "", "", "", "", "x", "", "", ""}));
    EXPECT_EQ(trays.trayColumnsOr0(), 0);
    EXPECT_THROW(trays.trayColumns(), common::SettingsDamaged);
    // 58 empty lines, then only the payment and the two amounts set. The incentive "12.345" is
    // 12'345'000 millionths; adding 5'000 and dividing by 10'000 gives 1235 cents, so 12.35. The
    // fee "-3" is negative and counts as none, so 0.
    StatementFile info(LineList(std::vector<std::string>(58)));
    info.set(6, "imprint");
    info.set(40, "12.345");
    info.set(41, "-3");
    EXPECT_TRUE(info.permitImprint());
    EXPECT_EQ(info.incentive(), 12.35);
    EXPECT_EQ(info.fee(), 0);
}
