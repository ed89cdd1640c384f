// Tests of the Mail Type, tag, placard and Tag Fonts dialog rules and their help pages.
#include <gtest/gtest.h>

#include "common/platform/files.h"
#include "common/tag_layout.h"
#include "ostrand/startup/tests/ostrand_fixture.h"
#include "ostrand/tags/mail_type_model.h"
#include "ostrand/tags/placards_model.h"
#include "ostrand/tags/tag_fonts_model.h"
#include "ostrand/tags/tags_model.h"

using namespace ostrand;
using namespace ostrand::mail_code;
using ostrand::testing::OstrandFixture;

namespace {

// prefs() is the in-memory settings. openMailType and openTags set their line there before the
// model is built, so FormShow reads the value given.
struct TagsFixture : OstrandFixture {
    TagsFixture() { start(); }
    common::LineList& prefs() { return state.OstrandPrefsSettings; }
    MailTypeModel openMailType(int tag, const std::string& line6) {
        prefs().set(prefs_line::kTagMailType, line6);
        MailTypeModel m(state);
        m.Tag = tag;
        m.FormShow();
        return m;
    }
    TagsModel openTags(int tag, MailChoice mail, const std::string& mailerId = "123456") {
        prefs().set(prefs_line::kMailerId, mailerId);
        TagsModel m(state, mail);
        m.Tag = tag;
        m.FormShow();
        return m;
    }
};

}  // namespace

// The stored code is read against the kind of form. "305" opens pfc with Newspaper on intelligent
// tags but gives slm on traditional tags. "401" gives slm on placards while "202" opens pla, and
// "8" opens slm.
TEST(MailType, StoredChoiceOnOpening) {
    TagsFixture f;
    const struct {
        int tag;
        const char* line6;
        int checked;
        bool news;
    } cases[] = {
        {kTraditionalTags, "8", slm, false},
        {kIntelligentTags, "305", pfc, true},
        {kPlacards, "401", slm, false},
        {kPlacards, "202", pla, false},
        {kTraditionalTags, "305", slm, false},
    };
    for (const auto& c : cases) {
        MailTypeModel m = f.openMailType(c.tag, c.line6);
        EXPECT_EQ(m.checkedCode, c.checked) << c.line6;
        EXPECT_EQ(m.news, c.news) << c.line6;
    }
    // Saving the Newspaper choice unchanged stores 305 again.
    MailTypeModel m = f.openMailType(kIntelligentTags, "305");
    m.originCitystate = "DALLAS TX";
    m.originName = "ACME";
    m.mailerID = "123456";
    // nextBtnClick returns 1 when its checks pass. The saved code is read back from prefs.dat
    // itself, so the save reaches the file and not only memory.
    EXPECT_EQ(m.nextBtnClick(), 1);
    EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat").get(prefs_line::kTagMailType), "305");
    // Periodicals Barcoded letters with Newspaper store 302.
    m.checkedCode = pla;
    m.news = true;
    EXPECT_EQ(m.nextBtnClick(), 1);
    EXPECT_EQ(f.prefs().get(prefs_line::kTagMailType), "302");
}

// The stored mail type is read through its checked member: a damaged line 6 is named, never
// read as no choice (start-up refuses such a file; this is the same line met in memory).
TEST(MailType, ADamagedStoredChoiceIsNamed) {
    // Each value is a different kind of damage: not a number, negative, empty, with a trailing
    // space, too long for an int, or a number not accepted as a code. Each must throw
    // SettingsDamaged instead of opening, and reaching ADD_FAILURE means the model opened.
    for (const char* line6 : {"x", "-1", "", "7 ", "12345678901234567890", "150"}) {
        SCOPED_TRACE(line6);
        TagsFixture f;
        try {
            f.openMailType(kIntelligentTags, line6);
            ADD_FAILURE() << "opened";
        } catch (const common::SettingsDamaged& e) {
            EXPECT_EQ(e.file, "prefs.dat");
            EXPECT_EQ(e.line, prefs_line::kTagMailType);
            EXPECT_TRUE(std::string(e.what()).starts_with("The settings file prefs.dat is damaged: its line 7 "))
                << e.what();
        }
        // Next with no radio checked keeps the stored code, so it reads it too.
        MailTypeModel m = f.openMailType(kIntelligentTags, "101");
        m.checkedCode = 0;
        m.originCitystate = "DALLAS TX";
        m.originName = "ACME";
        m.mailerID = "123456";
        // The damage is put in memory only after FormShow has read "101", so only Next's own read
        // of the stored code can throw.
        f.prefs().set(prefs_line::kTagMailType, line6);
        EXPECT_THROW(m.nextBtnClick(), common::SettingsDamaged);
    }
}

