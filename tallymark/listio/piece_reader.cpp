// Reads each record's ZIP, city and state into the piece table, checking the ZIP against the chart.
#include "tallymark/listio/piece_reader.h"

#include "common/platform/files.h"
#include "common/text.h"
#include "common/text_records.h"
#include "tallymark/listio/chars.h"
#include "common/dbase.h"
#include "tallymark/listio/reader_progress.h"

namespace tallymark {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A column of -1, or one past the end of a short record, reads as a shared empty string.
const std::string& field(const std::vector<std::string>& fields, int column) {
    static const std::string empty;
    return column >= 0 && column < static_cast<int>(fields.size()) ? fields[column] : empty;
}

// Only trailing blanks are cut, and at least `keep` bytes are left, so an all-blank field keeps
// one blank.
std::string_view trimBlanks(std::string_view v, std::size_t keep) {
    while (v.size() > keep && v.back() == ' ') v.remove_suffix(1);
    return v;
}

// At most `chars` characters of v.
std::string_view cutChars(std::string_view v, std::size_t chars) { return v.substr(0, charOffset(v, chars)); }

// Copies v to `to`, the letters a to z in upper case.
void copyUpperAZ(char* to, std::string_view v) {
    // Only the ASCII letters a to z change; every other byte is copied as it is. `to` must have
    // room for v.size() bytes.
    for (char c : v) *to++ = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// City and state from the record's columns, before they are cut to size.
void cityAndState(const ListColumns& c, const std::vector<std::string>& fields, std::string_view& city,
                  std::string_view& state) {
    city = state = {};
    // Without a combined column, city and state come from their own columns. A column that is not
    // mapped leaves its part empty.
    if (c.cityStateColumn == -1) {
        if (c.cityColumn != -1) city = field(fields, c.cityColumn);
        if (c.stateColumn != -1) state = field(fields, c.stateColumn);
    } else {
        std::string_view both = field(fields, c.cityStateColumn);
        // A combined field under six characters is given to both city and state; pieceCityStateOf
        // later cuts them to 18 and 2 characters.
        if (charLength(both) < 6) {
            city = state = both;
        } else {
            while (charLength(both) > 6 && both.back() == ' ') both.remove_suffix(1);
            const std::size_t n = charLength(both);
            state = both.substr(charOffset(both, n - 2));
            city = both.substr(0, charOffset(both, n - 3));
            // Blanks and commas are stripped from the city's end without limit. A semicolon is
            // stripped only while the city is longer than three bytes.
            for (;;) {
                if (!city.empty() && (city.back() == ' ' || city.back() == ',')) {
                    city.remove_suffix(1);
                } else if (city.size() > 3 && city.back() == ';') {
                    city.remove_suffix(1);
                } else {
                    break;
                }
            }
        }
    }
    state = trimBlanks(state, 1);
    city = trimBlanks(city, 1);
}

}  // namespace

void readSetUp(ListLayer& s) {
    // These four counters start each read at zero. deletedRecordCount is reset by inputRdr
    // instead.
    s.counters.pieceCount = 0;
    s.counters.rejectCount = 0;
    s.counters.nonbarcodedCount = 0;
    s.counters.inCountyCount = 0;
    if (auto* p = s.services.progress) {
        p->TopLabel.text.clear();
        p->BottomLabel.text.clear();
        p->Stckr.text.clear();
        p->refresh();
    }
}

ZipRules ZipRules::from(const ListLayer& s) {
    ZipRules r;
    const auto& mt = s.settings.MailTypeSettings;
    const SizeCategory size = mt.sizeCategory();
    // A +4 is demanded only when the preference asks for it, the mailing is barcoded and it is not
    // a parcel size.
    r.zip4Required = s.settings.PrefsSettings.rejectWithoutZip4() && mt.barcoded() &&
                     size != SizeCategory::MarketingParcels && size != SizeCategory::OtherParcels;
    r.coSacked = mt.coSacked();
    r.workbook = s.list.inputKind == common::kKindExcel;
    const common::LineList& chart = s.sortingTables.byName("tdchrt.dat");
    // Each chart entry is read with intOr0. badZipFinder rejects a ZIP whose entry, indexed by its
    // first three digits, is zero.
    for (std::size_t p = 0; p < r.chart.size(); ++p)
        r.chart[p] = static_cast<std::int32_t>(common::intOr0(chart.get(p)));
    return r;
}

std::int32_t badZipFinder(ListLayer& s, std::string& zip, int record) {
    // This overload builds the rules afresh on every call; inputRdr builds them once through
    // PieceMaker.
    return badZipFinder(s, ZipRules::from(s), zip, record);
}

std::int32_t badZipFinder(ListLayer& s, const ZipRules& rules, std::string& t, int record) {
    while (t.size() >= 2 && t.front() == ' ') t.erase(t.begin());
    while (t.size() >= 2 && t.back() == ' ') t.pop_back();
    const std::size_t len = charLength(t);

    int reason = 0;
    // A short ZIP under the +4 rule gets reason 7 without any digit check. The later tests can
    // still replace it with 2, 3 or 6.
    if (len < 9 && rules.zip4Required) {
        reason = 7;
    } else {
        bool ok = false;
        auto digits = [&](std::size_t from, std::size_t to) {  // 0-based, half-open
            for (std::size_t k = from; k < to; ++k)
                if (!isDigit(t[k])) return false;
            return true;
        };
        // Lengths 5, 6, 9 and 10 in characters equal bytes once the characters are digits.
        if ((len == 5 || len == 9) && t.size() == len) {
            ok = digits(0, len);
        } else if ((len == 6 || len == 10) && t.size() == len) {
            ok = digits(0, 5) && t[5] == '-' && (len == 6 || digits(6, 10));
        }
        if (!ok) reason = 2;
    }

    std::int32_t z = 0;
    const std::size_t five = charOffset(t, 5);
    // z is built from the digits among the first five characters, with non-digits skipped.
    for (std::size_t k = 0; k < five; ++k)
        if (isDigit(t[k])) z = z * 10 + (t[k] - '0');

    if (z == 0 || reason == 2) {
        // Reason 3 is given only for a workbook's first record whose text contains "ZIP" in any
        // case. Reason 6 is given when z is under 100 or its chart entry is zero: "12345" looks up
        // chart[123].
        reason = rules.workbook && record == 1 && common::upper(t).find("ZIP") != std::string::npos ? 3 : 2;
    } else if (z < 100 || rules.chart[static_cast<std::size_t>(z / 100)] == 0) {
        reason = 6;
    }

    // A rejected key puts the reason above the ZIP: "00099" gives z 99 and reason 6, so the key is
    // -600099.
    std::int32_t key = reason ? -(reason * 100000 + z) : z;
    if (reason) ++s.counters.rejectCount;
    // Under co-sacking, an accepted five-digit ZIP (or "12345-") becomes -z and is counted
    // nonbarcoded. Nine-digit ZIPs stay positive.
    if (key > 0 && rules.coSacked && (len == 5 || len == 6)) {
        key = -z;
        ++s.counters.nonbarcodedCount;
    }
    // Every rejected key lies outside ±99999 and is logged. The one exception is -300000, reason 3
    // with no digits, as in a caption cell "ZIP".
    if ((key > 99999 || key < -99999) && key != -300000) s.pieces.RejectedZips.push_back(t);
    return key;
}

// The result is "CITY ST", with the city cut to 18 characters and the state to 2. For example,
// "Akron" and "oh" give "AKRON OH".
std::string pieceCityStateOf(const ListColumns& c, const std::vector<std::string>& fields, std::string* stateOut) {
    std::string_view city, state;
    cityAndState(c, fields, city, state);
    city = cutChars(city, 18);
    state = cutChars(state, 2);
    // An empty city or state shows as two blanks. Made in place: this runs for every record.
    const std::size_t cityLength = city.empty() ? 2 : city.size();
    const std::size_t stateAt = cityLength + 1;
    std::string out(stateAt + (state.empty() ? 2 : state.size()), ' ');
    copyUpperAZ(out.data(), city);
    copyUpperAZ(out.data() + stateAt, state);
    // stateOut is filled even when no city or state column is mapped, in which case it gets two
    // blanks and the result is "".
    if (stateOut) stateOut->assign(out, stateAt, std::string::npos);
    if (c.cityColumn == -1 && c.stateColumn == -1 && c.cityStateColumn == -1) return {};
    return out;
}

void inCountyQuestion(ListLayer& s) {
    auto& per = s.settings.PeriodicalSettings;
    // The question is asked only for Periodicals with in-county prices chosen.
    if (!per.inCountyPrices() || s.settings.MailTypeSettings.mailClass() != MailClass::Periodicals) return;
    auto& n = s.counters;
    const long long valid = static_cast<long long>(n.pieceCount) - n.rejectCount;
    // The question is asked only when at least 10000 pieces are accepted and no more than half are
    // in-county. With 12000 accepted pieces, 6000 in-county asks and 6001 does not.
    if (valid < 10000 || valid < 2LL * n.inCountyCount) return;
    const auto answer = s.ui().message(
        common::platform::MsgKind::Information,
        std::string("For in-county prices, you must have fewer than 10000 total pcs, or, more than half of the pcs "
                    "must be incounty.") +
            " This mailing appears not to qualify. Do you want to use incounty prices anyway?",
        common::platform::Buttons::NoOk);
    // Only an explicit No declines. The flags for pieces 1 to pieceCount are then cleared along
    // with the count; index 0 is left alone.
    if (answer != common::platform::Answer::No) return;
    per.declineInCountyForRun();
    auto& flags = s.pieces.pieceInCounty;
    for (std::size_t i = 1; i < flags.size() && i <= static_cast<std::size_t>(n.pieceCount); ++i) flags[i] = 0;
    n.inCountyCount = 0;
}

namespace {

// The progress window's reading caption, the list's name and the document picture.
void showReading(ListLayer& s, const std::string& path) {
    auto* display = s.services.progress;
    if (display) {
        display->windowVisible = true;
        display->TopLabel = {"Reading", true};
        display->BottomLabel = {common::lower(common::platform::fileName(path)), true};
        display->image1Visible = display->image2Visible = true;
        showDocumentIcon(*display);
        display->refresh();
    }
    readerEnvelope(s, 5);
}

enum class RecordRead { Read, Deleted, FileChanged };

// The records of the list in order, from its text lines, its dBASE records or its
// workbook rows, as fields.
class ListRecords {
public:
    ListRecords(ListState& list, const std::string& path, int recordCount, int fieldCount)
        : list_(list), fieldCount_(fieldCount), text_(common::isTextKind(list.inputKind)) {
        if (text_) {
            if (list.textLines.empty()) list.textLines = common::readTextFile(path, list.inputEncoding).lines;
            if (common::hasHeaderLine(list.inputKind) && !list.textLines.empty()) {
                list.mergeHeaderLine = std::string(list.textLines[0]);
                line_ = 1;
            }
        }
        if (list.inputKind == common::kKindDbase) {
            common::DbfLayout layout;
            layout.recordCount = static_cast<std::uint32_t>(recordCount);
            layout.headerLength = list.dbfHeaderLength;
            layout.recordLength = list.dbfRecordLength;
            layout.lengths = list.DbfFieldLengths;
            layout.names = list.dbfFieldNames;
            // The dBase file is opened with the layout already recorded in the list state, so
            // those fields must be set before construction.
            dbf_.open(path, layout);
        }
    }

