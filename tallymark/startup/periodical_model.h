#pragma once
// The Periodicals Settings dialog without widgets: frequency, advertising percentage,
// subscribers, the flats sack minimum and the in-county prices.

#include "tallymark/startup/setup_dialog.h"

namespace tallymark {

class PeriodicalModel : public SetupDialog {
public:
    explicit PeriodicalModel(State& s) : SetupDialog(s, "TPeriodicalDlog", "Periodicals Settings", "per.html") {}

    std::vector<std::string> frequency;  // filled at the first loading
    int frequencyIndex = -1;
    Control otherfreq, AdPer, county;
    RadioGroup Subscriber{{"Yes (Software will fill subscriber column on 3541.)",
                           "No (You must fill subscriber column manually.)"}};
    RadioGroup SackMin{{"24", "72"}};
    Control InCounty{"Use In-County Discount Prices"};

    static const std::vector<std::string>& frequencyChoices();
    // The frequency class of a choice: published at least weekly, or less often.
    static bool weekly(int index);

    void frequencyChange(int index);
    void InCountyChange(bool checked);
    void setother();

protected:
    void load() override;
    void afterShow() override;
    bool confirm() override;
};

}  // namespace tallymark