// Kind "T" on traditional tags hides fla, flam and the Mailer ID fields while showing fpn,
// radio110, dse and sfm; placards, kind "C", turn these round. ffc reads "Co-Trayed" except on
// placards, where ffc, sfc, pfc and bfc all read "Bar/Nonbar". bfc reads "Co-Sacked" on
// intelligent tags.
TEST(MailType, VisibilityAndCaptions) {
    TagsFixture f;
    MailTypeModel m(f.state);
    m.Tag = kTraditionalTags;
    m.FormShow();
    EXPECT_EQ(m.mailTypeDialogKind, "T");
    for (const char* c : {"fla", "flam", "mailerID", "originName", "MailerIDLabel"}) EXPECT_FALSE(m.visible(c)) << c;
    for (const char* c : {"fpn", "radio110", "dse", "OpenDistLabel", "sfm"}) EXPECT_TRUE(m.visible(c)) << c;
    EXPECT_EQ(m.caption(ffc), "Co-Trayed");
    m.Tag = kPlacards;
    m.FormShow();
    EXPECT_EQ(m.mailTypeDialogKind, "C");
    for (const char* c : {"fpn", "radio110", "dse", "OpenDistLabel", "sfm", "FCMParcelsLabel"})
        EXPECT_FALSE(m.visible(c)) << c;
    for (const char* c : {"fla", "flam", "plan", "mailerID", "radio111"}) EXPECT_TRUE(m.visible(c)) << c;
    for (int code : {ffc, sfc, pfc, bfc}) EXPECT_EQ(m.caption(code), "Bar/Nonbar");
    m.Tag = kIntelligentTags;
    m.FormShow();
    EXPECT_FALSE(m.visible("radio111"));
    EXPECT_FALSE(m.visible("flam"));
    EXPECT_TRUE(m.visible("dse"));
    EXPECT_EQ(m.caption(bfc), "Co-Sacked");
    EXPECT_EQ(m.caption(ffc), "Co-Trayed");
    // Help on the intelligent tag form opens createtags.html from the help folder.
    m.HelpBtnClick();
    EXPECT_EQ(f.ui.openedUrls.back(), f.state.folders.HelpFolder + "createtags.html");
}

