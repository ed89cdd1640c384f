// Reads and rewrites the zip package of an .xlsx.

#include "common/platform/workbook_xlsx_package.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/workbook_format.h"

namespace common::platform::wb::xlsx {

namespace {

// Everything after the first colon counts, so "x:row" gives "row". A name without a prefix is
// returned whole.
std::string_view localName(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(name);
}


}  // namespace

bool is(pugi::xml_node n, std::string_view local) {
    return n.type() == pugi::node_element && localName(n.name()) == local;
}

std::string rewriteZip(const std::string& original, const std::map<std::string, std::string>& replaced,
                       const std::set<std::string>& removed, const std::string& name) {
    zip_error_t err;
    zip_error_init(&err);
    auto fail = [&](const std::string& why) {
        zip_error_fini(&err);
        return WorkbookError("The workbook " + name + " could not be written (" + why + ").");
    };
    // libzip owns the copy it edits: it may free or replace that buffer when it writes.
    void* copy = std::malloc(std::max<size_t>(original.size(), 1));
    if (!copy) throw fail("out of memory");
    std::memcpy(copy, original.data(), original.size());
    // The final 1 hands `copy` to the source, which frees it. That is why it is freed by hand only
    // when the source could not be created.
    zip_source_t* src = zip_source_buffer_create(copy, original.size(), 1, &err);
    if (!src) {
        std::free(copy);
        throw fail(zip_error_strerror(&err));
    }
    // The extra reference keeps `src` alive past zip_close and zip_discard. zip_close writes the
    // new archive into `src`, and it is read back from there. Each path after this point drops
    // `src` once more with zip_source_free.
    zip_source_keep(src);
    zip_t* za = zip_open_from_source(src, 0, &err);
    if (!za) {
        std::string why = zip_error_strerror(&err);
        zip_source_free(src);
        throw fail(why);
    }
    auto abandon = [&](const std::string& why) {
        zip_discard(za);
        zip_source_free(src);
        return fail(why);
    };
    for (const auto& [part, data] : replaced) {
        // A freep of 0 means libzip reads `data` in place until zip_close. The strings in
        // `replaced` must therefore outlive this call, which they do as the caller's map.
        zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
        if (!s) throw abandon(zip_strerror(za));
        zip_int64_t idx = zip_name_locate(za, part.c_str(), 0);
        // An existing part is replaced in place; a new one is added with its name marked as UTF-8.
        bool ok = idx >= 0 ? zip_file_replace(za, zip_uint64_t(idx), s, 0) == 0
                           : zip_file_add(za, part.c_str(), s, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok) {
            // The archive did not take the source, so it is freed here.
            zip_source_free(s);
            throw abandon(zip_strerror(za));
        }
        // The fastest deflate level: a big sheet compresses many times faster than at
        // libzip's default (the best), for a somewhat larger file. Naming the entry's own
        // method would keep that default, so the level goes with "default method".
        idx = zip_name_locate(za, part.c_str(), 0);
        if (idx < 0 || zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFAULT, 1) != 0)
            throw abandon(zip_strerror(za));
    }
    for (const auto& part : removed) {
        zip_int64_t idx = zip_name_locate(za, part.c_str(), 0);
        // A removed name that is not in the archive is skipped without error.
        if (idx >= 0 && zip_delete(za, zip_uint64_t(idx)) != 0) throw abandon(zip_strerror(za));
    }
    if (zip_close(za) != 0) throw abandon(zip_strerror(za));

