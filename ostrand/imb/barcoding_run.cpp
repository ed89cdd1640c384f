#include "ostrand/imb/barcoding_run.h"

#include <QPainter>
#include <QPolygon>
#include <filesystem>
#include <unistd.h>

#include "common/envelope.h"
#include "common/platform/files.h"
#include "common/settings_number.h"
#include "common/text.h"
#include "ostrand/imb/delivery_point.h"
#include "ostrand/imb/encoder.h"
#include "ostrand/imb/list_records.h"
#include "ostrand/startup/startup.h"
#include "common/dbase.h"

namespace ostrand {

using common::platform::CR;
using common::platform::fileName;
using common::platform::showWarning;

namespace {

bool allDigits(std::string_view t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }

std::string trimmed(const std::vector<std::string>& fields, int column) {
    if (column < 0 || column >= static_cast<int>(fields.size())) return {};
    return common::trim(fields[column]);
}

std::string field(const std::vector<std::string>& fields, int column) {
    if (column < 0 || column >= static_cast<int>(fields.size())) return {};
    return fields[column];
}

// The list (or its folder, for a new file) can be written and renamed over.
bool canWrite(const std::string& path) {
    std::filesystem::path p(path);
    std::string dir = p.parent_path().string();
    if (dir.empty()) dir = ".";
    if (::access(dir.c_str(), W_OK) != 0) return false;
    std::error_code ec;
    if (std::filesystem::exists(p, ec) && ::access(path.c_str(), W_OK) != 0) return false;
    return true;
}

std::string couldNotSave(const std::string& path) {
    return "Sorry, Ostrand could not save the barcodes in the file " + fileName(path) +
           ". It may be open in another application, locked or marked read-only. You may correct the problem and "
           "re-run the file.";
}

// The document picture beside the envelopes: a page with a folded corner.
void drawDocumentIcon(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(60, 10), QPoint(60, 30), QPoint(80, 30)}));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0xFF, 0xFF, 0x80));
    p.drawPolygon(QPolygon({QPoint(20, 10), QPoint(60, 10), QPoint(60, 30), QPoint(80, 30), QPoint(80, 90),
                            QPoint(20, 90), QPoint(20, 10)}));
}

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
    std::string base(const std::string& line) const {
        if (bar_ && (line.empty() || line.back() != '|')) return line + "|";
        return line;
    }
    // One value appended after the fields.
    std::string appended(const std::string& value) const {
        if (comma_) return ",\"" + value + "\"";
        if (bar_) return value + "|";
        return "\t" + value;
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
std::vector<std::string> rawTabFields(const std::string& line, char separator, bool trailingEnds) {
    std::vector<std::string> out;
    std::size_t i = 0;
    for (;;) {
        const std::size_t sep = line.find(separator, i);
        out.push_back(line.substr(i, sep == std::string::npos ? std::string::npos : sep - i));
        if (sep == std::string::npos) break;
        i = sep + 1;
        if (i == line.size() && trailingEnds) break;
    }
    return out;
}

// The rewritten list in the list's own encoding.
std::string encodeText(const ListState& L, const std::string& text) {
    if (L.inputEncoding == common::TextEncoding::Ansi) return common::utf8ToAnsi(text);
    return L.inputByteOrderMark ? "\xEF\xBB\xBF" + text : text;
}

}  // namespace

std::string recordZip(const std::vector<std::string>& fields, const ImbColumns& c) {
    std::string zip;
    if (c.zipColumn < 0) {
        zip = trimmed(fields, c.zip5Column) + trimmed(fields, c.zip4Column);
    } else {
        const std::string f = trimmed(fields, c.zipColumn);
        if (f.size() == 9)
            zip = f;
        else if (f.size() == 10 && f[5] == '-')
            zip = f.substr(0, 5) + f.substr(6);
    }
    return zip.size() == 9 && allDigits(zip) ? zip : std::string();
}

