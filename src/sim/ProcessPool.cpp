/*
 * Forks a child per job and gathers the answers over pipes. Run keeps up to `parallel` children
 * going; Start makes the pipe and forks, the child writes its string through WriteAll and exits,
 * and the parent polls the read ends, appending what arrives to that job's result. End of file on
 * a pipe is the sign to reap the child and record its exit status.
 */
#include "sim/ProcessPool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace gb::sim {
namespace {
struct Running {
    std::size_t job;
    pid_t pid;
    int output;  // read end of the child's pipe
};

bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t now = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (now < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure too, since retrying it could loop forever.
        if (now <= 0) return false;
        written += static_cast<std::size_t>(now);
    }
    return true;
}

// The child's side: runs the job, hands its answer down the pipe and ends without returning
// into the parent's code (nor running its exit handlers).
[[noreturn]] void RunChild(const ProcessPool::Job& job, std::size_t index, int output,
                           const std::vector<Running>& siblings) {
    // The fork copied the read ends of the siblings' pipes; this child has no use for them.
    for (const auto& sibling : siblings) ::close(sibling.output);
    if (int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    int status = 0;
    try {
        if (!WriteAll(output, job(index))) status = 1;
    } catch (...) {
        // An exception must not unwind into the parent's code copied by the fork, so it becomes
        // exit status 1.
        status = 1;
    }
    ::_exit(status);
}

Running Start(const ProcessPool::Job& job, std::size_t index, const std::vector<Running>& running) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for a battle");
    std::fflush(nullptr);  // nothing buffered here may be written twice
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        RunChild(job, index, pipeEnds[1], running);
    }
    ::close(pipeEnds[1]);
    // The parent's copy of the write end is closed by now; while it stayed open, read would not
    // report end of file when the child ends.
    if (pid < 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start a process for a battle");
    }
    return {index, pid, pipeEnds[0]};
}
}  // namespace

std::vector<ProcessPool::Result> ProcessPool::Run(std::size_t jobs, const Job& job, std::size_t parallel,
                                                  const Progress& progress) {
    std::vector<Result> results(jobs);
    std::vector<Running> running;
    std::size_t next = 0, done = 0;
    // With zero, no child would start and poll would wait without end on an empty list.
    parallel = std::max<std::size_t>(parallel, 1);
    while (done < jobs) {
        while (running.size() < parallel && next < jobs) {
            running.push_back(Start(job, next, running));
            ++next;
        }
        std::vector<pollfd> waiting;
        for (const auto& child : running) waiting.push_back({child.output, POLLIN, 0});
        ::poll(waiting.data(), waiting.size(), -1);
        // Goes backwards because erase shifts the later entries: `waiting` and `running` must
        // agree on the indices still to be visited.
        for (std::size_t i = running.size(); i-- > 0;) {
            if (!(waiting[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            // One read per ready child and pass; a longer answer comes in pieces over several
            // passes. Draining before waitpid matters, as a child blocked on a full pipe could not
            // exit.
            const ssize_t got = ::read(running[i].output, buffer, sizeof buffer);
            if (got > 0) {
                results[running[i].job].output.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            // The child closed its output: it has ended, or is about to.
            ::close(running[i].output);
            int status = 0;
            ::waitpid(running[i].pid, &status, 0);
            // A child ended by a signal has no exit code and gets -1.
            results[running[i].job].exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            if (progress) progress(++done, jobs);
        }
    }
    return results;
}

}  // namespace gb::sim
