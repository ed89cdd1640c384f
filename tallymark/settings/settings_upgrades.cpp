// Brings older layouts of the settings files up to today's in memory.
#include "tallymark/settings/settings_upgrades.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/text.h"

namespace tallymark {

namespace {

// The old combined code of mailtype.dat line 1, 0-9.
void splitCombinedCode(long long c, MailTypeFile& mt, PeriodicalFile& per) {
    // The old lines are read as they stand: nothing checked them yet.
    if (c == 1 || c == 5) {
        // Codes 1 and 5 are nonmachinable. Codes 6 to 8 take machinability from their own branch,
        // and every other code is machinable.
        mt.setMachinability(Machinability::Nonmachinable);
    } else if (c >= 6 && c <= 8) {
        if (mt.get(3) == "2")
            mt.setMachinability(per.get(6) != "0" ? Machinability::Nonmachinable : Machinability::Machinable);
        // Periodicals kept the price category in per.dat with 1 and 2 the other way round.
        const std::string category = per.get(3);
        mt.set(2, category == "1" ? "2" : category == "2" ? "1" : category);
    } else {
        mt.setMachinability(Machinability::Machinable);
    }
    // Barcoding: codes 3, 7 and 9 are barcoded, 4 and 8 are co-sacked, and all others are
    // nonbarcoded.
    if (c == 3 || c == 7 || c == 9)
        mt.setBarcoding(Barcoding::Barcoded);
    else if (c == 4 || c == 8)
        mt.setBarcoding(Barcoding::CoSacked);
    else
        mt.setBarcoding(Barcoding::Nonbarcoded);
    if (c == 5) mt.setSizeCategory(SizeCategory::MarketingParcels);
    // Codes 0-5 are Standard, 6-8 Periodicals and 9 First-Class. For example, code 8 becomes a
    // co-sacked, periodicals mail type.
    mt.setMailClass(c <= 5 ? MailClass::Standard : c <= 8 ? MailClass::Periodicals : MailClass::FirstClass);
}

// A single digit picks a word by position. Any other text, or a digit past the list, comes back
// unchanged: with three words, "2" gives the third word and "5" stays "5".
std::string mapCode(const std::string& v, std::initializer_list<const char*> words) {
    if (v.size() != 1 || v[0] < '0' || v[0] > '9') return v;
    const auto code = static_cast<std::size_t>(v[0] - '0');
    return code < words.size() ? *(words.begin() + code) : v;
}

}  // namespace

void upgradeMailTypeLayout(MailTypeFile& mt, PeriodicalFile& per, const MailerFile& mailer) {
    if (mt.count() > 10 && mt.get(10).empty()) mt.setMachinability(Machinability::Nonmachinable);
    if (mt.count() > 11 && mt.get(11).empty()) mt.setBarcoding(Barcoding::Nonbarcoded);

    if (mt.count() < 12) {
        mt.padTo(12);
        const auto code = common::parseInt(mt.get(1));
        if (code && *code >= 0 && *code <= 9) splitCombinedCode(*code, mt, per);
        per.set(3, mailer.mailerId());
    }

    // After padding there are at least 12 lines, so this only fills a file of exactly 12.
    if (mt.count() < 13) mt.setBarcodeType(BarcodeType::Basic);
}

bool upgradeTrayLines(MailTypeFile& mt) {
    const auto columns = common::parseInt(mt.trayColumnsText());
    // Only more than 9 columns marks the older tray layout.
    if (!columns || *columns <= 9) return false;
    const double perStack = mt.get(8) == "1" ? 4.35 : 4.2;
    double traySize = 0;
    try {
        // A damaged line makes this return before anything has been written, so both tray lines
        // stay as loaded.
        traySize = mt.stackPieces();
    } catch (const common::SettingsDamaged&) {
        return false;
    }
    mt.setTrayColumnsText("1");
    // This rounds up to whole stacks. For 42 pieces at 4.2, 10 - 0.0001 truncates to 9, plus 1
    // gives 10. For 43 pieces, 10.24 gives 11.
    mt.setStackPiecesText(std::to_string(static_cast<long long>(std::trunc(traySize / perStack - 0.0001)) + 1));
    return true;
}

void upgradePeriodicalLayout(PeriodicalFile& per) {
    per.padTo(12);
    if (per.count() < 13) per.append("0");
}

void upgradePrefsLayout(PrefsFile& prefs) {
    // Defaults are written only for the short layout. Longer files keep their choices.
    if (prefs.count() < 12) {
        prefs.padTo(12);
        prefs.setPrintRejects(true);
        prefs.setOutput(SortOutput::ListItself);
        prefs.setAskForName(false);
        prefs.setCommaDelimited(false);
        prefs.setRejectWithoutZip4(true);
        for (BatchReportKind k : kBatchReportKinds) prefs.setPrintChoice(k, true);
        prefs.setCheckVersionAtStart(true);
    }
    prefs.padTo(14, "t");
}

void upgradeTagFontLayout(TagFontFile& fonts) {
    // Each test sees the count after the previous append. Seven lines get all three new lines,
    // nine lines get only "f", and other counts are untouched.
    if (fonts.count() == 7) fonts.append("0");
    if (fonts.count() == 8) fonts.append("1");
    if (fonts.count() == 9) fonts.append("f");
}

void upgradeStatementLayout(common::LineList& st) {
    const std::size_t loaded = st.count();
    if (loaded >= kStatementLines) return;
    if (loaded < 54 && loaded > 39) st.set(39, "");
    st.padTo(kStatementLines);
    st.set(6, mapCode(st[6], {"imprint", "meter", "precancel"}));
    st.set(8, mapCode(st[8], {"correct", "lowest", "neither"}));
    const std::string amount = st[15];
    // An amount without a point is taken as cents. "40" becomes "0.40", "140" becomes "1.40", and
    // any other length is cleared. Amounts that already have a point are kept.
    if (!amount.empty() && amount.find('.') == std::string::npos) {
        if (amount.size() == 2)
            st.set(15, "0." + amount);
        else if (amount.size() == 3)
            st.set(15, amount.substr(0, 1) + "." + amount.substr(1));
        else
            st.set(15, "");
    }
    st.set(17, mapCode(st[17], {"ancillary", "ncoa", "acs", "alternative", "multiple", "onecode", "na", "na"}));
}

bool movePublicationLines(StatementFile& st, PeriodicalFile& per, std::size_t statementLinesLoaded) {
    // The caller must pass the count as loaded, before upgradeStatementLayout pads the list.
    if (statementLinesLoaded != 51) return false;
    const int from[] = {9, 10, 11, 3};
    const int to[] = {46, 47, 48, 49};
    for (int k = 0; k < 4; ++k)
        if (!per.get(from[k]).empty()) st.set(to[k], per.get(from[k]));
    for (int k = 0; k < 4; ++k) per.set(from[k], "");
    return true;
}

bool sameEdition(const common::LineList& table, const common::LineList& other) {
    // An empty table never matches, even when the other list is empty too.
    return !table.empty() && table.at(0) == other.get(0);
}

}  // namespace tallymark
