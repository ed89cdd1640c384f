// The minimums, tray sizes and scheme choices of a level, worked out from its table row.
#include "tallymark/presort/level_minimums.h"

#include <algorithm>

#include "tallymark/presort/presort_common.h"

namespace tallymark {

namespace {

// budget / w once w passes the column's weight, else its base.
int32_t weightShare(const MinimumColumn& m, double w) {
    const bool past = m.fromInclusive ? w >= m.fromOunces : w > m.fromOunces;
    return past ? roundedDiv(m.budget, w) : m.base;
}

}  // namespace

bool schemeUsed(SchemeUse use, bool nonmachinable) {
    return use == SchemeUse::Always || (use == SchemeUse::MachinableOnly && !nonmachinable);
}

int32_t containerMinimumOf(const PresortLayer& s, const MinimumColumn& m, double w) {
    switch (m.rule) {
        case MinimumRule::Fixed: return m.base;
        case MinimumRule::LocalRuleOnly: return kLocalRuleOnlyMinimum;
        case MinimumRule::FlatTrayMinimum: return s.trayCapacities.flatTrayMinimum;
        case MinimumRule::PeriodicalSacks: return s.settings.PeriodicalSettings.flatSackMinimum();
        case MinimumRule::WeightShare:
            if (m.enteredWeightOnly && !s.settings.MailTypeSettings.weightEntered()) return m.base;
            return weightShare(m, w);
        default: return 0;
    }
}

int32_t packageMinimumOf(const PresortLayer& s, const MinimumColumn& m, double w, int32_t containerMinimum) {
    switch (m.rule) {
        case MinimumRule::Fixed: return m.base;
        case MinimumRule::SameAsContainer: return containerMinimum;
        case MinimumRule::LightFlats: return s.settings.MailTypeSettings.minimumWeight() || w <= 5 ? 15 : 10;
        case MinimumRule::BoundFlatBundles: return std::max(weightShare(m, w), 2);
        case MinimumRule::BoundParcelBundles: return std::max(w >= 160 ? containerMinimum : weightShare(m, w), 2);
        default: return 0;
    }
}

int32_t trayCapacityOf(const PresortLayer& s, TrayCut cut) {
    const TrayCapacities& tc = s.trayCapacities;
    switch (cut) {
        case TrayCut::LetterTray:
            return s.settings.MailTypeSettings.emmTrays() ? tc.emmTrayCapacity : tc.letterTrayCapacity;
        case TrayCut::ShortLetterTray:
            return s.settings.MailTypeSettings.emmTrays() ? tc.emmTrayCapacity : tc.shortTrayCapacity;
        case TrayCut::FlatTray: return tc.flatTrayCapacity;
        case TrayCut::None: break;
    }
    return 0;
}

}  // namespace tallymark
