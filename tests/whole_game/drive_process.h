#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace qf {

/// A real quillfen-drive, which can be led through a command one system call at a time. Only
/// system calls change the disk, so a kill between two of them stands for any kill in that span.
class DriveProcess {
public:
    explicit DriveProcess(std::vector<std::string> arguments);
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    /// Sends SIGKILL.
    ~DriveProcess();

    /// Runs commands that print nothing to their end. Throws when the program fails.
    void run(const std::string& commands);
    /// Halts the program and hands it a command, for `step` to work through.
    void begin(const std::string& command);
    /// Goes on to the next entry into a system call or return from one. False once the command
    /// has ended.
    bool step();

    /// Whether the program has a file in that folder open.
    bool hasFileOpenIn(const std::filesystem::path& folder) const;

private:
    /// Follows the commands with one that answers, to tell when they have ended.
    void send(const std::string& commands) const;
    void awaitHalt() const;

    pid_t id_ = 0;
    /// Both its standard input and its standard output.
    int channel_ = -1;
};

}  // namespace qf
