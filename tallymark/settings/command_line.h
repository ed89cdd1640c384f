#pragma once
// Tallymark's command line: the list to read, the mode the run starts in and the sheet to
// read. The mode is read once, when the command line is given, and kept as a choice.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace tallymark {

// The second argument, in any case: "IDATA" starts the Sort Wizard without its Preferences
// step; "NOSTOP" runs the sort driver at once, without the Field Identification or the
// print selection; "NOWARN" does as NOSTOP and leaves out the sort driver's warnings and
// question and the tag-stock prompt. Any other text, or none, is an interactive start.
enum class StartMode { Interactive, IData, NoStop, NoWarn };

StartMode startModeOf(const std::string& argument);

// NOSTOP and NOWARN: the sort driver runs with the stored report choices, and the program
// ends after it.
inline bool sortsWithoutStopping(StartMode m) { return m == StartMode::NoStop || m == StartMode::NoWarn; }

// The arguments after the program path, with the mode the second one names.
class CommandLine {
public:
    CommandLine() = default;
    CommandLine(std::vector<std::string> arguments);  // NOLINT: the arguments make a command line
    CommandLine(std::initializer_list<std::string> arguments) : CommandLine(std::vector<std::string>(arguments)) {}

    std::size_t size() const { return arguments_.size(); }
    bool empty() const { return arguments_.empty(); }
    const std::string& operator[](std::size_t i) const { return arguments_[i]; }
    // Argument n, counted from 1; empty past the last.
    std::string argument(std::size_t n) const { return n >= 1 && n <= size() ? arguments_[n - 1] : std::string(); }
    StartMode mode() const { return mode_; }

    void push_back(std::string argument);
    void clear();

private:
    std::vector<std::string> arguments_;
    StartMode mode_ = StartMode::Interactive;
};

}  // namespace tallymark
