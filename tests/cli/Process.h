// Starting the built baseconv as a process, its input from a file, its output captured.
#pragma once

#include <string>
#include <vector>

struct ProcessRun {
    int status = -1; // the exit status, or -1 when the process did not exit by itself
    std::string out;
    std::string err;
};

// Runs `program` with `argv`; standard input from `inPath`, standard output to `outPath` when
// given, else both captured.
ProcessRun spawn(const char* program, std::vector<std::string> argv, const std::string& inPath,
                 const std::string& outPath = "");

// Runs baseconv with `arguments`, standard input read from a file holding `input`.
ProcessRun baseconv(const std::vector<std::string>& arguments, const std::string& input = "");

// Runs a shell command line in which $0 is baseconv.
ProcessRun shell(const std::string& command);

std::string readFile(const std::string& path);

// A file name of its own under the test's temporary folder.
std::string temporaryPath(const std::string& name);
