// Tests that ending an unattended run keeps buffered output and the exit code.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "common/platform/qt_program.h"

namespace {

// An unattended run ends without tearing the application down, but nothing it wrote to
// its output streams and not yet flushed may be lost, and its exit code stands.
TEST(EndProcessNow, KeepsBufferedOutputAndTheExitCode) {
#if defined(TM_LEAK_CHECKED)
    GTEST_SKIP() << "sanitizer builds tear down as usual";
#else
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(out[0]);
        ::dup2(out[1], STDOUT_FILENO);
        // No line ends, so the text waits in the buffers whatever their mode.
        std::cout << "records written: 10;";
        std::printf(" report printed");
        common::platform::endProcessNow(3);
        ::_exit(99);  // endProcessNow returned
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(text, "records written: 10; report printed");
#endif
}

}  // namespace
