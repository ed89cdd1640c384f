// Tests of writing .xls workbooks: edits, the file's own records kept, formulas and links moved with rows.
#include <freexl.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/tests/workbook_fuzz_entry.h"
#include "common/platform/workbook.h"
#include "common/platform/workbook_format.h"
#include "common/platform/workbook_internal.h"
#include "common/platform/tests/workbook_biff_pieces.h"
#include "common/platform/tests/workbook_test_support.h"

using namespace workbook_testing;

// ---- writing .xls

// What freexl itself reads from a file, cell by cell, without our layer.
struct FreexlView {
    unsigned biff = 0;
    std::vector<std::string> sheets;
    std::map<std::pair<unsigned, unsigned>, std::string> firstSheet;  // (row, col) 0-based
};

FreexlView readWithFreexl(const std::string& path) {
    FreexlView v;
    const void* h = nullptr;
    EXPECT_EQ(freexl_open(path.c_str(), &h), FREEXL_OK);
    EXPECT_NE(h, nullptr);
    if (!h) return v;
    unsigned int count = 0;
    freexl_get_info(h, FREEXL_BIFF_VERSION, &v.biff);
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count);
    for (unsigned short i = 0; i < count; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(h, i, &name);
        v.sheets.push_back(name ? name : "");
    }
    freexl_select_active_worksheet(h, 0);
    unsigned int rows = 0;
    unsigned short cols = 0;
    freexl_worksheet_dimensions(h, &rows, &cols);
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue cv;
            if (freexl_get_cell_value(h, r, c, &cv) != FREEXL_OK) continue;
            if (cv.type == FREEXL_CELL_INT) v.firstSheet[{r, c}] = std::to_string(cv.value.int_value);
            else if (cv.type == FREEXL_CELL_DOUBLE) v.firstSheet[{r, c}] = wb::generalNumber(cv.value.double_value);
            else if (cv.type != FREEXL_CELL_NULL) v.firstSheet[{r, c}] = cv.value.text_value;
        }
    freexl_close(h);
    return v;
}

class XlsRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(XlsRoundTrip, EditsSurviveAsBiff8WithTheirNumberFormats) {
    TempDir dir;
    std::string path = dir.copy(GetParam());
    {
        auto wb = Workbook::open(path);
        wb->setCellText(2, 1, "Ann Jones");
        wb->setCellText(2, 11, "  K2 \u03a9  ");
        wb->setCellText(5, 1, "");
        wb->setCellText(12, 2, "row 12");
        wb->deleteRows(7, 8);  // their empty texts would keep freexl, below, from reading the file
        wb->deleteRows(4, 4);
        wb->insertRowCopies(2, 1, 1);
        wb->setActiveSheet(2);
        wb->setCellText(1, 1, "y");
        wb->setActiveSheet(1);
        wb->save(path);
    }
    auto wb = Workbook::open(path);
    EXPECT_EQ(wb->format(), WorkbookFormat::Xls97);
    Grid expected = mailingGrid(std::string(GetParam()) == "mailing.xls" ? "0" : "xNY");
    expected.resize(6);
    expected.erase(expected.begin() + 3);
    expected[1][0] = "Ann Jones";
    expected[3][0] = "";
    expected.insert(expected.begin(), expected[1]);
    for (auto& row : expected) row.push_back("");
    expected[0][10] = expected[2][10] = "  K2 \u03a9  ";
    for (int r = 7; r <= 10; ++r) expected.push_back(std::vector<std::string>(11, ""));
    expected.back()[1] = "row 12";
    EXPECT_EQ(grid(*wb), expected);
    wb->setActiveSheet(2);
    Grid second = kSecondGrid;
    second[0][0] = "y";
    EXPECT_EQ(grid(*wb), second);

    // freexl reads the same workbook: BIFF8, the sheets, the texts and raw numbers.
    FreexlView fx = readWithFreexl(path);
    EXPECT_EQ(fx.biff, unsigned(FREEXL_BIFF_VER_8));
    EXPECT_EQ(fx.sheets, (std::vector<std::string>{"Mailing List", "Second", "Empty"}));
    EXPECT_EQ(fx.firstSheet[std::make_pair(0u, 0u)], "Ann Jones");
    EXPECT_EQ(fx.firstSheet[std::make_pair(0u, 4u)], "2134");
    EXPECT_EQ(fx.firstSheet[std::make_pair(0u, 7u)], "2024-01-05");  // a date to freexl: the format came along
    EXPECT_EQ(fx.firstSheet[std::make_pair(0u, 10u)], "  K2 \u03a9  ");
    EXPECT_EQ(fx.firstSheet[std::make_pair(4u, 4u)], "00501");
    EXPECT_EQ(fx.firstSheet[std::make_pair(9u, 1u)], "row 12");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, XlsRoundTrip,
                         ::testing::Values("mailing.xls", "mailing-gnumeric.xls", "mailing-biff5.xls"),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return n;
                         });

