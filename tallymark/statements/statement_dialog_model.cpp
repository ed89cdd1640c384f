// Implements what statement dialogs share: edits and looks, showing, checks and writing back.
#include "tallymark/statements/statement_dialog_model.h"

#include "common/help_page.h"
#include "common/platform/files.h"
#include "tallymark/statements/mailer_setups.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark {

using common::platform::CRCR;

// Gives each field an EditState keyed by its name, starting in the field's style and focusable
// only for a tab of zero or more; fields_ is a span, so the field table must outlive the model.
StatementDialogModel::StatementDialogModel(StatementsLayer& state, std::span<const EditField> fields)
    : state_(state), info_(state.settings.StatementInfo), fields_(fields) {
    for (const EditField& f : fields_) {
        EditState e;
        e.style = f.style;
        e.focusable = f.tab >= 0;
        edits_.emplace(std::string(f.name), e);
    }
    // The edits of lines with a form take only the characters of that form, so what is
    // typed is what start-up reads back.
    const std::string digits = "0123456789";
    // The mailing date takes digits, slashes and dashes, up to 10 characters, which is the length
    // of mm/dd/yyyy.
    filters_["mailing_date"] = {digits + "/-", 10};
    for (const EditField& f : fields_) {
        // Only text edits bound to a line with a form get a filter: digit forms also cap the
        // length at the form's digit count, while amounts and percents add the decimal point with
        // a length of 0.
        const InfoLineForm* form = f.hasLine() && f.kind == EditKind::Text ? infoLineForm(f.infoLine()) : nullptr;
        if (!form) continue;
        if (form->form == InfoForm::Digits)
            filters_[std::string(f.name)] = {digits, static_cast<int>(form->digits)};
        else if (form->form == InfoForm::Amount || form->form == InfoForm::Percent)
            filters_[std::string(f.name)] = {digits + ".", 0};
    }
}

EditState& StatementDialogModel::edit(std::string_view name) {
    // An unknown name throws out_of_range, so every name a rule uses must be in the form's field
    // table.
    auto it = edits_.find(name);
    if (it == edits_.end()) throw std::out_of_range("no statement edit " + std::string(name));
    return it->second;
}

const EditState& StatementDialogModel::edit(std::string_view name) const {
    // Reuses the non-const lookup, which only finds an entry and does not change the map.
    return const_cast<StatementDialogModel*>(this)->edit(name);
}

bool StatementDialogModel::has(std::string_view name) const { return edits_.find(name) != edits_.end(); }

const EditFilter& StatementDialogModel::filter(std::string_view name) const {
    // Edits with no filter get a default-made one held in a static, so the returned reference
    // stays valid.
    static const EditFilter none;
    auto it = filters_.find(name);
    return it == filters_.end() ? none : it->second;
}

// X is the marked text; a name the form lacks counts as unmarked, so shared checks can ask about
// edits that only some forms have.
bool StatementDialogModel::marked(std::string_view name) const { return has(name) && edit(name).text == "X"; }

bool StatementDialogModel::requiredLook(std::string_view name) const {
    const EditState& e = edit(name);
    // Visible and pink is the required look; the CASS date and affixed amount checks run only on
    // edits that have it.
    return e.visible && e.style == EditStyle::Pink;
}

void StatementDialogModel::formShow() {
    demoNoticeDue_ = false;
    // Tag 1 (menu) or tag 2 (wizard) asks for a full load: rules, buttons, mailing date and every
    // line from the info; the tag then drops to 0, so any other showing only redoes setUp and the
    // default button and keeps what was typed.
    if (tag == 1 || tag == 2) {
        showRules();
        focusEdit = firstEdit();
        okVisible = tag == 1;
        // The menu shows OK alone, and a wizard step shows Next and Back.
        nextVisible = backVisible = tag == 2;
        retrieveEnabled = common::platform::folderHasEntries(state_.folders.MailersFolder);
        const QDate today = state_.services.clock->now().date();
        // Loaded here because dataload skips the mailing date line, so a retrieved setup leaves
        // the typed date alone.
        edit("mailing_date").text = shownMailingDate(info_.mailingDate(), today);
        dataload();
        // The demo notice is only flagged here; shownOnScreen shows it once, while the holder name
        // is still the demo one.
        tag = 0;
        // The notice speaks of this screen: it waits until the screen is there.
        demoNoticeDue_ = info_.holderName() == "My Company";
    }
    setUp();
    defaultButton = standingDefault();
}

