// Reads and checks a dBase table's header and field descriptors, and fetches its records by number.
#include "common/dbase.h"

#include <cstring>
#include <filesystem>

#include "common/text_records.h"

namespace common {

namespace {

// Little-endian fields from the header: le32 reads four bytes, le16 two.
std::uint32_t le32(const unsigned char* p) {
    return p[0] | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
int le16(const unsigned char* p) { return p[0] | (p[1] << 8); }

// A descriptor's name: bytes 0-9, up to a NUL, without trailing blanks.
std::string descriptorName(const unsigned char* d) {
    // Example: "CITY  " padded with blanks gives "CITY"; at most ten bytes are taken.
    std::size_t n = 0;
    while (n < 10 && d[n] != 0) ++n;
    while (n > 0 && d[n - 1] == ' ') --n;
    return common::ansiToUtf8(std::string_view(reinterpret_cast<const char*>(d), n));
}

}  // namespace

DbfStatus readDbfLayout(const std::string& path, DbfLayout& layout) {
    // Reset first, so a refused table leaves no values from an earlier read.
    layout = DbfLayout{};
    std::error_code ec;
    // The error_code forms report failure through ec instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return DbfStatus::Unreadable;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
    if (ec) return DbfStatus::Unreadable;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return DbfStatus::Unreadable;
    unsigned char head[32];
    const bool gotHead = std::fread(head, 1, 32, f) == 32;
    if (!gotHead) {
        std::fclose(f);
        return DbfStatus::Unreadable;
    }
    // Header bytes 4, 8 and 10 hold the record count, header length and record length.
    layout.recordCount = le32(head + 4);
    layout.headerLength = le16(head + 8);
    layout.recordLength = le16(head + 10);
    if (layout.recordLength > kDbfMaxRecordLength) {
        std::fclose(f);
        return DbfStatus::TooLong;
    }
    // At least 33 bytes: the 32-byte header plus the terminator, so the descriptor buffer is never
    // empty.
    if (static_cast<std::uintmax_t>(layout.headerLength) > fileSize || layout.headerLength < 33) {
        std::fclose(f);
        return DbfStatus::Unreadable;
    }
    std::vector<unsigned char> header(static_cast<std::size_t>(layout.headerLength) - 32);
    const bool gotDescriptors = std::fread(header.data(), 1, header.size(), f) == header.size();
    std::fclose(f);
    if (!gotDescriptors) return DbfStatus::Unreadable;

    // Descriptors run until the terminator byte, which must lie inside the header.
    layout.lengths.push_back(0);
    std::size_t pos = 0;
    bool terminated = false;
    long long fieldBytes = 0;
    while (pos < header.size()) {
        if (header[pos] == 0x0D) {
            terminated = true;
            break;
        }
        // Example: 65 descriptor bytes allow two descriptors (0 to 31 and 32 to 63), and byte 64
        // must then be the terminator; otherwise terminated stays false.
        if (pos + 32 >= header.size()) break;  // no room for this descriptor and the terminator
        const unsigned char* d = header.data() + pos;
        layout.names.push_back(descriptorName(d));
        layout.lengths.push_back(d[16]);
        fieldBytes += d[16];
        pos += 32;
    }
    if (!terminated || layout.names.empty()) return DbfStatus::Unreadable;
    // The extra 1 is the deletion flag that starts every record.
    if (1 + fieldBytes > layout.recordLength) return DbfStatus::Unreadable;
    // The record length is at most 10,000, so the product fits 64 bits even for the largest count.
    const std::uintmax_t data = std::uintmax_t(layout.recordCount) * std::uintmax_t(layout.recordLength);
    // The file must hold every record; bytes past them are allowed.
    if (std::uintmax_t(layout.headerLength) + data > fileSize) return DbfStatus::Unreadable;
    return DbfStatus::Ok;
}

DbfRecords::~DbfRecords() { close(); }

bool DbfRecords::open(const std::string& path, const DbfLayout& layout) {
    close();
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) return false;
    // A 64 KiB buffer for reading records in sequence.
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    layout_ = layout;
    // 0 forces a seek on the first read.
    nextRecord_ = 0;  // not positioned yet
    lastRead_ = 0;
    return true;
}

void DbfRecords::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool DbfRecords::read(int r, std::string& raw) {
    if (!file_ || r < 1 || static_cast<std::uint32_t>(r) > layout_.recordCount) return false;
    // A read of the record after the last one skips the seek, since the file is already there.
    if (r != nextRecord_) {
        // Example: header 97 bytes, records 50 bytes, r = 3 gives offset 97 + 100 = 197.
        const off_t offset = layout_.headerLength + static_cast<off_t>(r - 1) * layout_.recordLength;
        if (fseeko(file_, offset, SEEK_SET) != 0) return false;
    }
    raw.resize(static_cast<std::size_t>(layout_.recordLength));
    if (std::fread(raw.data(), 1, raw.size(), file_) != raw.size()) {
        // After a short read the position is unknown, so the next read seeks.
        nextRecord_ = 0;
        return false;
    }
    nextRecord_ = r + 1;
    lastRead_ = r;
    return true;
}

// Right after open lastRead_ is 0, so this reads record 1; a failed read leaves lastRead_ as it
// was, so the next call tries the same record again.
bool DbfRecords::next(std::string& raw) { return read(lastRead_ + 1, raw); }

void cutDbfFields(std::string_view raw, const std::vector<int>& lengths, int lastField,
                  std::vector<std::string>& fields) {
    const int n = static_cast<int>(lengths.size()) - 1;
    // The vector is only grown, never shrunk, so it can be reused across records.
    if (static_cast<int>(fields.size()) < n) fields.resize(static_cast<std::size_t>(n));
    std::size_t at = 1;
    for (int j = 0; j < n; ++j) {
        const std::size_t len = static_cast<std::size_t>(lengths[j + 1]);
        // `at` advances past a skipped field too, so later offsets stay right; substr shortens a
        // field that the end of the record cuts.
        if (j > lastField || at >= raw.size()) {
            fields[j].clear();
        } else {
            fields[j] = common::ansiToUtf8(raw.substr(at, len));
        }
        at += len;
    }
}

}  // namespace common