    bool text() const { return text_; }

    // Record i's fields (up to column highest for dBASE); a text record's line goes to
    // pieceText.
    RecordRead read(int i, int highest, std::vector<std::string>& fields, std::vector<std::string_view>& pieceText) {
        const std::string& kind = list_.inputKind;
        if (text_) {
            const std::string_view record = line_ < list_.textLines.size() ? list_.textLines[line_] : std::string_view();
            ++line_;
            common::parseAsciiRecord(fieldCount_, record, fields, kind, list_.inputEncoding);
            // The view points into textLines' text; inputRdr keeps that text in pieceTextSource
            // before clearing the lines.
            pieceText.push_back(record);
        } else if (kind == common::kKindDbase) {
            if (!dbf_.read(i, raw_)) return RecordRead::FileChanged;
            if (!common::dbfRecordLive(raw_)) return RecordRead::Deleted;
            common::cutDbfFields(raw_, list_.DbfFieldLengths, highest, fields);
            for (int j = 0; j <= highest && j < static_cast<int>(fields.size()); ++j) {
                trimTrailingBlanks(fields[j], 1);
                // Only fields up to `highest`, the highest mapped column, are cut, trimmed and
                // upper-cased.
                fields[j] = upperAZ(fields[j]);
            }
        } else if (kind == common::kKindExcel && list_.inputWorkbook) {
            for (int j = 0; j < fieldCount_; ++j) fields[j] = list_.inputWorkbook->cellText(i, j + 1);
        }
        return RecordRead::Read;
    }

