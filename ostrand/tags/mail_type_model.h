#pragma once
// The Mail Type dialog's rules without widgets: which choices each kind of tag or
// placard job offers, the stored choice, and the checks of Next.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ostrand/state.h"
#include "ostrand/tags/tag_content.h"

namespace ostrand {

// One mail-type radio button of the grid.
struct MailTypeRadio {
    int code;
    const char* name;
    const char* row;     // "First Class", "Standard", "Periodicals", "Open and Distribute", "Bound Printed Matter"
    const char* column;  // "Letters", "Flats", "Parcels" or ""
    const char* caption;
};
const std::vector<MailTypeRadio>& mailTypeRadios();

// The menu entries that open the dialog.
enum TagJob { kNoTagJob = 0, kTraditionalTags = 1, kIntelligentTags = 2, kPlacards = 3 };

class MailTypeModel {
public:
    explicit MailTypeModel(State& s);

    int Tag = 0;
    // "T", "I" or "C".
    std::string mailTypeDialogKind;

    // The checked mail-type radio's code (0 none) and the Periodical/Newspaper pair.
    int checkedCode = 0;
    bool news = false;
    std::string originCitystate, originName, mailerID;

    // Controls by name: radio names, the row and column labels that a Tag hides
    // ("FCMParcelsLabel", "OpenDistLabel", "MailerIDLabel", ...) and the edits.
    bool visible(const std::string& control) const { return !hidden_.count(control); }
    std::string caption(int code) const;

    void FormShow();
    // Typing in the company or the city and state upper-cases both.
    void allcaps();
    // The checks of Next; on success the choices are stored and saved. Returns the modal
    // result: 1 closes the dialog, 0 keeps it open.
    int nextBtnClick();
    void HelpBtnClick();

    MailChoice choice() const { return {checkedCode, news}; }

private:
    State& s_;
    std::set<std::string> hidden_;
    std::map<int, std::string> captions_;
};

}  // namespace ostrand
