// Tests of the Mailer Information dialog: facility captions, ZIP and Mailer ID checks, zone chart.
#include <gtest/gtest.h>

#include "setup_fixture.h"

using namespace tallymark;
using namespace common::platform;
using tallymark::testing::SetupFixture;

namespace {

// Charts with a line for every prefix up to 432, and label lists that carry digits the
// captions must drop.
struct Mailer : SetupFixture {
    // The captions depend on the class, size and barcoding lines in the shared state's mail type
    // settings, as the rows of FacilityCaptions show.
    MailerInfoModel m{state};
    Mailer() {
        auto& t = state.sortingTables;
        // Fills all 1000 lines with "0", one line per three-digit ZIP prefix, then sets the given
        // prefixes. A prefix's value selects that line of the matching list.
        auto chart = [&](ST file, std::vector<std::pair<int, std::string>> values) {
            std::vector<std::string> lines(1000, "0");
            for (auto& [p, v] : values) lines[static_cast<std::size_t>(p)] = v;
            t[file] = common::LineList(lines);
        };
        // For ZIP 43215, prefix 432 holds 2, which selects "COLUMBUS OH 430" in scflist. Dropping
        // the digits leaves a trailing space, so the caption reads "the COLUMBUS OH  scf" with two
        // spaces.
        chart(ST::scfchrt, {{432, "2"}, {431, "-1"}, {12, "1"}});
        t[ST::scflist] = common::LineList({"ED", "SPRINGFIELD MA 011", "COLUMBUS OH 430"});
        // A 0 in the asf chart passes the third caption on to the ndc chart, so 43215 gets "the
        // COLUMBUS OH  ndc". ZIP 01234 (prefix 12, value 1) gets the asf caption instead.
        chart(ST::asfchrt, {{432, "0"}, {431, "-1"}, {12, "1"}});
        t[ST::asflist] = common::LineList({"ED", "ASF SPRINGFIELD 01152"});
        // At prefix 431 the ndc chart holds 0, so 43101 gets "No dndc discount for 43101." as its
        // third caption.
        chart(ST::ndcchrt, {{432, "1"}, {431, "0"}});
        t[ST::ndclist] = common::LineList({"ED", "NDC COLUMBUS OH 43216"});
        chart(ST::adcpchrt, {{432, "1"}});
        t[ST::adclist] = common::LineList({"ED", "ADC COLUMBUS OH 430"});
        // The aadc chart serves Periodicals letters with barcoding 0; prefix 431 holds 2, which
        // selects the DAYTON OH line.
        chart(ST::aadschrt, {{432, "1"}, {431, "2"}});
        t[ST::aadclist] = common::LineList({"ED", "AADC COLUMBUS OH 430", "DAYTON OH 454"});
    }
    // Feeds the ZIP through the change handler, as typing would, then reads the three send
    // captions.
    std::vector<std::string> captions(const std::string& zip) {
        m.MlrZipChange(zip);
        return {m.MlrSend[0].caption, m.MlrSend[1].caption, m.MlrSend[2].caption};
    }
};

}  // namespace

TEST(MailerInformation, FacilityCaptions) {
    struct Case {
        std::string cls, size, barcoding, zip;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"0", "0", "1", "43215",
         {"the local carrier station for 43215", "the COLUMBUS OH  scf", "the COLUMBUS OH  ndc"}},
        {"0", "0", "1", "01234",
         {"the local carrier station for 01234", "the SPRINGFIELD MA  scf", "the SPRINGFIELD  asf"}},
        {"0", "0", "1", "43101",
         {"the local carrier station for 43101", "the SPRINGFIELD MA  scf", "No dndc discount for 43101."}},
        {"0", "0", "1", "00099", {"the local carrier station for 00099", "00099 does not exist.", ""}},
        {"2", "0", "0", "43215",
         {"the local carrier station for 43215", "the COLUMBUS OH  scf", "the COLUMBUS OH  aadc"}},
        {"2", "0", "0", "43101",
         {"the local carrier station for 43101", "the SPRINGFIELD MA  scf", "the DAYTON OH  aadc"}},
        {"2", "2", "0", "43215",
         {"the local carrier station for 43215", "the COLUMBUS OH  scf", "the COLUMBUS OH  adc"}},
        {"2", "0", "1", "43101",
         {"the local carrier station for 43101", "the SPRINGFIELD MA  scf", "No adc discount for 43101."}},
    };
    for (const auto& c : cases) {
        // A fresh fixture is made for each row, so no selection or caption carries over between
        // rows.
        Mailer f;
        auto& mt = f.state.settings.MailTypeSettings;
        mt.set(1, c.cls);
        mt.set(3, c.size);
        mt.set(11, c.barcoding);
        EXPECT_EQ(f.captions(c.zip), c.captions) << c.cls << c.size << c.barcoding << " " << c.zip;
    }
}

