#pragma once
// Saved mailer setups: one copy of the statement information per mailer, kept as
// MailersFolder + name + ".dat", and the small chooser that names the file to write or
// picks the one to read. The chooser is made once and serves every statement dialog.

#include <optional>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "common/platform/ui.h"
#include "tallymark/statements/statements_layer.h"

namespace tallymark {

// Why a mailer name cannot name a setup file, for the mailer; nothing when it can. A
// name must stay a plain file name in the mailers folder.
std::optional<std::string> mailerNameProblem(const std::string& name);

// A stored setup read back and brought to today's layout. A setup that is gone leaves
// both empty; one that is there but cannot be read gives the message for the mailer.
struct LoadedSetup {
    std::optional<common::LineList> info;
    std::string problem;
};
LoadedSetup loadMailerSetup(const std::string& path);
// Writes the setup whole; nothing on success, else a message naming the file.
std::optional<std::string> saveMailerSetup(const common::LineList& info, const std::string& path);

class MailerSetupChooser : public common::platform::ModalDialog {
public:
    explicit MailerSetupChooser(StatementsLayer& state) : state_(state) {}

    // 1: choosing a setup to load; 2: naming one to save. Set before every showing.
    int Tag = 0;

    std::string header = "Save this mailer setup as:";
    bool nameVisible = true;  // saveName and mailerLabel
    std::vector<std::string> rows;  // TablesGrid
    int selectedRow = 0;
    std::string saveName;  // kept from one showing to the next
    // The full path of the chosen or named file after OK (Memo1's line 0); empty after
    // Cancel or a failed OK.
    std::string result;

    void formShow();
    // OK: mrOk when the chooser closes with a result, mrNone when it stays open.
    int ok();
    // A double click on the selected row: mrOk when it closes the chooser.
    int doubleClick();
    void cancel() { result.clear(); }

    void setWindow(common::platform::ModalDialog* window) { window_ = window; }
    std::string dialogName() const override { return "TCustSelectDlog"; }
    // By the Tag: the window shows it as its title.
    std::string title() const override;
    int execModal() override;

private:
    std::string selectedText() const;
    bool resultFileName(const std::string& name);
    StatementsLayer& state_;
    common::platform::ModalDialog* window_ = nullptr;
};

}  // namespace tallymark
