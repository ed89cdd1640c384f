// Tests of the barcode setup rules: loaded settings, linked choices, Next's checks and saving.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/tests/clipped_labels.h"
#include "ostrand/startup/commands.h"
#include "ostrand/imb/imb_setup_dlog.h"
#include "ostrand/imb/imb_setup_model.h"
#include "ostrand/startup/tests/ostrand_fixture.h"

using namespace ostrand;
using ostrand::testing::OstrandFixture;

namespace {

// Each test gets a started program with run settings applied. shown() sets Tag to 1 before
// FormShow and returns the model by value, so every call gives a model freshly loaded from the
// current prefs.
struct SetupFixture : OstrandFixture {
    SetupFixture() {
        start();
        setRunSettings();
    }
    ImbSetupModel shown() {
        ImbSetupModel m(state);
        m.Tag = 1;
        m.FormShow();
        return m;
    }
};

}  // namespace

TEST(ImbSetup, FormShowLoadsTheSettings) {
    SetupFixture f;
    common::LineList& p = f.state.OstrandPrefsSettings;
    // The expectations below read the prefs lines as: 9 mailer ID, 11 mail class, 12 service, 13
    // ACS type, 14 tracing, 19 serial option, 22 notification, 2 save mode and 3 file name choice.
    p.set(9, "987654321");
    // The serial counter is shown as prefs.dat holds it now: another run may have advanced it.
    common::LineList onDisk = OstrandFixture::readLines(f.dataFolder() + "prefs.dat");
    onDisk.set(10, "4711");
    onDisk.save(f.dataFolder() + "prefs.dat");
    p.set(11, "1");
    p.set(12, "1");
    p.set(13, "2");
    p.set(14, "t");
    p.set(19, "2");
    p.set(22, "3");
    p.set(2, "1");
    p.set(3, "1");
    ImbSetupModel m = f.shown();
    // FormShow leaves Tag at 0 after loading, starting from the 1 that shown() set.
    EXPECT_EQ(m.Tag, 0);
    EXPECT_EQ(m.MailerID, "987654321");
    EXPECT_EQ(m.serialNo, "4711");
    EXPECT_EQ(m.mailClass.index, icStandard);
    EXPECT_EQ(m.service.index, isFull);
    EXPECT_EQ(m.acsType.index, iaTraditional);
    EXPECT_TRUE(m.IMBTracing);
    EXPECT_EQ(m.serialType.index, soSerialsInFile);
    // Serials taken from the list make the typed serial number unusable, so its field is disabled.
    EXPECT_FALSE(m.serialNoEnabled);
    EXPECT_EQ(m.notification.index, inCsr2);
    EXPECT_TRUE(m.FileName.boxEnabled);
    EXPECT_FALSE(m.notification.enabled[inTrsr2]);  // Standard Mail
}

// Periodicals with no ACS: manual ACS, notification box and NoACS greyed out.
TEST(ImbSetup, PeriodicalsWithoutAcsTakeManualAcs) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    // No ACS is chosen first so that the switch to Periodicals has something to replace.
    m.chooseAcs(iaNone);
    m.chooseClass(icPeriodicals);
    EXPECT_EQ(m.acsType.index, iaManual);
    EXPECT_FALSE(m.acsType.enabled[iaNone]);
    EXPECT_FALSE(m.notification.boxEnabled);
    EXPECT_FALSE(m.SecureDestructionEnabled);
    m.chooseClass(icFirstClass);
    // Leaving Periodicals makes No ACS choosable again.
    EXPECT_TRUE(m.acsType.enabled[iaNone]);
}

// Standard Mail moves TRSR 2 to RSR 2.
TEST(ImbSetup, StandardMailMovesTrsr2ToRsr2) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    m.chooseAcs(iaTraditional);
    m.chooseNotification(inTrsr2);
    EXPECT_TRUE(m.notification.boxEnabled);
    // Standard Mail cannot keep TRSR 2, so the chosen notification moves to RSR 2.
    m.chooseClass(icStandard);
    EXPECT_EQ(m.notification.index, inRsr2);
    EXPECT_FALSE(m.notification.enabled[inTrsr2]);
    m.chooseClass(icFirstClass);
    m.chooseAcs(iaOneCode);  // classsetup enables TRSR 2 again
    EXPECT_TRUE(m.notification.enabled[inTrsr2]);
}

