// The shared strings of an .xlsx, and the string items it and the sheets hold.

#include "common/platform/workbook_xlsx_strings.h"

#include "common/platform/workbook_internal.h"
#include "common/platform/workbook_xlsx_package.h"
#include "common/platform/workbook_xlsx_sheet.h"

namespace common::platform::wb::xlsx {

namespace {

// A string item (just started) of plain text, read straight and consumed; false, with
// nothing consumed, for any other.
bool readPlainStringItem(XmlScanner& x, std::string& raw) {
    if (x.startedEmpty()) {
        x.next();
        return true;
    }
    std::string_view content;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 1 && !x.rawContent(content)) return false;
        XmlScanner::Ahead c(x);
        const size_t had = raw.size();
        if (readPlainItem(c, raw) && !c.atEnd()) {
            const size_t at = c.p;
            if (c.endTag(x.qualifiedName())) {
                x.skipAhead(at, c.p - at);
                return true;
            }
        }
        raw.resize(had);
    }
    return false;
}

}  // namespace

void readStringItem(XmlScanner& x, std::string& raw) {
    const size_t level = x.depth();
    for (;;) {
        const XmlScanner::Token t = x.next();
        if (t == XmlScanner::Token::Start) {
            // A run is entered for its <t>; anything else (run properties, phonetics) is passed over.
            if (x.is("t"))
                x.appendElementText(raw);
            else if (!x.is("r"))
                x.skipElement();
        } else if ((t == XmlScanner::Token::End && x.depth() < level) || t == XmlScanner::Token::Eof) {
            return;
        }
    }
}

bool readPlainItem(XmlScanner::Ahead& c, std::string& raw) {
    for (;;) {
        c.skipText();
        if (c.atEndTag()) return true;
        if (c.atOther()) return false;
        std::string_view qname, local;
        bool empty = false;
        if (!c.startTag(qname, local, empty) || local != "t") return false;
        if (!empty && !c.textContent(qname, &raw)) return false;
    }
}

void SharedStrings::load(const ZipReader& zip, const std::string& part, const std::string& workbook) {
    std::string xml = zip.read(part, kMaxCellPartSize);
    toUtf8(xml);
    try {
        XmlScanner x(xml);
        std::string raw;
        pool_.reserve(xml.size() / 2);
        refs_.reserve(xml.size() / 32);
        for (;;) {
            // Items of plain text are read straight, one after another.
            if (x.depth() == 1)
                while (readStraight(x, raw)) {
                }
            XmlScanner::Token t = x.next();
            if (t == XmlScanner::Token::Eof) break;
            if (t == XmlScanner::Token::Start && x.depth() == 1) x.setHome(partNamespaces(x.uri()));
            if (t != XmlScanner::Token::Start || x.depth() == 1) continue;
            if (x.depth() != 2 || !x.is("si")) {
                x.skipElement();
                continue;
            }
            raw.clear();
            if (!readPlainStringItem(x, raw)) {
                raw.clear();
                readStringItem(x, raw);
            }
            add(raw);
        }
    } catch (const XmlScanError& e) {
        throw wb::unreadable("The workbook " + workbook + " is damaged: its part " + part + " is not valid XML (" +
                            e.what() + ").");
    }
    pool_.shrink_to_fit();
    refs_.shrink_to_fit();
}

void SharedStrings::add(std::string_view raw) {
    const auto at = std::uint32_t(pool_.size());
    if (raw.find("_x") == std::string_view::npos)
        pool_ += raw;
    else
        pool_ += decodeEscapes(raw);
    refs_.push_back({at, std::uint32_t(pool_.size() - at)});
}

// The next <si> inside the shared strings' root, when it is plain text, sound and
// buffered whole; false, with nothing consumed, for anything else.
bool SharedStrings::readStraight(XmlScanner& x, std::string& raw) {
    XmlScanner::Ahead c(x);
    c.skipText();
    if (c.atEndTag() || c.atOther()) return false;
    std::string_view qname, local;
    bool empty = false;
    if (!c.startTag(qname, local, empty) || local != "si") return false;
    raw.clear();
    if (!empty) {
        if (!readPlainItem(c, raw) || c.atEnd() || !c.endTag(qname)) return false;
    }
    add(raw);
    x.skipAhead(c.p);
    return true;
}

}  // namespace common::platform::wb::xlsx
