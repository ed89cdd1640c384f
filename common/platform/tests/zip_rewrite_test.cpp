// Tests of rewriting a zip: pieces deflated into one stream, unchanged entries copied as stored.
#include "common/platform/zip_rewrite.h"

#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace common::platform::wb;

namespace {

void put16(std::string& s, unsigned v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// A stored entry as a streaming writer makes one: sizes and CRC in a data descriptor after
// the data (with or without its signature), a comment in the central directory.
struct StoredEntry {
    std::string name, data, comment;
    bool descriptor = false, descriptorSignature = true;
};

std::string storedZip(const std::vector<StoredEntry>& entries, const std::string& archiveComment) {
    std::string out, central;
    for (const auto& e : entries) {
        const auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size())));
        const auto at = std::uint32_t(out.size());
        const unsigned flags = e.descriptor ? 8 : 0;
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, flags);
        put16(out, 0);
        put32(out, 0x5A210000);  // a time stamp
        put32(out, e.descriptor ? 0 : crc);
        put32(out, e.descriptor ? 0 : std::uint32_t(e.data.size()));
        put32(out, e.descriptor ? 0 : std::uint32_t(e.data.size()));
        put16(out, unsigned(e.name.size()));
        put16(out, 0);
        out += e.name + e.data;
        if (e.descriptor) {
            if (e.descriptorSignature) put32(out, 0x08074b50);
            put32(out, crc);
            put32(out, std::uint32_t(e.data.size()));
            put32(out, std::uint32_t(e.data.size()));
        }
        put32(central, 0x02014b50);
        put16(central, 0x031E);
        put16(central, 20);
        put16(central, flags);
        put16(central, 0);
        put32(central, 0x5A210000);
        put32(central, crc);
        put32(central, std::uint32_t(e.data.size()));
        put32(central, std::uint32_t(e.data.size()));
        put16(central, unsigned(e.name.size()));
        put16(central, 0);
        put16(central, unsigned(e.comment.size()));
        put16(central, 0);
        put16(central, 0);
        put32(central, 0100644u << 16);
        put32(central, at);
        central += e.name + e.comment;
    }
    const auto cdAt = std::uint32_t(out.size());
    out += central;
    put32(out, 0x06054b50);
    put32(out, 0);
    put16(out, unsigned(entries.size()));
    put16(out, unsigned(entries.size()));
    put32(out, std::uint32_t(central.size()));
    put32(out, cdAt);
    put16(out, unsigned(archiveComment.size()));
    return out + archiveComment;
}

struct Read {
    std::string data, raw, comment;
};

// Every entry of an archive by name, through libzip with its consistency checks, and the
// archive's comment under "".
std::map<std::string, Read> readZip(const std::string& bytes) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    zip_error_fini(&err);
    std::map<std::string, Read> out;
    EXPECT_NE(za, nullptr) << "libzip refuses the archive";
    if (!za) {
        zip_source_free(src);
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        Read& r = out[st.name];
        for (bool raw : {false, true}) {
            std::string& to = raw ? r.raw : r.data;
            zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), raw ? ZIP_FL_COMPRESSED : 0);
            to.resize(size_t(raw ? st.comp_size : st.size));
            if (!to.empty()) {
                EXPECT_EQ(zip_fread(f, to.data(), to.size()), zip_int64_t(to.size())) << st.name;
            }
            zip_fclose(f);
        }
        zip_uint32_t len = 0;
        const char* c = zip_file_get_comment(za, zip_uint64_t(i), &len, 0);
        r.comment.assign(c ? c : "", len);
    }
    int len = 0;
    const char* c = zip_get_archive_comment(za, &len, 0);
    out[""].comment.assign(c ? c : "", size_t(len));
    zip_discard(za);
    return out;
}

std::string inflateRaw(const std::string& in, size_t size) {
    std::string out(size, '\0');
    z_stream z{};
    inflateInit2(&z, -MAX_WBITS);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size() + (size == 0));
    const int rc = inflate(&z, Z_FINISH);
    EXPECT_EQ(rc, Z_STREAM_END);
    EXPECT_EQ(z.total_out, size);
    inflateEnd(&z);
    return out;
}

// Text that compresses as a sheet does, with some noise so that pieces differ.
std::string sheetLike(size_t size) {
    std::mt19937 rng(7);
    std::string s;
    while (s.size() < size) s += "<row r=\"" + std::to_string(rng() % 100000) + "\"><c r=\"A1\" t=\"s\"><v>" + std::to_string(rng()) + "</v></c></row>";
    s.resize(size);
    return s;
}

}  // namespace

