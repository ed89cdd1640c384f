#pragma once
// Rules of the statement information that all four statement dialogs share: dates as the
// mailer types them, the address-matching date check and the saving of statement.dat (the
// forms of the lines are statement_file.h's).

#include <QDate>
#include <QString>
#include <optional>
#include <string>

#include "common/line_list.h"
#include "tallymark/settings/statement_file.h"

namespace tallymark {

inline constexpr int kStatementInfoLines = 58;

// A date typed in the statement dialogs' date form or as month/day/year with "/"; a
// two-digit year belongs to this century. Nothing when neither reads it.
std::optional<QDate> parseStatementDate(const std::string& text);

// What the mailing-date edit shows: today for an empty, unreadable or past date, else
// the stored text as it is.
std::string shownMailingDate(const std::string& stored, const QDate& today);
// The date form of the statement dialogs: the system's short date format when it writes
// the date in digits with "/" or "-", else month/day/year.
QString statementDateFormat(const QString& systemShortFormat);
// A date in that form.
std::string shortDateText(const QDate& date);

// Pads a typed month or day to two digits and a typed year of one or two digits to four.
std::string padDatePart(const std::string& part);
std::string padYear(const std::string& year);

// Result of the address-matching date check: nothing when it passes, else the message.
std::optional<std::string> cassDateCheck(const std::string& month, const std::string& day, const std::string& year,
                                         const std::string& mailingDate);

// Writes the list to SettingsFolder + "statement.dat"; nothing on success, else a
// message for the mailer.
std::optional<std::string> saveStatementInfo(const common::LineList& info, const std::string& settingsFolder);

}  // namespace tallymark
