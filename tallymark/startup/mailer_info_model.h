#pragma once
// The Mailer Information dialog without widgets: the entry post office, the kind of
// facility the mail is entered at (captions built from the sorting tables), the company
// and job for the reports and the USPS Mailer ID.

#include "tallymark/startup/setup_dialog.h"

namespace tallymark {

class MailerInfoModel : public SetupDialog {
public:
    explicit MailerInfoModel(State& s) : SetupDialog(s, "TMlrInfoDlog", "Mailer Information", "mailer.html") {}

    Control MlrCity, MlrState, MlrZip, MlrCompany, JobID, MailerID;
    RadioGroup MlrSend{{"", "", ""}};  // local, scf, ndc

    // Typing in City, State or Company keeps the three in upper case.
    void allcaps();
    void MlrZipChange(const std::string& zip);
    // The three facility captions from the ZIP; nothing changes unless it is 5 digits.
    void PostOfficeSetup();

protected:
    void load() override;
    void afterShow() override;
    bool confirm() override;
};

// The text with every digit removed.
std::string StripNumbers(const std::string& s);

}  // namespace tallymark
