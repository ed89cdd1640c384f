#pragma once
// Amounts as the statement prints them, the same whatever the system's regional
// settings: "$1,234.50", "-$19.00".

#include <string>

namespace tallymark {

std::string moneyText(double amount, int decimals);
// Fixed-point with the given decimals ("0.181").
std::string fixedText(double value, int decimals);

}  // namespace tallymark
