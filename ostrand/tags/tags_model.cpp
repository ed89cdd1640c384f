// Handles the tag dialog's ten rows: contents, tray numbers, checks before printing and printing.
#include "ostrand/tags/tags_model.h"

#include <algorithm>

#include "common/tag_sheet.h"
#include "common/help_page.h"
#include "common/text.h"
#include "ostrand/imb/single_code.h"
#include "ostrand/imb/tracking_code.h"
#include "ostrand/settings.h"
#include "ostrand/tags/tag_printing.h"

namespace ostrand {

using namespace mail_code;
using common::platform::showWarning;

namespace {

// All-digit text, which is true for an empty string. CheckTags skips empty trays before calling
// it.
bool allDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A tray number as the number it prints as: 7, 07 and 00000007 are one tray.
std::string trayValue(const std::string& tray) {
    // Leading zeros are stripped: "0070" gives "70". An all-zero tray gives "0", so "0" and "000"
    // count as the same tray.
    const auto first = tray.find_first_not_of('0');
    return first == std::string::npos ? "0" : tray.substr(first);
}

}  // namespace

TagsModel::TagsModel(State& s, const MailChoice& m) : mail(m), s_(s) {}

// Tag acts as a one-shot request: 1 selects traditional tags and 2 selects Intelligent Mail tags.
// Once applied it is reset to 0, so later calls keep the tag kind and caption. Every call still
// clears each row's contents.
void TagsModel::FormShow() {
    const std::string mailerId = s_.OstrandPrefsSettings.mailerId();
    if (Tag == 1) {
        trayVisible = false;
        tagKind = "T";
    } else if (Tag == 2) {
        trayVisible = true;
        // The allowed tray number length depends on the mailer ID saved in the prefs when the
        // dialog opens.
        trayMaxLength = static_cast<int>(trayNumberLength(mailerId));
        tagKind = "I";
    }
    if (Tag != 0) {
        caption = tagKind != "I" ? "Tag Information - Traditional Barcoded Tags"
                                 : "Tag Information - Intelligent Mail Tags";
        contentsItems = tagContentsList(mail.code);
        const int c = mail.code;
        LabelCR = c == slm || c == sla || c == sln || c == pln || c == sfn || c == radio111 || c == radio112 ||
                  c == pfn || c == ppi || c == bfn || c == bpi || c == bpm;
        labelOrSch = c == sla;
        labelSch = c == fla || c == pla;
        Tag = 0;
    }
    // Clearing contents makes second() disable and empty each row's second field. Destinations and
    // trays survive.
    for (int r = 0; r < kTagRows; ++r) {
        rows[r].contents.clear();
        second(r);
    }
    printon();
}

// A new contents choice re-checks the second field. Switching to a contents value that does not
// enable it erases what was typed there.
void TagsModel::setContents(int row, const std::string& choice) {
    rows[row].contents = choice;
    second(row);
    printon();
}

void TagsModel::setDest(int row, const std::string& text) {
    rows[row].dest = text;
    // allcaps uppercases the destination and second field of every row, not just the edited one.
    allcaps();
    printon();
}

void TagsModel::setSecond(int row, const std::string& text) {
    rows[row].second = text;
    // No printon here, because the second field has no effect on whether a row can print.
    allcaps();
}

void TagsModel::setTray(int row, const std::string& text) {
    rows[row].tray = text;
    // Trays are not uppercased. Printability is re-checked because Intelligent Mail rows need a
    // tray to print.
    printon();
}

void TagsModel::second(int row) {
    static const char* kEnabling[] = {"Single Carrier Route", "3-Digit Scheme", "Carrier Rte - Saturation",
                                      "Carrier Rte - High Density", "Carrier Rte - Basic"};
    TagRow& r = rows[row];
    // Only these exact contents texts enable the second field. Any other value, including an empty
    // one, disables and clears it.
    r.secondEnabled = std::find(std::begin(kEnabling), std::end(kEnabling), r.contents) != std::end(kEnabling);
    if (!r.secondEnabled) r.second.clear();
}

void TagsModel::printon() {
    // Printing is enabled once any one row has a destination and contents, plus a tray for
    // Intelligent Mail tags. CheckTags rejects the partial rows later.
    printBtnEnabled = std::any_of(rows.begin(), rows.end(), [&](const TagRow& r) {
        return !r.dest.empty() && !r.contents.empty() && (tagKind != "I" || !r.tray.empty());
    });
}

void TagsModel::allcaps() {
    for (TagRow& r : rows) {
        r.dest = common::upperText(r.dest);
        r.second = common::upperText(r.second);
    }
}

// Every row returns to a default TagRow, which empties destination, contents, second field and
// tray alike.
void TagsModel::clearBtnClick() {
    for (int r = 0; r < kTagRows; ++r) {
        rows[r] = TagRow{};
    }
    printBtnEnabled = false;
}

void TagsModel::HelpBtnClick() { common::openHelpPage(s_.ui(), s_.folders.HelpFolder + "createtags.html"); }

// Checks run in a fixed order: complete rows, name and zip present, unique trays, digit zips, then
// tray width. The first failure shows its warning and returns false.
bool TagsModel::CheckTags() {
    auto& ui = s_.ui();
    const bool im = tagKind == "I";
    auto fail = [&](const std::string& text) {
        showWarning(ui, text);
        return false;
    };
    for (int n = 1; n <= kTagRows; ++n) {
        const TagRow& r = rows[n - 1];
        // A wholly empty row passes. A tray alone counts as filled only for Intelligent Mail tags,
        // so a stray tray on a traditional tag is ignored.
        const bool required[] = {!r.dest.empty(), !r.contents.empty(), !im || !r.tray.empty()};
        const bool anyFilled = !r.dest.empty() || !r.contents.empty() || (im && !r.tray.empty());
        const bool anyEmpty = !required[0] || !required[1] || !required[2];
        if (anyFilled && anyEmpty)
            return fail("Tag " + std::to_string(n) + " is incomplete. Please fill in the necessary fields before printing.");
    }
    for (int n = 1; n <= kTagRows; ++n) {
        const TagRow& r = rows[n - 1];
        // A destination needs at least one inner space to split into name and zip: "CHICAGO 60601"
        // passes and "CHICAGO" fails.
        if (!r.dest.empty() && common::trim(r.dest).find(' ') == std::string::npos)
            return fail("Tag " + std::to_string(n) +
                        " is incomplete. It must have both a destination name and a zip code.");
    }
    if (im) {
        // Each non-empty tray is compared with the rows above it by printed value, so "7" in tag 3
        // and "007" in tag 8 are duplicates.
        for (int n = kTagRows; n >= 2; --n) {
            const std::string& t = rows[n - 1].tray;
            if (t.empty()) continue;
            for (int k = 0; k < n - 1; ++k)
                if (!rows[k].tray.empty() && trayValue(rows[k].tray) == trayValue(t))
                    return fail("Each tray/sack number must be unique. You have duplicate tray/sack numbers.");
        }
    }
    for (int n = 1; n <= kTagRows; ++n) {
        const TagRow& r = rows[n - 1];
        if (r.dest.empty()) continue;
        if (!printedZipTypedAsDigits(splitDestination(r.dest).zipWord))
            return fail("Tag " + std::to_string(n) +
                        " has a zip code that is not all digits. Please correct it before printing.");
    }
    // The tray numbers typed before the Mailer ID changed may be too long for it now.
    if (im) {
        // The width comes from the mailer ID as it is now, not the trayMaxLength stored by
        // FormShow. The length test counts leading zeros too.
        const std::size_t width = trayNumberLength(s_.OstrandPrefsSettings.mailerId());
        for (int n = 1; n <= kTagRows; ++n) {
            const std::string& t = rows[n - 1].tray;
            if (t.empty()) continue;
            if (t.size() > width || !allDigits(t))
                return fail("Tag " + std::to_string(n) + " has a tray/sack number that is not a number of at most " +
                            std::to_string(width) + " digits, as your mailer ID requires. Please correct it before "
                            "printing.");
        }
    }
    return true;
}

void TagsModel::printBtnClick() {
    // Validation runs before the print dialog, and a null job means the user cancelled it.
    if (!CheckTags()) return;
    const auto job = confirmPrint(s_, "Tray/Sack Tags");
    if (!job) return;
    const DotsPerPoint dpp = job->dpp;
    common::platform::Printer* printer = job->printer;

    TagSheet sheet;
    sheet.tagKind = tagKind;
    sheet.mail = mail;
    // The sheet takes copies of the rows, prefs and fonts, so the pages print from one fixed
    // snapshot.
    sheet.rows = rows;
    const PrefsFile& p = s_.OstrandPrefsSettings;
    sheet.company = p.tagCompany();
    sheet.cityState = p.tagCityState();
    sheet.mailerId = p.mailerId();
    sheet.fonts = s_.OstrandTagFontSettings;
    sheet.dotsPerPointX = dpp.x;
    sheet.dotsPerPointY = dpp.y;

    // Tags 9 and 10 would fall below the sheet when every tag moves one card down.
    const bool lastRowFilled = std::any_of(rows.begin() + 8, rows.end(),
                                           [](const TagRow& r) { return !r.dest.empty() && !r.contents.empty(); });
    // The user is asked only when those tags hold data and the printer forces the one-card shift.
    // Anything but OK cancels the whole print.
    if (lastRowFilled && common::tagsMoveOneCardDown(*printer, dpp.y)) {
        const auto answer = s_.ui().message(
            common::platform::MsgKind::Warning,
            "Your printer cannot print near the top of the sheet, so every tag moves down one card and tags 9 and 10 "
            "will not be printed. Print the other tags anyway?",
            common::platform::Buttons::OkCancel);
        if (answer != common::platform::Answer::Ok) return;
    }
    // The lambda captures the local sheet by reference, which stays valid because printCopies
    // finishes before this method returns.
    printCopies(s_, *job, [&](common::platform::Printer& p) { printtags(p, sheet); });
}

}  // namespace ostrand
