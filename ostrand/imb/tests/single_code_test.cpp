// Tests of the single reply barcode: needed fields, printer resolution, printing and its dialog.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "common/tests/clipped_labels.h"
#include "ostrand/imb/encoder.h"
#include "ostrand/imb/single_code.h"
#include "ostrand/imb/single_code_dlog.h"
#include "ostrand/startup/tests/ostrand_fixture.h"

using namespace ostrand;
using common::platform::PrintDialogResult;
using common::platform::PrintRequest;
using common::platform::RecordingPrinter;
using common::platform::Resolution;
using ostrand::testing::OstrandFixture;

namespace {

// The fixture starts the program with the 6-digit mailer ID 123456 in its run settings, and
// shown() then loads that ID into the model's mailerID.
struct ReplyFixture : OstrandFixture {
    ReplyFixture() {
        start();
        setRunSettings("123456");
    }
    // The model is built on the fixture's state, and FormShow runs with Tag set to 1. The tests
    // read replyType, mailerID and the enabled flags only after this call, once the settings are
    // loaded.
    SingleCodeModel shown() {
        SingleCodeModel m(state);
        m.Tag = 1;
        m.FormShow();
        return m;
    }
};

// Gives the expected bars for a tracking and routing code. On an encoder failure the EXPECT names
// both inputs, and the empty string makes the caller's comparison fail instead of value()
// throwing.
std::string bars(const std::string& tracking, const std::string& routing) {
    auto b = encodeImb(tracking, routing);
    EXPECT_TRUE(b.has_value()) << tracking << " " << routing;
    return b.value_or("");
}

}  // namespace

TEST(SingleCode, BusinessReplyNeedsNoDeliveryPoint) {
    ReplyFixture f;
    SingleCodeModel m = f.shown();
    EXPECT_EQ(m.replyType, ReplyType::BusinessReply);
    EXPECT_EQ(m.mailerID, "123456");
    EXPECT_FALSE(m.dpEnabled);
    m.setZip("12345");
    EXPECT_TRUE(m.barcode.empty());
    EXPECT_FALSE(m.PrintBtnEnabled);
    m.setZip4("6789");
    // The tracking code is the reply entry 00708, then the mailer ID 123456, then the 9-digit
    // serial 000001001, for 20 digits in all. The routing code is the ZIP and ZIP+4 joined, 9
    // digits.
    EXPECT_EQ(m.barcode, bars("00708123456000001001", "123456789"));
    EXPECT_TRUE(m.PrintBtnEnabled);
    // Tracing and the MID-based option change the service type at once.
    m.setTracing(true);
    EXPECT_EQ(m.barcode, bars("00052123456000001001", "123456789"));
    m.setMIDbased(true);
    EXPECT_EQ(m.barcode, bars("00032123456000001001", "123456789"));
    // One digit less and the code is gone.
    m.setZip4("678");
    EXPECT_TRUE(m.barcode.empty());
    EXPECT_FALSE(m.PrintBtnEnabled);
}

TEST(SingleCode, PermitReplyNeedsTheDeliveryPoint) {
    ReplyFixture f;
    SingleCodeModel m = f.shown();
    m.setZip("12345");
    m.chooseReplyType(ReplyType::PermitReply);
    EXPECT_TRUE(m.Zip.empty());  // a new reply type starts again
    EXPECT_TRUE(m.dpEnabled);
    m.setZip("12345");
    m.setZip4("6789");
    EXPECT_TRUE(m.barcode.empty());
    // A one-digit delivery point is not enough. The barcode appears only once it has two digits,
    // which makes an 11-digit routing code.
    m.setDp("0");
    EXPECT_TRUE(m.barcode.empty());
    m.setDp("01");
    EXPECT_EQ(m.barcode, bars("00701123456000001001", "12345678901"));
    m.setTracing(true);
    EXPECT_EQ(m.barcode, bars("00051123456000001001", "12345678901"));
    // Leaving Permit Reply clears both the barcode and the delivery point.
    m.chooseReplyType(ReplyType::MeteredReply);
    EXPECT_TRUE(m.barcode.empty());
    EXPECT_TRUE(m.dp.empty());
}