    void close() { dbf_.close(); }

private:
    ListState& list_;
    int fieldCount_;
    bool text_;
    std::size_t line_ = 0;
    common::DbfRecords dbf_;
    std::string raw_;
};

void reservePieces(PieceTable& pieces, int recordCount, bool text) {
    const auto more = static_cast<std::size_t>(recordCount);
    pieces.pieceZipKey.reserve(pieces.pieceZipKey.size() + more);
    pieces.pieceCityState.reserve(pieces.pieceCityState.size() + more);
    pieces.pieceInCounty.reserve(pieces.pieceInCounty.size() + more);
    // pieceText is reserved only for text lists, since only their reader appends to it.
    if (text) pieces.pieceText.reserve(pieces.pieceText.size() + more);
}

// Turns a record's fields into a piece: its ZIP key, city and state, and whether it is
// mailed at in-county prices.
class PieceMaker {
public:
    // The rules, columns and in-county settings are captured once, so settings changed during a
    // read do not apply until the next one.
    explicit PieceMaker(const ListLayer& s)
        : rules_(ZipRules::from(s)),
          columns_(s.list.columns),
          county_(common::upper(s.settings.PeriodicalSettings.inCountyText())),
          mailerState_(common::upper(s.settings.MailerSettings.postOfficeState())),
          inCountyPrices_(s.settings.PeriodicalSettings.inCountyPrices()) {}