void StatementDialogModel::shownOnScreen() {
    // The flag is cleared before the notice, so the notice appears once per full load.
    if (!demoNoticeDue_) return;
    demoNoticeDue_ = false;
    common::platform::showInformation(
        state_.ui(),
        std::string("When you first run this software, this screen starts out with demo information for a "
                    "make-believe company.") +
            CRCR +
            "To use this software for a real mailing, please be sure to replace all of the demo information with the "
            "correct information for your organization.");
}

void StatementDialogModel::dataload() {
    for (const EditField& f : fields_) {
        // Skips lineless and computed fields and the mailing date, which formShow loads.
        if (!f.hasLine() || f.infoLine() == StatementLine::MailingDate || f.kind == EditKind::Computed) continue;
        EditState& e = edit(f.name);
        const std::string v = info_.text(f.infoLine());
        switch (f.kind) {
        case EditKind::Text:
        case EditKind::Single: e.text = v; break;
        case EditKind::Mark: e.text = info_.holds(f.infoLine(), f.word) ? "X" : ""; break;
        // A yes/no pair marks the field whose word agrees with the line: a line of n, or anything
        // other than y, marks the n field because false equals false, and clears the y field.
        case EditKind::YesNo: e.text = ((v == "y") == (f.word == "y")) ? "X" : ""; break;
        case EditKind::Computed: break;
        }
    }
}

void StatementDialogModel::setUp() {
    if (!has("postage_imprint")) return;
    const char* choices[] = {"affixed_correct", "affixed_lowest", "affixed_neither"};
    // Only forms with an imprint mark have the affixed-price section; with no imprint mark its
    // three price choices show, and the marked choice sets the rest.
    if (!marked("postage_imprint")) {
        for (const char* c : choices) edit(c).visible = true;
        EditState& per = edit("affixed_per");
        // With no choice marked, the amount edits keep whatever visibility they already had.
        if (marked("affixed_correct")) {
            // At the correct price no amount is asked for.
            edit("affixed_pc").visible = per.visible = edit("permit_due").visible = false;
        } else if (marked("affixed_lowest")) {
            // At the lowest price the amount shows purple, with its text hidden and not focusable,
            // so requiredLook and writeAffixedAmount both pass it by.
            edit("affixed_pc").visible = true;
            per.style = EditStyle::Purple;
            per.hiddenText = true;
            per.focusable = false;
            per.visible = edit("permit_due").visible = true;
        } else if (marked("affixed_neither")) {
            // Neither price makes the amount pink, typeable and required.
            edit("affixed_pc").visible = true;
            per.style = EditStyle::Pink;
            per.hiddenText = false;
            per.focusable = true;
            per.visible = edit("permit_due").visible = true;
        }
    } else {
        // Imprint postage needs no affixed price, so the whole section hides.
        for (const char* c : choices) edit(c).visible = false;
        edit("affixed_pc").visible = edit("affixed_per").visible = edit("permit_due").visible = false;
    }
}

void StatementDialogModel::click(std::string_view name) {
    // Unknown names are ignored here, unlike in edit().
    if (!has(name)) return;
    const EditField* f = findEdit(fields_, name);
    EditState& e = edit(name);
    switch (f->kind) {
    // A single box toggles between X and empty.
    case EditKind::Single: e.text = e.text.empty() ? "X" : ""; return;
    case EditKind::Mark:
    case EditKind::YesNo:
        // Mark and yes/no boxes act as radio groups: every box of the same line and kind is
        // cleared, then this one is marked.
        for (const EditField& g : fields_)
            if (g.line == f->line && g.kind == f->kind) edit(g.name).text = "";
        e.text = "X";
        // The payment and affixed-price choices change which edits show, so setUp reruns.
        if (f->infoLine() == StatementLine::Payment || f->infoLine() == StatementLine::AffixedChoice) setUp();
        return;
    default: return;
    }
}

