// Reads a fixed-width Pave list's records into the piece table with their +4 rules.
#include "tallymark/listio/pave_reader.h"

#include "common/text.h"
#include "common/text_records.h"
#include "tallymark/listio/chars.h"
#include "tallymark/listio/piece_reader.h"

namespace tallymark {

namespace {

// Characters `from` (1-based) on, at most `count` of them.
std::string cut(const std::string& line, bool ascii, std::size_t from, std::size_t count) {
    // ASCII lines are cut by bytes; other lines go through charSub, which counts characters, so
    // multi-byte text does not shift the fixed columns. A start past the end gives "" rather than
    // reaching substr with an out-of-range position.
    if (ascii) return from - 1 < line.size() ? line.substr(from - 1, count) : std::string();
    return charSub(line, from - 1, count);
}

// Gives true for an empty string. The ZIP check below tests the length first, so an empty field is
// still rejected.
bool allDigits(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

void paveReader(ListLayer& s, const std::string& path, const std::vector<std::string>& lines) {
    auto& P = s.pieces;
    auto& n = s.counters;
    const auto& mt = s.settings.MailTypeSettings;
    const Barcoding barcoding = mt.barcoding();
    const SizeCategory size = mt.sizeCategory();
    const bool parcels = size == SizeCategory::MarketingParcels || size == SizeCategory::OtherParcels;
    const bool split = path.find("split") != std::string::npos;
    const bool inCountyPrices = s.settings.PeriodicalSettings.inCountyPrices();
    const std::string county = common::upper(s.settings.PeriodicalSettings.inCountyText());
    const std::string mailerState = common::upper(s.settings.MailerSettings.postOfficeState());

    // With no lines at all, the piece table and every counter are left as they were, rejectCount
    // included.
    if (lines.empty()) return;
    // The header's and each record's text, gathered into one buffer after the loop.
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    // The header line is kept at the front of texts and ends up at pieceText[0], so piece n sits
    // at index n.
    texts.push_back(charSub(lines[0], 0, kPaveHeaderWidth));
    n.rejectCount = 0;

    // Every line after the header counts as one piece, whatever it holds.
    const std::size_t pieces = lines.size() - 1;
    P.pieceText.reserve(P.pieceText.size() + pieces);
    P.pieceZipKey.reserve(P.pieceZipKey.size() + pieces);
    P.pieceCityState.reserve(P.pieceCityState.size() + pieces);
    P.pieceInCounty.reserve(P.pieceInCounty.size() + pieces);

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool ascii = isAscii(line);
        texts.push_back(cut(line, ascii, 1, kPaveRecordWidth));

        const std::string zipText = cut(line, ascii, kPaveZip, 5);
        const std::string plus4 = cut(line, ascii, kPavePlus4, 4);
        const bool noPlus4 = trimControls(plus4).empty();
        std::int32_t z = 0;
        // Non-digits are skipped, so z is the value of the digits alone. "12a45" gives 1245, which
        // the allDigits test then rejects.
        for (char c : zipText)
            if (c >= '0' && c <= '9') z = z * 10 + (c - '0');

        // A short, non-numeric or zero ZIP field is a malformed ZIP like any other.
        int reason = 0;
        // The +4 rules depend on barcoding. A barcoded list rejects a piece without +4 unless it
        // is a parcel. A nonbarcoded list rejects a piece with +4 only when the path contains
        // "split". Other barcoding choices do not look at the +4 here.
        if (zipText.size() != 5 || !allDigits(zipText) || z == 0) {
            reason = 2;
        } else if (barcoding == Barcoding::Barcoded) {
            if (noPlus4 && !parcels) reason = 7;
        } else if (barcoding == Barcoding::Nonbarcoded) {
            if (!noPlus4 && split) reason = 7;
        }
        std::int32_t key = z;
        if (reason) {
            // The reason goes above the five ZIP digits, so every rejected key lies below -99999,
            // as in badZipFinder. For example, reason 2 with ZIP 01234 gives -201234.
            key = -(reason * 100000 + z);
            ++n.rejectCount;
            // The ZIP and +4 are joined into one entry, "12345" and "6789" giving "123456789".
            P.RejectedZips.push_back(trimControls(zipText + plus4));
        } else if (barcoding == Barcoding::CoSacked && noPlus4) {
            // A co-sacked piece without +4 is accepted but stored as -z, between -99999 and -1.
            // This marks it nonbarcoded, and it is counted in nonbarcodedCount.
            key = -z;
            ++n.nonbarcodedCount;
        }
        P.pieceZipKey.push_back(key);

        std::string city = cut(line, ascii, kPaveCity, kPaveCityWidth);
        while (!city.empty() && city.back() == ' ') city.pop_back();
        const std::string state = cut(line, ascii, kPaveState, 2);
        // Trailing blanks are cut from the city only. The two-character state is kept as cut, so
        // the entry is "CITY ST" with one blank between.
        P.pieceCityState.push_back(city + " " + state);

        // Unlike the other readers, a Pave piece counts as in-county whether or not its key
        // is accepted.
        const bool inCounty = inCountyPrices && cut(line, ascii, kPaveCounty, 3) == county && state == mailerState;
        P.pieceInCounty.push_back(inCounty ? 1 : 0);
        if (inCounty) ++n.inCountyCount;
    }
    // Slot 0 holds the header. It is replaced when the table already has entries, so that the
    // record lines appended next start at index 1.
    const common::TextLines kept(texts);
    if (P.pieceText.empty())
        P.pieceText.push_back(kept[0]);
    else
        P.pieceText[0] = kept[0];
    P.pieceText.insert(P.pieceText.end(), kept.begin() + 1, kept.end());
    P.pieceTextSource = kept.text();
    // Rejected lines are counted too, so pieceCount less rejectCount gives the accepted pieces
    // that inCountyQuestion compares.
    n.pieceCount = static_cast<std::int32_t>(pieces);
    // Asked only after the counts are final, since the question compares accepted pieces with
    // inCountyCount.
    inCountyQuestion(s);
}

}  // namespace tallymark
