#pragma once
// The container placard dialog's rules without widgets, and the placard's printing on a
// letter-size page.

#include <string>
#include <vector>

#include "common/platform/printer.h"
#include "ostrand/state.h"
#include "ostrand/tags/tag_content.h"

namespace ostrand {

class PlacardsModel {
public:
    PlacardsModel(State& s, const MailChoice& mail);

    int Tag = 0;
    MailChoice mail;
    std::string dest1, contents, placard1;
    std::vector<std::string> Memo1;
    std::vector<std::string> contentsItems;
    int placardMaxLength = 12;
    // The hint under the container ID, with the length the Mailer ID allows.
    std::string LabelID() const;
    bool periodicalwarn = false;
    bool printBtnEnabled = false;

    void FormShow();
    void setDest(const std::string& text);
    void setContents(const std::string& choice);
    void setPlacard(const std::string& text);
    void printon();
    void clearBtnClick();
    void HelpBtnClick();
    bool CheckTags();
    void printBtnClick();

private:
    State& s_;
};

struct PlacardPage {
    MailChoice mail;
    std::string dest, contents, containerId;
    std::vector<std::string> memo;
    std::string company, cityState, mailerId, fontFamily;
    double dotsPerPointX = 0, dotsPerPointY = 0;
};

void printPlacard(common::platform::Printer& printer, const PlacardPage& page);

// The container symbol centred on cx with its bars' top at y; the pen's x after it.
int code128placard(common::platform::Canvas& canvas, double dotsPerPointX, double dotsPerPointY,
                   const std::string& mailerId, const std::string& containerId, int cx, int y);

}  // namespace ostrand
