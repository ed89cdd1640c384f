// Applies the Bound Printed Matter and Lightweight statement dialog's marks, checks and write-back.
#include "tallymark/statements/statement3605_model.h"

#include "tallymark/statements/form3605_fields.h"

namespace tallymark {

Statement3605Model::Statement3605Model(StatementsLayer& state) : StatementDialogModel(state, form3605Fields()) {}

void Statement3605Model::dataload() {
    StatementDialogModel::dataload();
    edit("ssf").text = info_.ssf();
    EditState& imprint = edit("postage_imprint");
    const bool boundPrintedMatter = state_.settings.MailTypeSettings.mailClass() == MailClass::BoundPrintedMatter;
    // For Bound Printed Matter the imprint mark is set and plain, and precancel and meter are
    // cleared and hidden, so the postage type check passes and setUp hides the affixed-price
    // section.
    if (boundPrintedMatter) {
        // Bound Printed Matter is always paid by permit imprint.
        imprint.text = "X";
        imprint.style = EditStyle::Plain;
        for (const char* n : {"postage_precancel", "postage_meter"}) {
            edit(n).text = "";
            edit(n).visible = false;
        }
    } else {
        // Other mail needs a payment mark chosen: the imprint looks required, and all three marks
        // show again after an earlier Bound Printed Matter load.
        imprint.style = EditStyle::Pink;
        for (const char* n : {"postage_precancel", "postage_meter"}) edit(n).visible = true;
    }
}

// Runs the same order as the First-Class dialog, but without the CASS date and move update checks.
std::optional<std::string> Statement3605Model::runChecks() {
    static const char* checks[] = {"holder name",         "holder address",      "holder city",    "holder phone",
                                   "post office",         "mailing date given",  "mailing date valid", "postage type",   "permit number",
                                   "affixed price",       "affixed amount given", "affixed amount form",
                                   "incentive form",      "incentive type",      "fee form",       "fee type",
                                   "signer name",         "signer phone"};
    for (const char* c : checks)
        if (auto m = check(c)) return m;
    return std::nullopt;
}

// The shared write-back: every field line, then the CASS date and the affixed amount.
void Statement3605Model::refillInfoList() { writeBackAll(); }

}  // namespace tallymark
