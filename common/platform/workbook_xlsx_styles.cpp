// Reads the number formats of an .xlsx's cell styles.

#include "common/platform/workbook_xlsx_styles.h"

#include <charconv>
#include <map>

#include "common/platform/workbook_format.h"
#include "common/platform/workbook_xlsx_sheet.h"

namespace common::platform::wb::xlsx {

// Custom codes from numFmts are gathered first so that each xf can look up its numFmtId, and an id
// with no custom entry falls back to builtinNumberFormat. Each xf read appends one entry, so an
// xf's position within cellXfs is its style index.
void CellStyles::load(const ZipReader& zip, const std::string& part) {
    pugi::xml_document doc;
    parsePart(zip, part, doc);
    pugi::xml_node root = doc.document_element();
    std::map<int, std::string> custom;
    for (pugi::xml_node f = child(child(root, "numFmts"), "numFmt"); f; f = f.next_sibling())
        if (is(f, "numFmt")) custom[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
    for (pugi::xml_node xf = child(child(root, "cellXfs"), "xf"); xf; xf = xf.next_sibling()) {
        // Siblings that are not xf are skipped without taking an index, so style numbers count xf
        // elements only.
        if (!is(xf, "xf")) continue;
        int id = xf.attribute("numFmtId").as_int();
        auto it = custom.find(id);
        formats_.push_back(it != custom.end() ? it->second : builtinNumberFormat(id));
    }
}

// A style past the end, such as 5 when three xf were read, gets the static "General", so the
// returned reference stays valid.
const std::string& CellStyles::format(std::uint32_t style) const {
    static const std::string general = "General";
    return style < formats_.size() ? formats_[style] : general;
}

std::string CellStyles::isoDateText(std::string_view iso, std::uint32_t style) const {
    const std::string& fmt = format(style);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double sec = 0;
    // yyyy-mm-dd, then optionally Thh:mm:ss(.fff)
    auto num = [&](size_t at, size_t len, int& out) {
        // This bounds check lets a short text like "12" fail cleanly instead of reading past the
        // view.
        if (at + len > iso.size()) return false;
        const char* first = iso.data() + at;
        auto r = std::from_chars(first, first + len, out);
        return r.ec == std::errc() && r.ptr == first + len;
    };
    // The year sits at bytes 0-3, the month at 5-6 and the day at 8-9. The separators between them
    // are not checked. Text that fails is returned unchanged.
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || mo < 1 || mo > 12 || d < 1 || d > 31)
        return std::string(iso);
    // Hours are at byte 11 and minutes at 14. Seconds are parsed as a double from byte 17, so a
    // fraction such as 05.250 is kept and anything after the number is ignored. On failure sec
    // keeps 0.
    if (iso.size() >= 19 && num(11, 2, h) && num(14, 2, mi))
        std::from_chars(iso.data() + 17, iso.data() + iso.size(), sec);
    double serial = serialFromDate(y, mo, d, h, mi, sec);
    bool general = fmt == "General";
    return formatNumber(serial, general ? "m/d/yyyy" : fmt, false);
}

}  // namespace common::platform::wb::xlsx