void StatementDialogModel::setText(std::string_view name, const std::string& text) {
    edit(name).text = text;
    // Lets the form react to typing; Statement3602Model reruns setUp when the owner nonprofit
    // number changes.
    textChanged(name);
}

// Runs one named check and returns its message, or nullopt when it passes; an unknown name throws
// logic_error at the end.
std::optional<std::string> StatementDialogModel::check(std::string_view name) {
    auto need = [&](std::string_view edit, const char* message) -> std::optional<std::string> {
        if (empty(edit)) return std::string(message);
        return std::nullopt;
    };
    // An amount given: the amount rule, then the range the money arithmetic takes.
    auto amount = [&](std::string_view name, const std::string& what) -> std::optional<std::string> {
        const std::string& text = edit(name).text;
        if (!amountRuleOk(text)) return what + " must be numbers with a decimal point, like .402 or 1.40 .";
        if (!amountInRange(text)) return what + " cannot be more than 9999999.99 .";
        return std::nullopt;
    };
    if (name == "holder name") return need("holder_name", "The name of the permit holder must be filled in.");
    if (name == "holder address") return need("holder_address", "The address of the permit holder must be filled in.");
    if (name == "holder city")
        return need("holder_citystzip", "The city, state and zip of the permit holder must be filled in.");
    if (name == "holder phone") return need("holder_phone", "The phone number of the permit holder must be filled in.");
    if (name == "post office") return need("postoffice", "The post office of mailing must be filled in.");
    if (name == "mailing date given") return need("mailing_date", "The date of mailing must be filled in.");
    if (name == "mailing date valid") {
        if (!parseStatementDate(edit("mailing_date").text))
            return std::string(
                "The mailing date you have entered is an invalid date. It should look like mm/dd/yyyy or be in the "
                "date format your computer uses (like dd/mm/yy), if different.");
        return std::nullopt;
    }
    if (name == "postage type") {
        if (!marked("postage_imprint") && !marked("postage_precancel") && !marked("postage_meter"))
            return std::string("The type of postage must be filled in.");
        return std::nullopt;
    }
    if (name == "permit number") return need("permit_no", "The permit number must be filled in.");
    if (name == "CASS date") {
        // A hidden date, or a sky-blue parcels date, passes without being checked.
        if (!requiredLook("cass_month")) return std::nullopt;
        return cassDateCheck(edit("cass_month").text, edit("cass_day").text, edit("cass_year").text,
                             edit("mailing_date").text);
    }
    if (name == "move update") {
        // Any marked box on the move update line passes.
        for (const EditField& f : fields_)
            if (f.infoLine() == StatementLine::MoveUpdate && f.kind == EditKind::Mark && marked(f.name))
                return std::nullopt;
        return std::string("The move update method must be filled in.");
    }
    if (name == "affixed price") {
        // Only asked while the price choices show, that is, while the imprint is not marked.
        if (edit("affixed_correct").visible && !marked("affixed_correct") && !marked("affixed_lowest") &&
            !marked("affixed_neither"))
            return std::string("The price at which postage affixed must be filled in.");
        return std::nullopt;
    }
    if (name == "affixed amount given") {
        // A purple lowest-price amount does not have the required look, so only the neither choice
        // asks for it.
        if (requiredLook("affixed_per") && empty("affixed_per"))
            return std::string("The postage amount affixed to each piece must be filled in.");
        return std::nullopt;
    }
    if (name == "affixed amount form") {
        // Empty is the check before it (not run when a setup is saved).
        if (requiredLook("affixed_per") && !empty("affixed_per"))
            return amount("affixed_per", "The postage amount affixed to each piece");
        return std::nullopt;
    }
    if (name == "incentive form") {
        // Incentive and fee amounts are optional, but any amount given must pass the amount form
        // and range.
        if (!empty("incentive_amt")) return amount("incentive_amt", "The incentive amount");
        return std::nullopt;
    }
    if (name == "incentive type") {
        if (!empty("incentive_amt") && empty("incentive_type"))
            return std::string(
                "If you enter an incentive amount, you must list the type of incentive in the space provided in the "
                "signature area.");
        return std::nullopt;
    }
    if (name == "fee form") {
        if (!empty("fee_amt")) return amount("fee_amt", "The fee amount");
        return std::nullopt;
    }
    if (name == "sample percent") {
        // An empty percentage passes; anything else must pass percentOk.
        if (!percentOk(edit("sample_percent").text) && !empty("sample_percent"))
            return std::string("The sample percentage must be a number from 0 to 100, like 5 or 2.5 .");
        return std::nullopt;
    }
    if (name == "fee type") {
        if (!empty("fee_amt") && empty("fee_type"))
            return std::string(
                "If you enter an fee amount, you must list the type of fee in the space provided in the signature "
                "area.");
        return std::nullopt;
    }
    if (name == "signer name")
        return need("signature_name", "The name of the person signing the form must be filled in.");
    if (name == "signer phone")
        return need("signature_phone", "The phone number of the person signing the form must be filled in.");
    throw std::logic_error("no statement check " + std::string(name));
}

