// Writes a barcoding run's barcodes into text lists, dBase tables, workbooks and files of their own.
#include "ostrand/imb/barcode_writers.h"

#include "common/dbase.h"
#include "common/platform/file_holds.h"
#include "common/platform/files.h"
#include "common/text.h"

namespace ostrand {

namespace {

// Text list lines as the list's kind writes them.
class TextFormat {
public:
    explicit TextFormat(const std::string& kind)
        : comma_(common::isCommaKind(kind)), bar_(kind == common::kKindBar) {}

    // A record's fields joined again: comma lists quote every field (a quote inside a
    // field is doubled), bar lists end the line with a bar like their header.
    std::string join(const std::vector<std::string>& fields) const {
        return common::joinAsciiRecord(fields, comma_ ? common::kKindComma : bar_ ? common::kKindBar : common::kKindTab);
    }
    // The line itself, ready for values to be appended.
    void appendBase(std::string& out, std::string_view line) const {
        out += line;
        if (bar_ && (line.empty() || line.back() != '|')) out += '|';
    }
    // One value appended after the fields.
    void appendValue(std::string& out, const std::string& value) const {
        if (comma_) {
            out += ",\"";
            out += value;
            out += '"';
        } else if (bar_) {
            out += value;
            out += '|';
        } else {
            out += '\t';
            out += value;
        }
    }
    static std::string quoted(const std::string& v) {
        std::string out = "\"";
        for (char c : v) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
        return out;
    }

private:
    bool comma_, bar_;
};

// The fields of a text record split the way its kind separates them, without touching
// quotes, so that a rewritten tab or bar line keeps the other fields as they were.
std::vector<std::string> rawTabFields(std::string_view line, char separator, bool trailingEnds) {
    std::vector<std::string> out;
    std::size_t i = 0;
    for (;;) {
        const std::size_t sep = line.find(separator, i);
        out.emplace_back(line.substr(i, sep == std::string_view::npos ? std::string_view::npos : sep - i));
        if (sep == std::string_view::npos) break;
        i = sep + 1;
        if (i == line.size() && trailingEnds) break;
    }
    return out;
}

// A text target's room for the whole list with a barcode (65 bars) and a serial added to
// every line, so that it is not grown and copied record by record.
std::size_t textRoom(const ListState& L) {
    const auto& text = L.textLines.text();
    return (text ? text->size() : 0) + L.textLines.size() * 96;
}

// A target of text lines in the list's own line breaks and encoding.
class EncodedTextWriter : public RunWriter {
public:
    // UTF-8 is written from the buffer itself (its byte-order mark is put there first).
    void save(const std::string& target) override {
        if (L_.inputEncoding == common::TextEncoding::Ansi)
            common::platform::writeFileAtomic(target, common::utf8ToAnsi(out_), hold_);
        else
            common::platform::writeFileAtomic(target, out_, hold_);
    }

protected:
    // `hold` is the list's when the target is the list itself, else null.
    EncodedTextWriter(const ListState& L, common::platform::ListHold* hold) : L_(L), hold_(hold) {
        out_.reserve(textRoom(L));
        if (L.inputEncoding != common::TextEncoding::Ansi && L.inputByteOrderMark) out_ = "\xEF\xBB\xBF";
    }
    void line(std::string_view text) {
        out_ += text;
        endLine();
    }
    void endLine() { out_ += L_.inputLineEnd; }

