#pragma once
// Starting the other programs of the installation, which live beside this one: started
// detached, with no arguments, and nothing comes back.

#include <cstdint>
#include <string>

namespace common::platform {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the program of that name (lower case, "ostrand"); false when it is not there
    // or does not start.
    virtual bool startProgram(const std::string& name) = 0;
};

// Looks in a folder: the executable's own by default. On macOS the program is the
// application bundle beside this one's bundle ("Ostrand.app"), opened by the system.
class SystemProgramLauncher : public ProgramLauncher {
public:
    SystemProgramLauncher();
    explicit SystemProgramLauncher(std::string folder) : folder_(std::move(folder)) {}
    bool startProgram(const std::string& name) override;
    // The process id of the last program started (0 when none or when the system opened it).
    std::int64_t lastProcessId() const { return lastPid_; }

private:
    std::string folder_;
    std::int64_t lastPid_ = 0;
};

}  // namespace common::platform
