// Writes the sorted pieces as a fixed-width Pave file: header line and one block per piece.
#include <QDate>

#include "common/platform/files.h"
#include "common/text_records.h"
#include "tallymark/listio/chars.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/pave_reader.h"
#include "tallymark/listio/presort_walk.h"
#include "tallymark/prices/content_identifiers.h"
#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/zones.h"
#include "tallymark/tables/report_rules.h"

namespace tallymark {

namespace {

// Left-justified, cut or filled with blanks to exactly `width` characters, so that every
// column of the fixed-width file stays in its place.
std::string fit(std::string_view text, std::size_t width) {
    // Widths are in characters, not bytes, so a multi-byte name still fills exactly `width`
    // characters. For example, fit("AB", 4) gives "AB  ".
    std::string t = charSub(text, 0, width);
    const std::size_t n = charLength(t);
    if (n < width) t.append(width - n, ' ');
    return t;
}

std::string fitNumber(long long n, std::size_t width) {
    std::string t = zeroPad(n, width);
    // A number longer than the field keeps only its last `width` digits: 1234567 in width 6 gives
    // "234567".
    return t.size() > width ? t.substr(t.size() - width) : t;
}

// The advertising percentage as four digits: "12.50" gives 1250.
std::string advertisingDigits(const std::string& text) {
    // The fast path copies an exact "dd.dd" without its dot. Other text is parsed as a number,
    // with unparsable or negative text treated as 0. It is then rounded to hundredths and capped
    // at 9999, so "7.5" gives 750 and "150" gives 9999.
    if (text.size() == 5 && text[2] == '.') {
        bool digits = true;
        for (std::size_t i : {0u, 1u, 3u, 4u}) digits = digits && text[i] >= '0' && text[i] <= '9';
        if (digits) return text.substr(0, 2) + text.substr(3, 2);
    }
    bool ok = false;
    double p = QString::fromStdString(text).trimmed().toDouble(&ok);
    if (!ok || p < 0) p = 0;
    const long long hundredths = std::min(9999LL, static_cast<long long>(p * 100 + 0.5));
    return zeroPad(hundredths, 4);
}

}  // namespace

std::string paveCategoryCode(std::optional<MailType> type) {
    // Empty when no mail type is set, so the two-character field is filled with blanks.
    return type ? reportRules(*type).paveCategory : "";
}

namespace {

std::string paveHeaderLine(const ListLayer& s, const QDate& today) {
    // The list's own header line (pieceText[0]) is cut or padded to kPaveHeaderWidth. The date,
    // the advertising digits and four characters of that header, 0-based offset 17, follow. An
    // empty piece table gives a blank header.
    const std::string_view header = s.pieces.pieceText.empty() ? std::string_view() : s.pieces.pieceText[0];
    std::string h = fit(header, kPaveHeaderWidth);
    // The date goes in as "20" plus yyMMdd. `today` comes from the clock service when one is set.
    h += "20" + today.toString("yyMMdd").toStdString();
    h += " ";
    // Only Periodicals carry the advertising percentage; every other class writes "0000".
    h += classIs(s.presort.mailType, MailClass::Periodicals) ? advertisingDigits(s.settings.PeriodicalSettings.advertisingText()) : "0000";
    h += " 1000 ";
    h += fit(charSub(header, 17, 4), 4);
    h += "    0850 06012015";
    h += std::string(315, ' ');
    h += "0000000";
    return h;
}

std::string pavePieceBlock(const ListLayer& s, const Placement& p, std::int32_t running) {
    const auto& T = s.sort;
    const std::optional<MailType> code = s.presort.mailType;
    // The placement's indices select the container, package and ZIP-group rows of the sort tables,
    // so all three must be valid for `p`.
    const auto j = static_cast<std::size_t>(p.container), k = static_cast<std::size_t>(p.package),
               g = static_cast<std::size_t>(p.group);
    const std::string& label = T.containerLabel[j];
    const std::size_t star = label.find('*');
    const std::string& level = T.containerLevel[j];
    const bool periodicals = classIs(code, MailClass::Periodicals);
    const bool inCounty = periodicals && s.pieces.pieceInCounty[static_cast<std::size_t>(p.piece)];
    const bool parcelR = code && reportRules(*code).parcelContainerCode;
    // The group ZIP may be stored negative, as co-sacked nonbarcoded keys are, so its absolute
    // value is written.
    const std::int32_t zip = std::abs(T.zipGroupZip[g]);

    std::string b;
    b += fitNumber(p.container, 6);
    // Without a '*', substr(0, npos) keeps the whole label. With one, the part after it is moved
    // into the content text below.
    b += fit(label.substr(0, star), 43);
    b += fit(parcelR ? "R" : T.containerType[j], 2);
    b += fit(level, 4);
    b += fit(T.containerDestination[j], 5);
    b += fit(cinCode(s, level), 5);
    std::string content = cinVerbage(s, level);
    if (star != std::string::npos) content += " " + label.substr(star + 1);
    b += fit(content, 23);
    // "B" is written for sack containers of nonparcel pieces, or for any mail type prepared as
    // bundles in trays; every other piece gets "G".
    const bool bag = (T.containerType[j] == "S" && !shapeIs(code, MailShape::Parcels)) ||
                     (code && mailTypeRow(*code).preparation == Preparation::BundlesInTrays);
    b += bag ? "B" : "G";
    b += fitNumber(p.package, 6);
    const std::string& pkgLevel = T.packageLevel[k];
    b += fit(pkgLevel, 4);
    b += fit(T.packageDestination[k], 9);
    // The package ZIP field depends on the package level. It holds five digits for 5DGS and FSS,
    // three digits then two blanks for 3DGS, and blanks otherwise. A 3DGS group ZIP of 2345 gives
    // "023  ".
    if (pkgLevel == "5DGS" || pkgLevel == "FSS")
        b += fitNumber(zip, 5);
    else if (pkgLevel == "3DGS")
        b += zeroPad(zip, 5).substr(0, 3) + "  ";
    else
        b += "     ";
    std::string rate;
    // In-county pieces take their rate from icrate. Any other piece takes the package's rate
    // level, with "SD" written as "SB".
    if (inCounty)
        rate = icrate(s, p.container, p.package);
    else
        rate = T.packageRateLevel[k] == "SD" ? "SB" : T.packageRateLevel[k];
    b += fit(rate, 7);
    if (inCounty)
        b += "IC ";
    else if (periodicals)
        b += fit(zoneFinder(s, zip), 3);
    else
        b += "   ";
    b += " ";
    b += fit(paveCategoryCode(code), 2);
    b += fit(T.packageLabel[k], 30);
    b += std::string(64, ' ');
    b += fitNumber(running, 7);
    return b;
}

}  // namespace

WriteOutcome writePaveOutput(ListLayer& s) {
    startWriterProgress(s, "Sorted File");
    ListState& list = s.list;
    std::string path = list.inputFilePath;
    // The last three characters of the path are replaced with "tst", so "list.txt" becomes
    // "list.tst". The new path is left in inputFilePath for the closing message and the hand-off;
    // OutFile puts the old one back on failure.
    path = path.substr(0, path.size() >= 3 ? path.size() - 3 : 0) + "tst";
    list.inputFilePath = path;

    const QDate today = s.services.clock ? s.services.clock->now().date() : QDate::currentDate();
    const std::string entryZip = fit(s.settings.MailerSettings.zip(), 5);
    std::string out;
    auto addLine = [&](const std::string& line) {
        // Each line is converted back to ANSI when the list was read as ANSI.
        out += list.inputEncoding == common::TextEncoding::Ansi ? common::utf8ToAnsi(line) : line;
        out += '\n';
    };
    addLine(paveHeaderLine(s, today));

    const auto& P = s.pieces;
    auto lead = [&](std::int32_t n) {
        // Each piece line starts with its original record fitted to kPaveRecordWidth, then blanks,
        // the entry ZIP and more blanks. A piece number past pieceText gives a blank record.
        const std::string_view text = static_cast<std::size_t>(n) < P.pieceText.size() ? P.pieceText[n] : std::string_view();
        return fit(text, kPaveRecordWidth) + std::string(43, ' ') + entryZip + std::string(58, ' ');
    };
    std::int32_t running = 0;
    std::vector<char> placed;
    // Progress is measured in containers: the walk reports each finished container to `progress`.
    WriterProgress progress(s.presort.nextContainer - 1, [&](int stage) { writerEnvelope(s, stage); });
    // The first callback runs for each placed piece in presort order, numbering lines from 1
    // through `running`. The walk also marks the placed pieces in `placed`.
    presortWalk(
        s, WalkRules::from(s), placed, [&](const Placement& p) { addLine(lead(p.piece) + pavePieceBlock(s, p, ++running)); },
        [&](std::int32_t j) { progress.after(j); });
    // Pieces the walk never placed, rejects among them, follow the sorted ones with "XX" in place
    // of the package block. They keep the running sequence number.
    for (std::int32_t n = 1; n <= s.counters.pieceCount; ++n)
        if (!placed[static_cast<std::size_t>(n)])
            addLine(lead(n) + std::string(124, ' ') + "XX" + std::string(94, ' ') + fitNumber(++running, 7));
    progress.finish();

    common::platform::writeFileAtomic(path, out);
    // After writing, the text views are blanked and their source released. The table keeps its
    // length, so piece indices still line up with the other columns.
    s.pieces.pieceText.assign(s.pieces.pieceText.size(), std::string_view());
    s.pieces.pieceTextSource.reset();
    return WriteOutcome::Written;
}

}  // namespace tallymark
