// Loads the mailer's details and builds the entry facility captions from the sorting tables.
#include "tallymark/startup/mailer_info_model.h"

#include <cstdlib>

#include "common/mailer_id.h"
#include "common/platform/files.h"
#include "common/text.h"
#include "tallymark/presort/zone_chart.h"

namespace tallymark {

// Only the ASCII digits '0' to '9' are removed; for example "12ABC3" gives "ABC".
std::string StripNumbers(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c < '0' || c > '9') out += c;
    return out;
}

namespace {
// Chart values may be negative, so the absolute value picks the list line, and the name comes back
// without digits.
std::string listName(const common::LineList& list, int32_t line) { return StripNumbers(list.get(std::abs(line))); }
// The text past the first n characters, or empty when the text is no longer than n; for example
// after("ADC X", 4) is "X".
std::string after(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(n) : std::string(); }
}  // namespace

void MailerInfoModel::allcaps() {
    for (Control* c : {&MlrCity, &MlrState, &MlrCompany}) c->text = common::upper(c->text);
}

void MailerInfoModel::MlrZipChange(const std::string& zip) {
    MlrZip.text = zip;
    PostOfficeSetup();
}

void MailerInfoModel::PostOfficeSetup() {
    const std::string& z = MlrZip.text;
    // A partial or non-numeric ZIP leaves the captions as they were, so typing a ZIP digit by
    // digit only rebuilds them at the fifth digit.
    if (z.size() != 5 || !allDigits(z)) return;
    // The sorting charts are keyed by the first three digits of the ZIP; "12345" gives 123.
    const int64_t p = common::intOr0(z) / 100;
    const auto& t = state.sortingTables;
    const auto& mt = state.settings.MailTypeSettings;
    MlrSend[0].caption = "the local carrier station for " + z;
    const int32_t v = chartValue(t[ST::scfchrt], p);
    // A zero SCF chart entry means the three-digit prefix is not served. The third caption is
    // cleared so it shows no facility for a ZIP that does not exist.
    if (v == 0) {
        MlrSend[1].caption = z + " does not exist.";
        MlrSend[2].caption = "";
        return;
    }
    MlrSend[1].caption = "the " + listName(t[ST::scflist], v) + " scf";
    if (mt.mailClass() == MailClass::Periodicals) {
        // Barcoded Periodicals letters use the AADC chart and list. Every other Periodicals
        // combination uses the ADC ones.
        const bool aadc = mt.barcoded() && mt.sizeCategory() == SizeCategory::Letters;
        const int32_t a = chartValue(t[aadc ? ST::aadschrt : ST::adcpchrt], p);
        if (a == 0) {
            MlrSend[2].caption = "No adc discount for " + z + ".";
            return;
        }
        const std::string name = listName(t[aadc ? ST::aadclist : ST::adclist], a);
        if (aadc) {
            // When the name starts with the prefix, the prefix and the one character after it are
            // dropped before " aadc" is appended; the ADC branch below does the same with four
            // characters.
            MlrSend[2].caption = "the " + (common::startsWith(name, "AADC") ? after(name, 5) : name) + " aadc";
        } else {
            MlrSend[2].caption = "the " + (common::startsWith(name, "ADC") ? after(name, 4) : name) + " adc";
        }
        return;
    }
    const int32_t s = chartValue(t[ST::asfchrt], p);
    // A positive ASF entry takes precedence, and the NDC chart is read only when there is none. A
    // result below 1 from either means no DNDC discount.
    const bool asf = s >= 1;
    const int32_t n = asf ? s : chartValue(t[ST::ndcchrt], p);
    if (n < 1) {
        MlrSend[2].caption = "No dndc discount for " + z + ".";
        return;
    }
    // The first four characters of the list name are dropped before the facility kind is appended.
    MlrSend[2].caption = "the " + after(listName(t[asf ? ST::asflist : ST::ndclist], n), 4) + (asf ? " asf" : " ndc");
}

void MailerInfoModel::load() {
    const auto& m = state.settings.MailerSettings;
    MlrCity.text = m.city();
    MlrState.text = m.postOfficeState();
    MlrZip.text = m.zip();
    // Captions built from a ZIP typed before a Cancel belong to no ZIP on show; a stored
    // ZIP of five digits builds its own when the showing goes on.
    for (int code = 0; code < 3; ++code) MlrSend[code].caption.clear();
    MlrSend.setChoice(m.entry());
    MlrCompany.text = m.company();
    JobID.text = m.jobId();
    MailerID.text = m.mailerId();
}

void MailerInfoModel::afterShow() {
    PostOfficeSetup();
    focusControl = "MlrCity";
}

bool MailerInfoModel::confirm() {
    // Pasted text is not filtered as it is typed, so each line is checked whole, by the
    // rules the settings check reads it with.
    if (!zipCodeText(MlrZip.text)) {
        warn("Sorry, your zip code must have all 5 digits.");
        return false;
    }
    if (!stateText(MlrState.text)) {
        warn("Sorry, the state must be its two-letter abbreviation.");
        return false;
    }
    // A Mailer ID is required unless the mail is not barcoded and Intelligent Mail tags are off.
    const bool required = !(state.settings.MailTypeSettings.notBarcoded() && !state.settings.TagFontSettings.intelligentMailTags());
    if (required && MailerID.text.empty()) {
        warn("Since you have selected barcoding, or specified IMB full-service tray/sack tags, you must enter "
             "your USPS mailer ID.");
        return false;
    }
    // A required ID must pass the full mailer-ID check. Otherwise only the looser line rule
    // applies, and an empty ID is refused only if mailerIdText refuses it.
    if (required ? !common::isMailerId(MailerID.text) : !mailerIdText(MailerID.text)) {
        warn(common::mailerIdWarning("your permit number or nonprofit number"));
        return false;
    }
    const bool saved =
        commitSettings(state.settings.MailerSettings, kMailerLines, "mailer.dat", [&](MailerFile& m) {
            m.setCity(MlrCity.text);
            m.setPostOfficeState(MlrState.text);
            m.setZip(MlrZip.text);
            m.setEntry(MlrSend.choice<Entry>());
            m.setCompany(MlrCompany.text);
            m.setJobId(JobID.text);
            m.setMailerId(MailerID.text);
        });
    if (!saved) return false;
    try {
        // The local zone chart is rebuilt from the ZIP just saved. Its file errors are caught
        // here, while errors from the save itself already ended the method above.
        installLocalZoneChart(state);
    } catch (const common::platform::FileError& e) {
        // mailer.dat is saved: the dialog closes, the failed rebuild named.
        common::platform::showError(state.ui(), e.what());
    }
    return true;
}

}  // namespace tallymark
