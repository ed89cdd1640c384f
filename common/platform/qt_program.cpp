#include "common/platform/qt_program.h"

#include <iostream>

#include "common/platform/files.h"

namespace common::platform {

namespace {

// The name is set before the application is made, so that it reads it.
int& namedFirst(const char* name, int& argc) {
    QApplication::setApplicationName(name);
    return argc;
}

std::vector<std::string> argumentsOf(int argc, char** argv) {
    std::vector<std::string> out;
    for (int i = 1; i < argc; ++i) out.emplace_back(argv[i]);
    return out;
}

RunSettings settingsOfRun(const char* name, const char* unattendedVariable) {
    QApplication::setApplicationDisplayName(name);
    QApplication::setQuitOnLastWindowClosed(false);
    ignoreFileSizeSignal();
    return readRunSettings(unattendedVariable);
}

}  // namespace

QtProgram::QtProgram(const char* name, int& argc, char** argv, const char* unattendedVariable)
    : app(namedFirst(name, argc), argv),
      run(settingsOfRun(name, unattendedVariable)),
      arguments(argumentsOf(argc, argv)),
      qtUi(name),
      unattended(qtUi, std::cerr) {}

}  // namespace common::platform