// Each failed check shows one message and returns 0. An empty city, an empty company, a Mailer ID
// that is not 6 or 9 long and one with a non-digit each have their own text. On traditional tags
// an empty company and Mailer ID pass, and a 9-digit ID passes on placards.
TEST(MailType, NextChecks) {
    TagsFixture f;
    const std::string idText =
        "Sorry, your mailer ID must be a 6-digit or 9-digit number. It is assigned to you by USPS. (It is NOT the "
        "same as your permit number or nonprofit number.)";
    const struct {
        int tag;
        const char *city, *company, *id;
        std::string message;
    } cases[] = {
        {kIntelligentTags, "", "ACME", "123456",
         "Sorry, your mailer city and state must be filled in before you leave this screen."},
        {kPlacards, "DALLAS", "", "123456",
         "Sorry, your mailer company name must be filled in before you leave this screen."},
        {kIntelligentTags, "DALLAS", "ACME", "12345678", idText},
        {kIntelligentTags, "DALLAS", "ACME", "12345A", "Sorry, your mailer ID may only contain digits."},
        {kTraditionalTags, "DALLAS", "", "", ""},
        {kPlacards, "DALLAS", "ACME", "123456789", ""},
    };
    for (const auto& c : cases) {
        f.ui.messages.clear();
        MailTypeModel m = f.openMailType(c.tag, "101");
        m.originCitystate = c.city;
        m.originName = c.company;
        m.mailerID = c.id;
        EXPECT_EQ(m.nextBtnClick(), c.message.empty() ? 1 : 0);
        EXPECT_EQ(f.ui.texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
    MailTypeModel m = f.openMailType(kTraditionalTags, "101");
    m.originCitystate = "columbus, oh";
    m.originName = "José Müller & Sö";
    // allcaps upper-cases accented letters too, so it is not limited to ASCII.
    m.allcaps();
    EXPECT_EQ(m.originCitystate, "COLUMBUS, OH");
    EXPECT_EQ(m.originName, "JOSÉ MÜLLER & SÖ");
}

// On intelligent tags with sla, the form offers 11 contents and needs destination, contents and a
// tray number before Print enables. The second line is enabled by a choice such as "Carrier Rte -
// Basic". Moving to another choice disables it and empties what was typed.
TEST(TagsDialog, FormShowAndRowRules) {
    TagsFixture f;
    TagsModel m = f.openTags(kIntelligentTags, {sla});
    EXPECT_EQ(m.caption, "Tag Information - Intelligent Mail Tags");
    EXPECT_EQ(m.trayMaxLength, 8);
    EXPECT_TRUE(m.LabelCR && m.labelOrSch && !m.labelSch);
    EXPECT_EQ(m.contentsItems.size(), 11u);
    EXPECT_FALSE(m.printBtnEnabled);
    m.setDest(0, "dallas 75201");
    m.setContents(0, "5-Digit");
    EXPECT_EQ(m.rows[0].dest, "DALLAS 75201");
    EXPECT_FALSE(m.printBtnEnabled);  // no tray number yet
    m.setTray(0, "12");
    EXPECT_TRUE(m.printBtnEnabled);
    m.setContents(1, "Carrier Rte - Basic");
    EXPECT_TRUE(m.rows[1].secondEnabled);
    m.setSecond(1, "c001");
    EXPECT_EQ(m.rows[1].second, "C001");
    m.setContents(1, "5-Digit Scheme");
    EXPECT_FALSE(m.rows[1].secondEnabled);
    EXPECT_EQ(m.rows[1].second, "");
    // Reopening for another mail type keeps the texts and clears the choices.
    m.mail = {fla};
    m.Tag = kTraditionalTags;
    m.FormShow();
    EXPECT_EQ(m.rows[0].dest, "DALLAS 75201");
    EXPECT_EQ(m.rows[0].contents, "");
    EXPECT_FALSE(m.trayVisible);
    EXPECT_TRUE(m.labelSch);
    EXPECT_EQ(m.caption, "Tag Information - Traditional Barcoded Tags");
    // The tray limit follows the Mailer ID: 8 digits with a 6-digit ID, 5 with a 9-digit one.
    EXPECT_EQ(f.openTags(kIntelligentTags, {sla}, "123456789").trayMaxLength, 5);
}

// Messages number tags from 1, hence r.n - 1 as the row index. Only the first problem is reported:
// tag 2's missing contents comes before tag 5's, and a row holding only a tray number counts as an
// incomplete tag. Traditional tags need no tray but do need a ZIP word after the name. A trailing
// space, or a blank destination with contents, gets the same name-and-zip warning.
TEST(TagsDialog, CheckTags) {
    TagsFixture f;
    struct Row {
        int n;
        const char *dest, *contents, *tray;
    };
    const struct {
        int tag;
        std::string mailerId;
        std::vector<Row> rows;
        std::string message;
    } cases[] = {
        {kIntelligentTags, "123456", {{3, "DALLAS 75201", "5-Digit", "1"}, {5, "", "", "7"}},
         "Tag 5 is incomplete. Please fill in the necessary fields before printing."},
        {kIntelligentTags, "123456", {{2, "A 75201", "", ""}, {5, "", "", "7"}},
         "Tag 2 is incomplete. Please fill in the necessary fields before printing."},
        {kTraditionalTags, "", {{1, "DALLAS", "5-Digit", ""}},
         "Tag 1 is incomplete. It must have both a destination name and a zip code."},
        {kTraditionalTags, "", {{1, "DALLAS ", "5-Digit", ""}},
         "Tag 1 is incomplete. It must have both a destination name and a zip code."},
        {kTraditionalTags, "", {{1, "   ", "5-Digit", ""}},
         "Tag 1 is incomplete. It must have both a destination name and a zip code."},
        {kTraditionalTags, "", {{1, "DALLAS 75201", "5-Digit", ""}}, ""},
        {kIntelligentTags, "123456", {{1, "A 75201", "5-Digit", "12"}, {4, "B 75202", "3-Digit", "12"}},
         "Each tray/sack number must be unique. You have duplicate tray/sack numbers."},
        // Tray numbers compare as the numbers they print as: 7 and 07, 0 and 00000000 are one tray.
        {kIntelligentTags, "123456", {{1, "A 75201", "5-Digit", "7"}, {4, "B 75202", "3-Digit", "07"}},
         "Each tray/sack number must be unique. You have duplicate tray/sack numbers."},
        {kIntelligentTags, "123456", {{1, "A 75201", "5-Digit", "0"}, {2, "B 75202", "3-Digit", "00000000"}},
         "Each tray/sack number must be unique. You have duplicate tray/sack numbers."},
        {kIntelligentTags, "123456", {{1, "A 75201", "5-Digit", "70"}, {2, "B 75202", "3-Digit", "7"}}, ""},
        // The ZIP word counts by its first 5 characters, so a ZIP+4 or a short ZIP passes.
        {kTraditionalTags, "", {{1, "DALLAS TX 75201-1234", "5-Digit", ""}, {2, "AUSTIN TX 7870", "3-Digit", ""}}, ""},
        {kTraditionalTags, "", {{1, "DALLAS TX 75201", "5-Digit", ""}, {2, "X 7520A-1234", "5-Digit", ""}},
         "Tag 2 has a zip code that is not all digits. Please correct it before printing."},
        // Mended: a ZIP with letters and a tray number too long for the Mailer ID.
        {kTraditionalTags, "", {{1, "X 12A45", "5-Digit", ""}},
         "Tag 1 has a zip code that is not all digits. Please correct it before printing."},
        {kIntelligentTags, "123456789", {{2, "A 75201", "5-Digit", "123456"}},
         "Tag 2 has a tray/sack number that is not a number of at most 5 digits, as your mailer ID requires. Please "
         "correct it before printing."},
        {kIntelligentTags, "123456", {{2, "A 75201", "5-Digit", "12345678"}}, ""},
    };
    // Each case starts from a fresh model and cleared messages, so the one warning and the false
    // result belong to that case alone.
    for (const auto& c : cases) {
        f.ui.messages.clear();
        TagsModel m = f.openTags(c.tag, {sla}, c.mailerId);
        for (const Row& r : c.rows) {
            m.rows[r.n - 1].dest = r.dest;
            m.rows[r.n - 1].contents = r.contents;
            m.rows[r.n - 1].tray = r.tray;
        }
        EXPECT_EQ(m.CheckTags(), c.message.empty()) << c.message;
        EXPECT_EQ(f.ui.texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

// Traditional tags need no tray, so destination and contents are enough to print. PrintRequest{1,
// 1, 2} answers with two copies, and each copy is printed as its own "Tray/Sack Tags" job.
TEST(TagsDialog, PrintCommandPrintsEachCopyAsAJob) {
    TagsFixture f;
    TagsModel m = f.openTags(kTraditionalTags, {slm});
    m.setDest(0, "COLUMBUS OH 43215");
    m.setContents(0, "3-Digit");
    f.ui.onPrintDialog(common::platform::PrintDialogResult::Ok, common::platform::PrintRequest{1, 1, 2});
    m.printBtnClick();
    int jobs = 0;
    // Comparing the log line with the title gives a bool, which adds 0 or 1 to the count.
    for (const auto& l : f.printer.log) jobs += l == "title Tray/Sack Tags";
    EXPECT_EQ(jobs, 2);
}

// NoPrinter from the dialog shows the default-printer warning as the last message, and nothing
// reaches the printer log.
TEST(TagsDialog, PrintCommandWithoutAPrinterWarns) {
    TagsFixture f;
    TagsModel m = f.openTags(kTraditionalTags, {slm});
    m.setDest(0, "COLUMBUS OH 43215");
    m.setContents(0, "3-Digit");
    f.ui.onPrintDialog(common::platform::PrintDialogResult::NoPrinter);
    m.printBtnClick();
    EXPECT_EQ(f.ui.texts().back(), "Sorry, no printer is selected as default. Please set a default printer in your "
                                   "system preferences and try again.");
    EXPECT_TRUE(f.printer.log.empty());
}

// Mended: when the printer cannot print within 36 points of the top, tags 9 and 10 would
// fall off the sheet; the user is asked first.
TEST(TagsDialog, WarnsBeforeTagsFallOffTheSheet) {
    // A page rect whose top is at 40 points, with tag 9 (index 8) filled, brings up the question.
    // Cancel leaves the log with no "begin", so no job started.
    TagsFixture f;
    f.printer.pageRect = QRectF(18, 40, 576, 720);
    TagsModel m = f.openTags(kTraditionalTags, {slm});
    m.setDest(8, "COLUMBUS OH 43215");
    m.setContents(8, "3-Digit");
    f.ui.onPrintDialog(common::platform::PrintDialogResult::Ok);
    f.ui.answer(common::platform::Answer::Cancel);
    m.printBtnClick();
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_NE(f.ui.texts()[0].find("tags 9 and 10 will not be printed"), std::string::npos);
    EXPECT_EQ(std::count(f.printer.log.begin(), f.printer.log.end(), "begin"), 0);
    // Tags 1 to 8 alone print without a question.
    f.ui.messages.clear();
    // Moving the row to index 0 and clearing index 8 leaves only tags that fit, so the same page
    // rect prints one job with no question asked.
    m.rows[0] = m.rows[8];
    m.rows[8] = TagRow{};
    f.ui.onPrintDialog(common::platform::PrintDialogResult::Ok);
    m.printBtnClick();
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(std::count(f.printer.log.begin(), f.printer.log.end(), "begin"), 1);
}

// With a 9-digit Mailer ID the container ID may have 9 characters, and pfn sets periodicalwarn.
// With a 6-digit ID the limit is 12, so ID and Mailer ID fill 18 characters as in the readable
// container line.
TEST(Placards, DialogRules) {
    TagsFixture f;
    f.prefs().set(prefs_line::kMailerId, "123456789");
    PlacardsModel m(f.state, {pfn});
    m.Tag = kPlacards;
    m.FormShow();
    EXPECT_EQ(m.placardMaxLength, 9);
    EXPECT_TRUE(m.periodicalwarn);
    EXPECT_EQ(m.contentsItems.front(), "CRs to a Single 5-Digit Zip");
    const struct {
        const char *dest, *contents, *id;
        std::string message;
    } cases[] = {
        {"", "5-Digit", "1", "The placard information is incomplete. Please fill in the necessary fields before printing."},
        {"DALLAS", "5-Digit", "1", "The placard information is incomplete. It must have both a destination name and a zip code."},
        {"DALLAS 7520X", "5-Digit", "1", "The zip code of the placard is not all digits. Please correct it before printing."},
        {"DALLAS 752X1-1234", "5-Digit", "1", "The zip code of the placard is not all digits. Please correct it before printing."},
        {"DALLAS TX 75201-1234", "5-Digit", "AB1", ""},
        {"DALLAS 75201", "5-Digit", "1234567890",
         "Your container ID number may contain up to 9 numbers or letters. Please correct it before printing."},
        {"DALLAS 75201", "5-Digit", "AB-1",
         "Your container ID number may contain up to 9 numbers or letters. Please correct it before printing."},
        {"DALLAS 75201", "5-Digit", "AB12345", ""},
    };
    // The same model is reused across cases, so dest1, contents and placard1 are all set each
    // time. A missing destination or ZIP fails, as does a letter in the ZIP or in the first five
    // characters of a ZIP+4. Letters in the ID pass, but more than 9 characters or a hyphen fail.
    for (const auto& c : cases) {
        f.ui.messages.clear();
        m.dest1 = c.dest;
        m.contents = c.contents;
        m.placard1 = c.id;
        EXPECT_EQ(m.CheckTags(), c.message.empty());
        EXPECT_EQ(f.ui.texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
    f.prefs().set(prefs_line::kMailerId, "123456");
    PlacardsModel six(f.state, {slm});
    six.Tag = kPlacards;
    six.FormShow();
    EXPECT_EQ(six.placardMaxLength, 12);
    EXPECT_FALSE(six.periodicalwarn);
    // LabelID quotes the current limit: 12 here, and 9 after the next FormShow.
    EXPECT_EQ(six.LabelID(), "Your container ID number may contain up to 12 numbers or letters.  You must not repeat "
                             "the same ID number on different containers during any 45-day period.");
    six.setPlacard("ab1");
    EXPECT_EQ(six.placard1, "AB1");
    // The form is kept between openings: a Mailer ID changed meanwhile changes the hint too.
    f.prefs().set(prefs_line::kMailerId, "123456789");
    six.Tag = kPlacards;
    six.FormShow();
    EXPECT_EQ(six.placardMaxLength, 9);
    EXPECT_EQ(six.LabelID(), "Your container ID number may contain up to 9 numbers or letters.  You must not repeat "
                             "the same ID number on different containers during any 45-day period.");
}

TEST(TagFonts, LoadAndSave) {
    TagsFixture f;
    const std::string path = f.dataFolder() + "fonts.dat";
    f.writeLines(path, {"", "Helvetica", "14", "15", "12", "11", "10", "1", "t"});
    f.start();
    TagFontsModel m(f.state);
    m.Tag = 1;
    m.FormShow();
    EXPECT_EQ(m.sizes, (std::array<std::string, 5>{"14", "15", "12", "11", "10"}));
    EXPECT_FALSE(m.sackTagSize1);
    EXPECT_TRUE(m.drawbox);
    const std::string before = f.readText(path);
    // Below the barcode a line has 14 points: larger sizes would run into the next line.
    for (const char* bad : {"", "0", "999", "15"}) {
        f.ui.messages.clear();
        m.sizes[2] = bad;
        EXPECT_EQ(m.OKBtnClick(), 0);
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{*bad ? common::tagFontSizeRangeMessage()
                                                              : "Each font size must have a numeric value."});
        EXPECT_EQ(f.readText(path), before);
    }
    m.sizes[2] = "12";
    m.sackTagSize1 = true;
    m.drawbox = false;
    EXPECT_EQ(m.OKBtnClick(), 1);
    EXPECT_EQ(f.readLines(path), common::LineList({"", "Helvetica", "14", "15", "12", "11", "10", "0", "f"}));
}

// The Help buttons of the Mail Type, tag and placard dialogs open pages that come with
// the program.
TEST(TagsHelp, EveryHelpButtonOpensAPageThatIsThere) {
    // Mail Type help depends on the form kind: createtags.html for both tag kinds and
    // createplacards.html for placards. The placard model opens its page without FormShow.
    TagsFixture f;
    for (int tag : {kTraditionalTags, kIntelligentTags, kPlacards}) f.openMailType(tag, "101").HelpBtnClick();
    f.openTags(kIntelligentTags, {sla}).HelpBtnClick();
    PlacardsModel placards(f.state, {slm});
    placards.HelpBtnClick();
    const std::string h = f.state.folders.HelpFolder;
    EXPECT_EQ(f.ui.openedUrls, (std::vector<std::string>{h + "createtags.html", h + "createtags.html",
                                                         h + "createplacards.html", h + "createtags.html",
                                                         h + "createplacards.html"}));
    // Each opened page name is looked up in the source tree's help resources. Each page must have
    // a heading and a link back to contents.html.
    for (const auto& page : f.ui.openedUrls) {
        const std::string text = common::platform::readFile(std::string(TM_SOURCE_DIR) + "/resources/ostrand/help/" +
                                                            common::platform::fileName(page));
        EXPECT_NE(text.find("<h1>"), std::string::npos) << page;
        EXPECT_NE(text.find("contents.html"), std::string::npos) << page;
    }
}
