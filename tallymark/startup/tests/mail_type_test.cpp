// Tests of the Mailing Categories rules as the class, size and barcoding choices change.
#include <gtest/gtest.h>

#include "setup_fixture.h"

using namespace tallymark;
using namespace common::platform;
using tallymark::testing::SetupFixture;

namespace {

// Settings lines 1-12: class, price, size, weight mode, weight, columns, stack, tray,
// sack maximum, machinability, barcoding, barcode type.
struct MailTypeScreen : SetupFixture {
    // Declared before m so that it is built first: members are constructed in declaration order,
    // and m receives its address when it is constructed.
    ExtrasModel extras{state};
    MailTypeModel m{state, &extras};
    // The default lines describe Standard-class letters (class 0, size 0) with weight choice 0; a
    // case can pass its own twelve values, in the order listed above.
    explicit MailTypeScreen(std::vector<std::string> lines = {"0", "0", "0", "0", "1", "1", "50", "0", "70", "1", "1",
                                                              "0"}) {
        for (std::size_t i = 0; i < lines.size(); ++i) state.settings.MailTypeSettings.set(i + 1, lines[i]);
        // The same lines are also written to mailtype.dat, so the file in the settings folder
        // matches the in-memory settings before the dialog is shown.
        state.settings.MailTypeSettings.save(settingsFolder() + "mailtype.dat");
        // The model is shown only after the lines are in place, so the selections and enabled
        // states checked afterwards are the ones derived from them.
        shown(m, 2);
    }
    // Confirms with the given answers queued; the messages shown.
    std::vector<std::string> confirm(int* result = nullptr) {
        // press returns mrOk when every check passes and the dialog would close, and mrNone when a
        // message refuses it; result is filled in only when the caller asks for it.
        const int r = m.press(mrOk);
        if (result) *result = r;
        return ui.texts();
    }
};

}  // namespace

// Co-sacked Standard flats switched to First-Class, then to postcards.
TEST(MailingCategories, CoSackedStandardFlatsToFirstClassThenPostcards) {
    // Class 0, size 2 (flats) and barcoding choice 2 make up the co-sacked starting point.
    MailTypeScreen f({"0", "0", "2", "0", "1", "1", "50", "0", "70", "1", "2", "0"});
    EXPECT_TRUE(f.m.Barcoding.is(2));
    EXPECT_TRUE(f.m.Barcoding[2].enabled);
    // Switching to class 1 puts barcoding back to choice 0 and disables choice 2. It also turns on
    // the columns count and turns off the sack maximum, which matches the First-Class flats tray
    // check in SackAndCountChecks.
    f.m.MailClassClick(1);
    EXPECT_TRUE(f.m.Barcoding.is(0));
    EXPECT_FALSE(f.m.Barcoding[2].enabled);
    EXPECT_TRUE(f.m.columns.enabled);
    EXPECT_FALSE(f.m.sackMax.enabled);
    // Size 1 (postcards) keeps barcoding 0, forces tray type 0 and relabels the first weight
    // choice for the 1-ounce postcard limit.
    f.m.SizecatClick(1);
    EXPECT_TRUE(f.m.Barcoding.is(0));
    EXPECT_TRUE(f.m.TrayType.is(0));
    EXPECT_FALSE(f.m.TrayType[1].enabled);
    EXPECT_EQ(f.m.Weight[0].caption, "1.0 or less");
}

// Commercial Standard cannot keep other parcels.
TEST(MailingCategories, CommercialStandardCannotKeepOtherParcels) {
    // Loaded with size 4 and price 0, the model moves the size to 3 and disables size 4; price
    // choice 1 makes size 4 selectable again.
    MailTypeScreen f({"0", "0", "4", "1", "8", "1", "50", "0", "70", "1", "1", "0"});
    EXPECT_TRUE(f.m.Sizecat.is(3));
    EXPECT_FALSE(f.m.Sizecat[4].enabled);
    f.m.pricecatClick(1);
    EXPECT_TRUE(f.m.Sizecat[4].enabled);
}

