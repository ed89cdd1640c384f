#include <gtest/gtest.h>

#include <functional>

#include "tallymark/settings/settings.h"

using namespace tallymark;
using common::LineList;

namespace {

// A file of `n` lines, line i holding "vi", so a write to the wrong line shows.
LineList numbered(std::size_t n) {
    LineList l;
    for (std::size_t i = 0; i < n; ++i) l.append("v" + std::to_string(i));
    return l;
}

}  // namespace

// Every setter writes its own line and nothing else: the file saved after a dialog differs
// from the one loaded only in the lines the dialog owns.
TEST(SettingsFiles, EachSetterWritesItsOwnLine) {
    struct Case {
        const char* name;
        std::size_t lines;
        std::function<LineList(LineList)> write;
        std::size_t line;
        const char* value;
    } cases[] = {
        {"mail class", 13, [](LineList l) { MailTypeFile f(l); f.setMailClass("2"); return LineList(f); }, 1, "2"},
        {"piece weight", 13, [](LineList l) { MailTypeFile f(l); f.setPieceWeightText("3.5"); return LineList(f); }, 5, "3.5"},
        {"stack", 13, [](LineList l) { MailTypeFile f(l); f.setStackPiecesText("40"); return LineList(f); }, 7, "40"},
        {"sack maximum", 13, [](LineList l) { MailTypeFile f(l); f.setSackMaximumText("60"); return LineList(f); }, 9, "60"},
        {"barcode type", 13, [](LineList l) { MailTypeFile f(l); f.setBarcodeType("1"); return LineList(f); }, 12, "1"},
        {"entry", 8, [](LineList l) { MailerFile f(l); f.setEntry("2"); return LineList(f); }, 4, "2"},
        {"mailer id", 8, [](LineList l) { MailerFile f(l); f.setMailerId("123456"); return LineList(f); }, 7, "123456"},
        {"in-county", 13, [](LineList l) { PeriodicalFile f(l); f.setInCounty("n"); return LineList(f); }, 4, "n"},
        {"sack minimum", 13, [](LineList l) { PeriodicalFile f(l); f.setSackMinimum("1"); return LineList(f); }, 12, "1"},
        {"service 10", 13, [](LineList l) { ExtrasFile f(l); f.setService(9, true); return LineList(f); }, 10, "t"},
        {"registered", 13, [](LineList l) { ExtrasFile f(l); f.setRegisteredValue("5"); return LineList(f); }, 12, "5"},
        {"print tags", 14, [](LineList l) { PrefsFile f(l); f.setPrintChoice(3, false); return LineList(f); }, 9, "f"},
        {"last list", 14, [](LineList l) { PrefsFile f(l); f.setLastList("/a b"); return LineList(f); }, 10, "/a b"},
        {"fss sacks", 14, [](LineList l) { PrefsFile f(l); f.setFssFacilitySacks(true); return LineList(f); }, 13, "t"},
        {"sack right", 10, [](LineList l) { TagFontFile f(l); f.setSizeText(4, "9"); return LineList(f); }, 6, "9"},
        {"serial", 10, [](LineList l) { TagFontFile f(l); f.setNextTraySerial(42); return LineList(f); }, 8, "42"},
        {"box", 10, [](LineList l) { TagFontFile f(l); f.setDrawBox(false); return LineList(f); }, 9, "f"},
    };
    for (const auto& c : cases) {
        LineList expected = numbered(c.lines);
        expected.set(c.line, c.value);
        EXPECT_EQ(c.write(numbered(c.lines)).toText(), expected.toText()) << c.name;
    }
}

// A file goes through its type unchanged, short lines and stray values included.
TEST(SettingsFiles, LoadedTextSavedAsItWas) {
    const std::string text = "\n0\n \n2\n1\n 4.48\n12\n\n1\n\nx\n2\n1\nextra line\n";
    const MailTypeFile mt(LineList::fromText(text));
    EXPECT_EQ(mt.toText(), text);
    Settings s;
    s.MailTypeSettings = LineList::fromText(text);
    EXPECT_EQ(s.MailTypeSettings.toText(), text);
}