TEST(Workbook, XlsStringTableSpansContinueRecords) {
    // Enough text to cut the shared strings into several records, with strings that are
    // cut in the middle, 8-bit and 16-bit ones among them.
    TempDir dir;
    std::string path = dir.copy("mailing.xls");
    auto wb = Workbook::open(path);
    wb->setActiveSheet(3);
    std::vector<std::string> texts;
    for (int i = 0; i < 1500; ++i) {
        std::string t = "entry " + std::to_string(i) + (i % 7 == 0 ? " \u00e9\u03a9" : "");
        texts.push_back(t);
        wb->setCellText(i + 1, 1, t);
    }
    std::string longText;
    for (int i = 0; i < 3000; ++i) longText += "abc\u00e9";
    std::string wideText;
    for (int i = 0; i < 5000; ++i) wideText += "\u03a9";
    wb->setCellText(1, 2, longText);
    wb->setCellText(2, 2, wideText);
    wb->setCellText(3, 2, "entry 3");  // the same text twice
    wb->save(path);

    auto back = Workbook::open(path);
    back->setActiveSheet(3);
    ASSERT_EQ(back->rowCount(), 1500);
    for (int i = 0; i < 1500; ++i) ASSERT_EQ(back->cellText(i + 1, 1), texts[size_t(i)]) << i;
    EXPECT_EQ(back->cellText(1, 2), longText);
    EXPECT_EQ(back->cellText(2, 2), wideText);
    EXPECT_EQ(back->cellText(3, 2), "entry 3");
}

TEST(Workbook, XlsSaveRefusesWhatBiff8CannotHold) {
    TempDir dir;
    std::string path = dir.copy("mailing.xls");
    std::string original = readFile(path);
    auto wb = Workbook::open(path);
    wb->setCellText(65537, 1, "too far");
    EXPECT_THROW(wb->save(path), WorkbookError);
    EXPECT_EQ(readFile(path), original);
    wb->setCellText(65537, 1, "");  // an empty cell there is fine
    wb->save(path);
    // Rows 7 and 8 hold nothing but the empty texts of formulas: values all the same.
    auto back = Workbook::open(path);
    EXPECT_EQ(back->rowCount(), 8);
    EXPECT_EQ(grid(*back), mailingGrid("0"));
}

// ---- .xls saves that keep the file's own records

namespace {

// The streams of a compound file by their path ("dir/name"); storages hold "".
std::map<std::string, std::string> compoundStreams(const std::string& path) {
    gsf_init();
    std::map<std::string, std::string> out;
    GError* err = nullptr;
    GsfInput* input = gsf_input_stdio_new(path.c_str(), &err);
    if (!input) {
        if (err) g_error_free(err);
        ADD_FAILURE() << "cannot open " << path;
        return out;
    }
    GsfInfile* root = gsf_infile_msole_new(input, &err);
    g_object_unref(input);
    if (!root) {
        if (err) g_error_free(err);
        ADD_FAILURE() << "not a compound file: " << path;
        return out;
    }
    std::function<void(GsfInfile*, const std::string&)> walk = [&](GsfInfile* dir, const std::string& prefix) {
        for (int i = 0; i < gsf_infile_num_children(dir); ++i) {
            GsfInput* child = gsf_infile_child_by_index(dir, i);
            const std::string name = prefix + gsf_infile_name_by_index(dir, i);
            if (GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
                out[name] = "";
                walk(GSF_INFILE(child), name + "/");
            } else {
                std::string data(size_t(gsf_input_size(child)), '\0');
                if (!data.empty()) gsf_input_read(child, data.size(), reinterpret_cast<guint8*>(data.data()));
                out[name] = data;
            }
            g_object_unref(child);
        }
    };
    walk(root, "");
    g_object_unref(root);
    return out;
}

struct BiffRecord {
    unsigned type;
    size_t at;
    std::string body;
    bool operator==(const BiffRecord& o) const { return type == o.type && body == o.body; }
};

std::vector<BiffRecord> biffRecords(const std::string& stream) {
    std::vector<BiffRecord> out;
    for (size_t p = 0; p + 4 <= stream.size();) {
        const unsigned type = uint8_t(stream[p]) | (uint8_t(stream[p + 1]) << 8);
        const size_t len = uint8_t(stream[p + 2]) | (uint8_t(stream[p + 3]) << 8);
        if (type == 0 && len == 0) break;  // padding
        out.push_back({type, p, stream.substr(p + 4, len)});
        p += 4 + len;
    }
    return out;
}

unsigned bodyU16(const std::string& b, size_t at) { return uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8); }
uint32_t bodyU32(const std::string& b, size_t at) { return bodyU16(b, at) | (uint32_t(bodyU16(b, at + 2)) << 16); }

