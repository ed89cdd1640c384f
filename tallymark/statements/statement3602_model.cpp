// Applies the Standard Mail statement dialog's own rules: its page, nonprofit numbers and checks.
#include "tallymark/statements/statement3602_model.h"

#include "tallymark/statements/form3602_fields.h"

namespace tallymark {

Statement3602Model::Statement3602Model(StatementsLayer& state) : StatementDialogModel(state, form3602Fields()) {}

// Also picks the front page that Tstatement3602dlog::refreshPage draws; of the two email edits
// exactly one shows, the long one on the commercial page.
void Statement3602Model::showRules() {
    const MailTypeFile& mt = state_.settings.MailTypeSettings;
    nonprofitPage = !mt.commercialPrices();
    edit("holder_nonprofit").visible = edit("owner_nonprofit").visible = nonprofitPage;
    edit("holder_email_long").visible = !nonprofitPage;
    edit("holder_email_short").visible = nonprofitPage;

    const bool barcoded = !mt.notBarcoded();
    for (const char* n : {"cass_month", "cass_day", "cass_year"}) edit(n).visible = barcoded;

    const bool parcels = mt.parcels();
    // Parcels make the CASS date sky blue, so its check is skipped; other mail makes it pink, so
    // the check runs while the date is shown.
    for (const char* n : {"cass_month", "cass_day", "cass_year"})
        edit(n).style = parcels ? EditStyle::SkyBlue : EditStyle::Pink;
    edit("ssf").visible = parcels;
}

void Statement3602Model::dataload() {
    StatementDialogModel::dataload();
    // Only the visible email edit takes the stored address and the other is cleared, so
    // refillInfoList can read it back from whichever one shows.
    const std::string email = info_.holderEmail();
    edit("holder_email_long").text = edit("holder_email_long").visible ? email : "";
    edit("holder_email_short").text = edit("holder_email_short").visible ? email : "";
    const MailTypeFile& mt = state_.settings.MailTypeSettings;
    // This also shows the ssf edit for parcels when dataload runs from retrieveInfo, which does
    // not call showRules.
    if (mt.parcels()) edit("ssf").visible = true;
    edit("ssf").text = info_.ssf();
}

void Statement3602Model::setUp() {
    StatementDialogModel::setUp();
    EditState& holder = edit("holder_nonprofit");
    // The holder number looks required (pink) while the owner number is empty and turns sky blue
    // once the owner number is filled in, since either one satisfies the nonprofit check.
    if (holder.visible) holder.style = empty("owner_nonprofit") ? EditStyle::Pink : EditStyle::SkyBlue;
}

void Statement3602Model::textChanged(std::string_view name) {
    // Only the owner number changes another edit's look, so only typing in it reruns setUp.
    if (name == "owner_nonprofit") setUp();
}

std::optional<std::string> Statement3602Model::runChecks() {
    static const char* before[] = {"holder name", "holder address", "holder city", "holder phone"};
    static const char* after[] = {"post office",          "mailing date given", "mailing date valid", "postage type",
                                  "permit number",        "CASS date",          "move update",        "affixed price",
                                  "affixed amount given", "affixed amount form", "incentive form",    "incentive type",
                                  "fee form",             "fee type",           "signer name",        "signer phone",
                                  "sample percent"};
    for (const char* c : before)
        if (auto m = check(c)) return m;
    // Runs between the holder checks and the post office check, in form order; either nonprofit
    // number is enough.
    if (edit("holder_nonprofit").visible && empty("holder_nonprofit") && empty("owner_nonprofit"))
        return std::string(
            "The nonprofit authorization number of the permit holder or of the mail owner must be filled in if you "
            "want to use nonprofit rates. You selected nonprofit rates on the Mail Categories screen.");
    for (const char* c : after)
        if (auto m = check(c)) return m;
    return std::nullopt;
}

void Statement3602Model::refillInfoList() {
    for (const EditField& f : fields()) {
        // Skips computed and lineless fields, and the lines that are written on their own below.
        if (f.kind == EditKind::Computed || !f.hasLine()) continue;
        const StatementLine line = f.infoLine();
        if (writtenApart(line) || statsDateLine(line) || line == StatementLine::HolderEmail) continue;  // below
        writeBack(f.name);
    }
    // A hidden CASS date (mail not barcoded) is not written, so the stored date stays as it was.
    if (edit("cass_month").visible) writeDate("cass_month", "cass_day", "cass_year");
    writeAffixedAmount();
    // The address comes from whichever email edit showRules made visible.
    info_.setHolderEmail(edit(edit("holder_email_long").visible ? "holder_email_long" : "holder_email_short").text);
    writeDate("stats_month", "stats_day", "stats_year");
}

}  // namespace tallymark
