#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What a program run printed and its exit status (-1 when it was killed).
struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs a shell command and collects its status and standard output.
inline ProgramRun RunCommand(const std::string& command) {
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

// Runs the built dominoes program with arguments (shell-quoted by the caller)
// and collects its exit status and combined output. `environment` is put
// before the command as shell assignments ("LANG=es_ES TZ=CET").
inline ProgramRun RunDominoes(const std::string& args, const std::string& environment = "") {
    return RunCommand((environment.empty() ? "" : "env " + environment + " ") + std::string(DOMINOES_BINARY) + " " +
                      args + " 2>&1");
}

// The same through a launcher that runs the program it is given: "timeout 10",
// "setpriv --reuid=65534 ...".
inline ProgramRun RunDominoesVia(const std::string& launcher, const std::string& args) {
    return RunCommand(launcher + " " + std::string(DOMINOES_BINARY) + " " + args + " 2>&1");
}

inline std::string ReadTextFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A text file's lines, without their line ends.
inline std::vector<std::string> TextLines(const std::filesystem::path& p) {
    std::vector<std::string> lines;
    std::stringstream text(ReadTextFile(p));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// The deal events among a trace's lines, in order.
inline std::vector<std::string> DealLines(const std::vector<std::string>& lines) {
    std::vector<std::string> deals;
    for (const std::string& line : lines)
        if (line.find("\"event\":\"deal\"") != std::string::npos) deals.push_back(line);
    return deals;
}

// A path in the temporary folder unique to this test process.
inline std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("dominoes-" + std::to_string(::getpid()) + "-" + name);
}
