// Reads and checks the settings lines that hold numbers, codes and Mailer IDs in the form their dialogs write.
#include "tallymark/settings/line_forms.h"

#include <charconv>

#include "common/settings_number.h"
#include "common/text.h"

namespace tallymark {

namespace {

// Characters of a UTF-8 text, as an edit counts them.
std::size_t characters(std::string_view s) {
    std::size_t n = 0;
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx); "é" is 2 bytes and counts
    // as 1 character.
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

// A lone "." fails because it has no digit; "1." and ".5" pass; "1.2.3" fails at the second point.
bool plainDecimal(std::string_view s) {
    bool digit = false, point = false;
    for (char c : s) {
        if (c == '.') {
            if (point) return false;
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::optional<double> plainDecimalValue(std::string_view s) {
    if (!plainDecimal(s)) return std::nullopt;
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::string numberForm(double lo, double hi) { return "a number from " + common::numberRangeText(lo, hi); }

std::optional<long long> WholeForm::read(std::string_view text) const {
    // digitsOnly rules out signs and blanks before parseInt runs; a value outside lo to hi reads
    // as nothing.
    if (!common::digitsOnly(text)) return std::nullopt;
    const auto v = common::parseInt(text);
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
}

long long WholeForm::line(const common::LineList& l, const char* file, std::size_t line) const {
    return common::settingDigits(l, file, line, lo, hi);
}

std::optional<double> DecimalForm::read(std::string_view text) const {
    const auto v = plainDecimalValue(text);
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
}

double DecimalForm::line(const common::LineList& l, const char* file, std::size_t line) const {
    // An empty line fails read because it has no digit, so it throws as well.
    if (const auto v = read(l.get(line))) return *v;
    throw common::SettingsDamaged::form(file, line, numberForm(lo, hi));
}

std::optional<double> DecimalForm::lineOrNothing(const common::LineList& l, const char* file,
                                                 std::size_t line) const {
    const std::string& text = l.get(line);
    // Only the empty line reads as nothing; any other text that fails read throws, and the message
    // adds "or nothing".
    if (text.empty()) return std::nullopt;
    if (const auto v = read(text)) return v;
    throw common::SettingsDamaged::form(file, line, numberForm(lo, hi) + ", or nothing");
}

std::optional<long long> MillionthsForm::read(std::string_view text) const {
    // Bounds are compared in millionths: kSackPounds accepts "25" (25000000) up to "70"
    // (70000000).
    if (!plainDecimal(text)) return std::nullopt;
    const auto v = common::parseMillionths(text);
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
}

long long MillionthsForm::line(const common::LineList& l, const char* file, std::size_t line) const {
    if (const auto v = read(l.get(line))) return *v;
    // The message turns the millionth bounds back into units, so kPieceWeight reports 0 to 1120.
    throw common::SettingsDamaged::form(file, line,
                                        numberForm(static_cast<double>(lo) / kMillion, static_cast<double>(hi) / kMillion));
}

// Standard needs an entered weight only for the two parcel sizes, First-Class for nonmachinable
// pieces or other parcels, and every other class always does; a size not yet chosen matches no
// category.
bool weightMustBeEntered(MailClass cls, std::optional<SizeCategory> size, bool machinable) {
    switch (cls) {
        case MailClass::Standard:
            return size == SizeCategory::MarketingParcels || size == SizeCategory::OtherParcels;
        case MailClass::FirstClass:
            return !machinable || size == SizeCategory::OtherParcels;
        default:
            return true;
    }
}

bool stateText(std::string_view text) { return characters(text) <= kStateLength; }

bool zipCodeText(std::string_view text) { return text.size() == 5 && common::digitsOnly(text); }

bool mailerIdText(std::string_view text) {
    return text.empty() || (text.size() <= kMailerIdLength && common::digitsOnly(text));
}

// Relies on the enum order: Daily through Weekly are the first seven codes, and OtherWeekly is
// added to them.
bool weeklyFrequency(Frequency f) { return f <= Frequency::Weekly || f == Frequency::OtherWeekly; }

bool isOtherFrequency(Frequency f) { return f == Frequency::OtherWeekly || f == Frequency::OtherLessOften; }

std::optional<DecimalForm> insuredValueForm(bool upTo500, bool over500) {
    // When both insured choices are set, the up-to-500 form is used.
    if (upTo500) return kInsuredUpTo500;
    if (over500) return kInsuredOver500;
    return std::nullopt;
}

std::optional<DecimalForm> registeredValueForm(bool registered) {
    if (registered) return kRegisteredValue;
    return std::nullopt;
}

bool serviceValueFits(std::string_view text, std::optional<DecimalForm> form) {
    // With a form, an empty text fails because read needs a digit; with no form, the text may be
    // empty or any value kUnusedValue takes.
    if (form) return form->read(text).has_value();
    return text.empty() || kUnusedValue.read(text).has_value();
}

}  // namespace tallymark