    const ListState& L_;
    common::platform::ListHold* hold_;
    std::string out_;
};

// A file of its own: a line per record with the barcode (and serial) in the list's
// separator; a header when the list has one. LF line breaks.
class SeparateFileWriter : public RunWriter {
public:
    SeparateFileWriter(const ListState& L, const RunChoices& o) : o_(o) {
        if (!common::isTextKind(o.kind)) return;
        out_.reserve(L.textLines.size() * 128);
        if (!common::hasHeaderLine(o.kind) || L.textLines.empty()) return;
        out_ += o.kind == common::kKindBar ? "barcode|" : "barcode";
        if (o.writeSerial)
            out_ += o.kind == common::kKindMerge ? ",serial" : o.kind == common::kKindTabMerge ? "\tserial" : "serial|";
        out_ += '\n';
    }
    void write(int, const RecordRead& r, const RecordCode& code) override {
        if (common::isCommaKind(o_.kind)) {
            if (!o_.writeSerial)
                out_ += TextFormat::quoted(code.bars);
            else if (r.line && r.line->find('"') == std::string::npos)
                out_ += code.bars + "," + code.serial;
            else
                out_ += TextFormat::quoted(code.bars) + "," + TextFormat::quoted(code.serial);
        } else if (o_.kind == common::kKindBar) {
            out_ += code.bars + "|";
            if (o_.writeSerial) out_ += code.serial + "|";
        } else {
            out_ += code.bars;
            if (o_.writeSerial) out_ += "\t" + code.serial;
        }
        out_ += '\n';
    }
    void save(const std::string& target) override { common::platform::writeFileAtomic(target, out_); }

private:
    const RunChoices& o_;
    std::string out_;
};

// A text list rewritten with its own line breaks and encoding: barcode (and serial) in
// their identified fields, else appended, with names added to the header.
class TextListWriter : public EncodedTextWriter {
public:
    TextListWriter(const ListState& L, const RunChoices& o, common::platform::ListHold& hold)
        : EncodedTextWriter(L, &hold), o_(o), format_(o.kind) {
        if (!common::hasHeaderLine(o.kind) || L.textLines.empty()) return;
        const ImbColumns& c = o.columns;
        const bool merge = o.kind == common::kKindMerge;
        const bool tabMerge = o.kind == common::kKindTabMerge;
        format_.appendBase(out_, L.textLines.front());
        if (c.barcodeColumn < 0) out_ += merge ? ",barcode" : tabMerge ? "\tbarcode" : "barcode|";
        if (c.serialColumn < 0 && o.writeSerial) out_ += merge ? ",serial" : tabMerge ? "\tserial" : "serial|";
        endLine();
    }
    void write(int, const RecordRead& r, const RecordCode& code) override {
        const ImbColumns& c = o_.columns;
        const std::string_view lineText = r.line.value_or(std::string_view());
        const bool rejoin = c.barcodeColumn >= 0 || (o_.writeSerial && c.serialColumn >= 0);
        if (rejoin) {
            const bool bar = o_.kind == common::kKindBar;
            std::vector<std::string> parts =
                common::isCommaKind(o_.kind) ? std::vector<std::string>(r.views.begin(), r.views.end())
                                             : rawTabFields(lineText, bar ? '|' : '\t', bar);
            const std::size_t need = static_cast<std::size_t>(
                std::max({L_.fieldCount, c.barcodeColumn + 1, o_.writeSerial ? c.serialColumn + 1 : 0}));
            if (parts.size() < need) parts.resize(need);
            if (c.barcodeColumn >= 0) parts[c.barcodeColumn] = code.bars;
            if (o_.writeSerial && c.serialColumn >= 0) parts[c.serialColumn] = code.serial;
            out_ += format_.join(parts);
        } else {
            format_.appendBase(out_, lineText);
        }
        if (c.barcodeColumn < 0) format_.appendValue(out_, code.bars);
        if (o_.writeSerial && c.serialColumn < 0) format_.appendValue(out_, code.serial);
        endLine();
    }

private:
    const RunChoices& o_;
    const TextFormat format_;
};

// A dBase table rewritten in place: the barcode and serial fields of each live record,
// cut or padded with blanks to the field's width.
class DbaseWriter : public RunWriter {
public:
    DbaseWriter(const ListState& L, const RunChoices& o, common::platform::ListHold& hold)
        : L_(L), o_(o), hold_(hold), dbf_(L.dbfBytes) {
        const ImbColumns& c = o.columns;
        barcodeOffset_ = dbfFieldOffset(L, c.barcodeColumn);
        serialOffset_ = dbfFieldOffset(L, c.serialColumn);
        barcodeWidth_ = widthOf(c.barcodeColumn);
        serialWidth_ = widthOf(c.serialColumn);
    }
    void write(int n, const RecordRead& r, const RecordCode& code) override {
        if (!r.live || r.raw.size() != static_cast<std::size_t>(L_.dbfRecordLength)) return;
        const std::size_t at = static_cast<std::size_t>(L_.dbfHeaderLength) +
                               static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(L_.dbfRecordLength);
        auto put = [&](std::size_t offset, std::size_t width, const std::string& value) {
            std::string cell = value.substr(0, width);
            cell.resize(width, ' ');
            dbf_.replace(at + offset, width, cell);
        };
        if (o_.columns.barcodeColumn >= 0) put(barcodeOffset_, barcodeWidth_, code.bars);
        if (o_.writeSerial && o_.columns.serialColumn >= 0) put(serialOffset_, serialWidth_, code.serial);
    }
    void save(const std::string& target) override {
        common::platform::writeFileAtomic(target, dbf_, &hold_);
    }

private:
    std::size_t widthOf(int column) const {
        return column >= 0 && column + 1 < static_cast<int>(L_.DbfFieldLengths.size())
                   ? static_cast<std::size_t>(L_.DbfFieldLengths[column + 1])
                   : 0;
    }

