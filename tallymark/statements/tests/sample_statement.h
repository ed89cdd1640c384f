#pragma once
// The bundled sample list sorted for a mail-type code, ready for its postage statement.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "common/platform/printer.h"
#include "tallymark/listio/file_reader.h"
#include "tallymark/presort/presort_driver.h"
#include "tallymark/prices/tests/prices_fixture.h"
#include "tallymark/presort/zone_chart.h"
#include "tallymark/statements/statement_geometry.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark::testing {

inline bool havePdftotext() {
    QProcess probe;
    probe.start("pdftotext", {"-v"});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit;
}

using common::platform::PrintDialogResult;
using common::platform::PrintRequest;

// Dots per point at 300 dpi, a single float as the printer unit keeps it.
inline const double kDpp = static_cast<float>(300.0 / 72);

// The bundled sample list sorted for a code, with a recording printer at 300 dpi.
struct SampleStatement : PricesFixture {
    common::platform::RecordingPrinter printer;

    SampleStatement(const std::string& code, const char* ounces, const char* category = "0",
                    const char* payment = "meter") {
        sortSample(code, ounces, category);
        s.programVersion = "8.13.7";
        s.releaseDate = "June 2016";
        s.settings.StatementInfo.set(1, "Acme Mailers");
        s.settings.StatementInfo.set(6, payment);
        s.settings.StatementInfo.set(8, "correct");
        s.services.printer = &printer;
        printer.selectResolution({300, 300});
        ui.messages.clear();
    }

    // Claims in-county prices for the copies of the first ZIP group.
    void inCountyCopies() {
        inCountyPrices(true);
        s.sort.zipGroupInCountyPieces[1] = s.sort.zipGroupPieces[1];
    }

    // The statement from the File menu with these pages and copies.
    void printFromMenu(int from = 1, int to = 999, int copies = 1) {
        ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{from, to, copies});
        printer.log.clear();
        s.freshSortFlag = 0;
        pstate(s);
    }

    // The statement through the print dialog (every page) as a PDF, read back by pdftotext
    // with the given option ("-layout", "-bbox"); empty when no PDF was written.
    std::string pdfText(const char* option) {
        QTemporaryDir out;
        auto pdf = common::platform::pdfFolderPrinter(out.path().toStdString());
        s.services.printer = pdf.get();
        ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 999, 1});
        pstate(s);
        s.services.printer = &printer;
        const QString path = out.path() + "/Tallymark Postage Statement.pdf";
        if (!QFile::exists(path)) return "";
        QProcess p;
        p.start("pdftotext", {option, path, "-"});
        if (!p.waitForFinished(60000)) return "";
        return p.readAllStandardOutput().toStdString();
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const std::string& l : printer.log)
            if (l.rfind("text ", 0) == 0) out.push_back(l.substr(l.find(' ', 5) + 1));
        return out;
    }
    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& l : printer.log) n += l == prefix || l.rfind(prefix + " ", 0) == 0;
        return n;
    }
    bool printed(const std::string& text) const {
        const auto t = texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // The text drawn at a fixed point of the back pages, at 300 dpi.
    std::string textAt(double x, double y) const {
        const StatementGeometry g = statementGeometry(kDpp, kDpp);
        const auto [px, py] = g.fixed(x, y);
        const std::string at = "text " + std::to_string(px) + "," + std::to_string(py) + " ";
        for (const std::string& l : printer.log)
            if (l.rfind(at, 0) == 0) return l.substr(at.size());
        return "";
    }
    // Every text drawn with its top at y points.
    std::vector<std::string> textsOnLine(double y) const {
        const StatementGeometry g = statementGeometry(kDpp, kDpp);
        const std::string at = "," + std::to_string(g.fixed(0, y).second) + " ";
        std::vector<std::string> out;
        for (const std::string& l : printer.log)
            if (l.rfind("text ", 0) == 0 && l.find(at) != std::string::npos) out.push_back(l.substr(l.find(at) + at.size()));
        return out;
    }
};

// Every page picture of the sample's form, drawn on the printer at 300 dpi page by page.
inline void drawPagePictures(SampleStatement& f, common::platform::Printer& printer) {
    printer.selectResolution({300, 300});
    const StatementForm& form = statementFormFor(f.s.presort.type());
    StatementCopy c = statementCopy(f.s, printer, form, kDpp, kDpp);
    for (int n = 1; n <= 15; ++n)
        for (const char* prefix : {"3602r_p", "3602n_p", "3600fcm_p", "3605_p", "3541_p"})
            if (const std::string name = prefix + std::to_string(n); form.drawsPage(name)) form.drawPage(c, name);
}

// Entries as long as the statement dialogs take them.
inline void longEntries(common::LineList& info) {
    const std::pair<int, const char*> entries[] = {
        {1, "Northern Plains Cooperative Publishing Assn"},
        {2, "12345 North Westmoreland Boulevard, Suite 1200"},
        {3, "Saint Petersburg Beach, FL 33706-1234"},
        {4, "(727) 555-0123 ext. 4567"},
        {5, "Saint Petersburg Main Post Office"},
        {7, "PI 123456789"},
        {12, "Alexandra Montgomery-Richardson"},
        {13, "(727) 555-0199 ext. 8910"},
        {16, "NP1234567890"},
        {18, "accounts.receivable.department@northernplains.org"},
        {19, "CAPS12345678"},
        {20, "CRID12345678"},
        {21, "Metropolitan Direct Mail Services Incorporated"},
        {22, "98765 South Independence Parkway, Building C"},
        {23, "North Richland Hills, TX 76180-5678"},
        {24, "CRID87654321"},
        {25, "(817) 555-0145 ext. 2222"},
        {26, "Northern Plains Cooperative Publishing Assn"},
        {27, "12345 North Westmoreland Boulevard, Suite 1200"},
        {28, "Saint Petersburg Beach, FL 33706-1234"},
        {29, "NP0987654321"},
        {30, "CRID11223344"},
        {31, "FAC-1234-5678"},
        {32, "SEQ-000123456"},
        {40, "12.50"},
        {41, "3.75"},
        {42, "Mobile Barcode Promotion Incentive Claimed"},
        {43, "Value Added Refund Fee for Returned Pieces"},
        {46, "1234-5678-90"},
        {47, "Spring Quarterly Edition No. 123"},
        {48, "04/15/2016"},
        {49, "The Northern Plains Agricultural Cooperative Quarterly Review"},
        {50, "PI 123456789"},
        {54, "Alexandra Montgomery-Richardson"},
    };
    for (const auto& [line, text] : entries) info.set(static_cast<std::size_t>(line), text);
}

}  // namespace tallymark::testing
