#include "tallymark/startup/tray_capacities.h"

#include <cmath>

#include "common/text.h"

namespace tallymark {

namespace {
int32_t trunc32(double v) { return static_cast<int32_t>(std::trunc(v)); }
}  // namespace

TrayCapacities computeTrayCapacities(const common::LineList& mt) {
    const double S = common::decimalOr0(mt.get(7));
    const long long C = common::intOr0(mt.get(6));
    const double W = common::decimalOr0(mt.get(5));
    const bool weightEntered = mt.get(4) == "1" && !mt.get(5).empty();
    const std::string cls = mt.get(1), size = mt.get(3), mach = mt.get(10);

    TrayCapacities t;
    t.letterTrayCapacity = trunc32(S * 4.2 + 0.0001);
    t.letterTrayFullCount = trunc32(S * 3.57) + 2;
    t.emmTrayCapacity = trunc32(S * 4.35 + 0.0001);
    t.emmTrayFullCount = trunc32(S * 3.7 + 2);
    t.shortTrayCapacity = trunc32(t.letterTrayCapacity * 10.25 / 21);
    t.shortTrayFullCount = trunc32(t.letterTrayFullCount * 10.25 / 21);
    t.flatTrayCapacity = static_cast<int32_t>(C) * trunc32(S * 2.25 + 0.0001);
    t.flatTrayMinimum = trunc32(S * 1.6) + 2;
    // 1120 ounces = 70 pounds a tray.
    if (weightEntered) {
        if (W * t.flatTrayCapacity > 1120) t.flatTrayCapacity = trunc32(1120 / W);
        if (W * t.flatTrayMinimum > 1120) t.flatTrayMinimum = trunc32(1120 / W);
    }
    t.packageMaxPieces = trunc32(S * 1.2);
    // 320 ounces = 20 pounds a package, for the kinds that have that limit.
    const bool packageLimit = (cls != "1" && size == "2") || (cls == "2" && size == "4") ||
                              (cls == "3" && size == "4" && mach == "1" && W < 160);
    if (packageLimit && mt.get(4) == "1" && W * t.packageMaxPieces > 320) t.packageMaxPieces = trunc32(320 / W);
    return t;
}

void setuptraysizes(State& s) { s.trayCapacities = computeTrayCapacities(s.settings.MailTypeSettings); }

}  // namespace tallymark
