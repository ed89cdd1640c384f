#pragma once
// Test support: the choice lines and the other lines of a set form of the settings files a
// test builds in code but does not set itself, as a first start gives them, so that
// reading them finds a value.

#include <cstddef>

#include "tallymark/settings/settings.h"

namespace tallymark::testing {

inline void giveChoiceDefaults(Settings& st) {
    MailTypeFile& mt = st.MailTypeSettings;
    if (mt.count() > 9) {
        if (mt.get(6).empty()) mt.setTrayColumnsText("1");
        if (mt.get(7).empty()) mt.setStackPiecesText("50");
        if (mt.get(9).empty()) mt.setSackMaximumText("70");
    }
    PeriodicalFile& per = st.PeriodicalSettings;
    per.padTo(kPeriodicalLines);
    if (per.get(1).empty()) per.setWeekly(true);
    if (per.get(2).empty()) per.setAdvertisingText("0");
    if (per.get(7).empty()) per.setFrequency(Frequency::Weekly);
    if (per.get(4).empty()) per.set(4, "f");
    if (per.get(6).empty()) per.setAllSubscribers(true);
    if (per.get(12).empty()) per.set(12, "0");
    st.ExtrasSettings.padTo(kExtrasLines);
    for (std::size_t i = 0; i < ExtrasFile::kServices; ++i)
        if (st.ExtrasSettings.get(1 + i).empty()) st.ExtrasSettings.setService(i, false);
    TagFontFile& fonts = st.TagFontSettings;
    fonts.padTo(kTagFontLines);
    const char* const sizes[] = {"14", "14", "12", "12", "12"};
    for (std::size_t i = 0; i < TagFontFile::kSizes; ++i)
        if (fonts.sizeText(i).empty()) fonts.setSizeText(i, sizes[i]);
    if (fonts.get(7).empty()) fonts.set(7, "0");
    if (fonts.get(9).empty()) fonts.set(9, "f");
    st.StatementInfo.padTo(kStatementLines);
    const auto payment = static_cast<std::size_t>(StatementLine::Payment);
    if (st.StatementInfo.get(payment).empty()) st.StatementInfo.set(payment, "meter");
}

}  // namespace tallymark::testing
