// Writes a zip again, copying unchanged entries as stored and deflating new ones on several threads.
#include "common/platform/zip_rewrite.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <exception>
#include <new>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace common::platform::wb {

namespace {

// Record signatures, read and written little-endian by get32 and put32.
constexpr std::uint32_t kLocalSig = 0x04034b50, kCentralSig = 0x02014b50, kEndSig = 0x06054b50,
                        kZip64LocatorSig = 0x07064b50, kDescriptorSig = 0x08074b50;
// Fixed sizes of the local header, central record and end record, before their variable-length
// name, extra field and comment.
constexpr size_t kLocalSize = 30, kCentralSize = 46, kEndSize = 22;
// General-purpose flag bits: only the UTF-8 name bit is carried over to a rewritten entry.
constexpr std::uint16_t kUtf8Name = 0x0800, kDescriptorFollows = 0x0008, kEncrypted = 0x0001;
constexpr std::uint16_t kDeflated = 8, kVersionNeeded = 20;

// Little-endian: bytes 0x50, 0x4B at `at` give 0x4B50; `at + 1` must be inside `s`.
std::uint16_t get16(std::string_view s, size_t at) {
    return std::uint16_t(std::uint8_t(s[at]) | std::uint8_t(s[at + 1]) << 8);
}
std::uint32_t get32(std::string_view s, size_t at) { return get16(s, at) | std::uint32_t(get16(s, at + 2)) << 16; }
// Low byte first; bits above the low 16 of `v` are dropped.
void put16(std::string& out, unsigned v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
// Overwrites four bytes in place, so `out` must already hold `at + 4` bytes; used to patch offsets
// once they are known.
void set32(std::string& out, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// Views into the original archive, valid only while that string lives.
struct Entry {
    std::string_view central;  // its central directory record, name, extra field and comment
    std::string_view name;
    std::uint16_t flags = 0;
    size_t localAt = 0, localEnd = 0;  // its local header, data and data descriptor
};

// The entries of an archive this writer can copy; false for any other.
bool readEntries(std::string_view zip, std::vector<Entry>& entries, std::string_view& endRecord) {
    if (zip.size() < kEndSize) return false;
    size_t end = std::string_view::npos;
    // The end record may be followed by a comment of at most 0xFFFF bytes, so its signature can
    // lie no further back than this; for a 100-byte archive the search reaches offset 0.
    const size_t lowest = zip.size() >= kEndSize + 0xFFFF ? zip.size() - kEndSize - 0xFFFF : 0;
    // Searches backward from the last place a 22-byte record fits, taking the first signature
    // whose comment length (at +20) runs exactly to the end of the archive, so signature bytes
    // inside a comment are not taken for the record.
    for (size_t at = zip.size() - kEndSize + 1; at-- > lowest;)
        if (get32(zip, at) == kEndSig && at + kEndSize + get16(zip, at + 20) == zip.size()) {
            end = at;
            break;
        }
    if (end == std::string_view::npos) return false;
    // A zip64 locator sits just before the end record; such archives are refused.
    if (end >= 20 && get32(zip, end - 20) == kZip64LocatorSig) return false;
    const std::uint16_t count = get16(zip, end + 10);
    const std::uint32_t cdSize = get32(zip, end + 12), cdAt = get32(zip, end + 16);
    // Only single-disk archives whose central directory ends exactly where the end record begins;
    // a count of 0xFFFF is the zip64 marker.
    if (get16(zip, end + 4) != 0 || get16(zip, end + 6) != 0 || get16(zip, end + 8) != count || count == 0xFFFF ||
        cdAt > end || cdSize != end - cdAt)
        return false;
    endRecord = zip.substr(end);
    size_t at = cdAt;
    for (unsigned i = 0; i < count; ++i) {
        // Each central record must lie wholly before the end record.
        if (at + kCentralSize > end || get32(zip, at) != kCentralSig) return false;
        const size_t nameLen = get16(zip, at + 28), extraLen = get16(zip, at + 30), commentLen = get16(zip, at + 32);
        const size_t recordEnd = at + kCentralSize + nameLen + extraLen + commentLen;
        const std::uint32_t compSize = get32(zip, at + 20), size = get32(zip, at + 24), localAt = get32(zip, at + 42);
        Entry e;
        e.flags = get16(zip, at + 8);
        // Refuses encrypted entries, a nonzero starting disk, zip64 size or offset markers, and a
        // local header that would reach into the directory.
        if (recordEnd > end || (e.flags & kEncrypted) || get16(zip, at + 34) != 0 || compSize == 0xFFFFFFFF ||
            size == 0xFFFFFFFF || localAt == 0xFFFFFFFF || size_t(localAt) + kLocalSize > cdAt ||
            get32(zip, localAt) != kLocalSig)
            return false;
        e.central = zip.substr(at, recordEnd - at);
        e.name = zip.substr(at + kCentralSize, nameLen);
        e.localAt = localAt;
        // The local header's own name and extra lengths (at +26 and +28) are used, as they may
        // differ from the central record's.
        size_t dataEnd = localAt + kLocalSize + get16(zip, localAt + 26) + get16(zip, localAt + 28) + size_t(compSize);
        // A data descriptor is 12 bytes, or 16 with its optional signature: local header at 0,
        // name of 10, no extra, 100 compressed bytes give dataEnd 140, then 156 with a signed
        // descriptor.
        if (e.flags & kDescriptorFollows) dataEnd += dataEnd + 4 <= cdAt && get32(zip, dataEnd) == kDescriptorSig ? 16 : 12;
        if (dataEnd > cdAt) return false;
        e.localEnd = dataEnd;
        entries.push_back(e);
        at = recordEnd;
    }
    // The records must fill the central directory exactly.
    return at == end;
}

// The local time in the two 16-bit halves of an archive's time stamps.
std::pair<std::uint16_t, std::uint16_t> dosNow() {
    // DOS stamps count seconds in twos and years from 1980; for 14:30:45 the time is 14<<11 |
    // 30<<5 | 22.
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // A clock before 1980 cannot be stored, so the stamp becomes midnight, January 1 of year 0
    // (1980).
    if (t.tm_year < 80) return {0, (1 << 5) | 1};
    return {std::uint16_t(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2),
            std::uint16_t((t.tm_year - 80) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday)};
}

// Pieces of one deflate stream, each ending on a byte (a sync flush) unless it is the
// last. One compressor is kept and reset from piece to piece: a thread deflates many.
class PieceDeflater {
public:
    PieceDeflater() = default;
    ~PieceDeflater() {
        if (ready_) deflateEnd(&z_);
    }
    PieceDeflater(const PieceDeflater&) = delete;
    PieceDeflater& operator=(const PieceDeflater&) = delete;

    // Raw deflate (negative window bits, no zlib header, as zip stores it) at level 1; the
    // dictionary primes the window with the bytes before the piece so matches can reach back
    // across the boundary.
    std::string deflatePiece(std::string_view dictionary, std::string_view piece, bool last) {
        if (!ready_) {
            if (deflateInit2(&z_, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
            ready_ = true;
        } else if (deflateReset(&z_) != Z_OK) {
            throw std::logic_error("deflate failed");
        }
        std::string out;
        int rc = Z_OK;
        // A failed deflateSetDictionary leaves rc not Z_OK, so the loop is skipped and the call
        // throws.
        if (!dictionary.empty())
            rc = deflateSetDictionary(&z_, reinterpret_cast<const Bytef*>(dictionary.data()), uInt(dictionary.size()));
        // A sheet deflates to a fifth or so: room grows as needed, and pages never used are
        // never touched.
        out.resize(piece.size() / 4 + 64);
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        z_.avail_in = uInt(piece.size());
        size_t done = 0;
        while (rc == Z_OK) {
            // Doubles the room whenever the output is full.
            if (done == out.size()) out.resize(out.size() * 2);
            z_.next_out = reinterpret_cast<Bytef*>(out.data() + done);
            z_.avail_out = uInt(out.size() - done);
            rc = deflate(&z_, last ? Z_FINISH : Z_SYNC_FLUSH);
            done = out.size() - z_.avail_out;
            // A non-last piece is complete once all input is taken and the sync flush left room to
            // spare; the last ends at Z_STREAM_END.
            if (rc == Z_STREAM_END || (!last && rc == Z_OK && z_.avail_in == 0 && z_.avail_out > 0)) break;
            // No room for progress is not a failure here: the next pass doubles the buffer.
            if (rc == Z_BUF_ERROR && z_.avail_out == 0) rc = Z_OK;  // only more room was wanted
        }
        if (rc != Z_OK && rc != Z_STREAM_END) throw std::logic_error("deflate failed");
        out.resize(done);
        return out;
    }

private:
    z_stream z_{};
    bool ready_ = false;
};

}  // namespace

// Pieces of 1 MiB, each primed with up to the 32 KiB before it; empty data still makes one last
// piece, a finished empty stream.
Deflated deflateFast(const std::string& data) {
    constexpr size_t kPiece = size_t(1) << 20, kWindow = size_t(1) << 15;
    const size_t pieces = std::max<size_t>(1, (data.size() + kPiece - 1) / kPiece);
    std::vector<std::string> out(pieces);
    std::vector<uLong> crcs(pieces);
    std::atomic<size_t> nextPiece{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;  // the first failure; read once the threads are joined
    auto work = [&] {
        PieceDeflater deflater;
        // Threads take piece indexes from the shared counter until none remain or one has failed.
        for (size_t i; !failed && (i = nextPiece++) < pieces;) {
            const size_t at = i * kPiece, len = std::min(kPiece, data.size() - at);
            const std::string_view all(data);
            try {
                // Piece 2 starts at 2 MiB, so its dictionary is the 32 KiB just before that; piece
                // 0 has none.
                out[i] = deflater.deflatePiece(all.substr(at - std::min(at, kWindow), std::min(at, kWindow)), all.substr(at, len),
                                      i + 1 == pieces);
            } catch (...) {
                // exchange lets only the first failure store its exception.
                if (!failed.exchange(true)) error = std::current_exception();
                return;
            }
            // Each piece's CRC is taken alone and chained after the join.
            crcs[i] = crc32(0, reinterpret_cast<const Bytef*>(data.data() + at), uInt(len));
        }
    };
    // hardware_concurrency may report 0, hence the floor of 1; with 3 pieces on 8 cores there are
    // 2 helpers, and never more than 3.
    const size_t helpers = std::min<size_t>(pieces, std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    for (size_t t = 0; t < std::min<size_t>(helpers, 3); ++t) threads.emplace_back(work);
    // The calling thread deflates too.
    work();
    for (auto& t : threads) t.join();
    if (failed) std::rethrow_exception(error);
    Deflated d;
    size_t total = 0;
    for (const auto& o : out) total += o.size();
    d.bytes.reserve(total);
    d.crc = crc32(0, nullptr, 0);
    // Pieces join into one stream because every piece but the last ends on a byte boundary and
    // only the last carries the final block.
    for (size_t i = 0; i < pieces; ++i) {
        d.bytes += out[i];
        // Frees each piece as soon as it is copied, lowering peak memory.
        std::string().swap(out[i]);
        const size_t len = std::min(kPiece, data.size() - i * kPiece);
        // crc32_combine gives the CRC of the concatenation from each piece's CRC and length.
        d.crc = crc32_combine(d.crc, crcs[i], z_off_t(len));
    }
    return d;
}

std::optional<std::string> rewriteStoredZip(const std::string& original,
                                            const std::map<std::string, std::string>& replaced,
                                            const std::set<std::string>& removed) {
    std::vector<Entry> entries;
    std::string_view endRecord;
    if (!readEntries(original, entries, endRecord)) return std::nullopt;
    std::map<std::string, Deflated> packed;
    for (const auto& [name, data] : replaced) {
        // Sizes must fit in 32 bits, and 0xFFFFFFFF is the zip64 marker that readEntries refuses.
        if (data.size() > 0xFFFFFFFEu) return std::nullopt;
        // Every replacement is deflated before anything is written.
        packed[name] = deflateFast(data);
    }
    std::string out, central;
    out.reserve(original.size() + original.size() / 4);
    // Plain variables, not a structured binding: the lambda below captures them, which
    // older compilers refuse for bindings.
    const auto stamp = dosNow();
    const std::uint16_t dosTime = stamp.first, dosDate = stamp.second;
    // Replaced names met among the old entries, so the later loop adds only the new ones.
    std::set<std::string> written;
    size_t entriesWritten = 0;
    // A replaced or added entry: a new local header and data, and its central record.
    auto writeNew = [&](std::string_view name, std::string_view oldCentral, std::uint16_t flags) {
        const Deflated& d = packed.at(std::string(name));
        ++entriesWritten;
        const std::uint32_t size = std::uint32_t(replaced.at(std::string(name)).size());
        // Offset of the new local header, stored in its central record.
        const size_t at = out.size();
        // The fields a local header and its central record share, from the version needed
        // to the extra field's length (none: the old extra fields described the old data).
        auto putShared = [&](std::string& to) {
            put16(to, kVersionNeeded);
            put16(to, flags);
            put16(to, kDeflated);
            put16(to, dosTime);
            put16(to, dosDate);
            put32(to, std::uint32_t(d.crc));
            put32(to, std::uint32_t(d.bytes.size()));
            put32(to, size);
            put16(to, unsigned(name.size()));
            put16(to, 0);
        };
        put32(out, kLocalSig);
        putShared(out);
        out += name;
        out += d.bytes;
        const bool had = !oldCentral.empty();
        put32(central, kCentralSig);
        put16(central, had ? get16(oldCentral, 4) : 0x0314);  // made by: the old entry's system, or Unix
        putShared(central);
        // The old comment is kept; the extra field is written empty.
        const std::uint16_t commentLen = had ? get16(oldCentral, 32) : 0;
        put16(central, commentLen);
        put16(central, 0);
        // Internal and external attributes come from the old record; a new entry gets Unix mode
        // 0100644 in the high half.
        put16(central, had ? get16(oldCentral, 36) : 0);
        put32(central, had ? get32(oldCentral, 38) : 0100644u << 16);
        put32(central, std::uint32_t(at));
        central += name;
        // The comment is the last commentLen bytes of the old record.
        if (had) central += oldCentral.substr(oldCentral.size() - commentLen);
    };
    for (const Entry& e : entries) {
        const std::string name(e.name);
        if (removed.count(name)) continue;
        if (replaced.count(name)) {
            // Only the UTF-8 name bit survives: no data descriptor is written, so its flag would
            // be wrong.
            writeNew(e.name, e.central, e.flags & kUtf8Name);
            written.insert(name);
            continue;
        }
        const size_t at = out.size();
        // A kept entry is copied byte for byte; only the local header offset in its central record
        // (+42) is patched.
        out.append(original, e.localAt, e.localEnd - e.localAt);
        const size_t record = central.size();
        central += e.central;
        ++entriesWritten;
        set32(central, record + 42, std::uint32_t(at));
    }
    for (const auto& [name, data] : replaced) {
        if (written.count(name)) continue;
        // A new name is flagged UTF-8 when any byte is 0x80 or above.
        const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        writeNew(name, {}, ascii ? 0 : kUtf8Name);
    }
    // Every offset and size must fit the 32-bit fields.
    if (out.size() > 0xFFFFFFFFu || central.size() > 0xFFFFFFFFu || out.size() + central.size() > 0xFFFFFFFFu)
        return std::nullopt;
    // 0xFFFF in the count fields would mark zip64.
    if (entriesWritten >= 0xFFFF) return std::nullopt;
    const std::uint32_t cdAt = std::uint32_t(out.size());
    out += central;
    // The old end record is copied, so the archive comment stays; fields 8 and 10 hold the entries
    // on this disk and in all.
    std::string end(endRecord);
    for (size_t field : {size_t(8), size_t(10)}) {
        end[field] = char(entriesWritten & 0xFF);
        end[field + 1] = char(entriesWritten >> 8);
    }
    set32(end, 12, std::uint32_t(central.size()));
    set32(end, 16, cdAt);
    out += end;
    return out;
}

}  // namespace common::platform::wb
