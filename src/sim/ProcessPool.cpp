#include "sim/ProcessPool.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

extern char** environ;

namespace gb::sim {
namespace {
struct Running {
    std::size_t job;
    pid_t pid;
    int output;  // read end of the child's standard output
};

Running Start(const std::string& program, const std::vector<std::string>& arguments, std::size_t job) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for a battle");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (failed) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + program);
    }
    return {job, pid, pipeEnds[0]};
}
}  // namespace

std::vector<ProcessPool::Result> ProcessPool::Run(const std::string& program,
                                                  const std::vector<std::vector<std::string>>& jobs,
                                                  std::size_t parallel, const Progress& progress) {
    std::vector<Result> results(jobs.size());
    std::vector<Running> running;
    std::size_t next = 0, done = 0;
    parallel = std::max<std::size_t>(parallel, 1);
    while (done < jobs.size()) {
        while (running.size() < parallel && next < jobs.size()) {
            running.push_back(Start(program, jobs[next], next));
            ++next;
        }
        std::vector<pollfd> waiting;
        for (const auto& job : running) waiting.push_back({job.output, POLLIN, 0});
        ::poll(waiting.data(), waiting.size(), -1);
        for (std::size_t i = running.size(); i-- > 0;) {
            if (!(waiting[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t got = ::read(running[i].output, buffer, sizeof buffer);
            if (got > 0) {
                results[running[i].job].output.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            // The child closed its output: it has ended, or is about to.
            ::close(running[i].output);
            int status = 0;
            ::waitpid(running[i].pid, &status, 0);
            results[running[i].job].exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            if (progress) progress(++done, jobs.size());
        }
    }
    return results;
}

}  // namespace gb::sim