// Full service swaps One-Code ACS for full-service ACS, and back.
TEST(ImbSetup, FullServiceSwapsTheAcsType) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    m.chooseAcs(iaOneCode);
    m.chooseService(isFull);
    EXPECT_EQ(m.acsType.index, iaFullService);
    EXPECT_FALSE(m.acsType.enabled[iaOneCode]);
    EXPECT_TRUE(m.acsType.enabled[iaFullService]);
    // Going back to basic service restores One-Code ACS and greys full-service ACS out again.
    m.chooseService(isBasic);
    EXPECT_EQ(m.acsType.index, iaOneCode);
    EXPECT_FALSE(m.acsType.enabled[iaFullService]);
}

// Secure destruction: First-Class, basic, traditional, CSR 2, no OELs.
TEST(ImbSetup, SecureDestructionNeedsItsConditions) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    m.chooseAcs(iaTraditional);
    m.chooseNotification(inCsr2);
    EXPECT_TRUE(m.SecureDestructionEnabled);
    m.setSecureDestruction(true);
    EXPECT_TRUE(m.SecureDestruction);
    // Turning OELs on both disables secure destruction and clears it once it was set.
    m.setOels(true);
    EXPECT_FALSE(m.SecureDestructionEnabled);
    EXPECT_FALSE(m.SecureDestruction);
    m.setOels(false);
    m.setSecureDestruction(true);
    // Nonauto service breaks the basic-service condition, so the set flag is cleared again.
    m.chooseService(isNonauto);
    EXPECT_FALSE(m.SecureDestruction);
    EXPECT_FALSE(m.SecureDestructionEnabled);
}

// Tracing forces a unique serial per piece.
TEST(ImbSetup, TracingForcesAUniqueSerialPerPiece) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    // Option 1 gives one serial for the whole mailing, which tracing does not allow.
    m.chooseSerialOption(soUniqueMailing);
    EXPECT_EQ(m.serialLabel, "Serial number for this mailing:");
    m.setTracing(true);
    EXPECT_EQ(m.serialType.index, soUniqueAddress);
    EXPECT_FALSE(m.serialType.enabled[soUniqueMailing]);
    // With a serial per piece, the caption speaks of the first serial number.
    EXPECT_EQ(m.serialLabel, "First serial number for this mailing:");
    m.setTracing(false);
    EXPECT_TRUE(m.serialType.enabled[soUniqueMailing]);
}

// The file name choice is open only in the second save mode.
TEST(ImbSetup, SaveModeOpensTheFileNameBox) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    m.chooseSaveMode(0);
    EXPECT_FALSE(m.FileName.boxEnabled);
    m.chooseSaveMode(1);
    EXPECT_TRUE(m.FileName.boxEnabled);
}

TEST(ImbSetup, AClassOutsideTheGroupChangesNothing) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    // 7 is outside the class radio group. The class stays at the fixture's First-Class.
    m.chooseClass(7);
    EXPECT_EQ(m.mailClass.index, icFirstClass);
}

