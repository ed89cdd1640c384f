// Starts a program's Qt run: its name, run settings, command line, UI seam and the process end.
#include "common/platform/qt_program.h"

#include <QFontInfo>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "common/platform/files.h"

namespace common::platform {

namespace {

// What Qt says while the application is made, held back until it is.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// The start under way; Qt's message handler is a plain function.
struct Starting {
    std::string program, unattendedVariable;
    ScreenFacts facts;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};
Starting* starting = nullptr;

// A fatal message while the application is made is Qt giving up on the platform: it
// would abort the process next.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n",
                     platformFailure(starting->facts, starting->program, starting->unattendedVariable).c_str());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    const auto copy = [](const char* s) { return s ? std::string(s) : std::string(); };
    starting->held.push_back({type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}

// The name is set before the application is made, so that it reads it.
int& namedFirst(const char* name, int& argc) {
    QApplication::setApplicationName(name);
    return argc;
}

RunSettings settingsOfRun(QtStart& start, const char* name, const char* unattendedVariable) {
    start.started();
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

QtStart::QtStart(const char* name, int& argc, char** argv, const char* unattendedVariable) : program_(name) {
    static Starting state;
    state = {name, unattendedVariable, readScreenFacts(argc, argv, readRunSettings(unattendedVariable).unattended), {},
             nullptr};
    const ScreenChoice choice = chooseScreen(state.facts, name, unattendedVariable);
    if (!choice.refusal.empty()) {
        std::fprintf(stderr, "%s\n", choice.refusal.c_str());
        std::fflush(nullptr);
        std::exit(1);
    }
    if (!choice.platform.empty()) {
        if (state.facts.platformArgument > 0) {
            platformArgument_ = choice.platform;
            argv[state.facts.platformArgument] = platformArgument_.data();
        } else {
            qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platform));
        }
    }
    starting = &state;
    state.previous = qInstallMessageHandler(holdMessage);
}

void QtStart::started() {
    if (!starting) return;
    qInstallMessageHandler(starting->previous);
    for (const HeldMessage& m : starting->held) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    starting->held.clear();
    starting = nullptr;
    // Without a font every text would print as empty boxes, or not at all; Qt then finds
    // no family even for its own default font.
    if (QFontInfo(QGuiApplication::font()).family().isEmpty())
        refusal_ = noFontsRefusal(program_, QGuiApplication::platformName().toStdString());
}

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
      start(name, argc, argv, unattendedVariable),
      app(namedFirst(name, argc), argv, edge),
      run(settingsOfRun(start, name, unattendedVariable)),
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
    if (!start.refusal().empty()) {
        std::cerr << start.refusal() << '\n';
        return 1;
    }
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
