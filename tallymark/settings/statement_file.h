#pragma once
// statement.dat: what the postage statements carry from one mailing to the next, one value
// a line, read and written through the names of its lines.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/line_list.h"
#include "common/settings_choice.h"
#include "common/settings_number.h"
#include "tallymark/settings/choices.h"

namespace tallymark {

// The lines of statement.dat; line 0 holds nothing.
enum class StatementLine : std::size_t {
    HolderName = 1,
    HolderAddress = 2,
    HolderCityStateZip = 3,
    HolderPhone = 4,
    PostOffice = 5,  // of mailing; of entry on the Periodicals statement
    Payment = 6,     // "imprint", "meter" or "precancel"
    PermitNumber = 7,
    AffixedChoice = 8,  // "correct", "lowest" or "neither"
    CassMonth = 9,
    CassDay = 10,
    CassYear = 11,
    SignerName = 12,
    SignerPhone = 13,
    MailingDate = 14,
    AffixedAmount = 15,  // dollars a piece
    HolderNonprofit = 16,
    MoveUpdate = 17,  // "ancillary", "ncoa", "acs", "alternative", "multiple", "onecode" or "na"
    HolderEmail = 18,
    HolderCaps = 19,
    HolderCrid = 20,
    AgentName = 21,
    AgentAddress = 22,
    AgentCityStateZip = 23,
    AgentCrid = 24,
    AgentPhone = 25,
    OwnerName = 26,
    OwnerAddress = 27,
    OwnerCityStateZip = 28,
    OwnerNonprofit = 29,
    OwnerCrid = 30,
    FederalAgencyCode = 31,
    SequenceNumber = 32,
    SampleCheck = 33,  // "X" or empty
    SamplePercent = 34,
    StatsMonth = 35,
    StatsDay = 36,
    StatsYear = 37,
    Dvd = 38,  // "X" or empty
    Ssf = 39,  // shown by the dialogs, never printed
    IncentiveAmount = 40,
    FeeAmount = 41,
    IncentiveType = 42,
    FeeType = 43,
    AgentPermit = 44,
    AgentEmail = 45,
    PublicationNumber = 46,
    Edition = 47,
    IssueDate = 48,
    PublicationTitle = 49,
    PermitDue = 50,
    PostOfficePlus4 = 51,
    Political = 52,     // "y" or "n"
    ElectionMail = 53,  // "y" or "n"
    ContactName = 54,
    DelCon = 55,  // "X" or empty
    SigCon = 56,  // "X" or empty
    Hpu = 57,
};

// statement.dat lines 40 and 41: the special incentive and the fee the mailer claims, in
// dollars to the cent (halves away from zero). Empty, zero or negative counts as none (0),
// which neither page prints or applies; beyond the range the file is damaged.
inline constexpr long long kMaxStatementAmountMicros = 9'999'999'990'000;  // $9,999,999.99
inline double statementAmount(const common::LineList& info, StatementLine line) {
    const long long micros = common::settingMillionths(info, "statement.dat", static_cast<std::size_t>(line),
                                                       -kMaxStatementAmountMicros, kMaxStatementAmountMicros);
    if (micros <= 0) return 0;
    return static_cast<double>((micros + 5'000) / 10'000) / 100.0;
}
inline double statementIncentive(const common::LineList& info) {
    return statementAmount(info, StatementLine::IncentiveAmount);
}
inline double statementFee(const common::LineList& info) { return statementAmount(info, StatementLine::FeeAmount); }

// The forms the statement dialogs keep lines in, as their edits take them when typed and
// their checks pass them. Every other line but the three choices is text as typed.
enum class InfoForm {
    Digits,   // no more than `digits` digits (dates, the ZIP+4 add-on)
    Amount,   // the amount rule below, within the money range
    Percent,  // a decimal number from 0 to 100
    Mark,     // "X"
    YesNo,    // "y" or "n"
};
struct InfoLineForm {
    StatementLine line;
    InfoForm form;
    std::size_t digits;  // Digits: the most the edit takes
    const char* what;    // what the line holds, as the damaged-file message says it
};
// The formed lines. Each may also be empty: a value not entered yet, which the dialog
// asks for where it is needed, or a line older layouts did not have.
std::span<const InfoLineForm> infoLineForms();
const InfoLineForm* infoLineForm(StatementLine line);
// An amount as the dialogs take it: digits with one decimal point and two or more
// decimals (".402", "1.40", "12.345"). Anything else, such as "1.2.34", is refused.
bool amountRuleOk(std::string_view text);
// An amount in that form the money arithmetic can take ($9,999,999.99 at most).
bool amountInRange(std::string_view text);
// A sample percentage: digits with at most one decimal point, from 0 to 100.
bool percentOk(std::string_view text);
// Whether `text` is a value of the line: empty, or in the line's form; any text of a
// line without a form.
bool infoLineOk(StatementLine line, std::string_view text);

class StatementFile : public common::LineList {
    static constexpr const char* kPaymentCodes[] = {"imprint", "meter", "precancel"};
    static constexpr const char* kAffixedCodes[] = {"correct", "lowest", "neither"};
    static constexpr const char* kMoveUpdateCodes[] = {"ancillary", "ncoa", "acs", "alternative",
                                                       "multiple", "onecode", "na"};

public:
    static constexpr const char* kFile = "statement.dat";

    using LineList::LineList;
    StatementFile() = default;
    StatementFile(LineList l) : LineList(std::move(l)) {}

    std::string text(StatementLine line) const { return get(static_cast<std::size_t>(line)); }
    void setText(StatementLine line, const std::string& v) { set(static_cast<std::size_t>(line), v); }

    std::string holderName() const { return text(StatementLine::HolderName); }
    std::string holderEmail() const { return text(StatementLine::HolderEmail); }
    void setHolderEmail(const std::string& v) { setText(StatementLine::HolderEmail, v); }
    Payment payment() const {
        return common::settingChoice<Payment>(*this, kFile, static_cast<std::size_t>(StatementLine::Payment),
                                              kPaymentCodes);
    }
    bool permitImprint() const { return payment() == Payment::Imprint; }
    // Empty while the mailer has not chosen one; the statement dialogs ask for it.
    std::optional<AffixedPrice> affixedPrice() const { return chosen<AffixedPrice>(StatementLine::AffixedChoice, kAffixedCodes); }
    std::optional<MoveUpdateMethod> moveUpdate() const {
        return chosen<MoveUpdateMethod>(StatementLine::MoveUpdate, kMoveUpdateCodes);
    }
    // Whether the line holds `code`: the forms name the code that marks each box. A choice
    // line that holds none of its codes is damaged.
    bool holds(StatementLine line, std::string_view code) const {
        if (line == StatementLine::Payment) payment();
        if (line == StatementLine::AffixedChoice) affixedPrice();
        if (line == StatementLine::MoveUpdate) moveUpdate();
        return text(line) == code;
    }
    // Every line that has a form, the choices among them; the first that holds none of
    // its values throws common::SettingsDamaged naming `file` and the line.
    void checkLines(const std::string& file = kFile) const;
    // As the hand-off to the parcel-label program carries it.
    static std::string paymentCode(Payment p) { return common::choiceCode(p, kPaymentCodes); }
    std::string permitNumber() const { return text(StatementLine::PermitNumber); }
    // The affixed amount per piece in dollars.
    std::string affixedAmount() const { return text(StatementLine::AffixedAmount); }
    std::string mailingDate() const { return text(StatementLine::MailingDate); }
    std::string ownerCrid() const { return text(StatementLine::OwnerCrid); }
    std::string ssf() const { return text(StatementLine::Ssf); }
    std::string publicationNumber() const { return text(StatementLine::PublicationNumber); }
    std::string publicationTitle() const { return text(StatementLine::PublicationTitle); }
    double incentive() const { return statementIncentive(*this); }
    double fee() const { return statementFee(*this); }
    std::string incentiveText() const { return text(StatementLine::IncentiveAmount); }
    std::string feeText() const { return text(StatementLine::FeeAmount); }

private:
    template <class E, std::size_t N>
    std::optional<E> chosen(StatementLine line, const char* const (&codes)[N], const std::string& file = kFile) const {
        if (text(line).empty()) return std::nullopt;
        return common::settingChoice<E>(*this, file, static_cast<std::size_t>(line), codes);
    }
};

}  // namespace tallymark
