// baseconv: the command-line converter. Exit status 0 when every number converts; 1 when one is
// rejected, a read or write fails (the first failed write ends the run) or memory runs out; 2 for
// a usage error.
#include "Batch.h"
#include "MachineMemory.h"
#include "Options.h"
#include <baseconv/BigInt.h>
#include <baseconv/Config.h>

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(_WIN32)
#include <io.h>
#endif
#include <unistd.h>

namespace baseconv::cli {

namespace {

using conversions::Command;
using conversions::Options;

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

// What running out of memory needs to report: the results made but not yet written, and the
// line being converted (0 for the NUMBER arguments).
FileLineSink* g_output = nullptr;
std::uint64_t g_currentLine = 0;

void writeAll(int fd, const char* text, std::size_t size) {
    while (size != 0) {
        const auto count = ::write(fd, text, static_cast<unsigned>(size));
        if (count <= 0)
            return;
        text += count;
        size -= static_cast<std::size_t>(count);
    }
}

// A line whose memory runs out is that line's error (convertText, convertLines); memory that runs
// out elsewhere, between the lines, ends the run with status 1: the finished results are written
// out first, then "baseconv: line N: out of memory". Nothing here allocates.
[[noreturn]] void endOutOfMemory() {
    if (g_output != nullptr)
        g_output->flush();
    char message[64] = "baseconv: ";
    std::size_t length = std::strlen(message);
    if (g_currentLine != 0) {
        char digits[24];
        std::size_t count = 0;
        for (std::uint64_t n = g_currentLine; n != 0; n /= 10)
            digits[count++] = static_cast<char>('0' + n % 10);
        std::memcpy(message + length, "line ", 5);
        length += 5;
        while (count != 0)
            message[length++] = digits[--count];
        message[length++] = ':';
        message[length++] = ' ';
    }
    const char tail[] = "out of memory\n";
    std::memcpy(message + length, tail, sizeof(tail) - 1);
    length += sizeof(tail) - 1;
    writeAll(STDERR_FILENO, message, length);
    std::_Exit(EXIT_FAILED);
}

#if !defined(BASECONV_BIGINT_BOOST)
// GMP takes its memory through these, so that running out of it is the line's error as for every
// other allocation, not GMP's abort: std::bad_alloc unwinds through GMP's C code (built with
// unwind tables), and the numbers it was making are released as the line's own values unwind.
void* allocate(std::size_t size) {
    return ::operator new(size);
}
void* reallocate(void* old, std::size_t oldSize, std::size_t newSize) {
    void* p = ::operator new(newSize);
    std::memcpy(p, old, oldSize < newSize ? oldSize : newSize);
    ::operator delete(old);
    return p;
}
void release(void* p, std::size_t) {
    ::operator delete(p);
}
#endif

int writeError(const FileLineSink& out, FileLineSink& err) {
    err.writeLine("baseconv: write error: " + out.error());
    return EXIT_FAILED;
}

bool convert(const Options& options, FileLineSink& out, FileLineSink& err) {
    if (!options.numbers.empty())
        return convertArguments(options, out, err);
    FileByteSource in(STDIN_FILENO);
    LineReading reading;
    reading.currentLine = &g_currentLine;
    const bool accepted = convertLines(in, options, out, err, reading);
    if (in.failed()) {
        out.flush();
        err.writeLine("baseconv: read error: " + in.error());
        return false;
    }
    return accepted;
}

int run(Options options) {
    options.memoryLimit = conversions::usableMemory();
    FileLineSink out(STDOUT_FILENO, isatty(STDOUT_FILENO) == 1);
    FileLineSink err(STDERR_FILENO, true);
    g_output = &out;
    bool accepted = false;
    try {
        accepted = convert(options, out, err);
    } catch (const std::bad_alloc&) {
        endOutOfMemory(); // while the results made are still there to write out
    }
    const bool written = out.flush();
    g_output = nullptr;
    if (!written)
        return writeError(out, err);
    return accepted ? 0 : EXIT_FAILED;
}

int show(const std::string& text) {
    FileLineSink out(STDOUT_FILENO, false);
    FileLineSink err(STDERR_FILENO, true);
    return out.write(text) ? 0 : writeError(out, err);
}

// The command line's answer: the conversions, the help or the version, or the usage error.
int runCommand(const std::vector<std::string>& arguments) {
    const Command command = conversions::parseCommandLine(arguments);
    if (const auto* options = std::get_if<Options>(&command))
        return run(*options);
    if (std::holds_alternative<conversions::ShowHelp>(command))
        return show(conversions::HELP);
    if (std::holds_alternative<conversions::ShowVersion>(command))
        return show("baseconv " BASECONV_VERSION_STRING "\n");
    FileLineSink err(STDERR_FILENO, true);
    err.write("baseconv: " + std::get<conversions::UsageError>(command).problem + "\n" +
              conversions::USAGE + "Try 'baseconv --help' for more information.\n");
    return EXIT_USAGE;
}

} // namespace

} // namespace baseconv::cli

int main(int argc, char** argv) try {
#if !defined(BASECONV_BIGINT_BOOST)
    mp_set_memory_functions(baseconv::cli::allocate, baseconv::cli::reallocate,
                            baseconv::cli::release);
#endif
    return baseconv::cli::runCommand(
        std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
} catch (const std::bad_alloc&) {
    baseconv::cli::endOutOfMemory();
}