TEST(SingleCode, MailerIdIsKeptOnlyWhenWhole) {
    ReplyFixture f;
    SingleCodeModel m = f.shown();
    m.setZip("12345");
    m.setZip4("6789");
    // With seven digits the ID is neither 6 nor 9 digits long, so no code is made.
    m.setMailerID("1234567");
    EXPECT_TRUE(m.barcode.empty());
    EXPECT_EQ(f.state.OstrandPrefsSettings.get(9), "123456");  // the partial text is not stored
    m.setMailerID("123456789");
    EXPECT_EQ(f.state.OstrandPrefsSettings.get(9), "123456789");
    // The 9-digit ID shortens the serial to 6 digits, 000001, so the tracking code stays at 20
    // digits.
    EXPECT_EQ(m.barcode, bars("00708123456789000001", "123456789"));
    // The 8-digit text is set before close, which shows that close writes the last whole ID and
    // not what the box holds.
    m.setMailerID("12345678");
    m.setTracing(true);
    m.chooseReplyType(ReplyType::CourtesyReply);
    m.close();
    const common::LineList saved = f.readLines(f.dataFolder() + "prefs.dat");
    EXPECT_EQ(saved.get(9), "123456789");
    EXPECT_EQ(saved.get(17), "3");
    EXPECT_EQ(saved.get(18), "t");
    EXPECT_EQ(saved.get(24), "f");

    // A second model on the same state shows that FormShow brings the saved choices back.
    SingleCodeModel again = f.shown();
    EXPECT_EQ(again.replyType, ReplyType::CourtesyReply);
    EXPECT_TRUE(again.imbtracing);
    EXPECT_EQ(again.mailerID, "123456789");
}

TEST(SingleCode, PrinterResolution) {
    struct Case {
        std::vector<Resolution> offered;
        double pageInches;
        Resolution chosen;
    };
    const Case cases[] = {
        {{{150, 150}, {600, 600}}, 8.5, {600, 600}},  // 5,100 dots wide: 600 x 8.5 reaches it
        {{{200, 200}, {300, 300}}, 5.0, {300, 300}},  // the smallest that reaches it is below 300 dpi
        {{{150, 150}, {200, 200}}, 8.5, {200, 200}},  // no 300 x 300 offered: the current one stays
        {{{600, 600}, {300, 300}}, 8.5, {300, 300}},  // of two that reach it, the narrower
    };
    // Each case gets a fresh RecordingPrinter, so the resolution chosen in one case cannot carry
    // into the next.
    for (const Case& c : cases) {
        RecordingPrinter p(c.offered, c.pageInches);
        // GetPrinterDPI sets the printer's resolution and returns dots per point, the chosen dpi
        // over 72. For the first case that is 600/72, about 8.33.
        const DotsPerPoint dpp = GetPrinterDPI(p);
        // The offered count in the message tells which case failed.
        EXPECT_EQ(p.resolution(), c.chosen) << c.offered.size();
        EXPECT_DOUBLE_EQ(dpp.x, c.chosen.x / 72.0);
        EXPECT_DOUBLE_EQ(dpp.y, c.chosen.y / 72.0);
    }
}

TEST(SingleCode, PrintsOneJobPerCopyWithTheBarGeometry) {
    ReplyFixture f;
    f.printer = RecordingPrinter({{300, 300}}, 8.5);
    f.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 1, 3});
    SingleCodeModel m = f.shown();
    m.setZip("12345");
    m.setZip4("6789");
    // The encoded barcode has 65 letters, one per bar.
    ASSERT_EQ(m.barcode.size(), 65u);
    m.printCode();

    // At 300 dpi a point is 300/72 dots: bars 3.25 points (13.54 dots) apart from x 300,
    // ends around y 300.
    const int xs[65] = {
        300, 314, 327, 341, 354, 368, 381, 395, 408, 422, 435, 449, 463,
        476, 490, 503, 517, 530, 544, 557, 571, 584, 598, 611, 625, 639,
        652, 666, 679, 693, 706, 720, 733, 747, 760, 774, 788, 801, 815,
        828, 842, 855, 869, 882, 896, 909, 923, 936, 950, 964, 977, 991,
        1004, 1018, 1031, 1045, 1058, 1072, 1085, 1099, 1113, 1126, 1140, 1153, 1167,
    };
    // These are the commands logged for each copy: the title, begin, a black fill and a 6-dot
    // stroke for the bars, then one line per bar and a 1-dot stroke before end.
    std::vector<std::string> job{"title Print Single Barcode", "begin", "fill #ff000000", "stroke #ff000000 6"};
    for (std::size_t i = 0; i < 65; ++i) {
        // Bar i's x is 300 + i × 3.25 × 300/72, rounded. Bar 1 is 313.54, giving 314, and bar 64
        // is 1166.67, giving 1167.
        const int x = xs[i];
        const char letter = m.barcode[i];
        // A and F bars rise to 278, and D and F bars fall to 322. Any other letter spans only 293
        // to 307, a 14-dot band centered on y 300.
        const int top = letter == 'A' || letter == 'F' ? 278 : 293;
        const int bottom = letter == 'D' || letter == 'F' ? 322 : 307;
        job.push_back("line " + std::to_string(x) + "," + std::to_string(top) + " " + std::to_string(x) + "," +
                      std::to_string(bottom));
    }
    job.push_back("stroke #ff000000 1");
    job.push_back("end");
    std::vector<std::string> expected{"resolution 300x300"};
    // The resolution is logged once, ahead of all copies, while the whole job repeats three times,
    // matching the 3 in the PrintRequest.
    for (int copy = 0; copy < 3; ++copy) expected.insert(expected.end(), job.begin(), job.end());
    EXPECT_EQ(f.printer.log, expected);
}

