// Loads and saves a mailer's statement information by name and runs the chooser of saved setups.
#include "tallymark/statements/mailer_setups.h"

#include "common/platform/files.h"
#include "tallymark/settings/settings_upgrades.h"
#include "tallymark/statements/statement_info.h"

namespace tallymark {

using namespace common::platform;

// Any one of these rejects the name: an empty name, a leading period, a slash, a backslash, a
// colon, a byte below 0x20, or 0x7F.
std::optional<std::string> mailerNameProblem(const std::string& name) {
    bool bad = name.empty() || name.front() == '.' || name.find_first_of("/\\:") != std::string::npos;
    // Reading bytes as unsigned keeps the parts of multi-byte characters from counting as
    // negative, so they pass.
    for (unsigned char c : name) bad = bad || c < 0x20 || c == 0x7F;
    if (!bad) return std::nullopt;
    return "\"" + name +
           "\" cannot be used as a mailer name. A mailer name cannot begin with a period or contain \"/\", \"\\\", "
           "\":\" or control characters. Please enter another name.";
}

// A missing file gives no info and no message. A read failure or a failed line check gives no info
// and a message that ends with the error's own text.
LoadedSetup loadMailerSetup(const std::string& path) {
    if (!fileExists(path)) return {};
    common::LineList info;
    try {
        info.load(path);
    } catch (const FileError& e) {
        return {std::nullopt, "Tallymark could not read the mailer setup in " + path +
                                  ". The file is damaged or cannot be read; nothing was loaded." + CRCR + e.what()};
    }
    // A setup saved by an older layout, or cut short by hand, is read by line number.
    upgradeStatementLayout(info);
    // The check runs on the upgraded lines, so an older layout is judged only after it is brought
    // up to date.
    try {
        StatementFile(info).checkLines(fileName(path));
    } catch (const common::SettingsDamaged& e) {
        return {std::nullopt, "Tallymark could not read the mailer setup in " + path +
                                  ". The file is damaged or cannot be read; nothing was loaded." + CRCR + e.what()};
    }
    return {std::move(info), {}};
}

std::optional<std::string> saveMailerSetup(const common::LineList& info, const std::string& path) {
    try {
        info.save(path);
        return std::nullopt;
    } catch (const FileError& e) {
        return "Tallymark could not save the mailer setup in " + path +
               ". Please make sure the folder can be written to, then try again." + CRCR + e.what();
    }
}

// A Tag other than 1 or 2 leaves the header and name visibility as the last showing set them.
void MailerSetupChooser::formShow() {
    result.clear();
    if (Tag == 1) {
        header = "Select the mailer setup to load:";
        nameVisible = false;
    } else if (Tag == 2) {
        header = "Save this mailer setup as:";
        nameVisible = true;
    }
    // An empty folder empties the grid, so no setup listed earlier can be chosen.
    rows.clear();
    for (const std::string& file : listFiles(state_.folders.MailersFolder, ".dat"))
        rows.push_back(file.substr(0, file.size() - 4));
    // A selection past the end of a shorter list goes back to row 0. With no rows, row 0 is still
    // out of range, and selectedText gives an empty name.
    if (selectedRow >= static_cast<int>(rows.size())) selectedRow = 0;
}

std::string MailerSetupChooser::title() const { return Tag == 1 ? "Retrieve Mailer Setup" : "Save Mailer Setup"; }

std::string MailerSetupChooser::selectedText() const {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(selectedRow)];
}

// A bad name shows its message, clears the result and keeps the chooser open. A good name is
// joined straight onto MailersFolder with no separator added.
bool MailerSetupChooser::resultFileName(const std::string& name) {
    if (std::optional<std::string> problem = mailerNameProblem(name)) {
        showInformation(state_.ui(), *problem);
        result.clear();
        return false;
    }
    result = state_.folders.MailersFolder + name + ".dat";
    return true;
}

// Loading takes the selected row and saving takes the typed name. A blank or whitespace-only name
// keeps the chooser open with a prompt.
int MailerSetupChooser::ok() {
    result.clear();
    const std::string name = Tag == 1 ? selectedText() : saveName;
    if (name.find_first_not_of(" \t") == std::string::npos) {
        showInformation(state_.ui(), Tag == 1 ? "Please select a mailer."
                                              : "Please select a mailer or enter a new mailer name.");
        return mrNone;
    }
    if (Tag == 2) {
        // Saving over a listed setup asks first, and any answer but OK keeps the chooser open. The
        // match is exact, so only an identical name asks.
        for (const std::string& row : rows)
            if (row == name &&
                state_.ui().message(MsgKind::Information,
                                    "A mailer setup named " + name +
                                        " already exists. Do you want to replace that setup?",
                                    Buttons::OkCancel) != Answer::Ok)
                return mrNone;
    }
    return resultFileName(name) ? mrOk : mrNone;
}

// In load mode the selected row is loaded at once. In save mode the row only fills saveName, and
// the chooser stays open.
int MailerSetupChooser::doubleClick() {
    const std::string name = selectedText();
    if (Tag == 1) {
        if (name.empty()) {
            result.clear();
            return mrOk;  // closes; the statement dialog finds no file and does nothing
        }
        return resultFileName(name) ? mrOk : mrNone;
    }
    if (!name.empty()) saveName = name;
    return mrNone;
}

// With no window set, showing the chooser acts as a cancel.
int MailerSetupChooser::execModal() { return window_ ? window_->execModal() : mrCancel; }

}  // namespace tallymark