std::string deliveryPointFromField(const std::string& raw, const std::string& zip) {
    std::string dp = common::trim(raw);
    if (dp.empty() || !allDigits(dp) || dp.size() > 3) return {};
    if (dp.size() == 3) {
        if (zip.empty()) return {};
        const std::string text = primaryDeliveryPoint("", zip, dp.substr(0, 2));
        if (text[12] != dp[2]) return {};
        dp.resize(2);
    }
    if (dp.size() == 1) dp = "0" + dp;
    return dp;
}

std::string runReport(const RunCounts& k, const std::string& targetText, bool separateFile,
                      const std::string& listName, const std::string& mailerId) {
    std::string r = std::to_string(k.barcodes);
    if (separateFile)
        r += " barcodes for " + common::lower(listName) + " have been saved in " + targetText + ".";
    else
        r += " barcodes have been added to " + common::lower(targetText) + ".";
    auto skips = [&](int n, const char* one, const char* many) {
        if (n == 0) return;
        r += CR;
        r += n == 1 ? std::string(one) : std::to_string(n) + many;
    };
    skips(k.zipSkips, "1 record had a blank or improper zip code and was skipped.",
          " records had blank or improper zip codes and were skipped.");
    skips(k.deliveryPointSkips, "1 record had a blank or improper delivery point code and was skipped.",
          " records had blank or improper delivery point codes and were skipped.");
    skips(k.serialSkips, "1 record had a blank or improper serial number and was skipped.",
          " records had blank or improper serial numbers and were skipped.");
    if (k.barcodes >= 1) {
        const std::size_t width = mailerId.size() == 6 ? 9 : 6;
        auto padded = [&](long long v) {
            std::string t = std::to_string(v);
            if (t.size() < width) t.insert(0, width - t.size(), '0');
            return t;
        };
        r += CR;
        if (k.lowest == k.highest) {
            r += std::string(CR) +
                 "If you are using the USPS Postal Wizard web site to electronically submit your paperwork, the site "
                 "will ask you for the Mailing ID (serial number) for this mailing." +
                 CR + "The Mailing ID for this mailing is: " + padded(k.lowest) + ".";
        } else {
            r += std::string(CR) +
                 "If you are using the USPS Postal Wizard web site to electronically submit your paperwork, the site "
                 "will ask you for the lowest and highest piece IDs for this mailing." +
                 CR + "The lowest piece ID for this mailing is: " + padded(k.lowest) + "." + CR +
                 "The highest piece ID for this mailing is: " + padded(k.highest) + ".";
        }
    }
    return r;
}

