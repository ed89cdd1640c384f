// The minimums, tray sizes and scheme choices of a level, worked out from its table row.
#include "tallymark/presort/level_minimums.h"

#include <algorithm>

#include "tallymark/presort/presort_common.h"

namespace tallymark {

namespace {

// budget / w once w passes the column's weight, else its base; never under its floor.
int32_t weightShare(const PresortLayer& s, const MinimumColumn& m, double w) {
    // Without an entered weight, a column marked enteredWeightOnly ignores w and gives its base,
    // raised to atLeast.
    if (m.enteredWeightOnly && !s.settings.MailTypeSettings.weightEntered()) return std::max(m.base, m.atLeast);
    // fromInclusive decides whether a weight exactly at fromOunces already counts as past it; for
    // example, with fromOunces 3 and w 3, the budget share applies only when the column is
    // inclusive.
    const bool past = m.fromInclusive ? w >= m.fromOunces : w > m.fromOunces;
    // For example, budget 1000 and w 4 past the threshold give roundedDiv(1000, 4) = 250, which
    // atLeast can still raise.
    return std::max(past ? roundedDiv(m.budget, w) : m.base, m.atLeast);
}

}  // namespace

bool schemeUsed(SchemeUse use, bool nonmachinable) {
    // A MachinableOnly scheme drops out for nonmachinable pieces; any other SchemeUse value
    // besides Always gives false.
    return use == SchemeUse::Always || (use == SchemeUse::MachinableOnly && !nonmachinable);
}

int32_t containerMinimumOf(const PresortLayer& s, const MinimumColumn& m, double w) {
    switch (m.rule) {
        case MinimumRule::Fixed: return m.base;
        // The constant is large enough that no destination reaches it, so only the local rule
        // makes trays.
        case MinimumRule::LocalRuleOnly: return kLocalRuleOnlyMinimum;
        case MinimumRule::FlatTrayMinimum: return s.trayCapacities.flatTrayMinimum;
        case MinimumRule::PeriodicalSacks: return s.settings.PeriodicalSettings.flatSackMinimum();
        case MinimumRule::WeightShare: return weightShare(s, m, w);
        // A rule this switch does not list gives a minimum of 0.
        default: return 0;
    }
}

int32_t packageMinimumOf(const PresortLayer& s, const MinimumColumn& m, double w, int32_t containerMinimum) {
    switch (m.rule) {
        case MinimumRule::Fixed: return m.base;
        case MinimumRule::SameAsContainer: return containerMinimum;
        case MinimumRule::LightPieces:
            // The light minimum applies when the minimum-weight setting is on or the piece is no
            // heavier than fromOunces; otherwise base applies.
            return s.settings.MailTypeSettings.minimumWeight() || w <= m.fromOunces ? m.light : m.base;
        case MinimumRule::WeightShare:
            // From containerFromOunces up (when set above 0), the package minimum follows the
            // container minimum, raised to atLeast; lighter pieces use the same weight share as
            // containers.
            if (m.containerFromOunces > 0 && w >= m.containerFromOunces) return std::max(containerMinimum, m.atLeast);
            return weightShare(s, m, w);
        default: return 0;
    }
}

int32_t trayCapacityOf(const PresortLayer& s, TrayCut cut) {
    const TrayCapacities& tc = s.trayCapacities;
    switch (cut) {
        case TrayCut::LetterTray:
            // With EMM trays on, the EMM capacity replaces both the letter and the short-tray
            // capacities.
            return s.settings.MailTypeSettings.emmTrays() ? tc.emmTrayCapacity : tc.letterTrayCapacity;
        case TrayCut::ShortLetterTray:
            return s.settings.MailTypeSettings.emmTrays() ? tc.emmTrayCapacity : tc.shortTrayCapacity;
        case TrayCut::FlatTray: return tc.flatTrayCapacity;
        case TrayCut::None: break;
    }
    // TrayCut::None, and any value the switch does not list, give a capacity of 0.
    return 0;
}

}  // namespace tallymark
