// Starts a program's Qt run: its name, run settings, command line, UI seam and the process end.
#include "common/platform/qt_program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "common/platform/files.h"

namespace common::platform {

namespace {

// The name is set before the application is made, so that it reads it.
int& namedFirst(const char* name, int& argc) {
    QApplication::setApplicationName(name);
    return argc;
}

RunSettings settingsOfRun(const char* name, const char* unattendedVariable) {
    QApplication::setApplicationDisplayName(name);
    QApplication::setQuitOnLastWindowClosed(false);
    ignoreFileSizeSignal();
    return readRunSettings(unattendedVariable);
}

std::string startingFolder() {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? std::string() : here.string();
}

}  // namespace

std::vector<std::string> commandLine(int argc, char** argv, int pathArgument, const std::string& startFolder) {
    std::vector<std::string> out;
    for (int i = 1; i < argc; ++i) out.emplace_back(argv[i]);
    if (pathArgument >= 1 && pathArgument <= static_cast<int>(out.size()) && !startFolder.empty()) {
        std::string& path = out[static_cast<std::size_t>(pathArgument) - 1];
        const std::string here = pathIn(startFolder.back() == '/' ? startFolder : startFolder + "/", path);
        std::error_code ec;
        if (!path.empty() && std::filesystem::exists(here, ec)) path = here;
    }
    return out;
}

// The arguments are read once the application has taken out its own options (-platform ...).
QtProgram::QtProgram(const char* name, int& argc, char** argv, const char* unattendedVariable, int pathArgument)
    : edge(name),
      app(namedFirst(name, argc), argv, edge),
      run(settingsOfRun(name, unattendedVariable)),
      arguments(commandLine(argc, argv, pathArgument, startingFolder())),
      qtUi(name),
      seam(run, qtUi, std::cerr) {
    edge.setUi(&seam.ui());
}

int QtProgram::finish(int code) {
    if (edge.faulted()) code = 1;
    return seam.unattended() ? endProcessNow(code) : code;
}

int QtProgram::guarded(const std::function<int()>& body) {
    edge.setOutside("starting up");
    return edge.run(body);
}

int QtProgram::exec() {
    edge.setOutside("");
    const int code = app.exec();
    edge.setOutside("ending");
    return code;
}

int endProcessNow(int code) {
#if defined(TM_LEAK_CHECKED)
    return code;
#else
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}

}  // namespace common::platform
