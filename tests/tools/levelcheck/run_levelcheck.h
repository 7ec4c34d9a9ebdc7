#pragma once
// Runs the built levelcheck executable the way a user would and keeps what it printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace levelcheck::testing {

struct CommandRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `levelcheck ARGUMENTS`, standard error kept through a file beside the other temporary files.
inline CommandRun runLevelcheck(const std::string& arguments) {
    const std::filesystem::path errPath =
        std::filesystem::temp_directory_path() / ("levelcheck_err_" + std::to_string(getpid()) + ".txt");
    const std::string command =
        std::string(SOLITAIRE_BIN_DIR) + "/levelcheck " + arguments + " 2>" + errPath.string();
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 256> chunk;
    for (size_t n; (n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) run.out.append(chunk.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readText(errPath);
    std::filesystem::remove(errPath);
    return run;
}

}  // namespace levelcheck::testing