    const ListState& L_;
    const RunChoices& o_;
    common::platform::ListHold& hold_;
    std::string dbf_;
    std::size_t barcodeOffset_ = 0, serialOffset_ = 0;
    std::size_t barcodeWidth_ = 0, serialWidth_ = 0;
};

// A workbook's barcode and serial cells; a first row without a ZIP is the header and
// stays as it is.
class WorkbookWriter : public RunWriter {
public:
    WorkbookWriter(ListState& L, const RunChoices& o, common::platform::ListHold& hold) : L_(L), o_(o), hold_(hold) {}
    void write(int n, const RecordRead&, const RecordCode& code) override {
        if (n == 1 && code.zip.empty()) return;
        const ImbColumns& c = o_.columns;
        if (c.barcodeColumn >= 0) L_.inputWorkbook->setCellText(n, c.barcodeColumn + 1, code.bars);
        if (o_.writeSerial && c.serialColumn >= 0) L_.inputWorkbook->setCellText(n, c.serialColumn + 1, code.serial);
    }
    void save(const std::string& target) override { L_.inputWorkbook->save(target, &hold_); }

private:
    ListState& L_;
    const RunChoices& o_;
    common::platform::ListHold& hold_;
};

// A Pave list's ".tst" file: the header record as it is, then each record.
class PaveWriter : public EncodedTextWriter {
public:
    // Its file is one of its own, never the list.
    explicit PaveWriter(const ListState& L) : EncodedTextWriter(L, nullptr) {
        if (!L.textLines.empty()) line(L.textLines.front());
    }
    // The record keeps its first 108 characters, then the barcode's digits in a field of
    // their own, then whatever followed in the record.
    void write(int n, const RecordRead&, const RecordCode& code) override {
        const std::string_view record = L_.textLines[static_cast<std::size_t>(n)];
        std::string lineOut(record.substr(0, kPaveKeptLength));
        const bool tail = record.size() > kPaveKeptLength;
        if (tail || !code.digits.empty()) lineOut.resize(kPaveKeptLength, ' ');
        lineOut += code.digits;
        if (tail) {
            lineOut.resize(kPaveKeptLength + 31, ' ');
            lineOut += record.substr(kPaveKeptLength);
        }
        line(lineOut);
    }
};

}  // namespace

std::unique_ptr<RunWriter> makeWriter(ListState& L, const RunChoices& o, common::platform::ListHold& hold) {
    if (o.separate) return std::make_unique<SeparateFileWriter>(L, o);
    if (common::isTextKind(o.kind)) return std::make_unique<TextListWriter>(L, o, hold);
    if (o.kind == common::kKindDbase) return std::make_unique<DbaseWriter>(L, o, hold);
    if (o.kind == common::kKindExcel) return std::make_unique<WorkbookWriter>(L, o, hold);
    return std::make_unique<PaveWriter>(L);
}

}  // namespace ostrand
