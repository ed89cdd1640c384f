/*
 * Builds a small .xlsx package in memory from named sheets of text rows and returns the archive
 * bytes from zipOf. Each non-empty cell becomes an inline string. A single loop over the sheets
 * grows four outputs in step: the content-type overrides, the workbook's sheet list, the workbook
 * relationships and one worksheet part per sheet. Sheet k gets the number k+1, which serves as its
 * part name, sheetId and rId alike. The package-level relationship and the closed-up workbook
 * parts are added after the loop.
 */
#pragma once
// A small .xlsx made in code: named sheets of texts, each cell an inline text.

#include <map>
#include <string>
#include <vector>

#include "common/platform/tests/zip_of.h"

namespace common::platform::testing {

struct XlsxSheet {
    std::string name;
    std::vector<std::vector<std::string>> rows;  // row 1 first, at most 26 columns
};

inline std::string xlsxOf(const std::vector<XlsxSheet>& sheets) {
    // Escapes only &, < and ", which covers both cell text and the double-quoted sheet name
    // attribute.
    const auto xml = [](const std::string& text) {
        std::string out;
        for (char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
        return out;
    };
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string pkg = "http://schemas.openxmlformats.org/package/2006/relationships";
    std::string types = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
                        "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-"
                        "officedocument.spreadsheetml.sheet.main+xml\"/>";
    std::string list = "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel + "\"><sheets>";
    std::string links = "<Relationships xmlns=\"" + pkg + "\">";
    std::map<std::string, std::string> parts;
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        // For k = 0, n is "1" and the part is "worksheets/sheet1.xml", tied together by sheetId 1
        // and rId1.
        const std::string n = std::to_string(k + 1), part = "worksheets/sheet" + n + ".xml";
        types += "<Override PartName=\"/xl/" + part +
                 "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        list += "<sheet name=\"" + xml(sheets[k].name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        links += "<Relationship Id=\"rId" + n + "\" Type=\"" + rel + "/worksheet\" Target=\"" + part + "\"/>";
        std::string sheet = "<worksheet xmlns=\"" + main + "\"><sheetData>";
        for (std::size_t r = 0; r < sheets[k].rows.size(); ++r) {
            const std::string row = std::to_string(r + 1);
            sheet += "<row r=\"" + row + "\">";
            // An empty string writes no cell and leaves a gap. The column letter is 'A' + c, so c
            // = 2 in row 3 gives the reference "C3".
            for (std::size_t c = 0; c < sheets[k].rows[r].size(); ++c)
                if (!sheets[k].rows[r][c].empty())
                    sheet += "<c r=\"" + std::string(1, char('A' + c)) + row + "\" t=\"inlineStr\"><is><t>" +
                             xml(sheets[k].rows[r][c]) + "</t></is></c>";
            sheet += "</row>";
        }
        // Relationship targets are relative to xl/, so the archive path adds that prefix.
        parts["xl/" + part] = sheet + "</sheetData></worksheet>";
    }
    parts["[Content_Types].xml"] = types + "</Types>";
    parts["_rels/.rels"] = "<Relationships xmlns=\"" + pkg + "\"><Relationship Id=\"rId1\" Type=\"" + rel +
                           "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    parts["xl/workbook.xml"] = list + "</sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] = links + "</Relationships>";
    // Passing false makes zipOf deflate the parts instead of storing them.
    return zipOf(parts, false);
}

}  // namespace common::platform::testing
