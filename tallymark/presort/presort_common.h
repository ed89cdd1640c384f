#pragma once
// Small readings of the settings and counters that every presort routine shares.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/text.h"
#include "tallymark/presort/presort_layer.h"

namespace tallymark {

inline bool codeIn(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (auto c : codes)
        if (code == c) return true;
    return false;
}

// MailTypeSettings line 5 in millionths of an ounce; 0 when empty. A damaged line also
// reads as 0 here: the sort refuses to start on it (sortRefusal).
inline long long pieceMicroWeight(const PresortLayer& s) { return s.settings.MailTypeSettings.pieceMicroOuncesOr0(); }
// The same in ounces.
inline double pieceWeight(const PresortLayer& s) { return static_cast<double>(pieceMicroWeight(s)) / kMillion; }
// MailTypeSettings line 4 "1": the weight of one piece was entered.
inline bool weightEntered(const PresortLayer& s) { return s.settings.MailTypeSettings.weightEntered(); }

// "x / w rounded": trunc(x / w + 0.9999). The weight must be positive: a sort whose
// minimums need the weight is refused without one, so this never divides by 0.
inline int32_t roundedDiv(double x, double w) {
    if (w <= 0) return 1;
    const double v = std::trunc(x / w + 0.9999);
    return v >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(v);
}

// MailTypeSettings line 6, columns of a flat tray (0 when damaged: refused before any sort).
inline long long flatTrayColumns(const PresortLayer& s) { return s.settings.MailTypeSettings.trayColumnsOr0(); }
// Where the mailing is entered.
inline Entry mailerEntry(const PresortLayer& s) { return s.settings.MailerSettings.entry(); }
// MailerSettings line 3, the entry post office's ZIP, as an integer divided by 100.
inline int32_t mailerPrefix(const PresortLayer& s) {
    try {
        return static_cast<int32_t>(s.settings.MailerSettings.zipNumber() / 100);
    } catch (const common::SettingsDamaged&) {
        return 0;  // refused before any sort
    }
}

// An accepted piece is still outside every container.
inline bool piecesLeft(const PresortLayer& s) {
    return s.counters.pieceCount - (s.presort.containerizedPieces + s.counters.rejectCount) >= 1;
}

}  // namespace tallymark
