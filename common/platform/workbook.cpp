// Opens a workbook as .xlsx or .xls by its first bytes, refusing huge or unknown files, and moves rows.
#include "common/platform/workbook.h"

#include <filesystem>
#include <system_error>

#include "common/platform/files.h"
#include "common/platform/workbook_internal.h"

namespace common::platform {

namespace wb {

std::string quotedName(const std::string& path) { return "\"" + fileName(path) + "\""; }

// Both the message and cause() hold the same sentence, so a caller that shows cause() gets a
// reason the user can act on.
WorkbookError tooLarge(const std::string& sentence) { return WorkbookError(sentence, sentence); }

WorkbookError unreadable(const std::string& sentence) { return WorkbookError(sentence, sentence); }

}  // namespace wb

std::unique_ptr<Workbook> Workbook::open(const std::string& path) {
    // A workbook larger than any list of 100,000 records is refused before it is read.
    constexpr std::uintmax_t kMaxFileSize = std::uintmax_t(256) << 20;
    // If the size cannot be read (a missing file, say), no size check is made here and readFile
    // reports the failure. The MB figure rounds down: a file of 256.5 MB shows as 256.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxFileSize)
        throw wb::tooLarge("The workbook " + wb::quotedName(path) + " is too large to be read: it holds " +
                           std::to_string(size >> 20) + " MB, more than a list of 100,000 records needs (at most " +
                           std::to_string(kMaxFileSize >> 20) + " MB).");
    std::string bytes;
    try {
        bytes = readFile(path, kMaxFileSize);
    } catch (const FileError& e) {
        // The FileError's cause is passed on, so a reason the user can act on survives the
        // conversion.
        throw WorkbookError(e.what(), e.cause());
    }
    const std::string name = wb::quotedName(path);
    if (bytes.empty()) throw wb::unreadable("The workbook " + name + " is empty.");

    auto startsWith = [&](std::string_view sig) { return bytes.compare(0, sig.size(), sig) == 0; };
    if (startsWith(std::string_view("PK\x03\x04", 4))) return wb::openXlsx(path, std::move(bytes));
    if (startsWith(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return wb::openXls(path, std::move(bytes));
    // A bare BIFF2-4 worksheet starts with its BOF record, outside any compound file.
    if (bytes.size() >= 4 && bytes[0] == '\x09' &&
        (bytes[1] == '\x00' || bytes[1] == '\x02' || bytes[1] == '\x04') &&
        (bytes[2] == '\x04' || bytes[2] == '\x06') && bytes[3] == '\x00')
        throw wb::unreadable("The workbook " + name +
                            " was made by a version of Excel before Excel 5 and cannot be read.");
    // This is reached only when the full zip local-header signature above did not match.
    if (startsWith(std::string_view("PK", 2)))
        throw wb::unreadable("The workbook " + name + " is damaged: it is not a complete zip archive.");
    throw wb::unreadable("The file " + name + " is not an Excel workbook.");
}

// Every source is checked before any row moves, so a bad order leaves the sheet unchanged. last is
// computed as long long so that a large first cannot overflow.
void Workbook::reorderRows(int first, const std::vector<int>& order) {
    if (order.empty()) return;
    const long long last = first + static_cast<long long>(order.size()) - 1;
    for (int source : order)
        if (first < 1 || source < 1 || source > last || last > (1 << 30))
            throw WorkbookError("Row " + std::to_string(source) + " cannot be moved to rows " + std::to_string(first) +
                                " to " + std::to_string(last) + ".");
    // Copies go below last, so the rows named in order keep their numbers. For first=3 and order
    // {5,3,4}, rows 6..8 get copies of rows 5, 3 and 4. Deleting rows 3..5 then moves those copies
    // up to rows 3..5.
    for (size_t k = 0; k < order.size(); ++k) insertRowCopies(order[k], int(last) + int(k) + 1, 1);
    deleteRows(first, int(last));
}

}  // namespace common::platform