// Lightweight forces other parcels, commercial and the parcel captions.
TEST(MailingCategories, LightweightForcesOtherCommercialParcels) {
    // Class 4 overrides what was loaded: it sets size 4, price 0 and weight choice 1, disables
    // size 0 and weight choice 0, and rewrites the captions checked below.
    MailTypeScreen f({"0", "1", "0", "0", "1", "1", "50", "0", "70", "1", "1", "0"});
    f.m.MailClassClick(4);
    EXPECT_TRUE(f.m.Sizecat.is(4));
    EXPECT_TRUE(f.m.pricecat.is(0));
    EXPECT_EQ(f.m.Sizecat[4].caption,
              "Commercial Machinable or Irregular Parcels. Nonprofits should use Standard Class.");
    EXPECT_EQ(f.m.machsort[0].caption, "Machinable (rectangular, weighs 3.5 oz. or more)");
    EXPECT_EQ(f.m.Barcoding[1].caption, "Not Barcoded (penalty will be added)");
    EXPECT_FALSE(f.m.Sizecat[0].enabled);
    EXPECT_TRUE(f.m.Weight.is(1));
    EXPECT_FALSE(f.m.Weight[0].enabled);
}

// Bound Printed Matter moves letters to flats.
TEST(MailingCategories, BoundPrintedMatterMovesLettersToFlats) {
    // Starting from the default letters, class 3 moves the size to 2 (flats).
    MailTypeScreen f;
    f.m.MailClassClick(3);
    EXPECT_TRUE(f.m.Sizecat.is(2));
}

// Periodicals parcels.
TEST(MailingCategories, PeriodicalsParcels) {
    // Periodicals parcels loaded with barcoding 0 and machinable 0 end up at barcoding 1 and
    // machinable choice 1. Both first choices are disabled and the machinable caption is blanked.
    MailTypeScreen f({"2", "0", "4", "1", "8", "1", "50", "0", "70", "0", "0", "0"});
    EXPECT_TRUE(f.m.Barcoding.is(1));
    EXPECT_FALSE(f.m.Barcoding[0].enabled);
    EXPECT_FALSE(f.m.machsort[0].enabled);
    EXPECT_EQ(f.m.machsort[0].caption, "");
    EXPECT_TRUE(f.m.machsort.is(1));
    EXPECT_TRUE(f.m.stack.enabled);
    // The caption states what the check enforces for Periodicals.
    EXPECT_EQ(f.m.Label3.caption, "Maximum pounds to place in any sack (35 - 70):");
}

// Marketing parcels are nonmachinable whatever the barcoding; full service becomes basic.
TEST(MailingCategories, MarketingParcelsAreNonmachinable) {
    // These start as Standard letters with barcode type 1; only the size click to 3 (parcels)
    // changes the other choices.
    MailTypeScreen f({"0", "0", "0", "0", "1", "1", "50", "0", "70", "0", "0", "1"});
    EXPECT_TRUE(f.m.BarcodeType.is(1));
    // Parcels force machinable choice 1 and barcode type 0, blank and disable barcode type 1, and
    // set the sack range to 25 - 70 instead of the 35 - 70 shown for Periodicals.
    f.m.SizecatClick(3);
    EXPECT_TRUE(f.m.machsort.is(1));
    EXPECT_FALSE(f.m.machsort[0].enabled);
    EXPECT_TRUE(f.m.BarcodeType.is(0));
    EXPECT_EQ(f.m.BarcodeType[1].caption, "");
    EXPECT_FALSE(f.m.BarcodeType[1].enabled);
    EXPECT_EQ(f.m.BarcodeType[0].caption, "Intelligent Mail Package Barcodes (IMpB)");
    EXPECT_EQ(f.m.Label3.caption, "Maximum pounds to place in any sack (25 - 70):");
    // A later barcoding change does not re-enable machinable parcels.
    f.m.BarcodingClick(1);
    EXPECT_TRUE(f.m.machsort.is(1));
}

