#pragma once
// The strings of an .xlsx: the shared strings part, and the string items (<si>, a cell's
// <is>) it and the sheets hold.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/xml_scan.h"

namespace common::platform::wb::xlsx {

class ZipReader;

// The text of a string item (<si> or <is>, just started): its <t>, or the <t> of each
// rich-text run; phonetic runs are not part of the text. Escapes are left for the caller.
void readStringItem(XmlScanner& x, std::string& raw);
// The same read straight: the <t> elements of a string item, up to its end tag or the end
// of the bytes; false for rich text runs, phonetics or anything else the scanner must see.
bool readPlainItem(XmlScanner::Ahead& c, std::string& raw);

// The workbook's shared strings, "_x000D_" escapes resolved, in one pool.
class SharedStrings {
public:
    // Reads `part`; `workbook` names the workbook in messages.
    void load(const ZipReader& zip, const std::string& part, const std::string& workbook);
    size_t size() const { return refs_.size(); }
    std::string_view operator[](size_t i) const { return std::string_view(pool_).substr(refs_[i].offset, refs_[i].length); }

private:
    struct Ref {
        std::uint32_t offset, length;
    };
    void add(std::string_view raw);
    bool readStraight(XmlScanner& x, std::string& raw);

    std::vector<Ref> refs_;
    std::string pool_;
};

}  // namespace common::platform::wb::xlsx
