#pragma once
// The single reply-mail barcode: the dialog's rules without widgets, the printer
// resolution choice, and the printing of one code.

#include <functional>
#include <optional>
#include <string>

#include "common/platform/printer.h"
#include "ostrand/imb/encoder.h"
#include "ostrand/state.h"

namespace ostrand {

class SingleCodeModel {
public:
    explicit SingleCodeModel(State& s) : s_(s) {}

    int Tag = 0;

    // The controls.
    ReplyType replyType = ReplyType::BusinessReply;
    bool MIDbased = false, imbtracing = false;
    std::string mailerID, Zip, zip4, dp;
    std::string barcode;  // the 65 letters, or ""
    bool dpEnabled = false;
    bool PrintBtnEnabled = false;

    // FormShow: with Tag 1 the choices and Mailer ID come from the settings.
    void FormShow();
    // A different reply type, or the Clear button: the address fields start again.
    void chooseReplyType(ReplyType type);
    void clearFields();
    void ModifyControls();

    // Key-up in the edits and changes of the two check boxes re-encode the code.
    void setMailerID(const std::string& text);
    void setZip(const std::string& text);
    void setZip4(const std::string& text);
    void setDp(const std::string& text);
    void setMIDbased(bool on);
    void setTracing(bool on);
    void CreateCode();

    // CloseBtnClick: keeps the choices (and a valid Mailer ID) and saves prefs.dat.
    void close();
    void help();
    // PrintBtnClick.
    void printCode();

    ReplyMailChoices choices() const { return {replyType, MIDbased, imbtracing}; }

private:
    State& s_;
};

// Printer dots per point (1/72 inch) of one printing unit.
struct DotsPerPoint {
    double x = 0, y = 0;
};

// Selects the printer resolution: the offered one whose 8.5-inch width is the smallest
// that reaches the page width, when that is at least 300 dpi; else 300 x 300 when
// offered, else the printer's current resolution.
DotsPerPoint GetPrinterDPI(common::platform::Printer& printer);

// The print command's start: the system print dialog for the job titled `title`, preset
// to pages 1 to 1 and one copy, then the printer chosen there at its chosen resolution.
// Nothing when there is no printer (warned about) or the user cancels.
struct ConfirmedPrint {
    common::platform::Printer* printer = nullptr;
    DotsPerPoint dpp;
    int copies = 0;
    std::string title;
};
std::optional<ConfirmedPrint> confirmPrint(State& s, const std::string& title);
// Each copy as a print job of its own, its page drawn by `draw`. A job the printer cannot
// take is reported and ends the copies (false).
bool printCopies(State& s, const ConfirmedPrint& job, const std::function<void(common::platform::Printer&)>& draw);

// The 65 bars of `bars` on the page: the first bar one inch right of the canvas's origin
// and the bars centred one inch below it.
void drawReplyBarcode(common::platform::Printer& printer, const DotsPerPoint& dpp, const std::string& bars);

}  // namespace ostrand
