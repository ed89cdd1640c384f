// Loads, enables and checks the Periodicals settings: frequency, advertising and in-county prices.
#include "tallymark/startup/periodical_model.h"

namespace tallymark {

// Built once from kFrequencyTexts on first call and shared by every model after that.
const std::vector<std::string>& PeriodicalModel::frequencyChoices() {
    static const std::vector<std::string> c(std::begin(kFrequencyTexts), std::end(kFrequencyTexts));
    return c;
}

// Casts the index to Frequency, so it is only meaningful for an index within the list; confirm
// checks the bounds before calling it.
bool PeriodicalModel::weekly(int index) { return weeklyFrequency(static_cast<Frequency>(index)); }

// Choices 12 and above enable the other-frequency field. For example, index 11 disables it and
// index 12 enables it.
void PeriodicalModel::setother() { otherfreq.enabled = frequencyIndex >= 12; }

void PeriodicalModel::frequencyChange(int index) {
    frequencyIndex = index;
    setother();
}

void PeriodicalModel::InCountyChange(bool checked) {
    InCounty.checked = checked;
    county.enabled = checked;
}

void PeriodicalModel::load() {
    focusControl = "NewsPer";
    // Filled only when empty, so a later load keeps the same list.
    if (frequency.empty()) frequency = frequencyChoices();
    const auto& p = state.settings.PeriodicalSettings;
    AdPer.text = p.advertisingText();
    InCounty.checked = p.inCountyPrices();
    county.text = p.inCountyText();
    county.enabled = InCounty.checked;
    // Button 0 means all recipients are subscribers or requesters.
    Subscriber.set(p.allSubscribers() ? 0 : 1);
    frequencyIndex = static_cast<int>(p.frequency());
    otherfreq.text = p.otherFrequency();
    // A stored 24 selects the first button; any other value selects 72.
    SackMin.set(p.flatSackMinimum() == 24 ? 0 : 1);
}

// Load does not call setother, so the other-frequency field's enabled state is set here from the
// loaded index.
void PeriodicalModel::afterShow() { setother(); }

bool PeriodicalModel::confirm() {
    // The whole text is checked, as the settings check reads it: a pasted sign or second
    // point is not a percentage.
    if (!kAdvertisingPercent.read(AdPer.text)) {
        warn("\"Advertising Percentage\" must be between 0 and 100.");
        return false;
    }
    // An index of -1, the state before any choice, fails this check.
    if (frequencyIndex < 0 || frequencyIndex >= static_cast<int>(frequency.size())) {
        warn("You must select a frequency of publication.");
        return false;
    }
    if (InCounty.checked && county.text.empty()) {
        warn("\"County code\" must be filled in if in-county prices are selected.");
        return false;
    }
    // Writes the checked values into the per.dat list of kPeriodicalLines lines, and returns
    // commitSettings' result as the dialog's answer.
    return commitSettings(state.settings.PeriodicalSettings, kPeriodicalLines, "per.dat", [&](PeriodicalFile& p) {
        p.setWeekly(weekly(frequencyIndex));
        p.setAdvertisingText(AdPer.text);
        p.setInCountyPrices(InCounty.checked);
        p.setInCountyText(county.text);
        p.setAllSubscribers(Subscriber.get() == 0);
        p.setFrequency(static_cast<Frequency>(frequencyIndex));
        p.setOtherFrequency(otherfreq.text);
        // Button 1 is the 72-piece choice.
        p.setFlatSackMinimum72(SackMin.get() == 1);
    });
}

}  // namespace tallymark
