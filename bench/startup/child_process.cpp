/*
 * Starts a program with its standard output on a pipe, reads that output line by line under a
 * deadline, and reaps the child with its exit status and peak resident memory. The pid stays
 * positive only until the child is reaped, so the destructor kills and reaps only a child not yet
 * waited for.
 */
#include "child_process.h"

#include "monotonic_clock.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

std::runtime_error failure(const std::string& name, const std::string& what)
{
    return std::runtime_error(name + ": " + what);
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& folder) : name_(command.at(0))
{
    int pipeEnds[2];
    // O_CLOEXEC closes both pipe ends in the child at exec and keeps later children from
    // inheriting them; the copy dup2 puts on standard output carries no such flag and survives the
    // exec.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw failure(name_, std::strerror(errno));
    // Everything the child needs is made before the clock starts.
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    startedAt_ = monotonicNanoseconds();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        if (chdir(folder.c_str()) == 0)
            execvp(argv[0], argv.data());
        // Reached only when chdir or execvp fails; the parent later sees exit status 127.
        _exit(127);
    }
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
    if (pid_ < 0)
        throw failure(name_, std::strerror(errno));
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0)
        close(output_);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (const auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{output_, POLLIN, 0};
        // A poll that times out ends in a throw; a hung-up pipe counts as ready, so the end of
        // output reaches read() below.
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) == 0)
            throw failure(name_, "no output in time");
        char chunk[4096];
        const ssize_t n = read(output_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // End of output, or a read error: any unterminated tail is returned as a last line first,
        // and only an empty buffer yields nothing.
        if (n <= 0) {
            if (buffered_.empty())
                return std::nullopt;
            buffered_ += '\n'; // the last line had no end
            continue;
        }
        buffered_.append(chunk, std::size_t(n));
    }
}

ChildProcess::Ending ChildProcess::wait(std::chrono::milliseconds timeout)
{
    if (const auto ending = waitUpTo(timeout))
        return *ending;
    throw failure(name_, "did not end in time");
}

std::optional<ChildProcess::Ending> ChildProcess::waitUpTo(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    int status = 0;
    rusage usage{};
    for (;;) {
        // Polling with WNOHANG and a 1 ms sleep keeps the deadline in reach; wait4 also fills in
        // the child's resource usage.
        const int pid = wait4(pid_, &status, WNOHANG, &usage);
        if (pid == pid_)
            break;
        if (pid < 0 && errno != EINTR)
            throw failure(name_, std::strerror(errno));
        if (Clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    pid_ = -1;
    return Ending{WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}
