// Applies the Periodicals statement dialog's own rules, checks and written-back lines.
#include "tallymark/statements/statement3541_model.h"

#include "tallymark/statements/form3541_fields.h"

namespace tallymark {

// The model works over the shared statements state with the 3541 field list.
Statement3541Model::Statement3541Model(StatementsLayer& state) : StatementDialogModel(state, form3541Fields()) {}

void Statement3541Model::showRules() {
    // The CASS date fields show only when the mail is barcoded; refillInfoList writes that date
    // back only while they show.
    const bool barcoded = !state_.settings.MailTypeSettings.notBarcoded();
    for (const char* n : {"cass_month", "cass_day", "cass_year"}) edit(n).visible = barcoded;
}

// Returns the first failing message in the order the checks run, or nullopt when every one passes.
std::optional<std::string> Statement3541Model::runChecks() {
    auto need = [&](const char* name, const char* message) -> std::optional<std::string> {
        // need fails only on an empty field.
        if (empty(name)) return std::string(message);
        return std::nullopt;
    };
    if (auto m = need("title", "The title of the publication must be filled in.")) return m;
    if (auto m = check("holder name")) return m;
    if (auto m = need("postoffice", "The name of the post office of entry must be filled in.")) return m;
    if (auto m = need("postoffice_plus4", "The zip+4 of the post office of entry must be filled in.")) return m;
    for (const char* c : {"mailing date given", "mailing date valid"})
        if (auto m = check(c)) return m;
    if (auto m = need("issue_date", "The issue date must be filled in.")) return m;
    for (const char* c : {"CASS date", "signer name"})
        if (auto m = check(c)) return m;
    if (auto m = need("contact_name", "The name of the contact person must be filled in (at the bottom of the form)."))
        return m;
    return need("signature_phone",
                "The phone number of the person signing the form must be filled in (at the bottom of the form).");
}

void Statement3541Model::refillInfoList() {
    for (const EditField& f : fields()) {
        // Computed fields and fields with no info line are never written back.
        if (f.kind == EditKind::Computed || !f.hasLine()) continue;
        // CASS and statistics date lines are skipped here and written back as whole dates after
        // the loop.
        if (cassDateLine(f.infoLine()) || statsDateLine(f.infoLine())) continue;  // below
        writeBack(f.name);
    }
    if (edit("cass_month").visible) writeDate("cass_month", "cass_day", "cass_year");
    // The statistics date is written back always, whatever the barcoding.
    writeDate("stats_month", "stats_day", "stats_year");
}

}  // namespace tallymark