int StatementDialogModel::confirm(int modalResult) {
    // Checks, write-back and save run in that order; a failing check or save shows a warning and
    // returns mrNone to keep the dialog open, otherwise the given result is returned.
    if (std::optional<std::string> failure = runChecks()) {
        common::platform::showWarning(state_.ui(), *failure);
        return common::platform::mrNone;
    }
    // info_ takes the edits before the save, so it holds them even if the save then fails.
    refillInfoList();
    // A statement.dat that could not be written keeps the dialog open, so the wizard
    // does not go on as if the information were stored.
    if (std::optional<std::string> failure = saveStatementInfo(info_, state_.folders.SettingsFolder)) {
        common::platform::showWarning(state_.ui(), *failure);
        return common::platform::mrNone;
    }
    return modalResult;
}

void StatementDialogModel::help() { common::openHelpPage(state_.ui(), state_.folders.HelpFolder + "stateinfo.html"); }

// Runs only the format checks of edits the form has; empty edits pass them, so a half-filled setup
// can be saved.
std::optional<std::string> StatementDialogModel::formChecks() {
    static const std::pair<const char*, const char*> checks[] = {{"affixed_per", "affixed amount form"},
                                                                 {"incentive_amt", "incentive form"},
                                                                 {"fee_amt", "fee form"},
                                                                 {"sample_percent", "sample percent"}};
    for (auto [edit, name] : checks)
        if (has(edit))
            if (std::optional<std::string> m = check(name)) return m;
    return std::nullopt;
}

void StatementDialogModel::saveInfo() {
    if (!chooser) return;
    // Tag 2 opens the chooser for saving and tag 1 (in retrieveInfo) for retrieving; only OK with
    // a non-empty name goes on.
    chooser->Tag = 2;
    if (state_.ui().showModal(*chooser) != common::platform::mrOk || chooser->result.empty()) return;
    // A setup may be saved half filled in, but not with a value it could not be retrieved with.
    if (std::optional<std::string> failure = formChecks()) {
        common::platform::showWarning(state_.ui(), *failure);
        return;
    }
    refillInfoList();
    if (std::optional<std::string> failure = saveMailerSetup(info_, chooser->result)) {
        common::platform::showWarning(state_.ui(), *failure);
        return;
    }
    // After a successful save there is a setup to retrieve, so Retrieve is enabled.
    retrieveEnabled = true;
}

void StatementDialogModel::retrieveInfo() {
    if (!chooser) return;
    chooser->Tag = 1;
    if (state_.ui().showModal(*chooser) != common::platform::mrOk || chooser->result.empty()) return;
    LoadedSetup setup = loadMailerSetup(chooser->result);
    // A load problem shows as a warning and leaves info_ and the edits unchanged.
    if (!setup.problem.empty()) {
        common::platform::showWarning(state_.ui(), setup.problem);
        return;
    }
    if (!setup.info) return;  // gone since the listing: nothing to load
    // The retrieved info replaces the whole of info_, and dataload refills every edit except the
    // mailing date from it; setUp reruns only for forms that ask for it.
    info_ = std::move(*setup.info);
    dataload();
    if (setUpAfterRetrieve()) setUp();
}

