// Writes a sorted text list back with its sort number, endorsement and tray fields as its kind does.
#include <algorithm>
#include <cstring>
#include <vector>

#include "common/platform/files.h"
#include "common/text_records.h"
#include "tallymark/listio/list_writers.h"
#include "tallymark/listio/presort_walk.h"

namespace tallymark {

namespace {

// A comma, then the field between double quotes with each quote inside doubled; made in
// place, as this runs three times a record.
void appendCommaQuoted(std::string& out, std::string_view field) {
    const auto quotes = static_cast<std::size_t>(std::count(field.begin(), field.end(), '"'));
    const std::size_t at = out.size();
    out.resize(at + field.size() + quotes + 3);
    char* p = out.data() + at;
    *p++ = ',';
    *p++ = '"';
    if (quotes == 0) {
        std::memcpy(p, field.data(), field.size());
        p += field.size();
    } else {
        for (char c : field) {
            if (c == '"') *p++ = '"';
            *p++ = c;
        }
    }
    *p = '"';
}

struct TextLayout {
    std::string kind;
    bool comma = false, bar = false;
    bool hasColumns = false;  // the list has a tray, group or endorsement column
    int trayColumn = -1, groupColumn = -1, endorsementColumn = -1;
    int fieldCount = 0;
    common::TextEncoding encoding = common::TextEncoding::Utf8;
};

// Appends one record with its three values, as the kind writes it.
void appendRecord(std::string& out, const TextLayout& L, std::string_view record, const std::string& tray,
                  const std::string& group, const std::string& endorsement, std::vector<std::string>& fields) {
    if (!L.hasColumns) {
        out += record;
        if (L.comma) {
            for (const std::string* value : {&tray, &group, &endorsement}) appendCommaQuoted(out, *value);
        } else if (L.bar) {
            // A record without its trailing bar gets one, so its last field stays its own.
            const bool ends = !record.empty() && record.back() == '|';
            if (!ends && !record.empty()) out += '|';
            for (const std::string* value : {&tray, &group, &endorsement}) (out += *value) += '|';
        } else {
            for (const std::string* value : {&tray, &group, &endorsement}) (out += '\t') += *value;
        }
        return;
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
    out += common::joinAsciiRecord(fields, L.kind);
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
    const auto& P = s.pieces;
    std::vector<std::string> fields;
    std::string out;
    // The records as read and some 30 characters more each.
    out.reserve((P.pieceTextSource ? P.pieceTextSource->size() : 0) + P.pieceText.size() * 32);
    if (list.inputByteOrderMark) out += "\xEF\xBB\xBF";
    const bool ansi = L.encoding == common::TextEncoding::Ansi;
    auto addLine = [&](const std::string& line) {
        out += ansi ? common::utf8ToAnsi(line) : line;
        out += lineEnd;
    };
    // A record goes straight into the file's text unless it has to be converted.
    std::string line;
    auto addRecord = [&](std::string_view record, const std::string& tray, const std::string& group,
                         const std::string& endorsement) {
        if (ansi) {
            line.clear();
            appendRecord(line, L, record, tray, group, endorsement, fields);
            addLine(line);
        } else {
            appendRecord(out, L, record, tray, group, endorsement, fields);
            out += lineEnd;
        }
    };
    if (common::hasHeaderLine(L.kind)) addLine(headerLine(L, list.mergeHeaderLine));

    const auto& T = s.sort;
    std::vector<char> placed;
    WriterProgress progress(s.presort.nextContainer - 1, [&](int stage) { writerEnvelope(s, stage); });
    auto text = [&](std::int32_t n) {
        return static_cast<std::size_t>(n) < P.pieceText.size() ? P.pieceText[static_cast<std::size_t>(n)]
                                                                : std::string_view();
    };
    std::string tray, group, endorsement;
    presortWalk(
        s, WalkRules::from(s), placed,
        [&](const Placement& p) {
            assignZeroPad(tray, p.container, 5);
            assignZeroPad(group, p.package, 5);
            assignEndorsement(endorsement, T.packageLabel[static_cast<std::size_t>(p.package)]);
            addRecord(text(p.piece), tray, group, endorsement);
        },
        [&](std::int32_t j) { progress.after(j); });
    for (std::int32_t n = 1; n <= s.counters.pieceCount; ++n)
        if (!placed[static_cast<std::size_t>(n)]) addRecord(text(n), "00000", "00000", "");
    progress.finish();

    common::platform::writeFileAtomic(list.inputFilePath, out, list.inputHold.get());
    // What was written is no longer the piece table's to keep.
    s.pieces.pieceText.assign(s.pieces.pieceText.size(), std::string_view());
    s.pieces.pieceTextSource.reset();
    return WriteOutcome::Written;
}

}  // namespace tallymark
