// Checks the lines of statement.dat that have a form against the forms the statement dialogs keep.
#include "tallymark/settings/statement_file.h"

#include "common/text.h"
#include "tallymark/settings/line_forms.h"

namespace tallymark {

namespace {

using L = StatementLine;

// The digits count matters only for Digits forms. The text becomes the start of the damaged-file
// message, and lines missing from this table accept any text.
constexpr InfoLineForm kForms[] = {
    {L::CassMonth, InfoForm::Digits, 2, "the month of the CASS date in digits, such as 07"},
    {L::CassDay, InfoForm::Digits, 2, "the day of the CASS date in digits, such as 15"},
    {L::CassYear, InfoForm::Digits, 4, "the year of the CASS date in digits, such as 2016"},
    {L::AffixedAmount, InfoForm::Amount, 0, "the postage affixed to each piece"},
    {L::SampleCheck, InfoForm::Mark, 0, "the sample check mark"},
    {L::SamplePercent, InfoForm::Percent, 0, "the sample percentage"},
    {L::StatsMonth, InfoForm::Digits, 2, "the month of the statistics date in digits, such as 07"},
    {L::StatsDay, InfoForm::Digits, 2, "the day of the statistics date in digits, such as 15"},
    {L::StatsYear, InfoForm::Digits, 4, "the year of the statistics date in digits, such as 2016"},
    {L::Dvd, InfoForm::Mark, 0, "the DVD check mark"},
    {L::IncentiveAmount, InfoForm::Amount, 0, "the incentive amount"},
    {L::FeeAmount, InfoForm::Amount, 0, "the fee amount"},
    {L::PostOfficePlus4, InfoForm::Digits, 4, "the ZIP+4 add-on of the post office of entry in digits, such as 9998"},
    {L::Political, InfoForm::YesNo, 0, "the political campaign mailing answer"},
    {L::ElectionMail, InfoForm::YesNo, 0, "the official election mail answer"},
    {L::DelCon, InfoForm::Mark, 0, "the delivery confirmation check mark"},
    {L::SigCon, InfoForm::Mark, 0, "the signature confirmation check mark"},
};

// The whole damaged-file sentence after "should hold".
std::string expected(const InfoLineForm& f) {
    // For example, the DVD line yields: the DVD check mark, "X", or nothing.
    std::string w = f.what;
    switch (f.form) {
    case InfoForm::Digits: break;
    case InfoForm::Amount:
        w += ", with a decimal point and two or more decimals, such as .402 or 1.40, and no more than 9999999.99";
        break;
    case InfoForm::Percent: w += " as a number from 0 to 100, such as 5 or 2.5"; break;
    case InfoForm::Mark: w += ", \"X\""; break;
    case InfoForm::YesNo: w += ", \"y\" or \"n\""; break;
    }
    return w + ", or nothing";
}

}  // namespace

std::span<const InfoLineForm> infoLineForms() { return kForms; }

// Linear search that returns the first entry for the line, or nullptr when the line has no form.
const InfoLineForm* infoLineForm(StatementLine line) {
    for (const InfoLineForm& f : kForms)
        if (f.line == line) return &f;
    return nullptr;
}

bool amountRuleOk(std::string_view text) {
    const std::size_t point = text.find('.');
    // A point and at least two digits after it are required. ".402" passes with an empty whole
    // part. "1.4" fails, and so does "-1.40", because the whole part must be digits.
    if (point == std::string_view::npos || text.size() - point - 1 < 2) return false;
    const std::string_view whole = text.substr(0, point);
    return (whole.empty() || common::digitsOnly(whole)) && common::digitsOnly(text.substr(point + 1));
}

bool amountInRange(std::string_view text) {
    if (!amountRuleOk(text)) return false;
    // An amount that fails to parse is rejected as well as one above the maximum.
    const std::optional<long long> micros = common::parseMillionths(text);
    return micros && *micros <= kMaxStatementAmountMicros;
}

bool percentOk(std::string_view text) {
    if (!plainDecimal(text)) return false;
    const std::optional<long long> micros = common::parseMillionths(text);
    // 100'000'000 is the message's 100 counted in millionths, so "100" passes and "100.5" fails.
    return micros && *micros <= 100'000'000;
}

bool infoLineOk(StatementLine line, std::string_view text) {
    const InfoLineForm* f = infoLineForm(line);
    // Empty text always passes, as does any line without a form.
    if (!f || text.empty()) return true;
    switch (f->form) {
    // This is an upper bound only, so "7" passes as a month although the message shows "07".
    case InfoForm::Digits: return text.size() <= f->digits && common::digitsOnly(text);
    case InfoForm::Amount: return amountInRange(text);
    case InfoForm::Percent: return percentOk(text);
    case InfoForm::Mark: return text == "X";
    case InfoForm::YesNo: return text == "y" || text == "n";
    }
    return false;
}

void StatementFile::checkLines(const std::string& file) const {
    // The three choice lines are checked first, then the form lines in table order. The first
    // failure throws, so one check reports a single damaged line.
    common::settingChoice<Payment>(*this, file, static_cast<std::size_t>(StatementLine::Payment), kPaymentCodes);
    chosen<AffixedPrice>(StatementLine::AffixedChoice, kAffixedCodes, file);
    chosen<MoveUpdateMethod>(StatementLine::MoveUpdate, kMoveUpdateCodes, file);
    // The thrown error carries the line index and the full expected sentence for that line.
    for (const InfoLineForm& f : kForms)
        if (!infoLineOk(f.line, text(f.line)))
            throw common::SettingsDamaged::form(file, static_cast<std::size_t>(f.line), expected(f));
}

}  // namespace tallymark
