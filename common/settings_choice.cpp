// Reads a settings line as the index of its code in a list of choices, or as a flag.
#include "common/settings_choice.h"

namespace common {

std::size_t settingChoiceIndex(const LineList& list, const std::string& file, std::size_t line,
                               std::span<const char* const> codes, std::optional<std::size_t> ifEmpty) {
    const std::string text = list.get(line);
    if (text.empty() && ifEmpty) return *ifEmpty;
    std::size_t i = 0;
    for (const char* code : codes) {
        if (text == code) return i;
        ++i;
    }
    std::string listed;
    i = 0;
    for (const char* code : codes) {
        if (i++ > 0) listed += i == codes.size() ? " or " : ", ";
        listed += std::string("\"") + code + "\"";
    }
    throw SettingsDamaged::choice(file, line, listed);
}

bool settingFlag(const LineList& list, const std::string& file, std::size_t line) {
    static constexpr const char* kFlags[] = {"f", "t"};
    return settingChoiceIndex(list, file, line, kFlags) == 1;
}

}  // namespace common