TEST(MailerInformation, CaptionsChangeOnlyAtFiveDigits) {
    Mailer f;
    // The captions of a full ZIP stay when the text drops to four digits or gains a letter,
    // because only five digits update them.
    const auto full = f.captions("43215");
    EXPECT_EQ(f.captions("4321"), full);
    EXPECT_EQ(f.captions("4321a"), full);
    // With the third choice selected, a nonexistent ZIP blanks that choice's caption but keeps the
    // selection.
    f.m.MlrSend.set(2);
    f.captions("00099");
    EXPECT_TRUE(f.m.MlrSend.is(2));  // the selection stays
}

// Reopened after a Cancel, the captions are those of the ZIP loaded, not of the one typed.
TEST(MailerInformation, ReopeningShowsTheCaptionsOfTheStoredZip) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"", "", ""}},
        {"4321", {"", "", ""}},
        {"43101", {"the local carrier station for 43101", "the SPRINGFIELD MA  scf", "No dndc discount for 43101."}},
    };
    for (const auto& [stored, expected] : cases) {
        Mailer f;
        f.state.settings.MailerSettings.set(3, stored);
        f.shown(f.m);
        f.captions("43215");  // typed, then cancelled: nothing saved
        // When the dialog is shown again without a save, the captions come from the stored ZIP; an
        // empty or four-digit stored ZIP leaves all three empty.
        f.shown(f.m);
        EXPECT_EQ((std::vector<std::string>{f.m.MlrSend[0].caption, f.m.MlrSend[1].caption, f.m.MlrSend[2].caption}),
                  expected)
            << stored;
    }
}

TEST(MailerInformation, ZipAndMailerIdChecks) {
    struct Case {
        std::string barcoding, tagStyle, zip, mid;
        const char* message;
    };
    const char* zipMsg = "Sorry, your zip code must have all 5 digits.";
    const char* needed =
        "Since you have selected barcoding, or specified IMB full-service tray/sack tags, you must enter your USPS "
        "mailer ID.";
    const char* size =
        "Sorry, your mailer ID must be a 6-digit or 9-digit number. It is assigned to you by USPS. (It is NOT the "
        "same as your permit number or nonprofit number.)";
    // Barcoding 0 or tag style 2 requires a Mailer ID, while barcoding 1 with tag style 0 or 1
    // does not. Even there, a 7-digit ID is accepted but one with a letter, or ten digits, is
    // refused.
    const Case cases[] = {
        {"1", "0", "4321", "", zipMsg},         {"1", "0", "4321 ", "", zipMsg},
        {"1", "0", "-4321", "", zipMsg},        {"1", "0", "43215", "", nullptr},
        {"1", "1", "43215", "1234567", nullptr}, {"0", "1", "43215", "", needed},
        {"1", "2", "43215", "", needed},        {"0", "0", "43215", "1234567", size},
        {"0", "0", "43215", "12345a", size},    {"0", "0", "43215", "123456", nullptr},
        {"0", "0", "43215", "123456789", nullptr},
        // Pasted: more than the edits take, or what no Mailer ID holds where none is needed.
        {"1", "0", "432155", "", zipMsg},       {"1", "0", "43215", "12a", size},
        {"1", "0", "43215", "1234567890", size},
    };
    for (const auto& c : cases) {
        Mailer f;
        f.state.settings.MailTypeSettings.set(11, c.barcoding);
        f.state.settings.TagFontSettings.set(7, c.tagStyle);
        f.shown(f.m, 2);
        f.m.MlrZip.text = c.zip;
        f.m.MailerID.text = c.mid;
        const int r = f.m.press(mrBack);
        if (c.message) {
            EXPECT_EQ(r, mrNone) << c.zip << "/" << c.mid;
            EXPECT_EQ(f.ui.texts(), std::vector<std::string>{c.message}) << c.zip << "/" << c.mid;
        } else {
            EXPECT_EQ(r, mrBack) << c.zip << "/" << c.mid;
            EXPECT_EQ(f.saved("mailer.dat").get(7), c.mid);
            f.expectSavedFilesLoad();
        }
    }
    Mailer f;
    f.shown(f.m, 2);
    f.m.MlrZip.text = "43215";
    // A three-letter state is refused even with a valid ZIP.
    f.m.MlrState.text = "OHI";
    EXPECT_EQ(f.m.press(mrOk), mrNone);
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"Sorry, the state must be its two-letter abbreviation."});
}

