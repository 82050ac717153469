#pragma once
// The peak resident memory of a program run as a child process (its ru_maxrss), for benchmarks
// that compare a part's memory with a baseline run beside it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// Runs argv[0] with argv and the given variables set; its peak resident memory in kB, -1 when it
// could not run or did not exit with 0.
inline long ChildPeakKilobytes(std::vector<std::string> argv,
                               const std::vector<std::pair<std::string, std::string>>& variables)
{
    const pid_t child = fork();
    if (child == 0) {
        for (const auto& [name, value] : variables)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> pointers;
        for (std::string& arg : argv)
            pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}