    const ListColumns& columns() const { return columns_; }

    void add(ListLayer& s, const std::vector<std::string>& fields, int record) {
        const ListColumns& cols = columns_;
        // A single ZIP column wins. Otherwise the ZIP-5 and ZIP-4 columns are joined, and an
        // unmapped one gives "".
        if (cols.zipColumn != -1)
            zip_ = trimControls(field(fields, cols.zipColumn));
        else
            zip_ = trimControls(field(fields, cols.zip5Column)) + trimControls(field(fields, cols.zip4Column));

        PieceTable& pieces = s.pieces;
        const std::int32_t key = badZipFinder(s, rules_, zip_, record);
        pieces.pieceZipKey.push_back(key);
        pieces.pieceCityState.push_back(pieceCityStateOf(cols, fields, &state_));

        // Only accepted keys between -99999 and 99999 count, co-sacked -z keys included. County
        // and state are compared in upper case.
        const bool inCounty = cols.countyColumn != -1 && inCountyPrices_ && key >= -99999 && key <= 99999 &&
                              upperAZ(field(fields, cols.countyColumn)) == county_ && state_ == mailerState_;
        pieces.pieceInCounty.push_back(inCounty ? 1 : 0);
        if (inCounty) ++s.counters.inCountyCount;
    }

private:
    const ZipRules rules_;
    const ListColumns columns_;
    const std::string county_, mailerState_;
    const bool inCountyPrices_;
    std::string zip_, state_;
};

// Drops the records not read from the count, warns when the file changed while it was
// read, then asks about in-county prices.
void finishReading(ListLayer& s, const std::string& path, int unread) {
    auto* display = s.services.progress;
    // Deleted and unread records are taken off whatever pieceCount holds on entry.
    s.counters.pieceCount -= s.counters.deletedRecordCount + unread;
    if (display) display->busyCursor = false;
    if (unread)
        common::platform::showWarning(
            s.ui(), "Tallymark could not read " + common::platform::fileName(path) +
                        ". If the file is already open in another application, try closing it. Also, make sure it "
                        "does not require a password to open.");

    inCountyQuestion(s);
    if (display) clearProgressPictures(*display);
}

}  // namespace

void inputRdr(ListLayer& s, const std::string& path, int recordCount, int fieldCount) {
    ListState& list = s.list;
    showReading(s, path);

    s.counters.deletedRecordCount = 0;
    list.inputFilePath = path;
    PieceMaker maker(s);
    const int highest = maker.columns().highest();

    ListRecords records(list, path, recordCount, fieldCount);
    reservePieces(s.pieces, recordCount, records.text());

    // The buffer is sized once and reused for every record. A negative fieldCount gives an empty
    // buffer.
    std::vector<std::string> fields(static_cast<std::size_t>(std::max(fieldCount, 0)));
    int passed = 1;
    int unread = 0;
    for (int i = 1; i <= recordCount; ++i) {
        // Stages are checked at each fifth of the records. The product is in long long so that i*5
        // cannot overflow; with 1000 records and passed 1, the test is first true at i=200.
        if (passed < 6 && static_cast<long long>(i) * 5 >= static_cast<long long>(passed) * recordCount)
            for (int stage : envelopeStagesDue(i, recordCount, passed)) readerEnvelope(s, stage);

        const RecordRead got = records.read(i, highest, fields, s.pieces.pieceText);
        if (got == RecordRead::FileChanged) {  // what is left is not read
            // The record that failed counts as unread: a failure at record 998 of 1000 leaves 3
            // unread.
            unread = recordCount - i + 1;
            break;
        }
        if (got == RecordRead::Deleted) {
            ++s.counters.deletedRecordCount;
            continue;
        }
        // The record number is passed on so that badZipFinder can treat a workbook's row 1 as a
        // possible caption row.
        maker.add(s, fields, i);
    }
    records.close();
    // The text is kept before the lines are cleared, since pieceText's views point into it.
    if (records.text()) s.pieces.pieceTextSource = list.textLines.text();
    list.textLines.clear();
    finishReading(s, path, unread);
}

}  // namespace tallymark
