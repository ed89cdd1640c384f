// The wiring of the Qt setup dialogs: buttons by Tag, clicks reaching the rules, and the
// confirm protocol through real buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QTextLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/platform/fake_opener.h"
#include "setup_fixture.h"
#include "tallymark/startup/extras_dlog.h"
#include "tallymark/startup/mail_type_dlog.h"
#include "tallymark/startup/main_window.h"
#include "tallymark/startup/mlr_info_dlog.h"
#include "tallymark/startup/pref_dlog.h"

using namespace tallymark;
using namespace common::platform;
using tallymark::testing::SetupFixture;

namespace {
// Shows the dialog modally as its caller does and works it once it is up.
int runModal(SetupDialog& m, int tag, std::function<void()> work) {
    m.Tag = tag;
    QTimer::singleShot(0, work);
    return m.execModal();
}
template <class W>
W* child(QWidget& d, const char* name) {
    W* w = d.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The lines a word-wrapped label shows its text in at the given width.
std::vector<QString> shownLines(const QLabel& label, int width) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<QString> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back(label.text().mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

// Where the dialog's size and its buttons stand, after the layout has taken every change.
struct Placement {
    QSize size;
    QPoint ok, cancel;
    bool operator==(const Placement&) const = default;
};
Placement placement(SetupDlogView& d) {
    QApplication::sendPostedEvents();
    d.layout()->activate();
    return {d.size(), d.okBtn->mapTo(&d, QPoint()), d.CancelBtn->mapTo(&d, QPoint())};
}
std::ostream& operator<<(std::ostream& o, const Placement& p) {
    return o << p.size.width() << "x" << p.size.height() << " OK at " << p.ok.x() << "," << p.ok.y();
}
}  // namespace

TEST(SetupDialogViews, ButtonsFollowTheTag) {
    SetupFixture f;
    PrefsModel m(f.state);
    TPrefDlog d(m, nullptr);
    EXPECT_EQ(runModal(m, 2, [&] {
                  EXPECT_TRUE(d.backBtn->isVisible());
                  EXPECT_TRUE(d.nextBtn->isVisible());
                  EXPECT_EQ(d.nextBtn->text(), "Finish");
                  EXPECT_FALSE(d.okBtn->isVisible());
                  QTest::mouseClick(d.backBtn, Qt::LeftButton);
              }),
              mrBack);
    EXPECT_EQ(runModal(m, 1, [&] {
                  EXPECT_FALSE(d.backBtn->isVisible());
                  EXPECT_FALSE(d.nextBtn->isVisible());
                  EXPECT_TRUE(d.okBtn->isVisible());
                  QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
              }),
              mrCancel);
    EXPECT_EQ(runModal(m, 1, [&] { d.reject(); }), mrCancel);
}

TEST(SetupDialogViews, PreferencesGreysTheFileGroups) {
    SetupFixture f;
    PrefsModel m(f.state);
    TPrefDlog d(m, nullptr);
    runModal(m, 1, [&] {
        auto* names = child<QGroupBox>(d, "savename");
        EXPECT_FALSE(names->isEnabled());
        QTest::mouseClick(child<QRadioButton>(d, "separate"), Qt::LeftButton);
        EXPECT_TRUE(names->isEnabled());
        QTest::mouseClick(child<QRadioButton>(d, "nosave"), Qt::LeftButton);
        EXPECT_FALSE(names->isEnabled());
        QTest::mouseClick(d.okBtn, Qt::LeftButton);
    });
    EXPECT_EQ(f.saved("prefs.dat").get(2), "2");
}

TEST(SetupDialogViews, MailingCategoriesRunsTheCascadeAndKeepsOpenOnAFailedCheck) {
    SetupFixture f;
    ExtrasModel extras(f.state);
    MailTypeModel m(f.state, &extras);
    TMailTypeDlog d(m, nullptr);
    const int r = runModal(m, 2, [&] {
        EXPECT_FALSE(d.backBtn->isVisible());
        QTest::mouseClick(child<QRadioButton>(d, "BoundPrinted"), Qt::LeftButton);
        EXPECT_TRUE(child<QRadioButton>(d, "Flats")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(d, "Letters")->isEnabled());
        auto* weight = child<QLineEdit>(d, "PcWt");
        weight->clear();
        QTest::keyClicks(weight, "300");
        EXPECT_TRUE(child<QRadioButton>(d, "FillWt")->isChecked());
        QTest::mouseClick(d.nextBtn, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(f.ui.texts().size(), 1u);
        weight->clear();
        QTest::keyClicks(weight, "12");
        QTest::mouseClick(d.nextBtn, Qt::LeftButton);
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(f.saved("mailtype.dat").get(1), "3");
    EXPECT_EQ(f.saved("mailtype.dat").get(5), "12");
}

// Whatever class is chosen, the dialog keeps its size and its buttons their places, and the
// sack weight's caption never breaks inside its range.
TEST(SetupDialogViews, MailingCategoriesKeepsItsSizeWhileTheClassChanges) {
    SetupFixture f;
    ExtrasModel extras(f.state);
    MailTypeModel m(f.state, &extras);
    TMailTypeDlog d(m, nullptr);
    runModal(m, 1, [&] {
        const Placement first = placement(d);
        for (const char* mailClass : {"ParcelSelect", "Periodical", "BoundPrinted", "First", "Standard"}) {
            QTest::mouseClick(child<QRadioButton>(d, mailClass), Qt::LeftButton);
            for (const char* size : {"Letters", "Flats", "OtherParcels"})
                if (auto* r = child<QRadioButton>(d, size); r->isEnabled()) QTest::mouseClick(r, Qt::LeftButton);
            EXPECT_EQ(placement(d), first) << mailClass;
            const auto* sack = child<QLabel>(d, "Label3");
            if (!sack->isVisible()) continue;
            // At every width at which the caption wraps, and at the narrowest that would
            // break it right after "(35 -", the range stays on one line.
            const QString text = sack->text();
            const QFontMetrics metrics(sack->font());
            std::vector<int> widths = {sack->contentsRect().width()};
            for (int cut = static_cast<int>(text.indexOf('(')) + 1; cut < text.size(); ++cut)
                widths.push_back(metrics.horizontalAdvance(text.left(cut)) + 1);
            for (int width : widths)
                for (const QString& line : shownLines(*sack, width))
                    EXPECT_FALSE(line.contains("(") && !line.contains(")")) << mailClass << ": " << line.toStdString();
        }
        QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
    });
}

// Shown again, the dialog opens at the size it had, so its fields stay under the pointer,
// also once a stored ZIP gives its post office buttons their captions; typing the ZIP
// moves nothing either.
TEST(SetupDialogViews, MailerInformationOpensAtTheSameSizeEveryTime) {
    SetupFixture f;
    MailerInfoModel m(f.state);
    TMlrInfoDlog d(m, nullptr);
    std::vector<Placement> shown;
    for (int time = 0; time < 3; ++time) {
        runModal(m, 1, [&] {
            shown.push_back(placement(d));
            if (time == 0) {
                QTest::keyClicks(child<QLineEdit>(d, "MlrZip"), "45402");
                EXPECT_EQ(placement(d), shown[0]);
            }
            QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
        });
        f.state.settings.MailerSettings.set(3, "45402");
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shown[2], shown[0]);
}

TEST(SetupDialogViews, MailerInformationTypingUpperCasesAndRebuildsCaptions) {
    SetupFixture f;
    MailerInfoModel m(f.state);
    TMlrInfoDlog d(m, nullptr);
    runModal(m, 1, [&] {
        QTest::keyClicks(child<QLineEdit>(d, "MlrCity"), "dayton");
        EXPECT_EQ(child<QLineEdit>(d, "MlrCity")->text(), "DAYTON");
        QTest::keyClicks(child<QLineEdit>(d, "MlrZip"), "45402x");
        EXPECT_EQ(child<QLineEdit>(d, "MlrZip")->text(), "45402");
        EXPECT_EQ(child<QRadioButton>(d, "local")->text(), "the local carrier station for 45402");
        QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
    });
    EXPECT_EQ(f.saved("mailer.dat").get(1), "");
}

TEST(SetupDialogViews, ExtrasClickRunsTheBoxHandler) {
    SetupFixture f;
    f.state.settings.MailTypeSettings.set(1, "1");
    f.state.settings.MailTypeSettings.set(3, "4");
    ExtrasModel m(f.state);
    TExtrasDlog d(m, nullptr);
    runModal(m, 1, [&] {
        EXPECT_TRUE(child<QCheckBox>(d, "uspstrack")->isChecked());
        child<QCheckBox>(d, "Certified")->click();
        EXPECT_FALSE(child<QCheckBox>(d, "uspstrack")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(d, "rtnrcptelect")->isEnabled());
        QTest::mouseClick(d.okBtn, Qt::LeftButton);
    });
    EXPECT_EQ(f.saved("extras.dat").get(5), "t");
}

TEST(MenuCommands, EveryItemDoesSomething) {
    SetupFixture f;
    TMainWindow w(f.state);
    // The File menu's reprints are connected: without a print file the qualification
    // report's reprint warns about the missing file instead of saying it is not available.
    w.runMenuCommand("PrintQualificationReport1");
    ASSERT_EQ(f.ui.texts().size(), 1u);
    EXPECT_EQ(f.ui.texts()[0].find("not available yet"), std::string::npos) << f.ui.texts()[0];
    f.ui.messages.clear();
    // Help items open their pages, the price list its web page.
    for (const char* item : {"Contents1", "ForAscii1", "FordBaseUsers1", "ForExcelFiles1", "ForFilemakerProUsers1",
                             "Bulkmail101", "CompletePriceList"})
        w.runMenuCommand(item);
    const std::string h = f.state.folders.HelpFolder;
    EXPECT_EQ(f.ui.openedUrls,
              (std::vector<std::string>{h + "contents.html", h + "ascii.html", h + "dbase.html", h + "excel.html",
                                        h + "fmp.html", h + "bulkmail.html", kPriceListAddress}));
    EXPECT_EQ(std::string(kPriceListAddress).substr(std::string(kPriceListAddress).size() - 26),
              "/text/dmm300/Notice123.htm");
}

// With no program to show web pages, a help page is not lost without a word: the
// warning names its file, from the Help menu and from a dialog's Help button alike.
TEST(MenuCommands, HelpWithoutABrowserNamesThePagesFile) {
    SetupFixture f;
    f.ui.opensUrls = false;
    TMainWindow w(f.state);
    w.runMenuCommand("Contents1");
    PrefsModel prefs(f.state);
    prefs.HelpBtnClick();
    const std::string h = f.state.folders.HelpFolder;
    EXPECT_EQ(f.ui.openedUrls, (std::vector<std::string>{h + "contents.html", h + "prefs.html"}));
    ASSERT_EQ(f.ui.messages.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(f.ui.messages[i].kind, common::platform::MsgKind::Warning);
        EXPECT_EQ(f.ui.messages[i].text,
                  "Sorry, the help page could not be opened: no program to show web pages was found. You can open it "
                  "in a web browser yourself; it is the file \"" + f.ui.openedUrls[i] + "\".");
    }
}

// The system's opener may be there and still find no program to show a page: its failure,
// which it reports after the command, brings the warning too, for the price list's web
// address as well; a page it shows brings none.
TEST(MenuCommands, AnOpenerThatCouldNotShowThePageIsHeardFrom) {
    for (int exitCode : {3, 0}) {
        SetupFixture f;
        common::platform::testing::FakeOpener opener(exitCode);
        common::platform::testing::BoxNotingQtUi ui("Tallymark");
        ui.urlOpener().setProgram(opener.program());
        f.state.services.ui = &ui;
        TMainWindow w(f.state);
        w.runMenuCommand("Contents1");
        w.runMenuCommand("CompletePriceList");
        PrefsModel prefs(f.state);
        prefs.HelpBtnClick();
        common::platform::testing::waitForOpeners(ui.urlOpener());
        const std::string h = f.state.folders.HelpFolder;
        EXPECT_EQ(opener.pagesGiven(), (std::vector<std::string>{h + "contents.html", h + "prefs.html", kPriceListAddress}));
        const std::string sorry = "Sorry, the help page could not be opened: no program to show web pages was found. "
                                  "You can open it in a web browser yourself; it is the file \"";
        const std::vector<std::string> warned = {
            sorry + h + "contents.html\".", sorry + h + "prefs.html\".",
            "Sorry, the web page could not be opened: no program to show web pages was found. You can open it in a web "
            "browser yourself; its address is \"" + std::string(kPriceListAddress) + "\"."};  // sorted
        std::sort(ui.boxes.begin(), ui.boxes.end());
        EXPECT_EQ(ui.boxes, exitCode == 0 ? std::vector<std::string>{} : warned) << exitCode;
    }
}

TEST(MenuCommands, SortingListItemsInKindOrder) {
    SetupFixture f;
    TMainWindow w(f.state);
    QMenu* lists = w.findChild<QMenu*>("PrintSortingLists1");
    ASSERT_NE(lists, nullptr);
    QStringList captions;
    for (QAction* a : lists->actions()) captions << a->text();
    ASSERT_EQ(captions.size(), 19);
    EXPECT_EQ(captions.front(), "3-Digit Areas");
    EXPECT_EQ(captions[6], "ADCs - Periodical Class");
    EXPECT_EQ(captions.back(), "Periodical Zones");
}

TEST(HelpPages, EveryPageTheProgramOpensIsThere) {
    for (const char* page : {"contents.html", "ascii.html", "dbase.html", "excel.html", "fmp.html", "bulkmail.html",
                             "fields.html", "mailtype.html", "mailer.html", "per.html", "extras.html", "prefs.html",
                             "tagfonts.html", "ratecharts.html", "stateinfo.html"}) {
        const std::string path = std::string(TM_SOURCE_DIR) + "/resources/help/" + page;
        const std::string text = common::platform::readFile(path);
        EXPECT_NE(text.find("<h1>"), std::string::npos) << page;
        EXPECT_NE(text.find("<p>"), std::string::npos) << page;
    }
}