// Flags read as each reader always compared them: a line with neither value is neither.
TEST(SettingsFiles, FlagsAndCodes) {
    struct Case {
        const char* line8;
        const char* line10;
        const char* line11;
        bool emm, mm, machinable, nonmachinable, barcoded, notBarcoded, coSacked;
    } cases[] = {
        {"1", "0", "0", true, false, true, false, true, false, false},
        {"0", "1", "1", false, true, false, true, false, true, false},
        {"", "", "2", false, false, false, false, false, false, true},
        {" 1", "x", "", false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        MailTypeFile mt(LineList({"", "0", "0", "0", "0", "", "", "", c.line8, "", c.line10, c.line11, ""}));
        EXPECT_EQ(mt.emmTrays(), c.emm) << c.line8;
        EXPECT_EQ(mt.mmTrays(), c.mm) << c.line8;
        EXPECT_EQ(mt.machinable(), c.machinable) << c.line10;
        EXPECT_EQ(mt.nonmachinable(), c.nonmachinable) << c.line10;
        EXPECT_EQ(mt.barcoded(), c.barcoded) << c.line11;
        EXPECT_EQ(mt.notBarcoded(), c.notBarcoded) << c.line11;
        EXPECT_EQ(mt.coSacked(), c.coSacked) << c.line11;
    }
    // In-county "n" (declined for this run) is neither claimed nor switched off.
    const PeriodicalFile n(LineList({"", "0", "12.5", "", "n", "ADAMS", "0", "", "", "", "", "", "1"}));
    EXPECT_FALSE(n.inCountyPrices());
    EXPECT_FALSE(n.inCountyDeclined());
    EXPECT_TRUE(n.weekly());
    EXPECT_EQ(n.advertisingPercent(), 12.5);
    EXPECT_EQ(n.flatSackMinimum(), 72);
    EXPECT_EQ(PeriodicalFile(LineList({"", "", "x"})).advertisingPercent(), 0);
    EXPECT_EQ(PeriodicalFile(LineList({"", ""})).flatSackMinimum(), 72);
    // Only "1" stops the ZIP+4 rejection; a short prefs file still rejects.
    EXPECT_TRUE(PrefsFile(LineList({"", "0"})).rejectWithoutZip4());
    EXPECT_FALSE(PrefsFile(LineList({"", "0", "0", "0", "0", "1"})).rejectWithoutZip4());
}

// The one reading of the piece weight: exact millionths, damaged refused, and the Or0
// forms the printed pages use.
TEST(SettingsFiles, PieceWeight) {
    struct Case {
        const char* text;
        std::optional<long long> micro;  // nothing: damaged
        bool given;
    } cases[] = {
        {"4.48", 4'480'000, true}, {" 3.3 ", 3'300'000, true}, {"", 0, false},   {"  ", 0, false},
        {"1120", 1120 * kMillion, true}, {"1120.000001", {}, false}, {"-1", {}, false}, {"abc", {}, false},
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
        EXPECT_EQ(mt.pieceMicroOuncesOr0(), c.micro.value_or(0)) << c.text;
        EXPECT_EQ(mt.pieceOuncesOr0(), static_cast<double>(c.micro.value_or(0)) / kMillion) << c.text;
        EXPECT_EQ(mt.pieceWeightGiven(), c.given) << c.text;
    }
    EXPECT_EQ(MailTypeFile(LineList({"", "0", "0", "0", "1", "3.3"})).pieceOuncesOr0(), 3.3);
}

TEST(SettingsFiles, CheckedNumbersOfTheOtherFiles) {
    const TagFontFile fonts(LineList({"", "Helvetica", "12", "12", "12", "12", "12", "0", "", "t"}));
    EXPECT_EQ(fonts.nextTraySerial(), 1);  // empty counts as the first serial
    EXPECT_TRUE(fonts.drawBox());
    EXPECT_THROW(TagFontFile(LineList({"", "", "", "", "", "", "", "", "12x"})).nextTraySerial(), common::SettingsDamaged);
    EXPECT_EQ(MailerFile(LineList({"", "Town", "ST", "01234"})).zipNumber(), 1234);
    EXPECT_THROW(MailerFile(LineList({"", "Town", "ST", "1234567"})).zipNumber(), common::SettingsDamaged);
    const MailTypeFile trays(LineList({"", "", "", "", "", "", "x", "", "", ""}));
    EXPECT_EQ(trays.trayColumnsOr0(), 0);
    EXPECT_THROW(trays.trayColumns(), common::SettingsDamaged);
    StatementFile info(LineList(std::vector<std::string>(58)));
    info.set(6, "imprint");
    info.set(40, "12.345");
    info.set(41, "-3");
    EXPECT_TRUE(info.permitImprint());
    EXPECT_EQ(info.incentive(), 12.35);
    EXPECT_EQ(info.fee(), 0);
}
