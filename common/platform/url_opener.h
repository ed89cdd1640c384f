#pragma once
// Hands a file or a web address to the system's opener and says when the opener reports
// that it could not show it.

#include <QList>
#include <QObject>
#include <functional>
#include <string>

class QProcess;

namespace common::platform {

class UrlOpener {
public:
    UrlOpener();
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // The opener started for each page: a program name looked up on the search path, or a
    // path. Where it is not there, the toolkit's own service opens the page. Empty where
    // that service knows whether it showed the page (macOS, Windows).
    void setProgram(std::string program) { program_ = std::move(program); }
    const std::string& program() const { return program_; }

    // Opens `urlOrPath` (a path starting with "/" is a file). When the opener reports that
    // it could not show it, `failed` runs: at once, or later from the event loop when the
    // opener ends with failure. Nothing waits here for an opener that started: one still
    // running (a browser kept in the foreground) has shown the page.
    void open(const std::string& urlOrPath, std::function<void()> failed);

    // The openers started and not yet gone, for a test to wait on their ends.
    QList<QProcess*> openers() const;

private:
    QObject owner_;  // parent of the openers started
    std::string program_;
};

}  // namespace common::platform
