#pragma once
// The tray and sack tag dialog's rules without widgets: ten tag rows, the contents
// choices of the mail type, the checks before printing and the print command.

#include <array>
#include <string>
#include <vector>

#include "ostrand/state.h"
#include "ostrand/tags/tag_content.h"

namespace ostrand {

struct TagRow {
    std::string dest;
    std::string contents;  // the contents choice; empty for none
    std::string second;
    std::string tray;
    bool secondEnabled = false;
};

inline constexpr int kTagRows = 10;

class TagsModel {
public:
    TagsModel(State& s, const MailChoice& mail);

    int Tag = 0;
    // "T" traditional, "I" Intelligent Mail.
    std::string tagKind;
    MailChoice mail;

    std::array<TagRow, kTagRows> rows;
    // What the form shows, set by FormShow.
    std::string caption = "Tag Information";
    std::vector<std::string> contentsItems;
    bool trayVisible = true;
    int trayMaxLength = 8;
    bool LabelCR = false, labelOrSch = false, labelSch = false;
    bool printBtnEnabled = false;

    void FormShow();
    // Row n from 0: a contents choice, then the second-line rule and the Print button.
    void setContents(int row, const std::string& choice);
    void setDest(int row, const std::string& text);
    void setSecond(int row, const std::string& text);
    void setTray(int row, const std::string& text);
    void second(int row);
    void printon();
    void allcaps();
    void clearBtnClick();
    void HelpBtnClick();
    // True when the rows may be printed, else one warning has been shown.
    bool CheckTags();
    void printBtnClick();

private:
    State& s_;
};

}  // namespace ostrand
