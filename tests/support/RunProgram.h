#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Runs the built dominoes program with arguments (shell-quoted by the caller)
// and collects its exit status and combined output. `environment` is put
// before the command as shell assignments ("LANG=es_ES TZ=CET").
struct ProgramRun {
    int status = -1;
    std::string output;
};

inline ProgramRun RunDominoes(const std::string& args, const std::string& environment = "") {
    const std::string command =
        (environment.empty() ? "" : "env " + environment + " ") + std::string(DOMINOES_BINARY) + " " + args + " 2>&1";
    ProgramRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

inline std::string ReadTextFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A path in the temporary folder unique to this test process.
inline std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("dominoes-" + std::to_string(::getpid()) + "-" + name);
}