// Nonmachinable Periodicals flats: the thicker flats caption.
TEST(MailingCategories, NonmachinablePeriodicalsFlatsCaption) {
    // Periodicals flats loaded with machinable choice 1 show the thicker caption; choosing
    // machinable 0 restores kFlatsCaption.
    MailTypeScreen f({"2", "0", "2", "1", "8", "1", "50", "0", "70", "1", "1", "0"});
    EXPECT_NE(f.m.Sizecat[2].caption.find("1 1/4\" thick"), std::string::npos);
    f.m.machsortClick(0);
    EXPECT_EQ(f.m.Sizecat[2].caption, MailTypeModel::kFlatsCaption);
}

TEST(MailingCategories, WeightEditSelectsEnteredWeight) {
    MailTypeScreen f;
    EXPECT_TRUE(f.m.Weight.is(0));
    // Clicking in the weight edit selects weight choice 1, so the typed weight becomes the one
    // that is checked.
    f.m.PcWtClick();
    EXPECT_TRUE(f.m.Weight.is(1));
}

// Each row holds class, size, barcoding, machinable and weight. For example, Standard letters with
// barcoding 1 and machinable 0 are refused at 3.4 ounces against a 3.3 limit, while with barcoding
// 0 the same 3.4 passes and the limit becomes 3.5.
TEST(MailingCategories, WeightLimits) {
    struct Case {
        std::string cls, size, barcoding, mach, weight;
        const char* message;  // nullptr: passes
    };
    // Rows without a message sit at or just under a limit, next to a row just over it, such as
    // First-Class flats at 13 and 13.01 ounces.
    const Case cases[] = {
        {"0", "0", "1", "0", "3.4", "Weight of standard class machinable letters cannot exceed 3.3 ounces."},
        {"0", "0", "0", "0", "3.4", nullptr},
        {"0", "0", "0", "0", "3.6", "Weight of standard class barcoded letters cannot exceed 3.5 ounces."},
        {"1", "0", "1", "0", "3.4", "Weight of first class machinable letters cannot exceed 3.3 ounces."},
        {"1", "0", "0", "0", "3.4", nullptr},
        {"1", "0", "0", "0", "3.6", "Weight of first class barcoded letters cannot exceed 3.5 ounces."},
        {"2", "0", "1", "1", "3.6", "Weight of periodical class letters cannot exceed 3.5 ounces."},
        {"1", "1", "0", "0", "1.01", "Weight of postcards cannot exceed 1 ounce."},
        {"0", "2", "1", "1", "16", "Weight of standard class mail must be less than 16 ounces."},
        {"0", "2", "1", "1", "15.99", nullptr},
        {"1", "2", "0", "0", "13", nullptr},
        {"1", "2", "0", "0", "13.01", "Weight of First Class flats must not exceed 13 ounces."},
        {"2", "2", "1", "1", "70.4", nullptr},
        {"2", "2", "1", "1", "70.41", "Weight of periodical class flats cannot exceed 70.4 ounces."},
        {"2", "2", "1", "0", "20.5", "Weight of periodicals class barcoded machinable flats cannot exceed 20 ounces."},
        {"3", "2", "0", "0", "20.5", "Weight of barcoded Bound Printed Matter flats cannot exceed 20 ounces."},
        {"2", "4", "1", "1", "1120", nullptr},
        {"2", "4", "1", "1", "1120.5", "Weight of Periodical Class parcels must be no more than 70 pounds."},
        {"0", "3", "0", "1", "16", "Weight of standard class mail must be less than 16 ounces."},
        {"4", "4", "0", "0", "3.4", "Machinable parcels must weigh at least 3.5 ounces. Use irregular category."},
        {"4", "4", "0", "1", "16", "Weight of Parcel Select Lightweight mail must be less than 16 ounces."},
        {"1", "4", "0", "1", "16", "Weight of First Class parcels must be less than 16 ounces."},
        {"3", "4", "0", "1", "241", "Weight of Bound Printed Matter pieces must be no more than 240 ounces (15 pounds)."},
        {"0", "0", "1", "1", "", "Weight of each piece must be filled in, or the \"3.3 or less\" button must be selected."},
        {"0", "0", "1", "1", "0", "Piece weight must be filled in, or the \"3.3 or less\" button must be selected."},
        {"0", "0", "1", "1", "1.2.3", "Piece weight must be filled in, or the \"3.3 or less\" button must be selected."},
        {"0", "0", "1", "1", "-2", "Piece weight must be filled in, or the \"3.3 or less\" button must be selected."},
        {"2", "0", "1", "1", "", "Weight of each piece must be filled in."},
    };
    for (const auto& c : cases) {
        // Standard other parcels (class 0, size 4) need price 1; with price 0 the model would move
        // them to size 3, and the row would check a different category.
        const std::string price = c.cls == "0" && c.size == "4" ? "1" : "0";
        // Weight choice 1 makes the typed weight count. A stack of 50 and a sack maximum of 40
        // pass both sack minimums, so only the weight check can refuse.
        MailTypeScreen f({c.cls, price, c.size, "1", c.weight, "1", "50", "0", "40", c.mach, c.barcoding, "0"});
        int r = 0;
        const auto texts = f.confirm(&r);
        // Each failure is labelled with the row's values, because the loop runs every row inside
        // one test.
        const std::string what = c.cls + "/" + c.size + "/" + c.barcoding + "/" + c.mach + " " + c.weight;
        if (c.message) {
            // A refusal keeps the dialog open (mrNone) and shows exactly the one expected message.
            EXPECT_EQ(r, mrNone) << what;
            EXPECT_EQ(texts, std::vector<std::string>{c.message}) << what;
        } else {
            EXPECT_EQ(r, mrOk) << what;
            // texts[0] is printed only when it exists, so a failing check still reports the
            // unexpected message.
            EXPECT_TRUE(texts.empty()) << what << ": " << (texts.empty() ? "" : texts[0]);
        }
    }
}