void StatementDialogModel::writeBack(std::string_view name) {
    const EditField* f = findEdit(fields_, name);
    const EditState& e = edit(name);
    const StatementLine line = f->infoLine();
    // Text and single edits write their text; a marked box writes its word and an unmarked one
    // writes nothing, so the marked box of a group sets the line and with none marked the stored
    // word stays; of a yes/no pair only the y field writes, y when marked and n otherwise.
    switch (f->kind) {
    case EditKind::Text:
    case EditKind::Single: info_.setText(line, e.text); break;
    case EditKind::Mark:
        if (e.text == "X") info_.setText(line, std::string(f->word));
        break;
    case EditKind::YesNo:
        if (f->word == "y") info_.setText(line, e.text == "X" ? "y" : "n");
        break;
    case EditKind::Computed: break;
    }
}

void StatementDialogModel::writeDate(std::string_view month, std::string_view day, std::string_view year) {
    EditState& m = edit(month);
    EditState& d = edit(day);
    EditState& y = edit(year);
    // The parts are padded in the edits before writing, so the edits show what is stored.
    m.text = padDatePart(m.text);
    d.text = padDatePart(d.text);
    y.text = padYear(y.text);
    writeBack(month);
    writeBack(day);
    writeBack(year);
}

bool StatementDialogModel::cassDateLine(StatementLine line) {
    using L = StatementLine;
    return line == L::CassMonth || line == L::CassDay || line == L::CassYear;
}

bool StatementDialogModel::statsDateLine(StatementLine line) {
    using L = StatementLine;
    return line == L::StatsMonth || line == L::StatsDay || line == L::StatsYear;
}

bool StatementDialogModel::writtenApart(StatementLine line) {
    // These lines are written by writeDate and writeAffixedAmount, not by the field loop.
    return cassDateLine(line) || line == StatementLine::AffixedAmount;
}

void StatementDialogModel::writeBackAll() {
    for (const EditField& f : fields_) {
        if (f.kind == EditKind::Computed || !f.hasLine() || writtenApart(f.infoLine())) continue;
        writeBack(f.name);
    }
    // The CASS date is written here whether or not its edits show.
    writeDate("cass_month", "cass_day", "cass_year");
    writeAffixedAmount();
}

void StatementDialogModel::writeAffixedAmount() {
    const EditState& e = edit("affixed_per");
    // Only a pink amount (the neither choice) is written; a purple or plain amount leaves the
    // stored value.
    if (e.style != EditStyle::Pink) return;
    // Hidden (the postage is paid otherwise), the edit may keep a text typed while it was
    // asked for that no check has passed; the stored amount stays then.
    if (!e.visible && !infoLineOk(StatementLine::AffixedAmount, e.text)) return;
    writeBack("affixed_per");
}

// Next and OK always take the default; Back, Cancel and Help take it only when
// everyButtonTakesDefault is true, otherwise no button is default; Save and Retrieve hand it to
// Help; None restores the standing default.
void StatementDialogModel::focusButton(DialogButton focused) {
    using B = DialogButton;
    switch (focused) {
    case B::Next:
    case B::OK: defaultButton = focused; break;
    case B::Back:
    case B::Cancel:
    case B::Help: defaultButton = everyButtonTakesDefault() ? focused : B::None; break;
    case B::SaveInfo:
    case B::RetrieveInfo: defaultButton = everyButtonTakesDefault() ? B::Help : B::None; break;
    case B::None: defaultButton = standingDefault(); break;
    }
}

DialogButton StatementDialogModel::standingDefault() const {
    // OK on a menu showing, Next on a wizard step, following the okVisible value that formShow
    // set.
    return okVisible ? DialogButton::OK : DialogButton::Next;
}

}  // namespace tallymark
