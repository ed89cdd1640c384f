// Tests of reading the run settings from the environment.
#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>

#include "common/platform/fresh_home.h"
#include "common/platform/run_settings.h"

using namespace common::platform;

using common::platform::testing::ScopedEnvironmentVariable;

// Each case sets or unsets both variables only for its own iteration. An unset, empty or "0"
// unattended value reads as attended, while "1" and "yes" read as unattended. The printer folder
// comes back as given, or empty when unset.
TEST(RunSettings, ReadFromTheEnvironment) {
    struct Case {
        std::optional<QByteArray> unattended, folder;
        bool isUnattended;
        std::string pdfFolder;
    } cases[] = {
        {std::nullopt, std::nullopt, false, ""},
        {"1", "/tmp/print", true, "/tmp/print"},
        {"yes", std::nullopt, true, ""},
        {"", "", false, ""},
        {"0", std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        const ScopedEnvironmentVariable unattended("TM_RUN_SETTINGS_TEST_UNATTENDED", c.unattended);
        const ScopedEnvironmentVariable folder("PDF_PRINTER_FOLDER", c.folder);
        // The unattended variable's name is passed in, so a test-only name keeps whatever the real
        // programs' variable holds out of the result.
        const RunSettings r = readRunSettings("TM_RUN_SETTINGS_TEST_UNATTENDED");
        EXPECT_EQ(r.unattended, c.isUnattended) << c.unattended.value_or("(unset)").toStdString();
        EXPECT_EQ(r.pdfPrinterFolder, c.pdfFolder);
    }
}