// Each row holds class, price, size, stack count and sack maximum in pounds.
TEST(MailingCategories, SackAndCountChecks) {
    struct Case {
        std::string cls, price, size, stack, sack;
        const char* message;
    };
    // The 25-pound minimum applies only to Standard other parcels with price 1, and every other
    // row here needs 35. So a sack of 30 passes for class 0, price 1, size 4 but is refused for
    // Standard flats.
    const char* at35 = "Maximum pounds to place in a sack must be at least 35 pounds.";
    const char* at25 = "Maximum pounds to place in a sack must be at least 25 pounds.";
    const Case cases[] = {
        {"0", "0", "2", "50", "24", at35}, {"0", "1", "4", "50", "24", at25},  {"2", "0", "4", "50", "24", at35},
        {"0", "0", "2", "50", "30", at35}, {"2", "0", "4", "50", "30", at35},  {"0", "1", "4", "50", "30", nullptr},
        {"0", "0", "2", "50", "70", nullptr},
        {"0", "0", "2", "50", "71", "Maximum pounds to place in any sack cannot exceed 70 pounds."},
        {"0", "0", "2", "50", "", "\"Maximum pounds to place in any sack\" must be filled in."},
        {"0", "0", "2", "50", "4a", "\"Maximum pounds to place in any sack\" must be filled in."},
        // The stack check comes first.
        {"0", "0", "2", "0", "", "\"Pieces in a stack 5\" high\" must be filled in."},
        {"0", "0", "2", "+5", "40", "\"Pieces in a stack 5\" high\" must be filled in."},
    };
    for (const auto& c : cases) {
        // Weight choice 1 at 8 ounces, with machinable and barcoding both 1, keeps the weight
        // check quiet, leaving stack and sack as the only checks that can fire.
        MailTypeScreen f({c.cls, c.price, c.size, "1", "8", "1", c.stack, "0", c.sack, "1", "1", "0"});
        int r = 0;
        const auto texts = f.confirm(&r);
        const std::string what = c.cls + "/" + c.size + " " + c.stack + " " + c.sack;
        // For refusals only the message is compared; the result is checked just for accepted rows.
        if (c.message) {
            EXPECT_EQ(texts, std::vector<std::string>{c.message}) << what;
        } else {
            EXPECT_EQ(r, mrOk) << what;
            EXPECT_TRUE(texts.empty()) << what << ": " << (texts.empty() ? "" : texts[0]);
        }
    }
    // First-Class flats enable the columns count, so its empty line is reported.
    MailTypeScreen f({"1", "0", "2", "1", "8", "", "50", "0", "40", "0", "0", "0"});
    EXPECT_EQ(f.confirm(), std::vector<std::string>{
                               "\"Columns of pcs that fit in a 1st Cl. flats tray\" must be filled in."});
}

