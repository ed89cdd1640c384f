#include <vector>

#include "common/platform/files.h"
#include "common/text_records.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/presort_walk.h"

namespace tallymark {

namespace {

std::string quoted(const std::string& field) {
    std::string q = "\"";
    for (char c : field) {
        if (c == '"') q += '"';
        q += c;
    }
    q += '"';
    return q;
}

struct TextLayout {
    std::string kind;
    bool comma = false, bar = false;
    bool hasColumns = false;  // the list has a tray, group or endorsement column
    int trayColumn = -1, groupColumn = -1, endorsementColumn = -1;
    int fieldCount = 0;
    common::TextEncoding encoding = common::TextEncoding::Utf8;
};

// One record with its three values, as the kind writes it.
std::string writeRecord(const TextLayout& L, const std::string& record, const std::string& tray,
                        const std::string& group, const std::string& endorsement,
                        std::vector<std::string>& fields) {
    if (!L.hasColumns) {
        if (L.comma) return record + "," + quoted(tray) + "," + quoted(group) + "," + quoted(endorsement);
        if (L.bar) {
            // A record without its trailing bar gets one, so its last field stays its own.
            const bool ends = !record.empty() && record.back() == '|';
            return record + (ends || record.empty() ? "" : "|") + tray + "|" + group + "|" + endorsement + "|";
        }
        return record + "\t" + tray + "\t" + group + "\t" + endorsement;
    }
    common::parseAsciiRecord(L.fieldCount, record, fields, L.kind, L.encoding);
    auto put = [&](int column, const std::string& value) {
        if (column >= 0) {
            if (fields.size() <= static_cast<std::size_t>(column)) fields.resize(static_cast<std::size_t>(column) + 1);
            fields[static_cast<std::size_t>(column)] = value;
        } else {
            fields.push_back(value);
        }
    };
    put(L.trayColumn, tray);
    put(L.groupColumn, group);
    put(L.endorsementColumn, endorsement);
    return common::joinAsciiRecord(fields, L.kind);
}

std::string headerLine(const TextLayout& L, const std::string& mergeHeaderLine) {
    std::string h = mergeHeaderLine;
    const char* names[] = {"tray", "group", "endorsement"};
    const int cols[] = {L.trayColumn, L.groupColumn, L.endorsementColumn};
    if (L.bar && !h.empty() && h.back() != '|' && (cols[0] < 0 || cols[1] < 0 || cols[2] < 0)) h += '|';
    for (int i = 0; i < 3; ++i) {
        if (cols[i] >= 0) continue;
        if (L.comma)
            h += std::string(",") + names[i];
        else if (L.bar)
            h += std::string(names[i]) + "|";
        else
            h += std::string("\t") + names[i];
    }
    return h;
}

}  // namespace

WriteOutcome writeSortedText(ListLayer& s) {
    startWriterProgress(s, "Sorted File");
    const ListState& list = s.list;
    TextLayout L;
    L.kind = list.inputKind;
    L.comma = common::isCommaKind(L.kind);
    L.bar = L.kind == common::kKindBar;
    L.trayColumn = list.columns.trayColumn;
    L.groupColumn = list.columns.groupColumn;
    L.endorsementColumn = list.columns.endorsementColumn;
    L.hasColumns = L.trayColumn >= 0 || L.groupColumn >= 0 || L.endorsementColumn >= 0;
    // The count found when the list was read: the file itself is about to be replaced.
    L.fieldCount = list.fieldCount;
    L.encoding = list.inputEncoding;

    // The list's own line ends, as found when it was read.
    const std::string& lineEnd = list.inputLineEnd;
    std::string out;
    if (list.inputByteOrderMark) out += "\xEF\xBB\xBF";
    auto addLine = [&](const std::string& line) {
        out += L.encoding == common::TextEncoding::Ansi ? common::utf8ToAnsi(line) : line;
        out += lineEnd;
    };
    if (common::hasHeaderLine(L.kind)) addLine(headerLine(L, list.mergeHeaderLine));

    const auto& P = s.pieces;
    const auto& T = s.sort;
    std::vector<std::string> fields;
    std::vector<char> placed;
    WriterProgress progress(s.presort.nextContainer - 1, [&](int stage) { writerEnvelope(s, stage); });
    auto text = [&](std::int32_t n) -> const std::string& {
        static const std::string none;
        return static_cast<std::size_t>(n) < P.pieceText.size() ? P.pieceText[static_cast<std::size_t>(n)] : none;
    };
    presortWalk(
        s, WalkRules::from(s), placed,
        [&](const Placement& p) {
            addLine(writeRecord(L, text(p.piece), trayNumberText(p.container), groupNumberText(p.package),
                             endorsementText(T.packageLabel[static_cast<std::size_t>(p.package)]), fields));
        },
        [&](std::int32_t j) { progress.after(j); });
    for (std::int32_t n = 1; n <= s.counters.pieceCount; ++n)
        if (!placed[static_cast<std::size_t>(n)]) addLine(writeRecord(L, text(n), "00000", "00000", "", fields));
    progress.finish();

    common::platform::writeFileAtomic(list.inputFilePath, out);
    // What was written is no longer the piece table's to keep.
    s.pieces.pieceText.assign(s.pieces.pieceText.size(), std::string());
    return WriteOutcome::Written;
}

}  // namespace tallymark