size_t countOf(const std::vector<BiffRecord>& records, unsigned type) {
    return size_t(std::count_if(records.begin(), records.end(), [&](const BiffRecord& r) { return r.type == type; }));
}

// The records that hold no cell and no position: a save copies each as it was.
std::vector<BiffRecord> recordsBesideTheCells(const std::vector<BiffRecord>& records) {
    static const std::vector<unsigned> cellsAndPlaces = {
        0x0208, 0x0201, 0x00BE, 0x0203, 0x027E, 0x00BD, 0x00FD, 0x0204, 0x00D6, 0x0205, 0x0006, 0x0207,
        0x04BC, 0x0221, 0x0236, 0x00D7, 0x020B, 0x0200, 0x00FC, 0x003C, 0x00FF, 0x0085};
    std::vector<BiffRecord> out;
    for (const auto& r : records)
        if (std::find(cellsAndPlaces.begin(), cellsAndPlaces.end(), r.type) == cellsAndPlaces.end()) out.push_back(r);
    return out;
}

// The INDEX record of the first sheet names its DBCELL records, and every DBCELL leads to
// its first ROW record and to the first cell of each row.
void expectFirstSheetIndexHolds(const std::string& stream) {
    std::vector<BiffRecord> records;
    std::map<size_t, unsigned> typeAt;
    int bofs = 0;
    for (const auto& r : biffRecords(stream)) {
        typeAt[r.at] = r.type;
        if (r.type == 0x0809) ++bofs;
        if (bofs == 2) records.push_back(r);
    }
    auto isCell = [](unsigned t) {
        return t == 0x0201 || t == 0x00BE || t == 0x0203 || t == 0x027E || t == 0x00BD || t == 0x00FD ||
               t == 0x0204 || t == 0x00D6 || t == 0x0205 || t == 0x0006;
    };
    for (const auto& r : records) {
        if (r.type == 0x020B) {
            EXPECT_EQ(typeAt[bodyU32(r.body, 12)], 0x0055u) << "INDEX at " << r.at << " names no DEFCOLWIDTH";
            for (size_t p = 16; p + 4 <= r.body.size(); p += 4)
                EXPECT_EQ(typeAt[bodyU32(r.body, p)], 0x00D7u) << "INDEX at " << r.at << " names no DBCELL";
        }
        if (r.type == 0x00D7) {
            const size_t firstRow = r.at - bodyU32(r.body, 0);
            ASSERT_EQ(typeAt[firstRow], 0x0208u) << "DBCELL at " << r.at;
            size_t cell = firstRow + 20;
            for (size_t p = 4; p + 2 <= r.body.size(); p += 2) {
                cell += bodyU16(r.body, p);
                EXPECT_TRUE(isCell(typeAt[cell]) || cell == r.at || typeAt[cell] == 0x00D7) << "DBCELL at " << r.at;
            }
        }
    }
}

// The two cell references of the formula in the FORMULA record of (row, col), 0-based,
// as {row, col} pairs.
std::vector<std::pair<unsigned, unsigned>> formulaRefs(const std::vector<BiffRecord>& records, unsigned row, unsigned col) {
    for (const auto& r : records) {
        if (r.type != 0x0006 || bodyU16(r.body, 0) != row || bodyU16(r.body, 2) != col) continue;
        std::vector<std::pair<unsigned, unsigned>> refs;
        const std::string rgce = r.body.substr(22, bodyU16(r.body, 20));
        for (size_t p = 0; p < rgce.size();) {
            const unsigned t = uint8_t(rgce[p]);
            if ((t & 0x1F) == 0x04 && t >= 0x20) {  // a reference
                refs.emplace_back(bodyU16(rgce, p + 1), bodyU16(rgce, p + 3) & 0xFF);
                p += 5;
            } else if (t >= 0x03 && t <= 0x16) {
                p += 1;
            } else {
                ADD_FAILURE() << "token " << t << " in the formula at " << row << "," << col;
                break;
            }
        }
        return refs;
    }
    return {};
}

}  // namespace

