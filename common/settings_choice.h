#pragma once
// Lines of settings files that hold a choice: a code from a short list, read into the
// choice's own enum. The i-th code of the list stands for enumerator i.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "common/line_list.h"
#include "common/settings_number.h"

namespace common {

// The position of line `line` among `codes`; an empty or missing line reads as `ifEmpty`
// when that is given. Anything else throws SettingsDamaged naming the file and the line.
std::size_t settingChoiceIndex(const LineList& list, const std::string& file, std::size_t line,
                               std::span<const char* const> codes,
                               std::optional<std::size_t> ifEmpty = std::nullopt);

template <class E>
E settingChoice(const LineList& list, const std::string& file, std::size_t line, std::span<const char* const> codes,
                std::optional<E> ifEmpty = std::nullopt) {
    std::optional<std::size_t> empty;
    if (ifEmpty) empty = static_cast<std::size_t>(*ifEmpty);
    return static_cast<E>(settingChoiceIndex(list, file, line, codes, empty));
}

// The code of enumerator `e` among `codes`, for writing it back.
template <class E>
std::string choiceCode(E e, std::span<const char* const> codes) {
    return codes[static_cast<std::size_t>(e)];
}

// Most choices are single digits from "0": a choice of n codes reads the first n.
inline constexpr const char* kDigitCodes[] = {"0", "1", "2", "3", "4"};
template <class E>
E settingDigit(const LineList& list, const std::string& file, std::size_t line, std::size_t n,
               std::optional<E> ifEmpty = std::nullopt) {
    return settingChoice<E>(list, file, line, std::span(kDigitCodes).first(n), ifEmpty);
}
template <class E>
std::string digitCode(E e) {
    return kDigitCodes[static_cast<std::size_t>(e)];
}

// A yes/no line: "t" or "f".
bool settingFlag(const LineList& list, const std::string& file, std::size_t line);
inline const char* flagText(bool on) { return on ? "t" : "f"; }

}  // namespace common
