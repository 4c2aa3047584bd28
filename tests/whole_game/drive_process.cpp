/*
 * Runs the game's driver as a separate process that can be killed at any moment or halted at its
 * system calls. Commands and answers share one socket, which is the child's standard input and
 * output. A test either runs commands to their end, or begins one and steps through it, looking at
 * the open files between steps. Once begun, the child moves only through step(), so run() would
 * wait in vain.
 */
#include "whole_game/drive_process.h"

#include <array>
#include <csignal>
#include <system_error>

#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/io/files.h"

namespace qf {
namespace {

// Reads errno, so the call must be the last thing done before it. posix_spawn returns its error
// instead and is checked apart.
void check(long result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
}

}  // namespace

DriveProcess::DriveProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), assetsDir().parent_path() / "quillfen-drive");
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which must stay unchanged until the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps both original ends out of the child; the copies made by dup2 do not
    // inherit the flag.
    check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), "socketpair");
    channel_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) {
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    }
    const int error = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If this end stayed open here, run() would never see the end of the stream when the child
    // dies.
    close(ends[1]);
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments[0]);
}

DriveProcess::~DriveProcess() {
    kill(id_, SIGKILL);
    // Reaps the child, which would otherwise remain as a zombie.
    waitpid(id_, nullptr, 0);
    close(channel_);
}

void DriveProcess::run(const std::string& commands) {
    send(commands);
    for (char answer = 0; answer != '\n';) {
        if (read(channel_, &answer, 1) != 1) throw std::runtime_error("quillfen-drive has failed");
    }
}

void DriveProcess::begin(const std::string& command) {
    // Seizing attaches without stopping, so the interrupt has to follow. The command is sent to a
    // halted child, and stepping thus covers its work from the start.
    check(ptrace(PTRACE_SEIZE, id_, nullptr, nullptr), "ptrace");
    check(ptrace(PTRACE_INTERRUPT, id_, nullptr, nullptr), "ptrace");
    awaitHalt();
    send(command);
}

bool DriveProcess::step() {
    check(ptrace(PTRACE_SYSCALL, id_, nullptr, nullptr), "ptrace");
    awaitHalt();
    char answer = 0;
    // No byte waiting means that the command is still under way. An answer, or a closed channel,
    // gives false.
    return recv(channel_, &answer, 1, MSG_DONTWAIT) < 0;
}

bool DriveProcess::hasFileOpenIn(const std::filesystem::path& folder) const {
    namespace fs = std::filesystem;
    for (const auto& open : fs::directory_iterator("/proc/" + std::to_string(id_) + "/fd")) {
        std::error_code closedMeanwhile;
        // A descriptor may close during the listing; the link is then empty and matches no folder.
        // Only files directly in the folder count.
        const fs::path file = fs::read_symlink(open, closedMeanwhile);
        if (fs::equivalent(file.parent_path(), folder, closedMeanwhile)) return true;
    }
    return false;
}

void DriveProcess::send(const std::string& commands) const {
    // The added command yields the line that run() and step() take as the sign of completion.
    const std::string lines = commands + "\nprint nothing\n";
    // With MSG_NOSIGNAL a dead child causes an exception here, where SIGPIPE would end the whole
    // test program.
    check(::send(channel_, lines.data(), lines.size(), MSG_NOSIGNAL), "send");
}

void DriveProcess::awaitHalt() const {
    int status = 0;
    check(waitpid(id_, &status, 0), "waitpid");
    // Anything but a stop means that the child has exited or was killed.
    if (!WIFSTOPPED(status)) throw std::runtime_error("quillfen-drive has failed");
}

}  // namespace qf