TEST(SingleCode, ACodeThePrinterCannotTakeIsReportedAndEndsTheCopies) {
    ReplyFixture f;
    f.printer = RecordingPrinter({{300, 300}}, 8.5);
    // The refusal makes begin fail with this text, which the test expects to find quoted in the
    // message.
    f.printer.refusal = "the PDF file \"/print/Print Single Barcode.pdf\" cannot be written";
    f.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 1, 3});
    SingleCodeModel m = f.shown();
    m.setZip("12345");
    m.setZip4("6789");
    m.printCode();
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"\"Print Single Barcode\" could not be printed: the PDF file "
                                                     "\"/print/Print Single Barcode.pdf\" cannot be written."});
    // The log stops at the refused begin: no bars are drawn and no second or third copy starts.
    EXPECT_EQ(f.printer.log,
              (std::vector<std::string>{"resolution 300x300", "title Print Single Barcode", "begin refused"}));
}

TEST(SingleCode, NoPrinterOrCancelledDialog) {
    ReplyFixture f;
    SingleCodeModel m = f.shown();
    m.setZip("12345");
    m.setZip4("6789");
    // NoPrinter shows the default-printer message and logs nothing.
    f.ui.onPrintDialog(PrintDialogResult::NoPrinter);
    m.printCode();
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"Sorry, no printer is selected as default. Please set a default "
                                                     "printer in your system preferences and try again."});
    f.ui.onPrintDialog(PrintDialogResult::Cancelled);
    m.printCode();
    // The cancelled dialog adds no message, but it was still opened. That leaves two print
    // dialogs, one message and no printer commands.
    EXPECT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.printDialogs.size(), 2u);
    EXPECT_TRUE(f.printer.log.empty());
}

TEST(SingleCodeDialog, TypingMakesTheCode) {
    ReplyFixture f;
    SingleCodeModel m = f.shown();
    TsingleCodeDlog dlg(m);
    // showModel copies the model's state into the widgets, so dp and the Print button start
    // disabled, as they are in the model.
    dlg.showModel();
    EXPECT_FALSE(dlg.dp->isEnabled());
    EXPECT_FALSE(dlg.PrintBtn->isEnabled());
    // The x is not kept: the barcode below matches ZIP 12345, so the routing code holds only
    // digits.
    QTest::keyClicks(dlg.Zip, "12x345");
    QTest::keyClicks(dlg.zip4, "6789");
    EXPECT_EQ(dlg.barcode->text().toStdString(), bars("00708123456000001001", "123456789"));
    EXPECT_TRUE(dlg.PrintBtn->isEnabled());
    // The third radio button picks a reply type that needs the delivery point. Like
    // chooseReplyType, it clears the ZIP and the barcode.
    dlg.replyRadios[2]->click();
    EXPECT_TRUE(dlg.Zip->text().isEmpty());
    EXPECT_TRUE(dlg.dp->isEnabled());
    EXPECT_TRUE(dlg.barcode->text().isEmpty());
    dlg.CloseBtn->click();
    EXPECT_EQ(dlg.result(), common::platform::mrOk);
    EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat").get(17), "2");
}

TEST(SingleCodeDialog, ShownWithEveryTextWhole) {
    ReplyFixture f;
    SingleCodeModel m = f.shown();
    TsingleCodeDlog dlg(m);
    // The zero-time shot runs once execModal's event loop has shown and laid out the dialog.
    // Calling done(mrCancel) inside it ends execModal, so the test does not wait on the modal
    // loop.
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_EQ(common::testing::clippedTexts(dlg), std::vector<std::string>{});
        dlg.done(common::platform::mrCancel);
    });
    dlg.execModal();
}