    std::string out;
    zip_stat_t st;
    zip_stat_init(&st);
    // The written archive's size comes from stat, and the read must return exactly that many
    // bytes; anything shorter counts as failure.
    bool ok = zip_source_open(src) == 0;
    if (ok && zip_source_stat(src, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        out.resize(size_t(st.size));
        ok = zip_source_read(src, out.data(), out.size()) == zip_int64_t(out.size());
    } else {
        ok = false;
    }
    zip_source_close(src);
    zip_source_free(src);
    if (!ok) throw fail("the archive could not be assembled");
    return out;
}

// ---- parts

std::string folderOf(const std::string& part) {
    // "xl/worksheets/sheet1.xml" gives "xl/worksheets/", keeping the trailing slash; a name with
    // no slash gives "".
    size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a top-level "a.xml" gives
// "_rels/a.xml.rels".
std::string relsPathOf(const std::string& part) {
    size_t slash = part.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return dir + "_rels/" + file + ".rels";
}

std::string resolveTarget(const std::string& baseFolder, const std::string& target) {
    // A leading '/' is taken from the archive root; any other target is relative to baseFolder.
    // With base "xl/worksheets/" and target "../drawings/d1.xml", the result is
    // "xl/drawings/d1.xml".
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : baseFolder + target;
    std::vector<std::string> parts;
    size_t start = 0;
    // Using <= handles the segment after the last slash, even when it is empty.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string seg = path.substr(start, slash - start);
        if (seg == "..") {
            // A ".." at the top is dropped rather than climbing above the root. Empty and "."
            // segments are skipped, so the result has no leading or doubled slashes.
            if (!parts.empty()) parts.pop_back();
        } else if (!seg.empty() && seg != ".") {
            parts.push_back(seg);
        }
        start = slash + 1;
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

bool typeIs(const std::string& type, std::string_view last) {
    // The match must follow a '/'. So ".../relationships/worksheet" matches "worksheet", but
    // "chartsheet" does not match "sheet".
    return type.size() >= last.size() + 1 && type.compare(type.size() - last.size(), last.size(), last) == 0 &&
           type[type.size() - last.size() - 1] == '/';
}

std::map<std::string, Relationship> readRels(const ZipReader& zip, const std::string& part, const std::string& baseFolder) {
    pugi::xml_document doc;
    parsePart(zip, part, doc);
    std::map<std::string, Relationship> out;
    for (pugi::xml_node r = doc.document_element().first_child(); r; r = r.next_sibling()) {
        if (!is(r, "Relationship")) continue;
        // External targets such as web links are not parts, so they are left out. If an Id
        // repeats, the last entry wins.
        if (std::string(r.attribute("TargetMode").value()) == "External") continue;
        out[r.attribute("Id").value()] = {r.attribute("Type").value(),
                                          resolveTarget(baseFolder, r.attribute("Target").value())};
    }
    return out;
}

void parsePart(const ZipReader& zip, const std::string& part, pugi::xml_document& doc,
               zip_uint64_t limit) {
    std::string data = zip.read(part, limit);
    // pugixml detects the encoding from a byte order mark or the declaration.
    pugi::xml_parse_result res = doc.load_buffer(data.data(), data.size(), kParseOptions, pugi::encoding_auto);
    if (!res)
        throw wb::unreadable("The workbook " + zip.name() + " is damaged: its part " + part + " is not valid XML (" +
                            res.description() + ").");
}

void toUtf8(std::string& xml) {
    if (xml.size() < 2) return;
    const unsigned char b0 = static_cast<unsigned char>(xml[0]), b1 = static_cast<unsigned char>(xml[1]);
    // Only text that begins with a UTF-16 byte order mark is converted; any other text is left as
    // it is. The mark itself is dropped.
    if (!((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF))) return;
    const bool little = b0 == 0xFF;
    std::u16string units;
    units.reserve(xml.size() / 2);
    // The loop stops at the last full pair, so an odd trailing byte is ignored. With FF FE 3C 00,
    // the bytes read little-endian as U+003C, which is '<'.
    for (size_t i = 2; i + 1 < xml.size(); i += 2) {
        unsigned char a = static_cast<unsigned char>(xml[i]), b = static_cast<unsigned char>(xml[i + 1]);
        units.push_back(char16_t(little ? a | (b << 8) : (a << 8) | b));
    }
    xml = utf16ToUtf8(units);
}

}  // namespace common::platform::wb::xlsx