TEST(ImbSetup, NextChecksInOrder) {
    struct Case {
        const char* mailerId;
        const char* serial;
        int option;
        const char* message;  // "" when Next passes
    };
    const std::string midMessage =
        "Sorry, your mailer ID must be a 6-digit or 9-digit number. It is assigned to you by USPS. (It is NOT the "
        "same as your permit number.)";
    const std::string bigSerial =
        "Sorry, if you have a 9-digit mailer ID, the starting serial number may not be larger than 999,999. If you "
        "mail more than 1 million pieces of the same mail class in a 45 day period, you must get a new 6-digit "
        "mailer ID from USPS.";
    // The cases follow Next's order: mailer ID, then serial size, zero, then blank. "12345A" has
    // six characters but fails as not all digits. "0000001" is refused although its value is 1, so
    // the 9-digit-ID limit counts digits (seven), while "000" is refused by value as zero. Option
    // 2 passes with "" or "0" because serials from the list skip the serial checks. A 6-digit ID
    // accepts the 9-digit "123456789".
    const Case cases[] = {
        {"12345", "1", 0, midMessage.c_str()},
        {"1234567", "1", 0, midMessage.c_str()},
        {"12345A", "1", 0, midMessage.c_str()},
        {"123456789", "1234567", 0, bigSerial.c_str()},
        {"123456789", "0000001", 0, bigSerial.c_str()},
        {"123456", "0", 0, "Sorry, the serial number cannot be 0."},
        {"123456", "000", 1, "Sorry, the serial number cannot be 0."},
        {"123456", "", 0,
         "You must fill in a starting number for the serial number assigned to each piece of mail."},
        {"123456", "", 1, "You must fill in a serial number for this mailing."},
        {"123456", "", 2, ""},
        {"123456", "0", 2, ""},
        {"123456789", "999999", 0, ""},
        {"123456", "123456789", 1, ""},
    };
    // A fresh fixture for each case keeps messages and prefs saved by an earlier case from
    // reaching the next one.
    for (const Case& c : cases) {
        SetupFixture f;
        ImbSetupModel m = f.shown();
        m.MailerID = c.mailerId;
        m.serialNo = c.serial;
        m.chooseSerialOption(c.option);
        const bool ok = m.next();
        EXPECT_EQ(ok, std::string(c.message).empty()) << c.mailerId << " " << c.serial;
        if (ok) {
            EXPECT_TRUE(f.ui.messages.empty());
        } else {
            // A refused Next shows exactly one message, the first failing check.
            ASSERT_EQ(f.ui.texts().size(), 1u);
            EXPECT_EQ(f.ui.texts()[0], c.message);
        }
    }
}

TEST(ImbSetup, NextSavesTheChoices) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    m.MailerID = "123456789";
    m.serialNo = "42";
    m.chooseClass(icBoundPrinted);
    m.chooseService(isFull);
    m.chooseAcs(iaTraditional);
    m.chooseNotification(inAsr2);
    m.setTracing(true);
    m.chooseSaveMode(1);
    m.chooseFileName(1);
    ASSERT_TRUE(m.next());
    // After a passing Next, prefs.dat and the in-memory prefs match line for line.
    const common::LineList saved = f.readLines(f.dataFolder() + "prefs.dat");
    EXPECT_EQ(saved, f.state.OstrandPrefsSettings);
    const std::pair<int, const char*> expected[] = {{2, "1"},  {3, "1"},  {9, "123456789"}, {10, "42"},
                                                    {11, "3"}, {12, "1"}, {13, "2"},        {14, "t"},
                                                    {15, "f"}, {19, "0"}, {22, "1"},        {23, "f"}};
    for (const auto& [line, value] : expected) EXPECT_EQ(saved.get(line), value) << line;

    // With serials from the list, line 10 is not written.
    ImbSetupModel again = f.shown();
    again.chooseSerialOption(soSerialsInFile);
    again.serialNo = "";
    ASSERT_TRUE(again.next());
    EXPECT_EQ(f.state.OstrandPrefsSettings.get(10), "42");
    EXPECT_EQ(f.state.OstrandPrefsSettings.get(19), "2");
}

TEST(ImbSetup, HandoffPrefills) {
    struct Case {
        const char* code;
        const char* oelColumn;
        int cls;
        bool oels;
    };
    const Case cases[] = {
        {"SAF", "-1", icStandard, false}, {"SAF", "3", icStandard, true},   {"FAL", "3", icFirstClass, false},
        {"PNAF", "0", icPeriodicals, true}, {"BMP", "-1", icBoundPrinted, false}, {"XAL", "-1", icStandard, false},
    };
    for (const Case& c : cases) {
        OstrandFixture f;
        // The hand-off line is tab-separated: mailer ID, a class code whose first letter picks the
        // class, numeric choice fields, the OEL column and the list path. "XAL" matches no class,
        // so the stored Standard set at 253 stays.
        f.writeHandoff(std::string("\t654321\t") + c.code + "\t1\t0\t1\t-1\t4\t5\t" + c.oelColumn + "\t/l.txt\t");
        f.start();
        // The stored mailer ID differs from the hand-off's 654321, so the checks at 257 show that
        // the hand-off value wins.
        f.setRunSettings("111111");
        f.state.OstrandPrefsSettings.set(prefs_line::kMailClass, "1");
        ImbSetupModel m(f.state);
        m.Tag = 1;
        m.FormShow();
        EXPECT_EQ(m.MailerID, "654321") << c.code;
        EXPECT_EQ(m.mailClass.index, c.cls) << c.code;
        EXPECT_EQ(m.oels, c.oels) << c.code << " " << c.oelColumn;
        EXPECT_EQ(m.service.index, isFull);
        EXPECT_EQ(m.FileName.index, 1);
    }
    // Fields that are not numbers leave the stored choices.
    OstrandFixture f;
    // "full", "?" and the empty field are not numbers, so the stored service "2" (nonauto) and
    // save mode 0 stay.
    f.writeHandoff("\t654321\tSAL\tfull\t?\t\t-1\t4\t5\t-1\t/l.txt\t");
    f.start();
    f.setRunSettings("111111");
    f.state.OstrandPrefsSettings.set(prefs_line::kImbService, "2");
    ImbSetupModel m(f.state);
    m.Tag = 1;
    m.FormShow();
    EXPECT_EQ(m.service.index, isNonauto);
    EXPECT_EQ(m.SaveMode.index, 0);
}