// A run that fills a column of a list (barcodes) and overwrites a few cells keeps the rest
// of the workbook as it was: formulas, shared formulas, fonts, widths, the untouched sheet,
// the summary streams.
TEST(Workbook, XlsEditKeepsTheFilesOwnRecords) {
    TempDir dir;
    const std::string path = dir.copy("formulas.xls");
    const auto before = compoundStreams(path);
    const auto old = biffRecords(before.at("Workbook"));
    ASSERT_EQ(countOf(old, 0x0006), 25u);
    ASSERT_EQ(countOf(old, 0x04BC), 1u);  // the column of totals is one shared formula

    auto wb = Workbook::open(path);
    const Grid original = grid(*wb);
    ASSERT_EQ(original.size(), 25u);
    Grid expected = original;
    for (int r = 2; r <= 25; ++r) {
        wb->setCellText(r, 6, "bar " + std::to_string(r));
        expected[size_t(r - 1)][5] = "bar " + std::to_string(r);
    }
    wb->setCellText(3, 1, "Bob Smith");
    expected[2][0] = "Bob Smith";
    wb->setCellText(6, 5, "by hand");  // a formula overwritten
    expected[5][4] = "by hand";
    wb->setCellText(7, 2, "");
    expected[6][1] = "";
    wb->save(path);

    const auto after = compoundStreams(path);
    const auto saved = biffRecords(after.at("Workbook"));
    EXPECT_EQ(countOf(saved, 0x0006), 24u);
    EXPECT_EQ(countOf(saved, 0x04BC), 1u);
    EXPECT_EQ(recordsBesideTheCells(saved), recordsBesideTheCells(old));
    for (const auto& [name, data] : before) {
        if (name == "Workbook") continue;
        EXPECT_EQ(after.count(name) ? after.at(name) : "(missing)", data) << name;
    }
    // The untouched sheet's substream is the same, byte for byte.
    auto notesSheet = [](const std::vector<BiffRecord>& records) {
        std::vector<BiffRecord> out;
        int bofs = 0;
        for (const auto& r : records) {
            if (r.type == 0x0809) ++bofs;
            if (bofs == 3) out.push_back(r);
        }
        return out;
    };
    EXPECT_EQ(notesSheet(saved), notesSheet(old));
    EXPECT_FALSE(notesSheet(saved).empty());
    // The formulas of the list that stay are their records as they were.
    auto formulasOf = [](const std::vector<BiffRecord>& records) {
        std::vector<BiffRecord> out;
        for (const auto& r : records)
            if (r.type == 0x0006 && !(bodyU16(r.body, 0) == 5 && bodyU16(r.body, 2) == 4)) out.push_back(r);
        return out;
    };
    EXPECT_EQ(formulasOf(saved), formulasOf(old));

    auto back = Workbook::open(path);
    EXPECT_EQ(grid(*back), expected);
    back->setActiveSheet(2);
    EXPECT_EQ(back->cellText(3, 1), "6");
}

// Rows put into a new order (copies below, then the originals deleted, as a sort writes a
// list back) carry their formulas: references to their own row follow it, as a sort in a
// spreadsheet moves them; the shared formula becomes a formula in each cell.
TEST(Workbook, XlsRowMovesCarryFormulasWithTheirRows) {
    TempDir dir;
    const std::string path = dir.copy("formulas.xls");
    auto wb = Workbook::open(path);
    const Grid original = grid(*wb);
    for (int k = 0; k < 24; ++k) wb->insertRowCopies(25 - k, 26 + k, 1);  // rows 25..2 below
    wb->deleteRows(2, 25);
    wb->save(path);

    const auto saved = biffRecords(compoundStreams(path).at("Workbook"));
    EXPECT_EQ(countOf(saved, 0x0006), 25u);
    EXPECT_EQ(countOf(saved, 0x04BC), 0u);
    // Row 2 (0-based 1) now holds what was row 25: its formula reads C2*D2.
    for (unsigned row = 1; row <= 24; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(formulaRefs(saved, row, 4), (std::vector<std::pair<unsigned, unsigned>>{{row, 2}, {row, 3}}));
    }
    auto back = Workbook::open(path);
    Grid expected = {original[0]};
    for (int r = 25; r >= 2; --r) expected.push_back(original[size_t(r - 1)]);
    EXPECT_EQ(grid(*back), expected);
    EXPECT_EQ(back->cellText(2, 1), "Xia");
    EXPECT_EQ(back->cellText(2, 5), "150");  // 24 x 6.25, the value it showed
}

