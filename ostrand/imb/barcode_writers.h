#pragma once
// What a barcoding run knows of its choices and of each record, and the writers that put
// the barcodes into the list, a Pave list's ".tst" file or a file of their own.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/file_holds.h"
#include "ostrand/imb/encoder.h"
#include "ostrand/imb/list_records.h"
#include "ostrand/settings.h"

namespace ostrand {

// A record's fields as views: into its line, or into the strings they were copied to.
using FieldViews = std::vector<std::string_view>;

// What the preferences ask of the run.
struct RunChoices {
    std::string kind;
    bool textKind = false, commaKind = false;  // of the kind, asked once rather than per record
    ImbColumns columns;
    std::string mailerId;
    bool separate = false;     // the barcodes go to a file of their own
    SerialOption serialOption = SerialOption::PerPiece;
    bool writeSerial = false;  // the run gives the serials (not the list)
    ImbListSetup barcodes;     // what every barcode of the run shares
};

// A record as read, with what its writer needs to put it back.
struct RecordRead {
    FieldViews views;                   // every field
    std::vector<std::string> fields;    // the fields that had to be copied out of the record
    std::optional<std::string_view> line;  // a text record's line; none past the end of the list
    std::string_view raw;               // a dBase record's bytes
    bool live = true;                   // a dBase record not marked deleted
};

// What the run made of a record: empty bars when it was skipped (its serial is then
// cleared too), the digits for a Pave list.
struct RecordCode {
    std::string zip, serial, bars, digits;
};

// Writers, one per kind of target: each takes the records in order and saves the target
// (written aside and renamed over the file it replaces). save throws FileError or
// WorkbookError.
class RunWriter {
public:
    virtual ~RunWriter() = default;
    virtual void write(int n, const RecordRead& r, const RecordCode& code) = 0;
    virtual void save(const std::string& target) = 0;
};

// The writer for the run's target; a write of the list itself checks `hold`, the run's
// hold on it, and refuses a list that changed since it was read.
std::unique_ptr<RunWriter> makeWriter(ListState& L, const RunChoices& o, common::platform::ListHold& hold);

}  // namespace ostrand