// No to the light-weight question keeps the dialog open without more messages.
TEST(MailingCategories, NoToALightWeightKeepsTheDialogOpen) {
    const std::string light = "You have entered a weight less than 0.10 ounces.";
    // A weight of 0.05 ounces is under the 0.10 threshold that the question names.
    MailTypeScreen f({"0", "0", "0", "1", "0.05", "1", "50", "0", "70", "1", "1", "0"});
    // The No answer is queued before the press, because the question is asked inside press.
    f.ui.answer(Answer::No);
    int r = 0;
    const auto texts = f.confirm(&r);
    EXPECT_EQ(r, mrNone);
    ASSERT_EQ(texts.size(), 1u);
    // rfind at position 0 checks that the message starts with this text, so the wording after it
    // may vary.
    EXPECT_EQ(texts[0].rfind(light, 0), 0u);
    // The question offers No and Ok, and No leaves the dialog open (mrNone) with no further
    // message.
    EXPECT_EQ(f.ui.messages[0].buttons, Buttons::NoOk);
}

// The machinable-parcel questions come only after a change.
TEST(MailingCategories, MachinableParcelQuestionsOnlyAfterAChange) {
    // Standard other parcels, machinable 0, at 4 ounces: confirmed unchanged, they draw no
    // machinable-parcel question.
    MailTypeScreen f({"0", "1", "4", "1", "4", "1", "50", "0", "40", "0", "1", "0"});
    int r = 0;
    EXPECT_TRUE(f.confirm(&r).empty());
    EXPECT_EQ(r, mrOk);
    // The dialog is shown again so that the new weight counts as a change from what it opened
    // with.
    f.shown(f.m, 2);
    f.m.PcWt.text = "4.5";
    // Answering Ok to the under-5-ounce question lets the press finish with mrOk.
    f.ui.answer(Answer::Ok);
    const auto texts = f.confirm(&r);
    EXPECT_EQ(r, mrOk);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("A machinable parcel under 5 oz.", 0), 0u);
    // At 5.5 ounces the at-least-5-ounce question is asked instead, and answering No refuses the
    // press.
    f.shown(f.m, 2);
    f.m.PcWt.text = "5.5";
    f.ui.answer(Answer::No);
    EXPECT_EQ(f.m.press(mrOk), mrNone);
    EXPECT_EQ(f.ui.messages.back().text.rfind("A machinable parcel weighing at least 5 oz.", 0), 0u);
}