TEST(MailerInformation, SavesThenRebuildsTheZoneChart) {
    Mailer f;
    f.shown(f.m);
    f.m.MlrCity.text = "columbus";
    f.m.MlrCompany.text = "acme co";
    f.m.JobID.text = "job a";
    // allcaps upper-cases the city and the company but leaves the job ID as typed.
    f.m.allcaps();
    f.m.MlrZip.text = "43215";
    f.m.MlrSend.set(1);
    ASSERT_EQ(f.m.press(mrOk), mrOk);
    const auto s = f.saved("mailer.dat");
    EXPECT_EQ(s.get(1), "COLUMBUS");
    EXPECT_EQ(s.get(3), "43215");
    EXPECT_EQ(s.get(4), "1");
    EXPECT_EQ(s.get(5), "ACME CO");
    EXPECT_EQ(s.get(6), "job a");
    EXPECT_EQ(f.saved("zonechrt.dat").get(0), "432");
    EXPECT_EQ(f.saved("zonechrt.dat").get(1), "5");
    // A prefix without a row: saved all the same, then the zone chart's warning.
    f.shown(f.m);
    // 99999 has no row in the master zone file, so mailer.dat is still saved and a single message
    // then reports that the zone chart could not be installed.
    f.m.MlrZip.text = "99999";
    EXPECT_EQ(f.m.press(mrOk), mrOk);
    EXPECT_EQ(f.saved("mailer.dat").get(3), "99999");
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_NE(f.ui.messages[0].text.find("zone chart could not be installed"), std::string::npos);
}

// A master row that holds no zone for a destination: mailer.dat is saved, the dialog
// closes, and the damaged file is named; the zones stay as they were.
TEST(MailerInformation, ADamagedMasterZoneRowIsNamedAfterTheSave) {
    Mailer f;
    // Index 5 is character 6 in the message's count, which is the zone of destination prefix 2 in
    // the row for 432.
    std::string row = tallymark::testing::zoneRow("432", '5');
    row[5] = '-';
    tallymark::testing::StartupFixture::write(f.state.folders.TableFolder + "zonefile.dat", {"ED201601 demo", row});
    f.shown(f.m);
    f.m.MlrZip.text = "43215";
    EXPECT_EQ(f.m.press(mrOk), mrOk);
    EXPECT_EQ(f.saved("mailer.dat").get(3), "43215");
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"The master zone file " + f.state.folders.TableFolder +
                                                     "zonefile.dat is damaged: line 2 (the row of prefix 432) holds "
                                                     "\"-\" at character 6, where the zone of destination prefix 2 "
                                                     "is a digit."});
    // The local zone chart keeps its previous entry for prefix 2.
    EXPECT_EQ(f.state.settings.LocalZoneChart[2], "1");
}

TEST(MailerInformation, StripNumbers) {
    // Only digits are removed and the spaces around them stay, which is why captions built from
    // the lists carry double spaces.
    EXPECT_EQ(StripNumbers("ADC 12 ABC 3"), "ADC  ABC ");
    EXPECT_EQ(StripNumbers("0123456789"), "");
}
