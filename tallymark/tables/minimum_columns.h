#pragma once
// A package or container minimum as a column of a type's table row: the rule that works it
// out from the piece weight and the numbers it works with.

#include <cstdint>

namespace tallymark {

// How a minimum is worked out from the piece weight w (ounces).
enum class MinimumRule : uint8_t {
    None,             // 0
    Fixed,            // base
    FlatTrayMinimum,  // the flat tray minimum of the tray capacities
    PeriodicalSacks,  // the Periodicals settings' flat sack minimum
    // budget / w (rounded up) once w passes fromOunces, else base; never under atLeast. A
    // package minimum is the container minimum from containerFromOunces on.
    WeightShare,
    SameAsContainer,  // the container minimum
    LightPieces,      // light at the minimum weight or up to fromOunces, else base
    LocalRuleOnly,    // no tray but by the local rule
};

struct MinimumColumn {
    MinimumRule rule = MinimumRule::None;
    int32_t base = 0;
    double budget = 0;        // ounces a container or package may hold at the least
    double fromOunces = 0;    // the weight from which the budget decides
    bool fromInclusive = false;
    bool enteredWeightOnly = false;  // the budget applies only to a weight the user entered
    int32_t atLeast = 0;
    double containerFromOunces = 0;  // 0: never
    int32_t light = 0;
};

inline constexpr MinimumColumn kNoMinimum{};
constexpr MinimumColumn fixedMinimum(int32_t n) { return {MinimumRule::Fixed, n}; }
inline constexpr MinimumColumn kFlatTrayMinimum{MinimumRule::FlatTrayMinimum};
inline constexpr MinimumColumn kPeriodicalSackMinimum{MinimumRule::PeriodicalSacks};
inline constexpr MinimumColumn kSameAsContainer{MinimumRule::SameAsContainer};
// Standard flats: 15 at the minimum weight or up to 5 oz, else 10.
inline constexpr MinimumColumn kLightFlats{.rule = MinimumRule::LightPieces, .base = 10, .fromOunces = 5, .light = 15};
// 240 oz a sack once an entered weight reaches 1.92 oz, else 125 pieces.
inline constexpr MinimumColumn kStandardFlatSacks{MinimumRule::WeightShare, 125, 240, 1.92, true, true};
// Loose parcels: 160 oz a sack.
inline constexpr MinimumColumn kParcelSacks{MinimumRule::WeightShare, 0, 160, 0, true, false};
inline constexpr MinimumColumn kBoundFlatSacks{MinimumRule::WeightShare, 20, 320, 16, false, false};
inline constexpr MinimumColumn kBoundParcelSacks{MinimumRule::WeightShare, 10, 320, 32, false, false};
// Bound Printed Matter bundles: 160 oz a bundle over 16 oz, else 10 pieces, never under 2.
inline constexpr MinimumColumn kBoundFlatBundles{
    .rule = MinimumRule::WeightShare, .base = 10, .budget = 160, .fromOunces = 16, .atLeast = 2};
// The same for irregular parcels, whose bundles take the container minimum from 10 lb.
inline constexpr MinimumColumn kBoundParcelBundles{.rule = MinimumRule::WeightShare,
                                                   .base = 10,
                                                   .budget = 160,
                                                   .fromOunces = 16,
                                                   .atLeast = 2,
                                                   .containerFromOunces = 160};

}  // namespace tallymark
