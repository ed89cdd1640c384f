// Shows the print-selection controls, the report boxes and checks the page range and copies.
#include "tallymark/reports/print_select_model.h"

#include <algorithm>

#include "common/text.h"

namespace tallymark {

void PrintSelectModel::FormShow(const std::vector<std::string>& printers, const std::string& active) {
    PrinterSelectVisible = PrintRangeVisible = CopyBoxVisible = setupbtnVisible = printerNameVisible = false;
    printerlist = printers;
    const auto it = std::find(printerlist.begin(), printerlist.end(), active);
    // The index is the active printer's position in the list, or -1 when it is not listed. For
    // printers {"A", "B"} with "B" active, the index is 1.
    printerIndex = it == printerlist.end() ? -1 : static_cast<int>(it - printerlist.begin());
    printerlistVisible = true;
    FromPage.clear();
    ToPage.clear();
    AllPages = true;
    SomePages = false;
    for (int i = 1; i <= 10; ++i) Copies.push_back(std::to_string(i));
}

void PrintSelectModel::AllPagesClick() {
    AllPages = true;
    SomePages = false;
}

void PrintSelectModel::SomePagesClick() {
    SomePages = true;
    AllPages = false;
}

void PrintSelectModel::FromPageTyping(const std::string& text) {
    // Only the digits of the typed text are kept, so "1a2" becomes "12". Typing in either field
    // also selects "Some pages", so entering a range switches the radio buttons without a click.
    FromPage = digitsOnly(text);
    SomePagesClick();
}

void PrintSelectModel::ToPageTyping(const std::string& text) {
    ToPage = digitsOnly(text);
    SomePagesClick();
}

std::string PrintSelectModel::confirm() {
    std::string warning;
    // The warning needs "Some pages" with both fields filled. For From "12" and To "3", 3 < 12, so
    // the warning is returned and both fields stay as typed.
    if (!AllPages && !FromPage.empty() && !ToPage.empty() &&
        common::decimalOr0(ToPage) < common::decimalOr0(FromPage))
        warning = kFromAboveTo;
    // Defaults are applied only after the check, so From "" with To "5" gives the range 1 to 5 and
    // no warning.
    if (FromPage.empty()) FromPage = "1";
    if (ToPage.empty()) ToPage = "9999";
    return warning;
}

std::string PrintSelectModel::digitsOnly(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

}  // namespace tallymark
