// Computes the tray and sack piece capacities from the mail type settings.
#include "tallymark/startup/tray_capacities.h"

#include <cmath>

#include "common/platform/ui.h"

namespace tallymark {

namespace {
// The checked readings keep every product far inside 32 bits.
int32_t trunc32(double v) { return static_cast<int32_t>(std::trunc(v)); }
}  // namespace

TrayCapacities computeTrayCapacities(const MailTypeFile& mt) {
    const double S = stackPieces(mt);
    const long long C = trayColumns(mt);
    // Weights are compared and divided in millionths of an ounce: in floating point
    // 1120 / 4.48 comes out as 249, one piece short.
    const long long W = pieceMicroOunces(mt);
    const bool weightEntered = mt.weightEntered() && !mt.pieceWeightText().empty();
    const MailClass cls = mt.mailClass();
    const SizeCategory size = mt.sizeCategory();

    TrayCapacities t;
    t.letterTrayCapacity = trunc32(S * 4.2 + 0.0001);
    t.letterTrayFullCount = trunc32(S * 3.57) + 2;
    t.emmTrayCapacity = trunc32(S * 4.35 + 0.0001);
    t.emmTrayFullCount = trunc32(S * 3.7 + 2);
    t.shortTrayCapacity = static_cast<int32_t>(static_cast<long long>(t.letterTrayCapacity) * 1025 / 2100);
    t.shortTrayFullCount = static_cast<int32_t>(static_cast<long long>(t.letterTrayFullCount) * 1025 / 2100);
    t.flatTrayCapacity = static_cast<int32_t>(C * trunc32(S * 2.25 + 0.0001));
    t.flatTrayMinimum = trunc32(S * 1.6) + 2;
    // 1120 ounces = 70 pounds a tray.
    constexpr long long tray = 1120 * kMillion, package = 320 * kMillion;
    if (weightEntered && W > 0) {
        if (W * t.flatTrayCapacity > tray) t.flatTrayCapacity = static_cast<int32_t>(tray / W);
        if (W * t.flatTrayMinimum > tray) t.flatTrayMinimum = static_cast<int32_t>(tray / W);
    }
    t.packageMaxPieces = trunc32(S * 1.2);
    // 320 ounces = 20 pounds a package, for the kinds that have that limit.
    using K = MailClass;
    using Z = SizeCategory;
    const bool packageLimit =
        (cls != K::FirstClass && size == Z::Flats) || (cls == K::Periodicals && size == Z::OtherParcels) ||
        (cls == K::BoundPrintedMatter && size == Z::OtherParcels && mt.nonmachinable() && W < 160 * kMillion);
    if (packageLimit && mt.weightEntered() && W > 0 && W * t.packageMaxPieces > package)
        t.packageMaxPieces = static_cast<int32_t>(package / W);
    return t;
}

void setuptraysizes(State& s) {
    try {
        s.trayCapacities = computeTrayCapacities(s.settings.MailTypeSettings);
    } catch (const common::SettingsDamaged& e) {
        // Capacities of 0: the sort refuses to run until the setting is chosen again.
        s.trayCapacities = {};
        common::platform::showWarning(s.ui(), e.what());
    }
}

}  // namespace tallymark
