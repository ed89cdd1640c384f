// Offers the mail type choices for each tag or placard job, keeps the choice and checks Next.
#include "ostrand/tags/mail_type_model.h"

#include <algorithm>

#include "common/help_page.h"
#include "common/mailer_id.h"
#include "common/text.h"
#include "ostrand/imb/tracking_code.h"
#include "ostrand/settings.h"

namespace ostrand {

using namespace mail_code;
using common::platform::showWarning;

// The grid's radios, built once on first call; caption() falls back to the caption here, and
// tagView names these radios by the name field.
const std::vector<MailTypeRadio>& mailTypeRadios() {
    static const std::vector<MailTypeRadio> radios = {
        {flm, "flm", "First Class", "Letters", "Machinable"},
        {fln, "fln", "First Class", "Letters", "Nonmachinable"},
        {fla, "fla", "First Class", "Letters", "Automation"},
        {flam, "flam", "First Class", "Letters", "Auto/Mach"},
        {ffn, "ffn", "First Class", "Flats", "Presorted"},
        {ffa, "ffa", "First Class", "Flats", "Automation"},
        {ffc, "ffc", "First Class", "Flats", "Co-Trayed"},
        {fpn, "fpn", "First Class", "Parcels", "Package Service"},
        {slm, "slm", "Standard", "Letters", "Machinable"},
        {sln, "sln", "Standard", "Letters", "Nonmachinable"},
        {sla, "sla", "Standard", "Letters", "Automation"},
        {slam, "slam", "Standard", "Letters", "Auto/Mach"},
        {sfn, "sfn", "Standard", "Flats", "Presorted"},
        {sfa, "sfa", "Standard", "Flats", "Automation"},
        {sfc, "sfc", "Standard", "Flats", "Co-Sacked"},
        {sfm, "sfm", "Standard", "Flats", "Merged"},
        {radio108, "radio108", "Standard", "Parcels", "Machinable"},
        {radio109, "radio109", "Standard", "Parcels", "Irregular"},
        {radio110, "radio110", "Standard", "Parcels", "Mach and Irreg"},
        {radio111, "radio111", "Standard", "Parcels", "Mktg under 6 oz"},
        {radio112, "radio112", "Standard", "Parcels", "Mktg 6 oz or more"},
        {pln, "pln", "Periodicals", "Letters", "Nonbarcoded"},
        {pla, "pla", "Periodicals", "Letters", "Barcoded"},
        {plan, "plan", "Periodicals", "Letters", "Bar/Nonbar"},
        {pfn, "pfn", "Periodicals", "Flats", "Nonbarcoded"},
        {pfa, "pfa", "Periodicals", "Flats", "Barcoded"},
        {pfc, "pfc", "Periodicals", "Flats", "Co-Sacked"},
        {pfm, "pfm", "Periodicals", "Flats", "Merged"},
        {ppi, "ppi", "Periodicals", "Parcels", "Irregular"},
        {ppm, "ppm", "Periodicals", "Parcels", "Merged"},
        {dse, "dse", "Open and Distribute", "", "Express Mail"},
        {dsp, "dsp", "Open and Distribute", "", "Priority Mail"},
        {bfn, "bfn", "Bound Printed Matter", "Flats", "Presorted"},
        {bfa, "bfa", "Bound Printed Matter", "Flats", "Automation"},
        {bfc, "bfc", "Bound Printed Matter", "Flats", "Co-Sacked"},
        {bpm, "bpm", "Bound Printed Matter", "Parcels", "Machinable"},
        {bpi, "bpi", "Bound Printed Matter", "Parcels", "Irregular"},
    };
    return radios;
}

namespace {

// What one tag job changes in the dialog: control names to hide, control names to show, captions
// to override by code, and stored choice values that this job no longer offers.
struct TagView {
    std::vector<std::string> hidden, shown;
    std::vector<std::pair<int, const char*>> captions;
    // Stored codes of choices the view hides.
    std::vector<int> replaced;
};

// Radio and label names used by several views; with() appends them to a view's own list.
const std::vector<std::string> kAutomation = {"fla", "ffa", "ffc", "sla", "sfa", "sfc", "pla", "pfa", "pfc", "bfa", "bfc"};
const std::vector<std::string> kCompanyAndId = {"MailerIDLabel", "mailerID", "MailerCoLabel", "originName"};

// Takes a by value so the static views can be built from nested calls without changing the shared
// lists.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each view is built once. Any tag other than traditional or intelligent gets the placards view,
// but FormShow only calls this for tags 1 to 3.
const TagView& tagView(int tag) {
    static const TagView traditional = {
        with(with({"flam", "slam", "plan"}, kAutomation), kCompanyAndId),
        {"FCMParcelsLabel", "StdParcelsLabel", "PerParcelsLabel", "BPMParcelsLabel", "fpn", "radio108", "radio109",
         "radio110", "radio111", "radio112", "ppi", "ppm", "bpi", "bpm", "sfm", "pfm", "OpenDistLabel", "dse", "dsp"},
        {{ffc, "Co-Trayed"}, {sfc, "Co-Sacked"}, {pfc, "Co-Sacked"}},
        {8, 113, 209, 309, 3, 5, 6, 103, 105, 106, 202, 204, 205, 302, 304, 305, 502, 503}};
    static const TagView intelligent = {
        {"FCMParcelsLabel", "fpn", "flam", "StdParcelsLabel", "radio108", "radio109", "radio110", "radio111",
         "radio112", "slam", "PerParcelsLabel", "ppi", "ppm", "plan", "BPMParcelsLabel", "bpi", "bpm"},
        with(with(kAutomation, {"sfm", "pfm", "OpenDistLabel", "dse", "dsp"}), kCompanyAndId),
        {{ffc, "Co-Trayed"}, {sfc, "Co-Sacked"}, {pfc, "Co-Sacked"}, {bfc, "Co-Sacked"}},
        {7, 8, 108, 109, 110, 111, 112, 113, 207, 208, 209, 307, 308, 309, 504, 505}};
    static const TagView placards = {
        {"FCMParcelsLabel", "fpn", "radio110", "sfm", "ppm", "pfm", "bpm", "OpenDistLabel", "dse", "dsp"},
        with(with(kAutomation, {"flam", "slam", "plan", "StdParcelsLabel", "radio108", "radio109", "radio111",
                                "radio112", "PerParcelsLabel", "ppi", "BPMParcelsLabel", "bpi"}),
             kCompanyAndId),
        {{ffc, "Bar/Nonbar"}, {sfc, "Bar/Nonbar"}, {pfc, "Bar/Nonbar"}, {bfc, "Bar/Nonbar"}},
        {7, 107, 110, 206, 208, 306, 308, 504, 401, 402}};
    return tag == kTraditionalTags ? traditional : tag == kIntelligentTags ? intelligent : placards;
}

// An empty string passes, but nextBtnClick checks the length first, so an empty ID is turned away
// there.
bool allDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

MailTypeModel::MailTypeModel(State& s) : s_(s) {}

// A caption the current view set wins; otherwise the table's caption is used, and an unknown code
// gives an empty string.
std::string MailTypeModel::caption(int code) const {
    if (auto it = captions_.find(code); it != captions_.end()) return it->second;
    for (const MailTypeRadio& r : mailTypeRadios())
        if (r.code == code) return r.caption;
    return "";
}

// The body runs only while Tag holds a job and clears Tag at the end, so a later call loads
// nothing until a menu command sets Tag again.
void MailTypeModel::FormShow() {
    if (Tag >= kTraditionalTags && Tag <= kPlacards) {
        const TagView& v = tagView(Tag);
        // Hiding and then showing means a name in both lists ends up shown. Names a view lists in
        // neither keep what an earlier show left, since hidden_ and captions_ are never cleared.
        for (const std::string& c : v.hidden) hidden_.insert(c);
        for (const std::string& c : v.shown) hidden_.erase(c);
        for (const auto& [code, text] : v.captions) captions_[code] = text;

        PrefsFile& p = s_.OstrandPrefsSettings;
        MailChoice stored = p.tagMailType();
        // A stored value this job lists falls back to slm without Newspaper, and that fallback is
        // written to the prefs at once.
        if (std::find(v.replaced.begin(), v.replaced.end(), stored.stored()) != v.replaced.end()) {
            stored = {slm, false};
            p.setTagMailType(stored);
        }
        // The kind decides which checks Next applies and which help page opens.
        mailTypeDialogKind = Tag == kTraditionalTags ? "T" : Tag == kIntelligentTags ? "I" : "C";

        // The Newspaper flag moves into news, where Next reads it back when it saves.
        if (stored.isPeriodicals()) {
            news = stored.news;
            // The Periodicals code is kept without Newspaper until Next stores the choice.
            p.setTagMailType({stored.code, false});
        }
        // The checked radio and the mailer fields are reloaded from the prefs on each fresh show,
        // replacing whatever was typed at the last opening.
        checkedCode = stored.code;
        originName = p.tagCompany();
        originCitystate = p.tagCityState();
        mailerID = p.mailerId();
        Tag = 0;
    }
}

void MailTypeModel::allcaps() {
    originCitystate = common::upperText(originCitystate);
    originName = common::upperText(originName);
}

int MailTypeModel::nextBtnClick() {
    auto& ui = s_.ui();
    // Checks run in order: city and state for every job, then, except for traditional tags,
    // company name, Mailer ID length and Mailer ID digits. The first failure warns, saves nothing
    // and keeps the dialog open.
    if (originCitystate.empty()) {
        showWarning(ui, "Sorry, your mailer city and state must be filled in before you leave this screen.");
        return 0;
    }
    if (mailTypeDialogKind != "T") {
        if (originName.empty()) {
            showWarning(ui, "Sorry, your mailer company name must be filled in before you leave this screen.");
            return 0;
        }
        if (!common::isMailerIdLength(mailerID.size())) {
            showWarning(ui, common::mailerIdWarning("your permit number or nonprofit number"));
            return 0;
        }
        if (!allDigits(mailerID)) {
            showWarning(ui, "Sorry, your mailer ID may only contain digits.");
            return 0;
        }
    }
    PrefsFile& p = s_.OstrandPrefsSettings;
    // Nothing checked keeps the stored code, with the Periodical/Newspaper pair as it is now.
    MailChoice chosen = checkedCode != 0 ? MailChoice{checkedCode, news} : MailChoice{p.tagMailType().code, news};
    // The choice, company, city and state and Mailer ID are saved together, only after every check
    // has passed.
    p.setTagMailType(chosen);
    p.setTagCompany(originName);
    p.setTagCityState(originCitystate);
    p.setMailerId(mailerID);
    savePrefs(s_);
    return 1;
}

void MailTypeModel::HelpBtnClick() {
    // Placard jobs open the placard page; traditional and intelligent tag jobs share one page.
    const char* page = mailTypeDialogKind == "C" ? "createplacards.html" : "createtags.html";
    common::openHelpPage(s_.ui(), s_.folders.HelpFolder + page);
}

}  // namespace ostrand