TEST(ImbSetupDialog, WidgetsFollowTheModel) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    TImbSetUpDlog dlg(m);
    dlg.showModel();
    dlg.acsRadios[iaNone]->setChecked(true);
    // click() runs the model's class rules, and the dialog then shows the model's result, unlike
    // the plain setChecked just before.
    dlg.classRadios[icPeriodicals]->click();
    EXPECT_TRUE(dlg.acsRadios[iaManual]->isChecked());
    EXPECT_FALSE(dlg.acsRadios[iaNone]->isEnabled());
    EXPECT_FALSE(dlg.notification->isEnabled());
    EXPECT_EQ(dlg.windowTitle(), "Intelligent Barcode Setup");

    dlg.MailerID->clear();
    // The letter is dropped as typed, leaving only digits in the model.
    QTest::keyClicks(dlg.MailerID, "12a3456");
    EXPECT_EQ(m.MailerID, "123456");  // digits only
    dlg.serialNo->clear();
    QTest::keyClicks(dlg.serialNo, "77");
    int result = -1;
    // The click is queued to run once execModal's loop starts. Made directly, it would happen
    // before the dialog is modal, and execModal would then wait for input.
    QTimer::singleShot(0, [&] { dlg.nextBtn->click(); });
    result = dlg.execModal();
    EXPECT_EQ(result, common::platform::mrOk);
    EXPECT_EQ(f.state.OstrandPrefsSettings.get(10), "77");
    EXPECT_EQ(f.state.OstrandPrefsSettings.get(11), "2");
}

TEST(ImbSetupDialog, CancelKeepsTheSettingsAndEndsAHandoffRun) {
    OstrandFixture f;
    f.writeHandoff("\t654321\tFAL\t0\t0\t0\t-1\t4\t5\t-1\t/l.txt\t");
    f.start();
    const common::LineList before = f.state.OstrandPrefsSettings;
    // The fake UI answers the setup dialog with Cancel, as a user pressing Cancel would.
    f.ui.onModal("TImbSetUpDlog", [](common::platform::ModalDialog&) { return int(common::platform::mrCancel); });
    AddBarcodestoaFile1Click(f.state);
    // In a hand-off run, Cancel ends the program once.
    EXPECT_EQ(f.shell.quits, 1);
    // Cancel writes nothing: prefs.dat still equals the prefs loaded at start.
    EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat"), before);
}

TEST(ImbSetupDialog, ShownWithEveryTextWhole) {
    SetupFixture f;
    ImbSetupModel m = f.shown();
    TImbSetUpDlog dlg(m);
    // The checks are queued to run inside the modal loop, while the dialog is laid out and shown.
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_EQ(common::testing::clippedTexts(dlg), std::vector<std::string>{});
        // The serial caption changes with the option; each text fits the room.
        for (QRadioButton* r : dlg.serialRadios) {
            // A disabled radio would ignore the click and leave the caption unchanged, so it is
            // skipped.
            if (!r->isEnabled()) continue;
            r->click();
            EXPECT_EQ(common::testing::clippedTexts(dlg), std::vector<std::string>{}) << r->text().toStdString();
        }
        // Ending the dialog here lets execModal return. Without it, the test would wait on the
        // open dialog.
        dlg.done(common::platform::mrCancel);
    });
    dlg.execModal();
}
