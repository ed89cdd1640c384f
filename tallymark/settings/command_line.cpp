// Reads the start mode from Tallymark's command line.
#include "tallymark/settings/command_line.h"

#include <utility>

#include "common/text.h"

namespace tallymark {

// Upper-cases before comparing, so "nostop" and "NoStop" both give NoStop.
StartMode startModeOf(const std::string& argument) {
    const std::string m = common::upper(argument);
    if (m == "IDATA") return StartMode::IData;
    if (m == "NOSTOP") return StartMode::NoStop;
    if (m == "NOWARN") return StartMode::NoWarn;
    return StartMode::Interactive;
}

CommandLine::CommandLine(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)), mode_(startModeOf(argument(2))) {}

void CommandLine::push_back(std::string argument) {
    arguments_.push_back(std::move(argument));
    // The mode is read again after each push, because the second argument may exist only now.
    mode_ = startModeOf(this->argument(2));
}

void CommandLine::clear() {
    arguments_.clear();
    mode_ = StartMode::Interactive;
}

}  // namespace tallymark