TEST(MailingCategories, SavingWritesEveryLineAndTheCapacities) {
    // First-Class letters with weight choice 0 and an empty weight line.
    MailTypeScreen f({"1", "0", "0", "0", "", "1", "60", "0", "70", "0", "0", "0"});
    f.m.columns.text = "";   // disabled for letters: the stored count stays
    f.m.sackMax.text = "x";  // disabled as well
    // Confirmation succeeds even though the disabled columns and sack edits hold an empty text and
    // a non-numeric one.
    ASSERT_EQ(f.m.press(mrOk), mrOk);
    const auto s = f.saved("mailtype.dat");
    EXPECT_EQ((std::vector<std::string>(s.lines().begin() + 1, s.lines().begin() + 13)),
              (std::vector<std::string>{"1", "0", "0", "0", "", "1", "60", "0", "70", "0", "0", "0"}));
    // Saving also recomputes the tray capacities from these lines; for them the letter tray
    // capacity is 252.
    EXPECT_EQ(f.state.trayCapacities.letterTrayCapacity, 252);
}

TEST(MailingCategories, ConfirmedParcelsBringTheExtrasInLine) {
    // Standard parcels (size 3), with every extras line starting as "t".
    MailTypeScreen f({"0", "0", "3", "1", "8", "1", "50", "0", "40", "1", "1", "0"});
    for (std::size_t i = 1; i <= 10; ++i) f.state.settings.ExtrasSettings.set(i, "t");
    ASSERT_EQ(f.m.press(mrOk), mrOk);
    const auto s = f.saved("extras.dat");
    EXPECT_EQ(s.get(1), "t");
    EXPECT_EQ(s.get(2), "f");
    EXPECT_EQ(s.get(10), "f");
    EXPECT_TRUE(f.ui.modalShown.empty());
}

// What is saved is what the next start reads: a pasted count its line cannot hold is
// refused where it is checked, and keeps the stored line where it is not (a disabled
// count, the weight beside the minimum weight); a weight below a millionth of an ounce is
// none.
TEST(MailingCategories, SavesOnlyWhatTheNextStartReads) {
    const std::vector<std::string> standardLetters = {"0", "0", "0", "0", "1", "1", "50", "0", "70", "1", "1", "0"};
    {
        // First-Class flats enable the columns count, and a columns text of 12 is refused with the
        // same filled-in message as an empty one.
        MailTypeScreen f({"1", "0", "2", "1", "8", "1", "50", "0", "40", "0", "0", "0"});  // First-Class flats
        f.m.columns.text = "12";
        EXPECT_EQ(f.confirm(), std::vector<std::string>{
                                   "\"Columns of pcs that fit in a 1st Cl. flats tray\" must be filled in."});
    }
    {
        MailTypeScreen f(standardLetters);
        // A stack count above 1000000 is refused with its own message.
        f.m.stack.text = "2000000";
        EXPECT_EQ(f.confirm(), std::vector<std::string>{"\"Pieces in a stack 5\" high\" cannot be more than 1000000."});
    }
    {
        MailTypeScreen f(standardLetters);
        f.m.Weight.set(1);
        // A weight under a millionth of an ounce counts as none and draws the filled-in message.
        f.m.PcWt.text = "0.0000001";
        const auto texts = f.confirm();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rfind("Piece weight must be filled in", 0), 0u) << texts[0];
    }
    {
        // Standard letters disable columns and sack maximum and select weight choice 0, so none of
        // the three pasted texts is checked.
        MailTypeScreen f(standardLetters);
        ASSERT_FALSE(f.m.columns.enabled || f.m.sackMax.enabled);
        ASSERT_TRUE(f.m.Weight.is(0));
        f.m.columns.text = "0";
        f.m.sackMax.text = "5";
        f.m.PcWt.text = "1.2.3";
        int r = 0;
        EXPECT_EQ(f.confirm(&r), std::vector<std::string>{});
        EXPECT_EQ(r, mrOk);
        const auto saved = f.saved("mailtype.dat");
        EXPECT_EQ((std::vector<std::string>{saved.get(5), saved.get(6), saved.get(9)}),
                  (std::vector<std::string>{"1", "1", "70"}));
        // The saved files must load again, so nothing was saved that the next start cannot read.
        f.expectSavedFilesLoad();
    }
}
