// Checks typed amounts and dates and the address-matching date, and saves statement.dat.
#include "tallymark/statements/statement_info.h"

#include <QLocale>
#include <QRegularExpression>
#include <regex>

#include "common/platform/files.h"
#include "common/platform/ui.h"

namespace tallymark {

namespace {

// An invalid date is returned unchanged, and a valid one before 1950 moves up a century, so
// 4/1/1925 becomes 4/1/2025 while 1950 and later stay as read.
QDate centuryFixed(QDate d) {
    // Two-digit years read into the 1900s; statements are dated in this century.
    if (d.isValid() && d.year() < 1950) d = d.addYears(100);
    return d;
}

// Each part must be one to four ASCII digits, or the result is an invalid QDate; the year goes
// through padYear, so "7" becomes 2007 and "24" becomes 2024, and QDate itself rejects impossible
// days such as 2/30.
QDate partsDate(const std::string& month, const std::string& day, const std::string& year) {
    static const std::regex digits("[0-9]{1,4}");
    for (const std::string* p : {&month, &day, &year})
        if (!std::regex_match(*p, digits)) return {};
    return QDate(std::stoi(padYear(year)), std::stoi(month), std::stoi(day));
}

}  // namespace

// The whole text is trimmed first, and the forms are tried in turn (the dialogs' date form, then
// M/d/yyyy, then M/d/yy); the first valid reading wins.
std::optional<QDate> parseStatementDate(const std::string& text) {
    const QString t = QString::fromStdString(text).trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The century fix covers a system form with a two-digit year, e.g. "M/d/yy" reading "4/1/25"
    // as 1925 and then 2025.
    QDate d = centuryFixed(QDate::fromString(t, statementDateFormat(QLocale::system().dateFormat(QLocale::ShortFormat))));
    // A four-digit year was typed here, so no century fix is applied.
    if (!d.isValid()) d = QDate::fromString(t, "M/d/yyyy");
    if (!d.isValid()) d = centuryFixed(QDate::fromString(t, "M/d/yy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

// Returned as it is only when the format has three fields, each of d, dd, M, MM, yy or yyyy,
// joined by one separator used twice (the \2 back-reference), and day, month and year each appear;
// "dd.MM.yyyy" and "d/d/yy" both fall back to MM/dd/yyyy.
QString statementDateFormat(const QString& systemShortFormat) {
    // The date edit takes digits, "/" and "-", ten at most: a short format with month
    // names, other separators or a longer result cannot be shown there whole.
    static const QRegularExpression digitsOnly("^(d{1,2}|M{1,2}|y{2}|y{4})([/-])(d{1,2}|M{1,2}|y{2}|y{4})\\2"
                                               "(d{1,2}|M{1,2}|y{2}|y{4})$");
    const QRegularExpressionMatch m = digitsOnly.match(systemShortFormat);
    if (m.hasMatch()) {
        // The first letter of each captured field tells which part it is, e.g. "dd/MM/yyyy" gives
        // "dMy".
        const QString parts = QString(m.captured(1)[0]) + m.captured(3)[0] + m.captured(4)[0];
        if (parts.contains('d') && parts.contains('M') && parts.contains('y')) return systemShortFormat;
    }
    return "MM/dd/yyyy";
}

std::string shortDateText(const QDate& date) {
    return date.toString(statementDateFormat(QLocale::system().dateFormat(QLocale::ShortFormat))).toStdString();
}

// A readable date of today or later is returned as the stored text, not reformatted; a date before
// today is replaced by today in the dialogs' form.
std::string shownMailingDate(const std::string& stored, const QDate& today) {
    const std::optional<QDate> d = parseStatementDate(stored);
    if (!d || *d < today) return shortDateText(today);
    return stored;
}

// Only a one-character part is padded; any other length, empty included, comes back unchanged.
std::string padDatePart(const std::string& part) { return part.size() == 1 ? "0" + part : part; }

// One or two digits become a 20xx year ("5" to "2005", "24" to "2024"); three or four digits are
// kept.
std::string padYear(const std::string& year) {
    std::string y = padDatePart(year);
    return y.size() == 2 ? "20" + y : y;
}

std::optional<std::string> cassDateCheck(const std::string& month, const std::string& day, const std::string& year,
                                         const std::string& mailingDate) {
    using common::platform::CRCR;
    // Blank means all three parts empty; a partly blank date fails in partsDate instead, because
    // an empty part does not match its digits pattern.
    const bool blank = month.empty() && day.empty() && year.empty();
    bool fail = blank;
    if (!fail) {
        // The three parts are read as numbers, so the order of the system's date format
        // cannot swap month and day.
        const QDate cass = partsDate(month, day, year);
        // When the mailing date cannot be read, only the address-matching date's own validity is
        // checked.
        const std::optional<QDate> mailing = parseStatementDate(mailingDate);
        if (!cass.isValid()) {
            fail = true;
        } else if (mailing) {
            // A date after the mailing date gets its own short message at once, not the long one
            // below.
            if (cass > *mailing) return std::string("The date of address matching (CASS certification) cannot be after the mailing date.");
            // daysTo is positive when the mailing date is later: 1/1/2024 to 7/1/2024 is 182 days
            // and fails, while exactly 180 days passes.
            if (cass.daysTo(*mailing) > 180) fail = true;
        }
    }
    if (!fail) return std::nullopt;
    std::string m =
        "For barcoded mailings, the address matching (CASS certification) date must be filled in, and must be no more "
        "than 180 days earlier than the mailing date.";
    // The parts are shown as typed, not padded.
    m += blank ? std::string(" It is blank on your form.") : " Your form shows " + month + "/" + day + "/" + year + ".";
    m += CRCR;
    m += "The CASS certification date is shown on the CASS report that you should have received from your list vendor"
         " or from the list processing company or CASS software you used to certify your zip+4 codes.";
    m += CRCR;
    m += "If you have not had your list CASS certified, you can still use non-barcoded bulk mail.  Please go back to "
         "the Mail Categories Screen and change your setting to \"not barcoded\".";
    m += CRCR;
    m += "For more information on this, please click Help, choose the Bulk Mail 101 section from the table of "
         "contents, then choose the topic on Barcoding and CASS Certification.";
    return m;
}

// The folder is joined to the file name by plain concatenation, so it must already end with its
// separator; only FileError is turned into a message, and any other exception propagates.
std::optional<std::string> saveStatementInfo(const common::LineList& info, const std::string& settingsFolder) {
    try {
        info.save(settingsFolder + "statement.dat");
        return std::nullopt;
    } catch (const common::platform::FileError& e) {
        return "Tallymark could not save the statement information in " + settingsFolder +
               "statement.dat. Please make sure the folder can be written to, then try again." +
               common::platform::CRCR + e.what();
    }
}

}  // namespace tallymark
