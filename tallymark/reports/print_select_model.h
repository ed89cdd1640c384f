#pragma once
// The print-selection dialog's rules: which controls show, the four report boxes, and
// the (hidden) page range and copies fields with their checks.

#include <string>
#include <vector>

namespace tallymark {

struct PrintSelectModel {
    std::string caption = "Print Mail Preparation Instructions";

    // Printer, Print Range and Copies groups: filled on every show, never shown.
    bool PrinterSelectVisible = false, printerNameVisible = false, setupbtnVisible = false;
    bool PrintRangeVisible = false, CopyBoxVisible = false, printerlistVisible = false;
    std::vector<std::string> printerlist;
    int printerIndex = -1;
    std::string printerName;
    bool AllPages = true, SomePages = false;
    std::string FromPage, ToPage;
    std::vector<std::string> Copies;
    int copiesIndex = 0;

    bool ReportSelectVisible = false;
    bool SortReportVisible = false, QualReportVisible = false, TagReportVisible = false;
    bool NoQualLabelVisible = false, pdfwarninglabelVisible = true;
    bool statement = false, SortReport = false, QualReport = false, TagReport = false;
    std::string CancelBtnCaption = "Cancel";

    // Every showing: printers listed with the active one selected, range fields emptied,
    // "All pages" checked, copies 1 to 10 appended.
    void FormShow(const std::vector<std::string>& printers, const std::string& active);
    void AllPagesClick();
    void SomePagesClick();
    // Typing keeps only the digits and checks "Pages from:".
    void FromPageTyping(const std::string& text);
    void ToPageTyping(const std::string& text);
    void setupbtnClick(const std::string& activePrinter) { printerName = activePrinter; }

    // After OK: the warning when From lies above To (empty when the answer stands), and
    // the empty fields filled with 1 and 9999.
    std::string confirm();

    static std::string digitsOnly(const std::string& text);
};

inline constexpr const char* kFromAboveTo = "\"From\" page cannot be higher than \"To\" page.";

}  // namespace tallymark
