// The wiring of the Qt views to their models.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/tests/dialog_checks.h"
#include "ostrand/startup/tests/ostrand_fixture.h"
#include "ostrand/tags/tag_commands.h"
#include "ostrand/tags/tag_dialogs.h"

using namespace ostrand;
using namespace ostrand::mail_code;
using ostrand::testing::OstrandFixture;

// The stored code "305" opens with pfc and the Newspaper box checked. On a placards form pfc is
// captioned "Bar/Nonbar" and dse is hidden. The edits filter as they are typed: text is
// upper-cased, and the Mailer ID drops the letter, so "12a3456" becomes "123456". Choosing sla and
// pressing Next closes with result 1 and writes "103" and the upper-cased company to the settings.
TEST(TagDialogs, MailTypeShowsAndReadsBack) {
    OstrandFixture f;
    f.start();
    f.state.OstrandPrefsSettings.set(prefs_line::kTagMailType, "305");
    MailTypeModel m(f.state);
    m.Tag = kPlacards;
    m.FormShow();
    TmailclassDlog d(m);
    d.showModel();
    // radios is indexed by mail code, so the code constants pick the buttons directly.
    EXPECT_TRUE(d.radios[pfc]->isChecked());
    EXPECT_TRUE(d.news->isChecked());
    EXPECT_EQ(d.radios[pfc]->text(), "Bar/Nonbar");
    EXPECT_TRUE(d.radios[dse]->isHidden());
    EXPECT_FALSE(d.mailerID->isHidden());
    QTest::keyClicks(d.originCitystate, "dallas, tx");
    EXPECT_EQ(d.originCitystate->text(), "DALLAS, TX");
    QTest::keyClicks(d.mailerID, "12a3456");
    EXPECT_EQ(d.mailerID->text(), "123456");
    QTest::keyClicks(d.originName, "acme");
    d.radios[sla]->setChecked(true);
    d.nextBtn->click();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(f.state.OstrandPrefsSettings.get(prefs_line::kTagMailType), "103");
    EXPECT_EQ(f.state.OstrandPrefsSettings.get(prefs_line::kTagCompany), "ACME");
}

// With a 9-digit Mailer ID the tray edit takes at most 5 digits, so "1234567x" keeps "12345".
// Print enables only once destination, contents and tray are all set. One click with the dialog
// answering Ok gives exactly one job, and Clear empties the rows and disables Print again.
TEST(TagDialogs, TagRowsForwardToTheModel) {
    OstrandFixture f;
    f.start();
    f.state.OstrandPrefsSettings.set(prefs_line::kMailerId, "123456789");
    TagsModel m(f.state, {sla});
    m.Tag = kIntelligentTags;
    m.FormShow();
    TtagsDlog d(m);
    d.showModel();
    EXPECT_EQ(d.windowTitle(), "Tag Information - Intelligent Mail Tags");
    EXPECT_FALSE(d.printBtn->isEnabled());
    QTest::keyClicks(d.dest[0], "dallas 75201");
    EXPECT_EQ(d.dest[0]->text(), "DALLAS 75201");
    // Choosing "Carrier Rte - Basic" is what enables the row's second line.
    d.contents[0]->setCurrentIndex(d.contents[0]->findText("Carrier Rte - Basic"));
    EXPECT_TRUE(d.second[0]->isEnabled());
    QTest::keyClicks(d.tray[0], "1234567x");
    EXPECT_EQ(d.tray[0]->text(), "12345");
    EXPECT_TRUE(d.printBtn->isEnabled());
    f.ui.onPrintDialog(common::platform::PrintDialogResult::Ok);
    d.printBtn->click();
    EXPECT_EQ(std::count(f.printer.log.begin(), f.printer.log.end(), "title Tray/Sack Tags"), 1);
    d.clearBtn->click();
    EXPECT_EQ(d.dest[0]->text(), "");
    EXPECT_FALSE(d.printBtn->isEnabled());
}

// onModal scripts each modal by its class name. StandardTags1Click shows the Mail Type dialog and
// then the tag dialog, whose first row offers four contents for fln and hides the tray.
TEST(TagDialogs, MenuCommandRunsMailTypeThenTags) {
    OstrandFixture f;
    f.start();
    f.ui.onModal("TmailclassDlog", [](common::platform::ModalDialog& dlg) {
        auto& d = dynamic_cast<TmailclassDlog&>(dlg);
        d.showModel();
        d.originCitystate->setText("DALLAS TX");
        d.radios[fln]->setChecked(true);
        d.nextBtn->click();
        return d.result();
    });
    f.ui.onModal("TtagsDlog", [](common::platform::ModalDialog& dlg) {
        auto& d = dynamic_cast<TtagsDlog&>(dlg);
        d.showModel();
        EXPECT_EQ(d.contents[0]->count(), 4);
        EXPECT_TRUE(d.tray[0]->isHidden());
        return 1;
    });
    StandardTags1Click(f.state);
    EXPECT_EQ(f.ui.modalShown, (std::vector<std::string>{"TmailclassDlog", "TtagsDlog"}));
    // Cancel in the Mail Type dialog ends the command.
    f.ui.onModal("TmailclassDlog", [](common::platform::ModalDialog&) { return 2; });
    ContainerPlacards1Click(f.state);
    EXPECT_EQ(f.ui.modalShown.size(), 3u);
    EXPECT_TRUE(f.ui.allUsed());
}

