#pragma once
#include <functional>
#include <string>
#include <vector>

namespace gb::sim {

// Runs each job in a process of its own, `parallel` at a time, and collects what each returned.
// The processes are forks of this one: a job starts from this process as it stands when the pool
// starts, so the program is not loaded, linked and started again for every job, and jobs share
// nothing with each other. Call it while no other thread runs: a fork keeps only the caller's.
class ProcessPool {
public:
    struct Result {
        int exitStatus = -1;  // 1 when the job threw
        std::string output;
    };
    using Job = std::function<std::string(std::size_t job)>;
    // Told after each job ends: how many have ended, of how many.
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    static std::vector<Result> Run(std::size_t jobs, const Job& job, std::size_t parallel, const Progress& progress);
};

}  // namespace gb::sim
