// Writes the hand-off files for the barcode and parcel-label programs and starts them after a sort.
#include "tallymark/listio/handoffs.h"

#include <QDateTime>

#include "common/handoff_fields.h"
#include "common/line_list.h"
#include "common/mailer_id.h"
#include "common/platform/files.h"
#include "common/platform/ui.h"
#include "common/text.h"
#include "common/text_records.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/presort_walk.h"
#include "tallymark/prices/content_identifiers.h"
#include "tallymark/tables/report_rules.h"

namespace tallymark {

namespace {

using common::platform::showWarning;

// The parcel hand-off file. savetransaction writes only its stamp line, and saveParcelInfo later
// reads that line back and rewrites the whole file around it.
std::string tmhrgPath(const ProgramLayer& s) { return s.folders.DataFolder + "tmhrg"; }

// The local date and time now, as tmhrg's stamp (yyyyMMddhhmm).
std::string stampNow(const ProgramLayer& s) {
    // An injected clock, when one is set, supplies the time; otherwise the system's local time is
    // used.
    const QDateTime now = s.services.clock ? s.services.clock->now() : QDateTime::currentDateTime();
    return now.toString("yyyyMMddhhmm").toStdString();
}

// Line n of the Field Identification memo (the columns it confirmed); a Pave list goes
// through no such dialog, so it reports none.
std::string memoLine(const ListLayer& s, int n) {
    // Both a Pave list and an empty memo line give "-1", so every hand-off line keeps the same
    // number of fields.
    if (s.list.inputKind == common::kKindPave) return "-1";
    const std::string v = s.list.transferLines.get(static_cast<std::size_t>(n));
    return v.empty() ? "-1" : v;
}

// Only an Excel list names a sheet; every other kind writes an empty field in that place.
std::string sheetField(const ListLayer& s) {
    return s.list.inputKind == common::kKindExcel ? s.list.inputSheetName : std::string();
}

}  // namespace

// This replaces the whole file with just the stamp. saveParcelInfo depends on it having been
// written first; otherwise it makes a new stamp of its own.
void savetransaction(ProgramLayer& s) {
    common::platform::writeFileAtomic(tmhrgPath(s), stampNow(s) + "\n");
}

void saveOstrandInfo(ListLayer& s) {
    const auto& st = s.settings;
    const std::vector<std::string> fields = {"",
                                             st.MailerSettings.mailerId(),
                                             s.presort.mailTypeCode(),
                                             common::digitCode(st.MailTypeSettings.barcodeType()),
                                             common::digitCode(st.PrefsSettings.output()),
                                             st.PrefsSettings.askForName() ? "1" : "0",
                                             memoLine(s, 4),
                                             memoLine(s, 5),
                                             memoLine(s, 6),
                                             memoLine(s, 13),
                                             s.list.inputFilePath,
                                             sheetField(s)};
    common::platform::writeFileAtomic(s.folders.DataFolder + "tmostr", common::joinHandoffFields(fields) + "\n");
}

// For "SPRINGFIELD IL 627" the blank before "627" gives zip "627" and destination "SPRINGFIELD
// IL". For "DENVER CO 80202" the last 5 give "80202" and "DENVER CO". For "AB 123! 456" the '!'
// before the blank gives "123", and the "123!" is then cut from "AB 123!", leaving "AB".
ContainerLabelParts splitContainerLabel(const std::string& containerLabel) {
    const std::string L = containerLabel.substr(0, containerLabel.find('*'));
    const std::size_t n = L.size();
    ContainerLabelParts parts;
    if (n >= 4 && L[n - 4] == ' ')
        parts.zipPart = n >= 8 && L[n - 5] == '!' ? L.substr(n - 8, 3) : L.substr(n - 3);
    else
        parts.zipPart = L.substr(n >= 5 ? n - 5 : 0);
    // The length check keeps a label that is all ZIP part from underflowing; such a label has an
    // empty destination.
    std::string dest = L.substr(0, n > parts.zipPart.size() ? n - parts.zipPart.size() - 1 : 0);
    // A destination ending in '!' loses its last 5 characters, the '!' included. A shorter one is
    // cleared entirely.
    if (!dest.empty() && dest.back() == '!') dest.erase(dest.size() >= 5 ? dest.size() - 5 : 0);
    parts.destination = common::upperText(dest);
    return parts;
}

// "627" becomes "62700". A part shorter than 5 characters is padded with blanks on the left.
std::string trayLabelDestination(const std::string& containerLabel) {
    std::string zip = splitContainerLabel(containerLabel).zipPart;
    if (zip.size() == 3) zip += "00";
    if (zip.size() < 5) zip.insert(0, 5 - zip.size(), ' ');
    return zip;
}

// Container numbers start at 1 and index the sort's label and level tables directly.
// ImTrayLabelNumber pads this key to 10 characters.
std::string TrayLabelKey(const ListLayer& s, int container) {
    const auto j = static_cast<std::size_t>(container);
    return trayLabelDestination(s.sort.containerLabel[j]) + cinCode(s, s.sort.containerLevel[j]);
}

std::string trayLabelSerial(long long serial, std::size_t mailerIdLength) {
    // With a 9-digit Mailer ID, 100000 wraps to 1 and -1 wraps to 99998. The second modulo turns
    // C++'s negative remainder back into the range.
    const long long range = mailerIdLength == 6 ? 99999999LL : 99999LL;
    // Serials inside the range, 0 included, print as they are, as Ostrand prints a typed
    // tray number; only those above it are brought back into it.
    const long long wrapped = serial >= 0 && serial <= range ? serial : ((serial - 1) % range + range) % range + 1;
    return common::traySerialField(std::to_string(wrapped), mailerIdLength);
}

std::optional<std::string> ImTrayLabelNumber(const ListLayer& s, int container) {
    const std::string mailerId = s.settings.MailerSettings.mailerId();
    // This is checked before any key is built, so an unusable Mailer ID returns nothing at all.
    if (!common::isMailerId(mailerId)) return std::nullopt;
    std::string key = TrayLabelKey(s, container);
    key.resize(10, ' ');
    return common::trayLabelNumber(
        key, mailerId, trayLabelSerial(traySerialAfter(s.presort.firstTrayNumber, container - 1), mailerId.size()));
}

bool saveParcelInfo(ListLayer& s) {
    const auto& st = s.settings;
    const std::int32_t containers = s.presort.nextContainer - 1;
    // Slot 0 is unused, so container j's number sits at index j. max keeps the size from going
    // negative when there are no containers.
    std::vector<std::string> numbers(static_cast<std::size_t>(std::max(containers, 0)) + 1);
    for (std::int32_t j = 1; j <= containers; ++j) {
        auto n = ImTrayLabelNumber(s, j);
        // The first container without a number stops the whole write. tmhrg then still holds only
        // its stamp line.
        if (!n) {
            showWarning(s.ui(),
                        "Tallymark cannot create parcel labels because your Mailer ID is not a number of 6 or 9 "
                        "digits. Please correct it on the Mailer Information Screen and re-sort the file.");
            return false;
        }
        numbers[static_cast<std::size_t>(j)] = *n;
    }

    // The stamp of this sort; made now if the file has gone.
    std::string stamp;
    try {
        const std::string bytes = common::platform::readFile(tmhrgPath(s));
        // Only the first line is kept, up to a CR or LF; an empty file gives an empty stamp.
        stamp = bytes.substr(0, bytes.find_first_of("\r\n"));
    } catch (const common::platform::FileError&) {
        stamp = stampNow(s);
    }

    std::string code = s.presort.mailTypeCode();
    // "N" is added only when the mail type's rules ask for it and the price category is Nonprofit.
    if (s.presort.mailType && reportRules(*s.presort.mailType).nonprofitHandoffCode &&
        st.MailTypeSettings.priceCategory() == PriceCategory::Nonprofit)
        code += "N";
    std::vector<std::string> head = {stamp,
                                     st.MailerSettings.mailerId(),
                                     code,
                                     common::digitCode(st.MailTypeSettings.barcodeType()),
                                     common::digitCode(st.PrefsSettings.output()),
                                     st.PrefsSettings.askForName() ? "1" : "0",
                                     st.StatementInfo.ownerCrid(),
                                     StatementFile::paymentCode(st.StatementInfo.payment()),
                                     st.StatementInfo.permitNumber()};
    for (int n = 4; n <= 9; ++n) head.push_back(memoLine(s, n));
    for (std::size_t i = 0; i < ExtrasFile::kServices; ++i) head.push_back(common::flagText(st.ExtrasSettings.service(i)));
    head.push_back(st.ExtrasSettings.insuredValue());
    head.push_back(st.ExtrasSettings.registeredValue());
    head.push_back(s.list.inputFilePath);
    head.push_back(sheetField(s));
    std::string out = common::joinHandoffFields(head) + "\n";

    // Each piece by its record in the list as written: its line or row in a list
    // rewritten in presort order, its line in the Pave output file, else its record in
    // the list as read.
    const std::string& kind = s.list.inputKind;
    const bool pave = kind == common::kKindPave;
    const bool reordered =
        common::isTextKind(kind) || (kind == common::kKindExcel && workbookReordered(s));
    std::int32_t next = 1;
    // In these lists line or row 1 is the header, so numbering starts at 2.
    if (pave || (common::isTextKind(kind) && common::hasHeaderLine(kind)) ||
        (kind == common::kKindExcel && reordered && workbookHeaderRow(s)))
        next = 2;
    const bool header = kind == common::kKindExcel && workbookHeaderRow(s);
    std::vector<char> placed;
    presortWalk(s, WalkRules::from(s), placed, [&](const Placement& p) {
        // In an Excel list with a header row, piece 1 is skipped and gets no line.
        if (header && p.piece == 1) return;
        // In a reordered or Pave list, records are numbered in walk order. Otherwise each piece
        // keeps its number from the list as read.
        const std::int32_t record = reordered || pave ? next++ : p.piece;
        out += std::to_string(record) + "\t" + numbers[static_cast<std::size_t>(p.container)] + "\n";
    });
    common::platform::writeFileAtomic(tmhrgPath(s), out);
    return true;
}

// listPath is not used. When saveParcelInfo fails, no program is started. A missing launcher is
// reported the same way as a program that was not found.
void runOstrand(ListLayer& s, const std::string& /*listPath*/, const std::string& kind) {
    const bool parcel = kind == "parcel";
    if (parcel) {
        if (!saveParcelInfo(s)) return;
    } else {
        saveOstrandInfo(s);
    }
    const std::string program = parcel ? "Harrowgate" : "Ostrand";
    const bool started = s.services.launcher && s.services.launcher->startProgram(parcel ? "harrowgate" : "ostrand");
    if (!started)
        showWarning(s.ui(), "Sorry, Tallymark could not find " + program + " in your Applications folder. " +
                                "If you have " + program + " on your computer, you can run it manually to add "
                                "barcodes to your file.");
}

}  // namespace tallymark