// A workbook with the row index of another writer (INDEX and DBCELL records) gets an index
// that points at its new rows.
TEST(Workbook, XlsEditRewritesTheRowIndex) {
    TempDir dir;
    const std::string path = dir.copy("mailing-gnumeric.xls");
    const auto old = biffRecords(compoundStreams(path).at("Workbook"));
    ASSERT_GT(countOf(old, 0x020B), 0u);
    auto wb = Workbook::open(path);
    for (int r = 1; r <= 40; ++r) wb->setCellText(r, 3, "row " + std::to_string(r));  // two row blocks
    wb->insertRowCopies(2, 1, 1);
    wb->save(path);
    const std::string stream = compoundStreams(path).at("Workbook");
    const auto saved = biffRecords(stream);
    EXPECT_EQ(countOf(saved, 0x020B), countOf(old, 0x020B));
    EXPECT_GE(countOf(saved, 0x00D7), 2u);
    expectFirstSheetIndexHolds(stream);
    auto back = Workbook::open(path);
    EXPECT_EQ(back->cellText(41, 3), "row 40");
    EXPECT_EQ(back->cellText(1, 1), "Ann Smith");
}

// LibreOffice reads the edited and reordered list with its formulas, fonts and column
// widths, as it reads the original.
TEST(Workbook, XlsEditOpensInLibreOfficeWithFormulasAndFormats) {
    if (run("command -v soffice").empty()) GTEST_SKIP() << "LibreOffice is not installed";
    TempDir dir;
    const std::string path = dir.copy("formulas.xls");
    fs::copy_file(path, dir.file("original.xls"));
    {
        auto wb = Workbook::open(path);
        for (int k = 0; k < 24; ++k) wb->insertRowCopies(25 - k, 26 + k, 1);
        wb->deleteRows(2, 25);
        for (int r = 2; r <= 25; ++r) wb->setCellText(r, 6, "bar " + std::to_string(r));
        wb->save(path);
    }
    run("cd '" + dir.file("") + "' && LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= soffice --headless -env:UserInstallation=file://" +
        dir.file("profile") + " --convert-to fods original.xls formulas.xls >/dev/null 2>&1");
    const std::string was = readFile(dir.file("original.fods"));
    const std::string now = readFile(dir.file("formulas.fods"));
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(now, "table:formula=\"of:=[.C"), 24u);
    EXPECT_NE(now.find("table:formula=\"of:=[.C2]*[.D2]\""), std::string::npos);
    EXPECT_NE(now.find("table:formula=\"of:=[.C25]*[.D25]\""), std::string::npos);
    EXPECT_NE(now.find("of:=[.A1]*[.A2]"), std::string::npos);
    for (const char* format : {"fo:font-weight=\"bold\"", "fo:color=\"#ff0000\""}) {
        EXPECT_GT(count(was, format), 0u) << format;
        EXPECT_EQ(count(now, format), count(was, format)) << format;
    }
    auto widths = [](const std::string& text) {
        std::vector<std::string> out;
        for (size_t p = text.find("style:column-width=\""); p != std::string::npos; p = text.find("style:column-width=\"", p + 1))
            out.push_back(text.substr(p, text.find('"', p + 20) - p));
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(widths(now), widths(was));
    EXPECT_NE(now.find("<text:p>Xia</text:p>"), std::string::npos);
    EXPECT_NE(now.find("<text:p>bar 25</text:p>"), std::string::npos);
}