TEST(TagDialogs, TagFontsOkSaves) {
    OstrandFixture f;
    f.start();
    TagFontsModel& m = tagForms(f.state).fonts;
    m.Tag = 1;
    m.FormShow();
    TTagFontsDlg d(m);
    d.showModel();
    EXPECT_TRUE(d.sackTagSize1->isChecked() || d.sackTagSize2->isChecked());
    d.sizes[0]->setText("13");
    d.drawbox->setChecked(true);
    d.okBtn->click();
    EXPECT_EQ(d.result(), 1);
    const auto saved = f.readLines(f.dataFolder() + "fonts.dat");
    EXPECT_EQ(saved.get(2), "13");
    EXPECT_EQ(saved.get(8), "t");
}

// Escape is Cancel where the form has one and Close where it has not; Return in an edit
// presses Next or OK where the form has one, and no button (neither Help nor Clear) in the
// tag and placard dialogs; each dialog fits a small screen.
TEST(TagDialogs, EscapeAndReturn) {
    // pressOnceShown runs the modal and, after an optional action, presses the key once the dialog
    // is shown (Escape when none is given). It reports the result, where -1 means the dialog did
    // not close.
    const common::testing::ProgramName program("Ostrand");
    using common::testing::pressOnceShown;
    OstrandFixture f;
    f.start();
    f.state.OstrandPrefsSettings.set(prefs_line::kMailerId, "123456789");
    const common::LineList prefs = f.readLines(f.dataFolder() + "prefs.dat");

    MailTypeModel mailType(f.state);
    mailType.Tag = kPlacards;
    mailType.FormShow();
    TmailclassDlog mailTypeDlg(mailType);
    // Next checks the empty city and keeps the dialog open.
    auto typed = pressOnceShown(mailTypeDlg, [&] { return mailTypeDlg.execModal(); }, Qt::Key_Return);
    EXPECT_EQ(typed.result, -1);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, "Sorry, your mailer city and state must be filled in before you leave this screen.");
    auto escaped = pressOnceShown(mailTypeDlg, [&] { return mailTypeDlg.execModal(); });
    EXPECT_EQ(escaped.result, common::platform::mrCancel);
    common::testing::expectFitsScreen(escaped, "TmailclassDlog");

    // Return in a destination edit neither prints nor clears, and leaves the text as typed. Escape
    // on the tag dialog, which has no Cancel, closes it with mrOk.
    TagsModel tags(f.state, {sla});
    tags.Tag = kIntelligentTags;
    tags.FormShow();
    TtagsDlog tagsDlg(tags);
    auto inDest = pressOnceShown(tagsDlg, [&] { return tagsDlg.execModal(); }, Qt::Key_Return,
                                 [&] { QTest::keyClicks(tagsDlg.dest[0], "DALLAS"); });
    EXPECT_EQ(inDest.result, -1);
    EXPECT_EQ(tagsDlg.dest[0]->text(), "DALLAS");
    common::testing::expectFitsScreen(inDest, "TtagsDlog");
    EXPECT_EQ(pressOnceShown(tagsDlg, [&] { return tagsDlg.execModal(); }).result, common::platform::mrOk);

    PlacardsModel placards(f.state, {sla});
    placards.Tag = kPlacards;
    placards.FormShow();
    TplacardsDlog placardsDlg(placards);
    auto inPlacard = pressOnceShown(placardsDlg, [&] { return placardsDlg.execModal(); }, Qt::Key_Return,
                                    [&] { QTest::keyClicks(placardsDlg.dest1, "DALLAS"); });
    EXPECT_EQ(inPlacard.result, -1);
    EXPECT_EQ(placardsDlg.dest1->text(), "DALLAS");
    common::testing::expectFitsScreen(inPlacard, "TplacardsDlog");
    EXPECT_EQ(pressOnceShown(placardsDlg, [&] { return placardsDlg.execModal(); }).result, common::platform::mrOk);

    // Return in a size edit presses OK, so the fonts dialog closes with mrOk; Escape returns
    // mrCancel.
    TagFontsModel& fonts = tagForms(f.state).fonts;
    fonts.Tag = 1;
    fonts.FormShow();
    TTagFontsDlg fontsDlg(fonts);
    auto inSize = pressOnceShown(fontsDlg, [&] { return fontsDlg.execModal(); }, Qt::Key_Return);
    EXPECT_EQ(inSize.result, common::platform::mrOk);
    auto fontsEscaped = pressOnceShown(fontsDlg, [&] { return fontsDlg.execModal(); });
    EXPECT_EQ(fontsEscaped.result, common::platform::mrCancel);
    common::testing::expectFitsScreen(fontsEscaped, "TTagFontsDlg");

    // No Return or Escape opened a Help page, and none of the dialogs changed prefs.dat.
    EXPECT_TRUE(f.ui.openedUrls.empty());
    EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat"), prefs);
}
