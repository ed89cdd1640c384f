#pragma once
// Ostrand's print commands, each with a page ready to print: the reply code, tags and a
// placard, for tests of what every print command does.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ostrand/imb/single_code.h"
#include "ostrand/state.h"
#include "ostrand/tags/mail_type_model.h"
#include "ostrand/tags/placards_model.h"
#include "ostrand/tags/tags_model.h"

namespace ostrand::testing {

// The reply code dialog as shown, with a business reply code made and ready to print.
inline SingleCodeModel replyCodeReady(State& s) {
    SingleCodeModel m(s);
    m.Tag = 1;
    m.FormShow();
    m.chooseReplyType(ReplyType::BusinessReply);
    m.setZip("43215");
    m.setZip4("1234");
    EXPECT_TRUE(m.PrintBtnEnabled);
    return m;
}

struct PrintCommand {
    std::string title;  // the job's
    std::string word;   // a word its page shows; "" for the reply code, which is bars alone
    std::function<void(State&)> print;
};

inline const std::vector<PrintCommand>& printCommands() {
    static const std::vector<PrintCommand> commands{
        {"Print Single Barcode", "", [](State& s) { replyCodeReady(s).printCode(); }},
        {"Tray/Sack Tags", "COLUMBUS",
         [](State& s) {
             TagsModel m(s, {mail_code::slm});
             m.Tag = kTraditionalTags;
             m.FormShow();
             m.setDest(0, "COLUMBUS OH 43215");
             m.setContents(0, "3-Digit");
             m.printBtnClick();
         }},
        {"Container Placard", "DALLAS",
         [](State& s) {
             PlacardsModel m(s, {mail_code::sfa});
             m.Tag = kPlacards;
             m.FormShow();
             m.setDest("dallas tx 75201");
             m.setContents("3-Digit");
             m.setPlacard("a1");
             m.printBtnClick();
         }},
    };
    return commands;
}

}  // namespace ostrand::testing