namespace {

// A BIFF8 hyperlink over rows first..last of column 1, with its tooltip.
std::string hlink(unsigned first, unsigned last, char tag) {
    const std::string ref = le16(first) + le16(last) + le16(1) + le16(1);
    return rec(0x01B8, ref + std::string(16, tag) + le32(2) + le32(0)) + rec(0x0800, le16(0x0800) + ref + utf16le(u"t"));
}

// A sheet of five texts in column 0, "r0" to "r4".
std::string fiveRows() {
    std::string cells;
    for (unsigned r = 0; r < 5; ++r) cells += labelSst(r, 0, r);
    return cells;
}

std::string fiveTexts() {
    SstParts sst;
    for (int r = 0; r < 5; ++r) sst.add(le16(2) + '\0' + "r" + std::to_string(r));
    return sst.stream(5);
}

// (first row, last row, tag) of each hyperlink of the stream, with its tooltip's rows.
std::vector<std::tuple<unsigned, unsigned, char>> linksOf(const std::string& stream) {
    std::vector<std::tuple<unsigned, unsigned, char>> out;
    const auto records = biffRecords(stream);
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].type != 0x01B8) continue;
        const std::string& b = records[i].body;
        out.emplace_back(bodyU16(b, 0), bodyU16(b, 2), b[8]);
        EXPECT_TRUE(i + 1 < records.size() && records[i + 1].type == 0x0800);
        if (i + 1 < records.size())
            EXPECT_EQ(records[i + 1].body.substr(2, 4), b.substr(0, 4));
    }
    return out;
}

}  // namespace

// Rows 2..5 (0-based 1..4) in the order 5, 3, 2, 4: each link goes with its row, a link over
// rows that part is kept on each run of them.
TEST(Workbook, XlsReorderMovesLinksWithTheirRows) {
    TempDir dir;
    const std::string links = hlink(0, 0, 'h') + hlink(1, 1, 'a') + hlink(4, 4, 'd') + hlink(2, 3, 'm');
    const std::string path =
        writeXls(dir, "links.xls", handStream(fiveTexts(), {{"S", false, fiveRows() + links}}, ""));
    auto wb = Workbook::open(path);
    wb->reorderRows(2, {5, 3, 2, 4});
    wb->save(path);
    using L = std::tuple<unsigned, unsigned, char>;
    EXPECT_EQ(linksOf(compoundStreams(path).at("Workbook")),
              (std::vector<L>{{0, 0, 'h'}, {3, 3, 'a'}, {1, 1, 'd'}, {2, 2, 'm'}, {4, 4, 'm'}}));
    auto back = Workbook::open(path);
    EXPECT_EQ(grid(*back), (Grid{{"r0"}, {"r4"}, {"r2"}, {"r1"}, {"r3"}}));
}

// A sheet whose end record is missing, or claims a length, is read; written back with a new
// text, every sheet is found where its sheet record says.
TEST(Workbook, XlsDamagedSheetEndIsWrittenBackReadable) {
    TempDir dir;
    const std::string sound = handStream(fiveTexts(), {{"A", false, fiveRows()}, {"B", false, labelSst(0, 0, 4)}}, "");
    // The second sheet's record names where it starts; the first one's end lies just before.
    const auto records = biffRecords(sound);
    const auto second = std::find_if(records.begin(), records.end(), [](const BiffRecord& r) {
        return r.type == 0x0085 && r.body.substr(8) == "B";
    });
    ASSERT_NE(second, records.end());
    const uint32_t secondAt = bodyU32(second->body, 0);
    ASSERT_EQ(sound.substr(secondAt - 4, 4), eof());
    std::string missing = sound;
    missing.erase(secondAt - 4, 4);
    missing.replace(second->at + 4, 4, le32(secondAt - 4));
    std::string withLength = sound;
    withLength.replace(secondAt - 4, 4, rec(0x000A, "").substr(0, 2) + le16(4));
    for (const auto& [name, stream] : {std::pair{"missing", missing}, std::pair{"length", withLength}}) {
        for (int edited = 1; edited <= 2; ++edited) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(edited));
            const std::string path = writeXls(dir, std::string(name) + ".xls", stream);
            auto wb = Workbook::open(path);
            wb->setActiveSheet(edited);
            wb->setCellText(1, 2, "a new text");
            wb->save(path);
            auto back = Workbook::open(path);
            EXPECT_EQ(grid(*back), edited == 1 ? (Grid{{"r0", "a new text"}, {"r1", ""}, {"r2", ""}, {"r3", ""}, {"r4", ""}})
                                               : (Grid{{"r0"}, {"r1"}, {"r2"}, {"r3"}, {"r4"}}));
            back->setActiveSheet(2);
            EXPECT_EQ(grid(*back), edited == 2 ? (Grid{{"r4", "a new text"}}) : (Grid{{"r4"}}));
        }
    }
}
