#pragma once
#include <functional>
#include <string>
#include <vector>

namespace gb::sim {

// Runs one process per job, `parallel` at a time, and collects what each wrote to its
// standard output. Nothing is shared between jobs but the program file.
class ProcessPool {
public:
    struct Result {
        int exitStatus = -1;
        std::string output;
    };
    // Told after each job ends: how many have ended, of how many.
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    static std::vector<Result> Run(const std::string& program, const std::vector<std::vector<std::string>>& jobs,
                                   std::size_t parallel, const Progress& progress);
};

}  // namespace gb::sim
