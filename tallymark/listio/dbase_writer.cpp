// Writes the sort results (sort number, endorsement, tray and group) into a dBase list's fields.
#include "common/dbase.h"
#include "common/platform/files.h"
#include "common/text_records.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/presort_walk.h"

namespace tallymark {

namespace {

// Puts a value into a field: single-byte characters, cut to the field and filled with
// blanks, so that a long value never runs into the next field.
void putField(std::string& bytes, std::size_t at, int length, const std::string& value) {
    const std::string v = common::utf8ToAnsi(value);
    for (int i = 0; i < length; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : ' ';
}

}  // namespace

WriteOutcome writeDbaseSortInfo(ListLayer& s, std::string& sortFieldName) {
    startWriterProgress(s, "Sorting Information");
    const ListState& list = s.list;
    const ListColumns& c = list.columns;
    const std::string& path = list.inputFilePath;

    common::DbfLayout layout;
    if (common::readDbfLayout(path, layout) != common::DbfStatus::Ok)
        throw common::platform::FileError("Cannot read file \"" + path + "\"");
    std::string bytes = common::platform::readFile(path);

    const int fields = layout.fieldCount();
    // Where each 0-based column starts within a record, after the deletion flag.
    std::vector<std::size_t> position(static_cast<std::size_t>(fields), 1);
    for (int f = 1; f < fields; ++f)
        position[static_cast<std::size_t>(f)] =
            position[static_cast<std::size_t>(f - 1)] + static_cast<std::size_t>(layout.lengths[f]);

    const std::int32_t P = s.counters.pieceCount;
    const PieceRanks r = rankPieces(s);
    std::int32_t counter = r.ranked + 1;

    const bool blankEndorsement = automationLetters(s.presort.mailType);
    const std::size_t recordLength = static_cast<std::size_t>(layout.recordLength);
    std::size_t record = static_cast<std::size_t>(layout.headerLength);
    WriterProgress progress(P, [&](int stage) { writerEnvelope(s, stage); });
    for (std::int32_t j = 1; j <= P; ++j) {
        // The next live record; the file ends before the pieces do only when it changed
        // since it was read, and then the rest is left alone.
        while (record + recordLength <= bytes.size() && bytes[record] != ' ') record += recordLength;
        if (record + recordLength > bytes.size()) break;
        const auto n = static_cast<std::size_t>(j);
        auto put = [&](int column, const std::string& value) {
            if (column >= 0 && column < fields)
                putField(bytes, record + position[static_cast<std::size_t>(column)], layout.lengths[column + 1], value);
        };
        if (r.rank[n] > 0) {
            put(c.sortColumn, zeroPad(r.rank[n], 6));
            put(c.endorsementColumn, blankEndorsement ? std::string()
                                                      : endorsementText(s.sort.packageLabel[static_cast<std::size_t>(r.package[n])]));
            put(c.trayColumn, trayNumberText(r.container[n]).substr(0, 5));
            put(c.groupColumn, groupNumberText(r.package[n]).substr(0, 5));
        } else {
            put(c.sortColumn, zeroPad(counter++, 6));
            put(c.endorsementColumn, "");
            put(c.trayColumn, "00000");
            put(c.groupColumn, "00000");
        }
        record += recordLength;
        progress.after(j);
    }
    progress.finish();
    common::platform::writeFileAtomic(path, bytes, list.inputHold.get());

    sortFieldName.clear();
    if (c.sortColumn >= 0 && c.sortColumn < fields) {
        const std::size_t at = 32 + 32 * static_cast<std::size_t>(c.sortColumn);
        for (std::size_t i = 0; i < 11 && at + i < bytes.size(); ++i)
            if (bytes[at + i] != ' ' && bytes[at + i] != '\0') sortFieldName += bytes[at + i];
    }
    return WriteOutcome::Written;
}

}  // namespace tallymark
