// A scripted opener of pages and a Qt seam that notes its boxes, for tests.
#include "common/platform/fake_opener.h"

#include <QFile>
#include <QProcess>
#include <algorithm>

#include "common/platform/files.h"

namespace common::platform::testing {

FakeOpener::FakeOpener(int exitCode, const std::string& meanwhile) {
    // The script appends its first argument as one line to "opened" in its own folder. It then
    // runs `meanwhile` and exits with `exitCode`.
    writeFileAtomic(program(), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + folder() + "opened'\n" + meanwhile +
                                   "\nexit " + std::to_string(exitCode) + "\n");
    // The owner gets execute permission so the script can be started as a program.
    QFile(QString::fromStdString(program())).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::string FakeOpener::folder() const { return dir_.path().toStdString() + "/"; }

std::vector<std::string> FakeOpener::pagesGiven() const {
    if (!fileExists(folder() + "opened")) return {};
    std::vector<std::string> pages;
    std::string text = readFile(folder() + "opened");
    // Only text ending in a newline counts as a page. Each line the script writes ends in one.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    std::sort(pages.begin(), pages.end());
    return pages;
}

Answer BoxNotingQtUi::message(MsgKind, const std::string& text, Buttons buttons) {
    boxes.push_back(text);
    // Nothing is shown; the text is kept in `boxes` for the test to read.
    return defaultAnswer(buttons);
}

void waitForOpeners(UrlOpener& opener) {
    // A timeout of -1 waits with no limit.
    for (QProcess* p : opener.openers()) p->waitForFinished(-1);
}

}  // namespace common::platform::testing
