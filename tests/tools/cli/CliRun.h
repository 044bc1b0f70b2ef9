#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

// The command-line tool run as a user runs it, through the shell.
struct CliRun {
    int status;
    std::string out;
};

// args are shell words; what the tool writes to both streams is caught. With
// a time limit, a tool still at it then is killed (status 137).
inline CliRun RunCli(const std::string& args, int seconds = 0)
{
    const std::string limit = seconds > 0 ? "timeout -s KILL " + std::to_string(seconds) + " " : "";
    std::string command = limit + std::string(FOLVANE_CLI) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf {};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    int status = ::pclose(pipe);
    return {WEXITSTATUS(status), out};
}

inline std::string Quote(const std::string& path)
{
    return "'" + path + "'";
}
