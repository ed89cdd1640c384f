/*
 * Turns numbers into fixed-point text: fixedText rounds to a set count of decimals through Qt's
 * formatting, and moneyText adds a dollar sign and thousands commas.
 */
#include "tallymark/statements/money_text.h"

#include <QString>
#include <cmath>

namespace tallymark {

std::string fixedText(double value, int decimals) { return QString::number(value, 'f', decimals).toStdString(); }

std::string moneyText(double amount, int decimals) {
    std::string digits = fixedText(std::fabs(amount), decimals);
    // A value that rounds to all zeros, such as -0.004 at 2 decimals ("0.00"), prints without a
    // minus sign.
    const bool negative = amount < 0 && digits.find_first_not_of("0.") != std::string::npos;
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point), rest = point == std::string::npos ? "" : digits.substr(point);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return (negative ? "-$" : "$") + grouped + rest;
}

}  // namespace tallymark
