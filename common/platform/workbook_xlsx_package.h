#pragma once
// The zip package of an .xlsx: its parts read whole or a chunk at a time, the relationships
// that name them, and the archive written again with some parts replaced.

#include <zip.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>

#include "common/platform/workbook_internal.h"

namespace common::platform::wb::xlsx {

// What a part may unpack to. A list of 100,000 records with a few dozen fields fits a
// sheet, and its shared strings, well within this; the bound keeps a small archive that
// unpacks to gigabytes from being read at all.
inline constexpr zip_uint64_t kMaxCellPartSize = 128ull << 20;
// The parts read as a tree (workbook, relationships, styles, content types).
inline constexpr zip_uint64_t kMaxTreePartSize = 16ull << 20;
// How the parts read as a tree are parsed.
inline constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration;

// Whether `n` is an element of local name `local`, whatever its prefix.
bool is(pugi::xml_node n, std::string_view local);

class ZipReader {
public:
    ZipReader(const std::string& bytes, const std::string& name) : name_(name) {
        zip_error_t err;
        zip_error_init(&err);
        zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
        if (src) {
            za_ = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
            if (!za_) zip_source_free(src);
        }
        if (!za_) {
            std::string why = zip_error_strerror(&err);
            zip_error_fini(&err);
            throw wb::unreadable("The workbook " + name_ + " is damaged (" + why + ").");
        }
        zip_error_fini(&err);
    }
    ~ZipReader() { zip_discard(za_); }
    const std::string& name() const { return name_; }
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool has(const std::string& part) const { return zip_name_locate(za_, part.c_str(), 0) >= 0; }

    // The part opened for reading, and the size it unpacks to; refused before unpacking
    // when that would be larger than `limit`.
    zip_file_t* open(const std::string& part, zip_uint64_t limit, zip_uint64_t& size) const {
        zip_int64_t idx = zip_name_locate(za_, part.c_str(), 0);
        if (idx < 0) throw wb::unreadable("The workbook " + name_ + " is damaged: its part " + part + " is missing.");
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za_, zip_uint64_t(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) throw damaged(part);
        if (st.size > limit)
            throw tooLarge("The workbook " + name_ + " is too large to be read: its part " + part +
                                " unpacks to " + std::to_string((st.size + (1 << 20) - 1) >> 20) +
                                " MB, more than a list of 100,000 records needs (at most " +
                                std::to_string(limit >> 20) + " MB).");
        zip_file_t* f = zip_fopen_index(za_, zip_uint64_t(idx), 0);
        if (!f) throw damaged(part);
        size = st.size;
        return f;
    }

    // The part unpacked; refused before unpacking when it would be larger than `limit`.
    std::string read(const std::string& part, zip_uint64_t limit) const {
        zip_uint64_t size = 0;
        zip_file_t* f = open(part, limit, size);
        std::string data(size_t(size), '\0');
        zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
        char extra;
        bool ok = got == zip_int64_t(data.size()) && zip_fread(f, &extra, 1) == 0;
        zip_fclose(f);
        if (!ok) throw damaged(part);
        return data;
    }

    // Whether the part starts with a UTF-16 byte order mark.
    bool startsUtf16(const std::string& part) const {
        zip_uint64_t size = 0;
        zip_file_t* f = open(part, ~zip_uint64_t(0), size);
        unsigned char head[2] = {0, 0};
        const zip_int64_t got = zip_fread(f, head, 2);
        zip_fclose(f);
        return got == 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF));
    }

    WorkbookError damaged(const std::string& part) const {
        return wb::unreadable("The workbook " + name_ + " is damaged: its part " + part + " cannot be read.");
    }

private:
    std::string name_;
    zip_t* za_ = nullptr;
};

// A part unpacked a chunk at a time, never more than its stored size.
class ZipPartStream {
public:
    ZipPartStream(const ZipReader& zip, const std::string& part, zip_uint64_t limit)
        : zip_(zip), part_(part), file_(zip.open(part, limit, size_)) {}
    ~ZipPartStream() { zip_fclose(file_); }
    ZipPartStream(const ZipPartStream&) = delete;
    ZipPartStream& operator=(const ZipPartStream&) = delete;

    size_t size() const { return size_t(size_); }

    size_t read(char* buf, size_t size) {
        const zip_int64_t got = zip_fread(file_, buf, size);
        if (got < 0 || zip_uint64_t(got) > size_ - done_ || (got == 0 && done_ != size_)) throw zip_.damaged(part_);
        done_ += zip_uint64_t(got);
        return size_t(got);
    }

private:
    const ZipReader& zip_;
    std::string part_;
    zip_uint64_t size_ = 0, done_ = 0;
    zip_file_t* file_;
};

// Copies `original` with the parts in `replaced` (name -> content) replaced or added and
// the parts in `removed` left out; unchanged parts are copied as they are stored.
std::string rewriteZip(const std::string& original, const std::map<std::string, std::string>& replaced,
                       const std::set<std::string>& removed, const std::string& name);

std::string folderOf(const std::string& part);
std::string relsPathOf(const std::string& part);
// A relationship target as a part name inside the archive.
std::string resolveTarget(const std::string& baseFolder, const std::string& target);

struct Relationship {
    std::string type;  // the last segment of the type URI: "worksheet", "styles" ...
    std::string part;
};

bool typeIs(const std::string& type, std::string_view last);
// The relationships of a part with an internal target, by id.
std::map<std::string, Relationship> readRels(const ZipReader& zip, const std::string& part, const std::string& baseFolder);
// The part parsed as a tree. Throws WorkbookError when it is not valid XML.
void parsePart(const ZipReader& zip, const std::string& part, pugi::xml_document& doc,
               zip_uint64_t limit = kMaxTreePartSize);
// A part as UTF-8: a UTF-16 part (with its byte order mark) is converted.
void toUtf8(std::string& xml);

}  // namespace common::platform::wb::xlsx
