// Saves and reads the last sort's tables for reprints, reserves tray serials and reloads label lists.
#include "tallymark/presort/print_file.h"

#include <cstdlib>
#include <optional>

#include "common/counter_file.h"
#include "common/platform/files.h"
#include "common/text.h"
#include "tallymark/presort/sort_tables.h"
#include "tallymark/presort/zone_chart.h"

namespace tallymark {

namespace {

using common::platform::CRCR;

// Shown when no print file exists yet in the data folder.
const char* kNoPrintFile = "You must sort a file before you print tray/sack tags or a report.";

// Shown when the print file exists but does not parse as a complete file.
std::string outdatedMessage() {
    return std::string("After installing this update, you must first sort a file before you print tray/sack tags "
                       "or a report.") +
           CRCR + "If you have sorted a file and are still receiving this message, please contact us for assistance.";
}

// One value a line: a line break inside a text would shift every line after it.
std::string oneLine(const std::string& text) {
    // For example, "A\nB" becomes "A B", keeping one value on each line.
    std::string out = text;
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

// Builds the whole print file in memory, so it is written in one piece at the end.
class Writer {
public:
    void line(const std::string& text) {
        out_ += oneLine(text);
        out_ += '\n';
    }
    void line(int64_t n) {
        out_ += std::to_string(n);
        out_ += '\n';
    }
    void reserve(std::size_t n) { out_.reserve(n); }
    const std::string& text() const { return out_; }

private:
    std::string out_;
};

// Reads the print file line by line; every read fails once the file is short or a number
// is not one.
class Reader {
public:
    // Keeps a reference to the lines, which must outlive the reader. number advances even when it
    // fails, and callers then drop the whole read.
    explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}
    bool atEnd() const { return pos_ >= lines_.size(); }
    const std::string* peek() const { return atEnd() ? nullptr : &lines_[pos_]; }
    std::optional<std::string> text() {
        if (atEnd()) return std::nullopt;
        return lines_[pos_++];
    }
    std::optional<int64_t> number(int64_t min, int64_t max) {
        if (atEnd()) return std::nullopt;
        auto v = common::parseInt(lines_[pos_++]);
        if (!v || *v < min || *v > max) return std::nullopt;
        return *v;
    }
    std::size_t remaining() const { return lines_.size() - pos_; }

private:
    const std::vector<std::string>& lines_;
    std::size_t pos_ = 0;
};

// A list holds at most 100000 records; anything far beyond is a damaged count.
constexpr int64_t kMaxRows = 10'000'000;

// Parsing fills this instead of the layer, so the layer changes only after a fully successful
// read.
struct Loaded {
    std::optional<int64_t> firstTray;
    int32_t pieceCount = 0, rejectCount = 0, zipGroupCount = 0, nextPackage = 1, nextContainer = 1;
    MailType mailType = MailType::SAL;
    SortTables tables;
    std::vector<std::pair<int32_t, std::pair<int32_t, std::string>>> rejected;  // piece, key, city
    std::vector<std::string> rejectedZips;
};

// readTables treats every result other than Ok as an outdated file, NoRejectedZips included.
enum class ReadResult { Ok, Damaged, NoRejectedZips };

ReadResult parse(const std::vector<std::string>& lines, bool complete, Loaded& d) {
    Reader r(lines);
    // This is an optional header. The 11 characters skipped are "First tray ", so "First tray 42"
    // gives 42. Only the leading 'F' is checked.
    if (const std::string* first = r.peek(); first && !first->empty() && first->front() == 'F') {
        auto v = common::parseInt(first->size() > 11 ? first->substr(11) : std::string());
        if (!v || *v < 0 || *v > kMaxStoredTraySerial) return ReadResult::Damaged;
        d.firstTray = *v;
        r.text();
    }
    // The header order matches saveTables: pieces, rejects, code, ZIP groups, next package, next
    // container.
    auto pieces = r.number(0, kMaxRows), rejects = r.number(0, kMaxRows);
    auto code = r.text();
    auto groups = r.number(0, kMaxRows), nextPkg = r.number(1, kMaxRows), nextBox = r.number(1, kMaxRows);
    if (!pieces || !rejects || !code || !groups || !nextPkg || !nextBox) return ReadResult::Damaged;
    const std::optional<MailType> type = mailTypeOf(*code);
    if (*rejects > *pieces || !type) return ReadResult::Damaged;
    d.pieceCount = static_cast<int32_t>(*pieces);
    d.rejectCount = static_cast<int32_t>(*rejects);
    d.mailType = *type;
    d.zipGroupCount = static_cast<int32_t>(*groups);
    d.nextPackage = static_cast<int32_t>(*nextPkg);
    d.nextContainer = static_cast<int32_t>(*nextBox);

    SortTables& t = d.tables;
    t.reset();
    // Checking the count first lets each container's text reads be dereferenced without a test.
    // Each container takes 6 lines, so nextContainer 4 needs 18.
    if (r.remaining() < static_cast<std::size_t>(d.nextContainer - 1) * 6) return ReadResult::Damaged;
    for (int32_t c = 1; c < d.nextContainer; ++c) {
        ContainerRow row;
        row.level = *r.text();
        row.destination = *r.text();
        row.label = *r.text();
        row.type = *r.text();
        auto n = r.number(0, kMaxRows);
        if (!n) return ReadResult::Damaged;
        row.pieces = static_cast<int32_t>(*n);
        row.entryLevel = *r.text();
        t.appendContainer(row);
    }
    // Labels mode stops after the containers; packages, groups and rejects are not read.
    if (!complete) return ReadResult::Ok;

    if (r.remaining() < static_cast<std::size_t>(d.nextPackage - 1) * 7) return ReadResult::Damaged;
    for (int32_t p = 1; p < d.nextPackage; ++p) {
        PackageRow row;
        row.level = *r.text();
        row.destination = *r.text();
        // A package's container must be between 0 and the last container.
        auto n = r.number(0, kMaxRows), box = r.number(0, d.nextContainer - 1);
        if (!n || !box) return ReadResult::Damaged;
        row.pieces = static_cast<int32_t>(*n);
        row.container = static_cast<int32_t>(*box);
        row.label = *r.text();
        row.rateLevel = *r.text();
        row.nonbarcoded = *r.text();
        t.appendPackage(row);
    }
    // Each ZIP group takes 4 lines. Its package may be -1.
    if (r.remaining() < static_cast<std::size_t>(d.zipGroupCount) * 4) return ReadResult::Damaged;
    for (int32_t g = 1; g <= d.zipGroupCount; ++g) {
        auto zip = r.number(-99999, 99999), n = r.number(1, kMaxRows), inc = r.number(0, kMaxRows),
             pkg = r.number(-1, d.nextPackage - 1);
        if (!zip || !n || !inc || !pkg) return ReadResult::Damaged;
        t.appendZipGroup(static_cast<int32_t>(*zip), static_cast<int32_t>(*n), static_cast<int32_t>(*inc),
                         static_cast<int32_t>(*pkg));
    }
    // There can be no more rejected pieces than pieces. Each takes 3 lines, checked one read at a
    // time.
    auto count = r.number(0, d.pieceCount);
    if (!count) return ReadResult::Damaged;
    for (int64_t i = 0; i < *count; ++i) {
        auto piece = r.number(1, d.pieceCount), key = r.number(INT32_MIN, INT32_MAX);
        auto city = r.text();
        if (!piece || !key || !city) return ReadResult::Damaged;
        d.rejected.push_back({static_cast<int32_t>(*piece), {static_cast<int32_t>(*key), *city}});
    }
    const std::string* next = r.peek();
    // A missing or empty line after the rejects means the file has no rejected-ZIP list.
    if (!next || next->empty()) return ReadResult::NoRejectedZips;
    // The stored count includes the list's unused row 0, so count − 1 lines follow. A count of 1
    // means none.
    auto zips = r.number(1, kMaxRows);
    if (!zips || r.remaining() < static_cast<std::size_t>(*zips - 1)) return ReadResult::Damaged;
    for (int64_t i = 1; i < *zips; ++i) d.rejectedZips.push_back(*r.text());
    return ReadResult::Ok;
}

}  // namespace

void saveTables(PresortLayer& s) {
    const SortTables& t = s.sort;
    const PresortState& ps = s.presort;
    TagFontFile& fonts = s.settings.TagFontSettings;

    // Another run on the same data folder may have given serials since this one loaded
    // fonts.dat: the counter is read again, advanced and saved while the folder is held.
    const common::CounterHold hold(traySerialFile(s.folders));
    // The disk value replaces the one in memory, so serials handed out by another run since
    // loading are not reused.
    if (const auto saved = hold.onDisk()) fonts.setNextTraySerialText(*saved);

    // An empty line counts as the first serial; a damaged one is reported (SettingsDamaged)
    // rather than starting again at 1, which would repeat serials already on tags.
    const std::optional<long long> first = nextTraySerial(fonts);
    // The line is set to 1 only when it is empty; first is read before this.
    if (fonts.nextTraySerialText().empty()) fonts.setNextTraySerial(1);

    Writer w;
    // The size is only an estimate used for reserving; the text grows as needed.
    w.reserve(static_cast<std::size_t>(ps.nextContainer) * 80 + static_cast<std::size_t>(ps.nextPackage) * 60 +
              static_cast<std::size_t>(ps.zipGroupCount) * 20 + 4096);
    w.line("First tray " + std::to_string(*first));
    w.line(s.counters.pieceCount);
    w.line(s.counters.rejectCount);
    w.line(ps.mailTypeCode());
    w.line(ps.zipGroupCount);
    w.line(ps.nextPackage);
    w.line(ps.nextContainer);
    for (int32_t c = 1; c < ps.nextContainer; ++c) {
        w.line(t.containerLevel.at(c));
        w.line(t.containerDestination.at(c));
        w.line(t.containerLabel.at(c));
        w.line(t.containerType.at(c));
        w.line(t.containerPieces.at(c));
        w.line(t.containerEntryLevel.at(c));
    }
    // The nonbarcoded flag is written only for co-sacked types. Every other type writes "0".
    const bool coSacked = ps.mailType && isCoSacked(*ps.mailType);
    for (int32_t p = 1; p < ps.nextPackage; ++p) {
        w.line(t.packageLevel.at(p));
        w.line(t.packageDestination.at(p));
        w.line(t.packagePieces.at(p));
        w.line(t.packageContainer.at(p));
        w.line(t.packageLabel.at(p));
        w.line(t.packageRateLevel.at(p));
        w.line(coSacked ? t.packageNonbarcoded.at(p) : std::string("0"));
    }
    for (int32_t g = 1; g <= ps.zipGroupCount; ++g) {
        w.line(t.zipGroupZip.at(g));
        w.line(t.zipGroupPieces.at(g));
        w.line(t.zipGroupInCountyPieces.at(g));
        w.line(t.zipGroupPackage.at(g));
    }
    const auto& keys = s.pieces.pieceZipKey;
    // The limit is both pieceCount and the key array's last index, so keys[i] stays in range.
    const int32_t n = std::min<int32_t>(s.counters.pieceCount, static_cast<int32_t>(keys.size()) - 1);
    std::vector<int32_t> rejected;
    for (int32_t i = 1; i <= n; ++i)
        if (std::abs(static_cast<int64_t>(keys[i])) > 99999) rejected.push_back(i);
    w.line(static_cast<int64_t>(rejected.size()));
    for (int32_t i : rejected) {
        w.line(i);
        w.line(keys[i]);
        w.line(static_cast<std::size_t>(i) < s.pieces.pieceCityState.size() ? s.pieces.pieceCityState[i] : "");
    }
    const auto& zips = s.pieces.RejectedZips;
    // Writes the list size, at least 1, which matches parse reading count − 1 lines. For size 3,
    // it writes 3, then zips[1] and zips[2].
    w.line(static_cast<int64_t>(std::max<std::size_t>(zips.size(), 1)));
    for (std::size_t i = 1; i < zips.size(); ++i) w.line(zips[i]);

    // The print file is written before the counter is saved. If the write throws, the serial
    // counter stays where it was.
    common::platform::writeFileAtomic(s.folders.DataFolder + kPrintFile, w.text());
    s.presort.firstTrayNumber = *first;

    // The next serial comes from traySerialAfter, given the first serial and the number of
    // containers written.
    hold.save(fonts, std::to_string(traySerialAfter(*first, ps.nextContainer - 1)));
}

// Mode "labels" reads only the header and the containers. Any other mode also reads packages, ZIP
// groups and rejects.
bool readTables(PresortLayer& s, const std::string& mode) {
    const std::string path = s.folders.DataFolder + kPrintFile;
    if (!common::platform::fileExists(path)) {
        common::platform::showWarning(s.ui(), kNoPrintFile);
        return false;
    }
    common::ProgressDisplay* display = s.services.progress;
    if (display) display->busyCursor = true;
    // Clears the busy cursor on every return.
    struct CursorBack {
        common::ProgressDisplay* d;
        ~CursorBack() {
            if (d) d->busyCursor = false;
        }
    } cursorBack{display};

    common::LineList file;
    file.load(path);
    Loaded d;
    const bool complete = mode != "labels";
    const ReadResult result = parse(file.lines(), complete, d);
    // On any failure the layer is left exactly as it was.
    if (result != ReadResult::Ok) {
        common::platform::showWarning(s.ui(), outdatedMessage());
        return false;
    }

    if (d.firstTray) s.presort.firstTrayNumber = *d.firstTray;
    s.counters.pieceCount = d.pieceCount;
    s.counters.rejectCount = d.rejectCount;
    s.presort.mailType = d.mailType;
    s.presort.zipGroupCount = d.zipGroupCount;
    s.presort.nextPackage = d.nextPackage;
    s.presort.nextContainer = d.nextContainer;
    // Row 0 is unused. Accepted pieces keep key 0 and city "0"; only the rejected rows are filled
    // below.
    s.pieces.pieceZipKey.assign(static_cast<std::size_t>(d.pieceCount) + 1, 0);
    s.pieces.pieceCityState.assign(static_cast<std::size_t>(d.pieceCount) + 1, "0");
    s.sort = std::move(d.tables);
    // In labels mode the rejected pieces and RejectedZips are not restored.
    if (complete) {
        for (const auto& [piece, rest] : d.rejected) {
            s.pieces.pieceZipKey[piece] = rest.first;
            s.pieces.pieceCityState[piece] = rest.second;
        }
        // Row 0 of RejectedZips is an empty string, and the saved ZIPs follow from row 1.
        s.pieces.RejectedZips.assign(1, std::string());
        for (auto& z : d.rejectedZips) s.pieces.RejectedZips.push_back(std::move(z));
    }
    return true;
}

// Loads the sorting tables from TableFolder. The local zone chart is rebuilt only when the mailer
// has a ZIP and the chart was not built for this table stamp and ZIP.
void reloadlabellists(PresortLayer& s) {
    s.sortingTables.load(s.folders.TableFolder);
    const std::string stamp = zoneFileStamp(s.folders.TableFolder);
    const std::string& zip = s.settings.MailerSettings.zip();
    if (zip.empty()) return;
    const ZoneChartFile& chart = s.settings.LocalZoneChart;
    if (!chart.builtFor(stamp, zip)) installLocalZoneChart(s);
}

}  // namespace tallymark