bool inputRdr(State& s) {
    ListState& L = s.list;
    common::platform::Ui& ui = s.ui();
    common::LineList& prefs = s.OstrandPrefsSettings;
    namespace pl = prefs_line;
    const std::string& kind = L.inputKind;
    const ImbColumns c = L.columns;
    const std::string mailerId = prefs.get(pl::kMailerId);
    const bool separate = prefs.get(pl::kSaveMode) == "1";
    const std::string serialOption = prefs.get(pl::kSerialOption);
    const bool writeSerial = serialOption != "2";
    const bool text = common::isTextKind(kind);
    const bool dbase = kind == common::kKindDbase;
    const bool workbook = kind == common::kKindExcel;
    const bool pave = kind == common::kKindPave;
    if (!text && !dbase && !workbook && !pave) return false;

    // A setup that cannot make a barcode stops the run before anything is written.
    if ((mailerId.size() != 6 && mailerId.size() != 9) || !allDigits(mailerId)) {
        showWarning(ui, "Sorry, your mailer ID must be a 6-digit or 9-digit number. It is assigned to you by USPS. "
                        "(It is NOT the same as your permit number.)");
        return false;
    }
    if (FindserviceCode(prefs).empty()) {
        showWarning(ui, "Sorry, Ostrand cannot make barcodes with the choices saved in the Intelligent Barcode "
                        "Setup screen: they give no USPS service type. Please go through the setup again and check "
                        "your class of mail, address correction and notification options.");
        return false;
    }

    long long counter = 0;
    if (writeSerial) {
        try {
            counter = common::settingInt(prefs, "prefs.dat", pl::kSerialCounter, 0, 999'999'999);
        } catch (const common::SettingsDamaged& e) {
            showWarning(ui, e.what());
            return false;
        }
    }

    // 1. Where the barcodes go.
    std::string target;
    if (separate) {
        if (prefs.get(pl::kFileName) == "1") {
            common::platform::FileDialogRequest request;
            request.title = "Choose a file (or name a new file) for the barcodes:";
            request.filter = "text files|*.txt";
            request.defaultSuffix = "txt";
            request.directory = s.folders.DocumentsFolder;
            target = ui.saveFileName(request).value_or("");
            if (target.empty()) return false;
        } else {
            target = s.folders.DocumentsFolder + "Barcode.txt";
        }
        if (!canWrite(target)) {
            showWarning(ui, "Ostrand could not create this output file.");
            return false;
        }
    } else if (pave) {
        target = L.path.size() >= 3 ? L.path.substr(0, L.path.size() - 3) + "tst" : L.path + ".tst";
        if (common::platform::fileExists(target) &&
            ui.message(common::platform::MsgKind::Warning,
                       fileName(target) + " already exists. Do you want to replace it with the barcoded list?",
                       common::platform::Buttons::NoOk) != common::platform::Answer::Ok)
            return false;
        if (!canWrite(target)) {
            showWarning(ui, "Ostrand could not create this output file.");
            return false;
        }
    } else {
        target = L.path;
        if (!canWrite(target)) {
            showWarning(ui, couldNotSave(target));
            return false;
        }
    }

    // 2. Progress display.
    common::ProgressDisplay* d = s.services.progress;
    if (d) {
        d->windowVisible = true;
        d->image1Visible = true;
        d->busyCursor = true;
        drawDocumentIcon(d->Image2);
        d->refresh();
        ui.processEvents();
        d->BottomLabel = {common::lower(fileName(L.path)), true};
        d->TopLabel = {"Calculating Barcodes For", true};
        d->image2Visible = true;
        d->refresh();
    }
    common::Envelope(d, ui, 5);

    // 3. Preparation.
    std::string out;  // text lines of the target
    // A rewritten list keeps its own line break; a separate file of barcodes has LF.
    const std::string eol = separate ? std::string("\n") : L.inputLineEnd;
    if (text) out.reserve(L.textLines.size() * 128);
    const TextFormat format(kind);
    if (text && common::hasHeaderLine(kind) && !L.textLines.empty()) {
        const std::string& header = L.textLines.front();
        const bool merge = kind == common::kKindMerge;
        const bool tabMerge = kind == common::kKindTabMerge;
        std::string line;
        if (!separate) {
            line = format.base(header);
            if (c.barcodeColumn < 0) line += merge ? ",barcode" : tabMerge ? "\tbarcode" : "barcode|";
            if (c.serialColumn < 0 && writeSerial) line += merge ? ",serial" : tabMerge ? "\tserial" : "serial|";
        } else {
            line = kind == common::kKindBar ? "barcode|" : "barcode";
            if (writeSerial) line += merge ? ",serial" : tabMerge ? "\tserial" : "serial|";
        }
        out += line;
        out += eol;
    }
    if (pave && !separate && !L.textLines.empty()) {
        out += L.textLines.front();  // the header record stays as it is
        out += eol;
    }
    std::string dbf;  // the rewritten dBase table
    std::size_t barcodeOffset = 0, serialOffset = 0;
    std::size_t barcodeWidth = 0, serialWidth = 0;
    if (dbase && !separate) {
        dbf = L.dbfBytes;
        auto widthOf = [&](int column) {
            return column >= 0 && column + 1 < static_cast<int>(L.DbfFieldLengths.size())
                       ? static_cast<std::size_t>(L.DbfFieldLengths[column + 1])
                       : 0;
        };
        barcodeOffset = dbfFieldOffset(L, c.barcodeColumn);
        serialOffset = dbfFieldOffset(L, c.serialColumn);
        barcodeWidth = widthOf(c.barcodeColumn);
        serialWidth = widthOf(c.serialColumn);
    }

    // 4. The serial counter.
    const std::size_t serialLen = serialLength(mailerId);
    RunCounts k;
    int step = 1;
    const int highestColumn = c.highest();
    std::vector<std::string> fields;
    const ReplyMailChoices noReply;

    // 5. Every record.
    for (int n = 1; n <= L.recordCount; ++n) {
        while (step <= 5 && static_cast<long long>(step) * L.recordCount <= 5LL * n) {
            common::Envelope(d, ui, 5 - step);
            ++step;
        }

        const std::string* line = nullptr;
        std::string_view raw;
        bool live = true;
        if (text) {
            line = textRecordLine(L, n);
            if (line)
                common::parseAsciiRecord(L.fieldCount, *line, fields, kind, L.inputEncoding,
                                         common::kOstrandTextRules);
            else
                fields.assign(static_cast<std::size_t>(L.fieldCount), std::string());
        } else if (dbase) {
            raw = dbfRecord(L, n);
            live = common::dbfRecordLive(raw);
            fields.assign(L.DbfFieldLengths.size() > 0 ? L.DbfFieldLengths.size() - 1 : 0, std::string());
            if (live) {
                common::cutDbfFields(raw, L.DbfFieldLengths, highestColumn, fields);
                for (auto& f : fields) {
                    while (f.size() > 1 && f.back() == ' ') f.pop_back();
                    f = common::upper(f);
                }
            }
        } else if (!listRecord(L, n, fields)) {
            fields.clear();
        }

        const std::string street = field(fields, c.addressColumn);
        const std::string endorsement = field(fields, c.endorsementColumn);
        const std::string zip = recordZip(fields, c);
        std::string dp;
        if (c.deliveryPointColumn >= 0) dp = deliveryPointFromField(field(fields, c.deliveryPointColumn), zip);
        std::string serial = writeSerial ? std::to_string(counter) : trimmed(fields, c.serialColumn);
        if (!serial.empty()) serial = padSerial(serial, mailerId);

        std::string bars;
        std::string digits;
        if (zip.empty()) {
            bool blank = true, header = false;
            for (const auto& f : fields) {
                if (!f.empty()) blank = false;
                if (n == 1 && common::upper(f).find("ZIP") != std::string::npos) header = true;
            }
            if (!blank && !header) ++k.zipSkips;
        } else {
            if (c.deliveryPointColumn < 0) dp = deliveryPointFromStreet(street, zip, s.SecondaryDesignators).substr(10, 2);
            if (dp.empty()) {
                ++k.deliveryPointSkips;
            } else if (!allDigits(serial) || serial.size() > serialLen) {
                // A serial longer than the Mailer ID leaves room for would not fit the barcode.
                ++k.serialSkips;
            } else {
                const ImbBarcode code = createIMBarcode(prefs, noReply, zip, dp, endorsement, serial, "n");
                if (code.ok()) {
                    bars = code.bars;
                    digits = code.lastImbDigits;
                    ++k.barcodes;
                } else {
                    ++k.serialSkips;
                }
            }
        }
        if (bars.empty()) serial.clear();

        // 8. The record's output.
        if (separate) {
            if (common::isCommaKind(kind)) {
                if (!writeSerial)
                    out += TextFormat::quoted(bars);
                else if (line && line->find('"') == std::string::npos)
                    out += bars + "," + serial;
                else
                    out += TextFormat::quoted(bars) + "," + TextFormat::quoted(serial);
            } else if (kind == common::kKindBar) {
                out += bars + "|";
                if (writeSerial) out += serial + "|";
            } else {
                out += bars;
                if (writeSerial) out += "\t" + serial;
            }
            out += eol;
        } else if (text) {
            const std::string lineText = line ? *line : std::string();
            const bool rejoin = c.barcodeColumn >= 0 || (writeSerial && c.serialColumn >= 0);
            std::string result;
            if (rejoin) {
                std::vector<std::string> parts =
                    common::isCommaKind(kind)
                        ? fields
                        : rawTabFields(lineText, kind == common::kKindBar ? '|' : '\t', kind == common::kKindBar);
                const std::size_t need = static_cast<std::size_t>(std::max(
                    {L.fieldCount, c.barcodeColumn + 1, writeSerial ? c.serialColumn + 1 : 0}));
                if (parts.size() < need) parts.resize(need);
                if (c.barcodeColumn >= 0) parts[c.barcodeColumn] = bars;
                if (writeSerial && c.serialColumn >= 0) parts[c.serialColumn] = serial;
                result = format.join(parts);
            } else {
                result = format.base(lineText);
            }
            if (c.barcodeColumn < 0) result += format.appended(bars);
            if (writeSerial && c.serialColumn < 0) result += format.appended(serial);
            out += result;
            out += eol;
        } else if (dbase) {
            if (live && raw.size() == static_cast<std::size_t>(L.dbfRecordLength)) {
                const std::size_t at = static_cast<std::size_t>(L.dbfHeaderLength) +
                                       static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(L.dbfRecordLength);
                auto put = [&](std::size_t offset, std::size_t width, const std::string& value) {
                    std::string cell = value.substr(0, width);
                    cell.resize(width, ' ');
                    dbf.replace(at + offset, width, cell);
                };
                if (c.barcodeColumn >= 0) put(barcodeOffset, barcodeWidth, bars);
                if (writeSerial && c.serialColumn >= 0) put(serialOffset, serialWidth, serial);
            }
        } else if (workbook) {
            if (n != 1 || !zip.empty()) {
                if (c.barcodeColumn >= 0) L.inputWorkbook->setCellText(n, c.barcodeColumn + 1, bars);
                if (writeSerial && c.serialColumn >= 0) L.inputWorkbook->setCellText(n, c.serialColumn + 1, serial);
            }
        } else if (pave) {
            // The record keeps its first 108 characters, then the barcode's digits in a field
            // of their own, then whatever followed in the record.
            const std::string& record = L.textLines[static_cast<std::size_t>(n)];
            std::string lineOut = record.substr(0, kPaveKeptLength);
            const bool tail = record.size() > kPaveKeptLength;
            if (tail || !digits.empty()) lineOut.resize(kPaveKeptLength, ' ');
            lineOut += digits;
            if (tail) {
                lineOut.resize(kPaveKeptLength + 31, ' ');
                lineOut += record.substr(kPaveKeptLength);
            }
            out += lineOut;
            out += eol;
        }

        // 9. Serials given to barcodes.
        if (!serial.empty()) {
            const long long value = writeSerial ? counter : common::intOr0(serial);
            k.lowest = std::min(k.lowest, value);
            k.highest = std::max(k.highest, value);
        }
        if (serialOption == "0" && !bars.empty()) counter = advanceSerial(counter, mailerId);
    }

    // 6. The counter for the next run.
    if (serialOption == "1") counter = advanceSerial(counter, mailerId);
    if (writeSerial) {
        prefs.set(pl::kSerialCounter, std::to_string(counter));
        savePrefs(s);
    }

    // 7 and 8. The target is written aside and renamed over the file it replaces.
    bool saved = true;
    try {
        if (separate)
            common::platform::writeFileAtomic(target, out);
        else if (text || pave)
            common::platform::writeFileAtomic(target, encodeText(L, out));
        else if (dbase)
            common::platform::writeFileAtomic(target, dbf);
        else if (workbook)
            L.inputWorkbook->save(target);
    } catch (const common::platform::WorkbookError&) {
        saved = false;
    } catch (const common::platform::FileError&) {
        saved = false;
    }
    if (workbook) L.inputWorkbook.reset();
    if (d) {
        d->busyCursor = false;
        d->refresh();
    }
    if (!saved) {
        showWarning(ui, separate ? std::string("Ostrand could not create this output file.") : couldNotSave(target));
        return false;
    }

    // 9. The report.
    const std::string shown = separate ? target : fileName(target);
    common::platform::showInformation(ui, runReport(k, shown, separate, fileName(L.path), mailerId));
    // A run that gave no record a barcode did not do its job.
    return k.barcodes > 0;
}

}  // namespace ostrand
