/*
 * Starts the built program as a separate process whose HOME and XDG folders lie inside a temporary
 * folder, with Qt's offscreen platform. It passes a list path and "nostop", then checks for a
 * normal exit with code 0, the eight settings files and the mailers folder under the data folder,
 * and a prefs.dat of 14 lines.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "common/line_list.h"
#include "common/platform/files.h"

// The real program in a fresh home folder: an unattended start creates the folders and
// settings files, finds the bundled tables and ends by itself.
TEST(TallymarkProgram, UnattendedStartInAFreshHomeEnds) {
    QTemporaryDir home;
    const QString h = home.path();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", h);
    env.insert("XDG_DATA_HOME", h + "/.local/share");
    env.insert("XDG_CONFIG_HOME", h + "/.config");
    env.insert("XDG_RUNTIME_DIR", h + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(TALLYMARK_EXECUTABLE, {h + "/list.txt", "nostop"});
    // waitForFinished returns false after 60 seconds, and ASSERT then stops the test before the
    // results are read.
    ASSERT_TRUE(p.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    const std::string settings = h.toStdString() + "/.local/share/Tallymark/tables/";
    for (const char* name : {"mailtype.dat", "mailer.dat", "per.dat", "extras.dat", "prefs.dat", "statement.dat",
                             "fonts.dat", "zonechrt.dat"})
        EXPECT_TRUE(common::platform::fileExists(settings + name)) << name;
    EXPECT_TRUE(common::platform::folderExists(h.toStdString() + "/.local/share/Tallymark/mailers"));
    common::LineList prefs;
    prefs.load(settings + "prefs.dat");
    EXPECT_EQ(prefs.count(), 14u);
}
