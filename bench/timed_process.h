#pragma once
// One run of another program for the whole-run benchmarks, under /usr/bin/time: a forked
// child would count its parent's pages in its peak, the small time program does not.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

struct Timing {
    double seconds = 0;
    double cpuSeconds = 0;  // user and system: less swayed by other work on the machine
    double peakMiB = 0;
    bool ok = false;
};

// Runs `command` with `env` ("NAME=value") added to this process's environment; its
// output goes nowhere (its error output too, unless `showErrors`). `scratch` is a folder
// for time's report.
inline Timing timedRun(const std::vector<std::string>& command, const std::vector<std::string>& env,
                       const std::string& scratch, bool showErrors = true) {
    const std::string report = scratch + "/time.txt";
    std::vector<std::string> args = {"/usr/bin/time", "-f", "%M %U %S", "-o", report};
    args.insert(args.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, 1);
            if (!showErrors) dup2(quiet, 2);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Timing t;
    t.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ifstream in(report);
    double kib = 0, user = 0, system = 0;
    in >> kib >> user >> system;
    t.peakMiB = kib / 1024.0;
    t.cpuSeconds = user + system;
    t.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return t;
}

}  // namespace bench
