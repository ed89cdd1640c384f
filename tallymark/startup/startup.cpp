// Runs Tallymark's start-up: version texts, folders, sample workbooks, command-line mode and tables.
#include "tallymark/startup/startup.h"

#include "common/platform/files.h"
#include "common/text.h"
#include "tallymark/startup/settings_files.h"
#include "tallymark/startup/shared_tables.h"
#include "tallymark/startup/version_check.h"

namespace tallymark {

using namespace common::platform;

// These are fixed texts for the splash caption, plus the date that buildFolders compares with the
// clock. That is why this must run before buildFolders.
void setProgramTexts(State& s) {
    s.programVersion = "8.13.7";
    s.releaseDate = "June 2016";
    s.tablesSwitchDate = QDateTime(QDate(2016, 7, 1), QTime(0, 0));
}

std::string tableFolderFor(const std::string& resourcesFolder, const QDateTime& now, const QDateTime& switchDate) {
    // A clock exactly at switchDate already picks the second tables.
    return resourcesFolder + (now >= switchDate ? "secondtables/" : "firsttables/");
}

void buildFolders(State& s, const UserPaths& paths) {
    Folders& f = s.folders;
    // Every folder path ends in "/", so file names can be added straight on.
    f.ResourcesFolder = resourcesFolderFor(paths.executableDir, "tallymark");
    f.HelpFolder = f.ResourcesFolder + "help/";
    f.BitmapsFolder = f.ResourcesFolder + "bitmaps/";
    // The table folder is chosen once, at start-up, so a session that runs past the switch date
    // keeps the tables it started with.
    f.TableFolder = tableFolderFor(f.ResourcesFolder, s.services.clock->now(), s.tablesSwitchDate);
    f.DefaultsFolder = f.ResourcesFolder + "defaultsettings/";
    f.DataFolder = paths.appDataRoot + "/Tallymark/";
    f.SettingsFolder = f.DataFolder + "tables/";
    f.MailersFolder = f.DataFolder + "mailers/";
    f.DocumentsFolder = paths.documents + "/";
}

namespace {

// On failure this shows the message and sets startupFailed. firstRoutine ignores the return value
// and relies on the flag.
bool createFolder(State& s, const std::string& path) {
    if (folderExists(path)) return true;
    if (makeFolders(path)) return true;
    showError(s.ui(), "Sorry, Tallymark is unable to create the directory " + path + " and cannot continue." +
                          " Please contact us for help resolving this.");
    s.startupFailed = true;
    return false;
}

void copySampleWorkbooks(State& s) {
    // A home without a Documents folder gets one, so the samples have somewhere to go.
    if (!folderExists(s.folders.DocumentsFolder)) makeFolders(s.folders.DocumentsFolder);
    for (const char* name : {"Tallymark Sample.xls", "Harrowgate Sample.xls"}) {
        const std::string target = s.folders.DocumentsFolder + name;
        const std::string source = s.folders.ResourcesFolder + name;
        // An existing sample is never overwritten, and a sample missing from the resources is
        // skipped silently.
        if (fileExists(target) || !fileExists(source)) continue;
        try {
            copyFile(source, target);
        } catch (const FileError&) {
            // A sample that cannot be copied is not worth stopping for.
        }
    }
}

}  // namespace

std::string versionCaption(const State& s) { return s.programVersion + " - Updated " + s.releaseDate; }

StartupAction firstRoutine(State& s, const UserPaths& paths) {
    setProgramTexts(s);
    buildFolders(s, paths);
    loadVersionServer(s);

    createFolder(s, s.folders.DataFolder);
    createFolder(s, s.folders.SettingsFolder);
    // The Mailers folder is attempted only once its parent Settings folder exists.
    if (folderExists(s.folders.SettingsFolder) && !folderExists(s.folders.MailersFolder))
        createFolder(s, s.folders.MailersFolder);

    try {
        installtables(s, kZoneChartFile);
        for (const char* name : {"mailtype.dat", "mailer.dat", "per.dat", "extras.dat", "prefs.dat",
                                 "statement.dat", "fonts.dat"})
            installdefaults(s, name);
    } catch (const MissingResource& e) {
        showError(s.ui(), notInstalledMessage(e.what()));
        s.startupFailed = true;
    } catch (const FileError& e) {
        showError(s.ui(), unableToSaveMessage(problemSentence(e)));
        s.startupFailed = true;
    }

    // setupfiles can set startupFailed itself, so the flag is checked again below rather than in
    // an else.
    if (!s.startupFailed) {
        copySampleWorkbooks(s);
        setupfiles(s);
    }
    if (s.startupFailed) {
        EndApplication(s);
        return StartupAction::End;
    }

    switch (s.startMode()) {
        case StartMode::Interactive:
            // A welcomeTag of 100, which EndApplication sets, is kept. Any other value goes back
            // to 0.
            if (s.welcomeTag != 100) s.welcomeTag = 0;
            return StartupAction::Splash;
        case StartMode::IData:
            return StartupAction::SortWizard;
        // NOSTOP and NOWARN both fall through to the sort driver.
        case StartMode::NoStop:
        case StartMode::NoWarn:
            break;
    }
    return StartupAction::SortDriver;
}

}  // namespace tallymark
