// Runs through the list's records, adds each one's barcode and serial and writes the list back.
#include "ostrand/imb/barcoding_run.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>

#include "common/envelope.h"
#include "common/mailer_id.h"
#include "common/counter_file.h"
#include "common/platform/files.h"
#include "common/settings_number.h"
#include "common/text.h"
#include "ostrand/imb/barcode_writers.h"
#include "ostrand/imb/delivery_point.h"
#include "ostrand/imb/encoder.h"
#include "ostrand/imb/list_records.h"
#include "ostrand/imb/tracking_code.h"
#include "ostrand/settings.h"
#include "common/dbase.h"

namespace ostrand {

using common::platform::CR;
using common::platform::fileName;
using common::platform::showWarning;

namespace {

bool allDigits(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view field(const FieldViews& fields, int column) {
    if (column < 0 || column >= static_cast<int>(fields.size())) return {};
    return fields[column];
}

std::string_view trimmed(const FieldViews& fields, int column) {
    return common::trimmedView(field(fields, column));
}

// recordZip into a string kept from record to record.
void readRecordZip(const FieldViews& fields, const ImbColumns& c, std::string& zip) {
    zip.clear();
    if (c.zipColumn < 0) {
        zip += trimmed(fields, c.zip5Column);
        zip += trimmed(fields, c.zip4Column);
    } else {
        const std::string_view f = trimmed(fields, c.zipColumn);
        if (f.size() == 9) {
            zip = f;
        } else if (f.size() == 10 && f[5] == '-') {
            zip = f.substr(0, 5);
            zip += f.substr(6);
        }
    }
    if (zip.size() != 9 || !allDigits(zip)) zip.clear();
}

}  // namespace

std::string couldNotSaveBarcodes(const std::string& path, const std::string& cause) {
    return "Sorry, Ostrand could not save the barcodes in the file " + fileName(path) + ". " +
           (cause.empty() ? "It may be open in another application, locked or marked read-only." : cause) +
           " You may correct the problem and re-run the file.";
}

std::string couldNotCreate(const std::string& cause) {
    const std::string message = "Ostrand could not create this output file.";
    return cause.empty() ? message : message + " " + cause;
}

std::string recordZip(const std::vector<std::string>& fields, const ImbColumns& c) {
    std::string zip;
    readRecordZip(FieldViews(fields.begin(), fields.end()), c, zip);
    return zip;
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

namespace {

RunChoices runChoices(const State& s) {
    const PrefsFile& prefs = s.OstrandPrefsSettings;
    RunChoices o;
    o.kind = s.list.inputKind;
    o.textKind = common::isTextKind(o.kind);
    o.commaKind = common::isCommaKind(o.kind);
    o.columns = s.list.columns;
    o.mailerId = prefs.mailerId();
    o.separate = prefs.destination() == BarcodeDestination::SeparateFile;
    o.serialOption = prefs.serialOption();
    o.writeSerial = o.serialOption != SerialOption::FromList;
    o.barcodes = imbListSetup(prefs);
    return o;
}

// A setup that cannot make a barcode stops the run before anything is written.
bool setupMakesBarcodes(State& s, const RunChoices& o) {
    common::platform::Ui& ui = s.ui();
    if (!common::isMailerId(o.mailerId)) {
        showWarning(ui, common::mailerIdWarning("your permit number"));
        return false;
    }
    std::string serviceCode;
    try {
        serviceCode = FindserviceCode(s.OstrandPrefsSettings);
    } catch (const common::SettingsDamaged& e) {
        // A choice that is none of its values is a damaged file, not a setup to go through again.
        showWarning(ui, e.what());
        return false;
    }
    if (serviceCode.empty()) {
        showWarning(ui, "Sorry, Ostrand cannot make barcodes with the choices saved in the Intelligent Barcode "
                        "Setup screen: they give no USPS service type. Please go through the setup again and check "
                        "your class of mail, address correction and notification options.");
        return false;
    }
    return true;
}

// The saved serial counter; false (with the message shown) when the setting is damaged.
bool readSerialCounter(State& s, long long& counter) {
    try {
        counter = s.OstrandPrefsSettings.serialCounter();
        return true;
    } catch (const common::SettingsDamaged& e) {
        showWarning(s.ui(), e.what());
        return false;
    }
}

// The serial counter as prefs.dat holds it now, under the hold; false, with the hold let go
// and the message shown, when the file cannot be read or the counter is damaged.
bool rereadSerialCounter(State& s, std::optional<common::CounterHold>& hold, long long& counter) {
    std::string problem;
    try {
        if (const auto saved = hold->onDisk()) s.OstrandPrefsSettings.setSerialCounterText(*saved);
        counter = s.OstrandPrefsSettings.serialCounter();
        return true;
    } catch (const common::platform::FileError& e) {
        problem = "Sorry, Ostrand could not read its settings in " + hold->file().path + ". " + e.what();
    } catch (const common::SettingsDamaged& e) {
        problem = e.what();
    }
    hold.reset();
    showWarning(s.ui(), problem);
    return false;
}

// A separate file of barcodes: the one the user names ("" when cancelled), or
// Barcode.txt in Documents.
std::string separateTarget(State& s) {
    if (!s.OstrandPrefsSettings.askFileName()) return s.folders.DocumentsFolder + "Barcode.txt";
    common::platform::FileDialogRequest request;
    request.title = "Choose a file (or name a new file) for the barcodes:";
    request.filter = "text files|*.txt";
    request.defaultSuffix = "txt";
    request.directory = s.folders.DocumentsFolder;
    return s.ui().saveFileName(request).value_or("");
}

// A Pave list's barcodes go to a ".tst" file beside it, replaced only when the user
// agrees ("" when not).
std::string paveTarget(State& s) {
    const std::string& path = s.list.path;
    const std::string target = path.size() >= 3 ? path.substr(0, path.size() - 3) + "tst" : path + ".tst";
    if (common::platform::fileExists(target) &&
        s.ui().message(common::platform::MsgKind::Warning,
                       fileName(target) + " already exists. Do you want to replace it with the barcoded list?",
                       common::platform::Buttons::NoOk) != common::platform::Answer::Ok)
        return {};
    return target;
}

// Where the barcodes go: a separate file, a Pave list's ".tst" file or the list itself.
// None when the run stops here (the message, where one is due, has been shown).
std::optional<std::string> chooseTarget(State& s, const RunChoices& o) {
    std::string target;
    if (o.separate) {
        target = separateTarget(s);
        if (target.empty()) return std::nullopt;
    } else if (o.kind == common::kKindPave) {
        target = paveTarget(s);
        if (target.empty()) return std::nullopt;
    } else {
        target = s.list.path;
    }
    if (const auto refusal = common::platform::replaceRefusal(target)) {
        const bool newFile = o.separate || o.kind == common::kKindPave;
        showWarning(s.ui(), newFile ? couldNotCreate(*refusal) : couldNotSaveBarcodes(target, *refusal));
        return std::nullopt;
    }
    return target;
}

// The progress display shows the document and the first envelope.
common::ProgressDisplay* showRunProgress(State& s) {
    common::platform::Ui& ui = s.ui();
    common::ProgressDisplay* d = s.services.progress;
    if (d) {
        d->windowVisible = true;
        d->image1Visible = true;
        d->busyCursor = true;
        common::drawDocumentIcon(d->Image2);
        d->refresh();
        ui.processEvents();
        d->BottomLabel = {common::lower(fileName(s.list.path)), true};
        d->TopLabel = {"Calculating Barcodes For", true};
        d->image2Visible = true;
        d->refresh();
    }
    common::Envelope(d, ui, 5);
    return d;
}

// The envelope moves on a stage at each fifth of the records.
void advanceEnvelope(common::ProgressDisplay* d, common::platform::Ui& ui, int n, int recordCount, int& stage) {
    for (const int due : common::envelopeStagesDue(n, recordCount, stage)) common::Envelope(d, ui, due);
}

// Readers, one per list kind: the record's fields, and what its writer needs.

void viewStrings(RecordRead& r) { r.views.assign(r.fields.begin(), r.fields.end()); }

// A comma line without a quote character (nor, read with the 8-bit fallback, a byte
// that may start one) splits at every comma, each field as it stands in the line.
bool splitsAtCommas(const ListState& L, const RunChoices& o, std::string_view line) {
    return o.commaKind && line.find('"') == std::string_view::npos &&
           (L.inputEncoding != common::TextEncoding::Ansi || line.find('\xC3') == std::string_view::npos);
}

// The fields as parseAsciiRecord gives them: at least fieldCount of them.
void readTextRecord(const ListState& L, const RunChoices& o, int n, RecordRead& r) {
    r.line = textRecordLine(L, n);
    const std::size_t count = L.fieldCount > 0 ? static_cast<std::size_t>(L.fieldCount) : 0;
    if (r.line && splitsAtCommas(L, o, *r.line)) {
        const std::string_view line = *r.line;
        r.views.clear();
        for (std::size_t i = 0;;) {
            const std::size_t comma = line.find(',', i);
            r.views.push_back(line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
            if (comma == std::string_view::npos) break;
            i = comma + 1;
        }
        if (r.views.size() < count) r.views.resize(count);
        return;
    }
    if (r.line)
        common::parseAsciiRecord(L.fieldCount, *r.line, r.fields, L.inputKind, L.inputEncoding,
                                 common::kOstrandTextRules);
    else
        r.fields.assign(count, std::string());
    viewStrings(r);
}

// A deleted record gives empty fields; the others are trimmed at the end and upper-cased.
void readDbaseRecord(const ListState& L, int n, int highestColumn, RecordRead& r) {
    r.raw = dbfRecord(L, n);
    r.live = common::dbfRecordLive(r.raw);
    r.fields.assign(L.DbfFieldLengths.size() > 0 ? L.DbfFieldLengths.size() - 1 : 0, std::string());
    if (r.live) {
        common::cutDbfFields(r.raw, L.DbfFieldLengths, highestColumn, r.fields);
        for (auto& f : r.fields) {
            while (f.size() > 1 && f.back() == ' ') f.pop_back();
            f = common::upper(f);
        }
    }
    viewStrings(r);
}

// A workbook row or a Pave record; no fields past the end.
void readRowOrPaveRecord(const ListState& L, int n, RecordRead& r) {
    if (!listRecord(L, n, r.fields)) r.fields.clear();
    viewStrings(r);
}

void readRecord(const ListState& L, const RunChoices& o, int n, int highestColumn, RecordRead& r) {
    if (o.textKind)
        readTextRecord(L, o, n, r);
    else if (o.kind == common::kKindDbase)
        readDbaseRecord(L, n, highestColumn, r);
    else
        readRowOrPaveRecord(L, n, r);
}

// A record without a usable ZIP is counted as skipped unless it is blank or, as the
// first record, a header naming the ZIP field.
void countZipSkip(int n, const FieldViews& fields, RunCounts& k) {
    bool blank = true, header = false;
    for (const auto& f : fields) {
        if (!f.empty()) blank = false;
        if (n == 1 && common::upper(f).find("ZIP") != std::string::npos) header = true;
    }
    if (!blank && !header) ++k.zipSkips;
}

// The record's serial, padded: the counter's, or the list's own.
void recordSerial(const RunChoices& o, const FieldViews& fields, long long counter,
                  std::string& serial) {
    std::array<char, 24> digits{};
    std::string_view raw;
    if (o.writeSerial) {
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), counter).ptr;
        raw = std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
    } else {
        raw = trimmed(fields, o.columns.serialColumn);
    }
    serial.clear();
    if (raw.empty()) return;
    const std::size_t length = serialLength(o.mailerId);
    if (raw.size() < length) serial.assign(length - raw.size(), '0');
    serial += raw;
}

// The record's barcode from its ZIP, delivery point, endorsement and serial, or the
// count of why it has none. code and made keep their room from record to record.
void barcodeRecord(StreetDeliveryPoints& streets, const RunChoices& o, int n, const FieldViews& fields,
                   long long counter, RunCounts& k, RecordCode& code, ImbBarcode& made) {
    const ImbColumns& c = o.columns;
    code.bars.clear();
    code.digits.clear();
    const std::string_view street = field(fields, c.addressColumn);
    const std::string_view endorsement = field(fields, c.endorsementColumn);
    readRecordZip(fields, c, code.zip);
    std::string dpFromField;
    DeliveryPointDigits dpFromStreet{};
    std::string_view dp;
    if (c.deliveryPointColumn >= 0) {
        dpFromField = deliveryPointFromField(std::string(field(fields, c.deliveryPointColumn)), code.zip);
        dp = dpFromField;
    }
    recordSerial(o, fields, counter, code.serial);

    if (code.zip.empty()) {
        countZipSkip(n, fields, k);
    } else {
        if (c.deliveryPointColumn < 0) {
            dpFromStreet = streets(street);
            dp = std::string_view(dpFromStreet.data(), dpFromStreet.size());
        }
        if (dp.empty()) {
            ++k.deliveryPointSkips;
        } else if (!allDigits(code.serial) || code.serial.size() > serialLength(o.mailerId)) {
            // A serial longer than the Mailer ID leaves room for would not fit the barcode.
            ++k.serialSkips;
        } else {
            listIMBarcode(o.barcodes, code.zip, dp, endorsement, code.serial, made);
            if (made.ok()) {
                code.bars = made.bars;
                code.digits = made.lastImbDigits;
                ++k.barcodes;
            } else {
                ++k.serialSkips;
            }
        }
    }
    if (code.bars.empty()) code.serial.clear();
}

// The serials given to barcodes span the lowest to the highest; with a serial per
// barcode the counter moves on after each.
void countSerial(const RunChoices& o, const RecordCode& code, long long& counter, RunCounts& k) {
    if (!code.serial.empty()) {
        const long long value = o.writeSerial ? counter : common::intOr0(code.serial);
        k.lowest = std::min(k.lowest, value);
        k.highest = std::max(k.highest, value);
    }
    if (o.serialOption == SerialOption::PerPiece && !code.bars.empty()) counter = advanceSerial(counter, o.mailerId);
}

// The counter the next run starts from; with a serial per run it moves on once. False when
// prefs.dat could not be written.
bool saveSerialCounter(State& s, const common::CounterHold& hold, const RunChoices& o, long long counter) {
    if (o.serialOption == SerialOption::PerMailing) counter = advanceSerial(counter, o.mailerId);
    if (!o.writeSerial) return true;
    return savePrefs(s, hold, std::to_string(counter));
}

// Every record read, given its barcode and written, the envelope moving on as it goes.
RunCounts barcodeRecords(State& s, const RunChoices& o, common::ProgressDisplay* d, RunWriter& writer,
                         long long& counter) {
    ListState& L = s.list;
    RunCounts k;
    int stage = 1;
    const int highestColumn = o.columns.highest();
    RecordRead r;
    RecordCode code;
    ImbBarcode made;
    StreetDeliveryPoints streets(s.SecondaryDesignators);
    for (int n = 1; n <= L.recordCount; ++n) {
        advanceEnvelope(d, s.ui(), n, L.recordCount, stage);
        readRecord(L, o, n, highestColumn, r);
        barcodeRecord(streets, o, n, r.views, counter, k, code, made);
        writer.write(n, r, code);
        countSerial(o, code, counter, k);
    }
    return k;
}

// False when the target could not be written; cause says why when the user can act on it.
bool saveTarget(RunWriter& writer, const std::string& target, std::string& cause) {
    try {
        writer.save(target);
        return true;
    } catch (const common::platform::WorkbookError& e) {
        cause = e.cause();
    } catch (const common::platform::FileError& e) {
        cause = e.cause();
    }
    return false;
}

}  // namespace

bool inputRdr(State& s, common::platform::ListHold& listHold) {
    ListState& L = s.list;
    common::platform::Ui& ui = s.ui();
    const RunChoices o = runChoices(s);
    const bool known = common::isTextKind(o.kind) || o.kind == common::kKindDbase || o.kind == common::kKindExcel ||
                       o.kind == common::kKindPave;
    if (!known || !setupMakesBarcodes(s, o)) return false;
    long long counter = 0;
    if (o.writeSerial && !readSerialCounter(s, counter)) return false;

    const std::optional<std::string> chosen = chooseTarget(s, o);
    if (!chosen) return false;
    const std::string& target = *chosen;
    // Another run on the same data folder may have given serials since this one loaded
    // prefs.dat: the counter is read again, and advanced and saved, while the folder is held.
    // The hold ends before a box waits for the user.
    std::optional<common::CounterHold> hold(std::in_place, serialCounterFile(s.folders));
    if (o.writeSerial && !rereadSerialCounter(s, hold, counter)) return false;
    common::ProgressDisplay* d = showRunProgress(s);
    const std::unique_ptr<RunWriter> writer = makeWriter(L, o, listHold);
    const RunCounts k = barcodeRecords(s, o, d, *writer, counter);

    std::string cause;
    const bool saved = saveTarget(*writer, target, cause);
    // Only serials that reached the list are used up; after a failed save the next run
    // gives the same ones again.
    const bool counted = !saved || saveSerialCounter(s, *hold, o, counter);
    hold.reset();
    if (!counted) tellPrefsNotSaved(s);
    if (o.kind == common::kKindExcel) L.inputWorkbook.reset();
    if (d) {
        d->busyCursor = false;
        d->refresh();
    }
    if (!saved) {
        showWarning(ui, o.separate ? couldNotCreate(cause) : couldNotSaveBarcodes(target, cause));
        return false;
    }

    const std::string shown = o.separate ? target : fileName(target);
    common::platform::showInformation(ui, runReport(k, shown, o.separate, fileName(L.path), o.mailerId));
    // A run that gave no record a barcode did not do its job.
    return k.barcodes > 0;
}

}  // namespace ostrand
