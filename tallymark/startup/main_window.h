#pragma once
// Tallymark's main window: the menu bar, and the controls that serve as the progress
// display while a list is read, sorted or saved.

#include <functional>
#include <map>
#include <string>

#include "common/main_frame.h"
#include "tallymark/startup/sort_driver.h"
#include "tallymark/state.h"

namespace tallymark {

// The Postal Service's complete price list, opened in the browser.
extern const char* const kPriceListAddress;
// The postal sorting lists' item names in the order of their kinds, 1 to 19; their
// captions are the lists' own (kSortingLists).
extern const char* const kSortingListItems[19];

class TMainWindow : public common::StateFrame<State> {
    Q_OBJECT
public:
    explicit TMainWindow(State& state);

    // The report and write-back steps the sort and verify commands call.
    void setSortHooks(SortHooks hooks) { sortHooks_ = std::move(hooks); }
    // The handler of a menu item, by the item's name; other parts of the program supply
    // theirs. An item without one says it is not available yet.
    void setCommand(const std::string& item, std::function<void()> handler) { commands_[item] = std::move(handler); }
    void runMenuCommand(const std::string& item);

public slots:
    // Edits the page format of the printer the reports print on.
    void pagesetupClick();
    // A run pumps events while it works: a second run started meanwhile is ignored, and
    // Quit or closing the window takes effect when the run has ended.
    void SortOneFileClick();
    void VerifyWOSortingClick();
    // The 19 items of "Print Postal Sorting Lists", by kind.
    void PrintListsClick(int kind);

protected:
    void endApplication() override;

private:
    void buildMenus();
    // Adds a menu item run through the command table.
    QAction* commandItem(QMenu* menu, const char* name, const char* caption);
    std::map<std::string, std::function<void()>> commands_;
    SortHooks sortHooks_;
};

}  // namespace tallymark