// A big text is deflated in pieces that must join into one stream with the CRC of the whole.
TEST(ZipRewrite, DeflatedPiecesJoinIntoOneStream) {
    for (size_t size : {size_t(0), size_t(5), size_t(1) << 20, (size_t(1) << 20) + 1, (size_t(1) << 20) + 7, size_t(3500000)}) {
        SCOPED_TRACE(size);
        const std::string data = sheetLike(size);
        const Deflated d = deflateFast(data);
        EXPECT_EQ(d.crc, crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
        EXPECT_EQ(inflateRaw(d.bytes, data.size()), data);
        if (size > 1000) {
            EXPECT_LT(d.bytes.size(), data.size() / 3);
        }
    }
    // Noise does not shrink: a piece's output outgrows the room first given it.
    std::mt19937 rng(11);
    std::string noise(1500000, '\0');
    for (char& c : noise) c = char(rng());
    const Deflated d = deflateFast(noise);
    EXPECT_EQ(inflateRaw(d.bytes, noise.size()), noise);
    EXPECT_EQ(d.crc, crc32(0, reinterpret_cast<const Bytef*>(noise.data()), uInt(noise.size())));
}

// Entries not replaced keep their stored bytes and comments, whether their sizes stand in
// the header or in a data descriptor after the data; replaced, removed and added entries
// are as asked.
TEST(ZipRewrite, UnchangedEntriesAreCopiedAsStored) {
    const std::vector<StoredEntry> entries = {
        {"[Content_Types].xml", "<Types/>", "kept comment", false, true},
        {"xl/worksheets/sheet1.xml", "<worksheet>old</worksheet>", "sheet comment", true, true},
        {"xl/calcChain.xml", "<calcChain/>", "", true, false},
        {"xl/styles.xml", "<styleSheet/>", "", true, false},
        {"docProps/app.xml", "<Properties/>", "", false, true},
    };
    const std::string original = storedZip(entries, "archive comment");
    const std::string sheet = sheetLike(2500000);
    const std::map<std::string, std::string> replaced = {{"xl/worksheets/sheet1.xml", sheet},
                                                         {"xl/added \xC3\xA9.xml", "<new/>"}};
    const auto out = rewriteStoredZip(original, replaced, {"xl/calcChain.xml"});
    ASSERT_TRUE(out.has_value());
    auto read = readZip(*out);
    ASSERT_EQ(read.size(), 6u);  // five entries and the archive comment
    EXPECT_EQ(read[""].comment, "archive comment");
    EXPECT_EQ(read.count("xl/calcChain.xml"), 0u);
    for (const auto& e : entries) {
        if (e.name == "xl/calcChain.xml" || e.name == "xl/worksheets/sheet1.xml") continue;
        EXPECT_EQ(read[e.name].raw, e.data) << e.name;  // still stored, not deflated again
        EXPECT_EQ(read[e.name].comment, e.comment) << e.name;
    }
    EXPECT_EQ(read["xl/worksheets/sheet1.xml"].data, sheet);
    EXPECT_EQ(read["xl/worksheets/sheet1.xml"].comment, "sheet comment");
    EXPECT_LT(read["xl/worksheets/sheet1.xml"].raw.size(), sheet.size() / 3);
    EXPECT_EQ(read["xl/added \xC3\xA9.xml"].data, "<new/>");
    // The copy is again one this writer takes.
    EXPECT_TRUE(rewriteStoredZip(*out, {}, {}).has_value());
}

// What this writer does not copy is left to the caller, never written half right.
TEST(ZipRewrite, ArchivesItDoesNotTakeAreLeftToTheCaller) {
    const std::string good = storedZip({{"a.xml", "<a/>", "", false, true}}, "");
    std::string cut = good.substr(0, good.size() - 4);
    std::string badOffset = good;
    badOffset[badOffset.size() - 22 + 16] = char(0x7F);  // the central directory's offset
    std::string encrypted = good;
    encrypted[6] = encrypted[good.size() - 22 - 46 - 5 + 8] = 1;
    for (const std::string* bytes : {&cut, &badOffset, &encrypted}) {
        EXPECT_FALSE(rewriteStoredZip(*bytes, {{"a.xml", "<b/>"}}, {}).has_value());
    }
    EXPECT_TRUE(rewriteStoredZip(good, {{"a.xml", "<b/>"}}, {}).has_value());
}
