/*
 * Runs a program to its end with its standard streams tied to files, then returns its exit status
 * and what it wrote. The baseconv and shell helpers both go through spawn, which waits for the
 * child before reading the files back. Temporary names depend only on the process id and a label,
 * so runs within one process must not overlap.
 */
#include "Process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string temporaryPath(const std::string& name) {
    return testing::TempDir() + "baseconv-" + std::to_string(getpid()) + "-" + name;
}

ProcessRun spawn(const char* program, std::vector<std::string> argv, const std::string& inPath,
                 const std::string& outPath) {
    // With output going to files, a child that writes a lot cannot block on a full pipe while
    // waitpid waits for it.
    const std::string capturedOut = temporaryPath("out"), errPath = temporaryPath("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                     (outPath.empty() ? capturedOut : outPath).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A broken pipe ends the program as it does under a shell, whatever the test runner set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    // The signal set above only takes effect with this flag; otherwise an ignored SIGPIPE would
    // stay ignored across the exec.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);

    ProcessRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, &attributes, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    EXPECT_EQ(spawned, 0) << "cannot start " << program;
    int wstatus = 0;
    // A child ended by a signal, or never started, leaves status at -1.
    if (spawned == 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        run.status = WEXITSTATUS(wstatus);
    if (outPath.empty())
        run.out = readFile(capturedOut);
    run.err = readFile(errPath);
    std::remove(capturedOut.c_str());
    std::remove(errPath.c_str());
    return run;
}

ProcessRun baseconv(const std::vector<std::string>& arguments, const std::string& input) {
    const std::string inPath = temporaryPath("in");
    // The unnamed stream is destroyed when this statement ends, which flushes and closes the file
    // before the child opens it.
    std::ofstream(inPath, std::ios::binary) << input;
    std::vector<std::string> argv = {BASECONV_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ProcessRun run = spawn(BASECONV_BINARY, argv, inPath);
    std::remove(inPath.c_str());
    return run;
}

ProcessRun shell(const std::string& command) {
    // The shell takes the first argument after the command string as $0.
    return spawn("/bin/sh", {"sh", "-c", command, BASECONV_BINARY}, "/dev/null");
}
