#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gb::test {

// Runs the built game as a separate process, the way players and acceptance checks do.
class GameProcess {
public:
    struct Outcome {
        int exitCode = -1;
        std::string output;  // stdout and stderr together
    };

    // Runs `binary` with `arguments` and the data folder `dataDir`; output is kept in `outputFile`.
    static Outcome Run(const std::string& binary, const std::vector<std::string>& arguments,
                       const std::filesystem::path& dataDir, const std::filesystem::path& outputFile) {
        std::string command = Quote(binary);
        for (const auto& argument : arguments) command += " " + Quote(argument);
        command += " --data-dir " + Quote(dataDir.string());
        command += " >" + Quote(outputFile.string()) + " 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outputFile)};
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::vector<std::string> ReadLines(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    // Single quotes for the shell: arguments are passed exactly, whatever they hold.
    static std::string Quote(const std::string& text) {
        std::string quoted = "'";
        for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }
};

}  // namespace gb::test
