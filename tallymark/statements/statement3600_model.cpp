// Applies the First-Class statement dialog's own rules, order of checks and written-back lines.
#include "tallymark/statements/statement3600_model.h"

#include "tallymark/statements/form3600_fields.h"

namespace tallymark {

Statement3600Model::Statement3600Model(StatementsLayer& state) : StatementDialogModel(state, form3600Fields()) {}

// Barcoded mail shows the CASS date edits; parcels make them sky blue so the CASS date check skips
// them, other mail makes them pink so the check runs on them.
void Statement3600Model::showRules() {
    const MailTypeFile& mt = state_.settings.MailTypeSettings;
    const bool barcoded = !mt.notBarcoded();
    const bool parcels = mt.parcels();
    for (const char* n : {"cass_month", "cass_day", "cass_year"}) {
        edit(n).visible = barcoded;
        edit(n).style = parcels ? EditStyle::SkyBlue : EditStyle::Pink;
    }
    edit("ssf").visible = parcels;
}

// Returns the first failing check's message in this order, or nullopt when all pass; each name
// must be one that StatementDialogModel::check knows, or it throws.
std::optional<std::string> Statement3600Model::runChecks() {
    static const char* checks[] = {"holder name",         "holder address",     "holder city",    "holder phone",
                                   "post office",         "mailing date given", "mailing date valid",
                                   "postage type",        "permit number",      "CASS date",      "move update",
                                   "affixed price",       "affixed amount given", "affixed amount form",
                                   "incentive form",      "incentive type",     "fee form",       "fee type",
                                   "signer name",         "signer phone"};
    for (const char* c : checks)
        if (auto m = check(c)) return m;
    return std::nullopt;
}

// The shared write-back: every field line, then the CASS date and the affixed amount.
void Statement3600Model::refillInfoList() { writeBackAll(); }

}  // namespace tallymark
