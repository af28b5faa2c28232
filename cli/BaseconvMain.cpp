// baseconv: the command-line converter. Exit status 0 when every number converts; 1 when one is
// rejected, or a read or write fails (the first failed write ends the run); 2 for a usage error.
#include "Batch.h"
#include "Options.h"
#include <baseconv/BigInt.h>
#include <baseconv/Config.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unistd.h>

namespace {

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

int writeError(const baseconv::FileLineSink& out, baseconv::FileLineSink& err) {
    err.writeLine("baseconv: write error: " + out.error());
    return EXIT_FAILED;
}

int run(const baseconv::Options& options) {
    baseconv::FileLineSink out(stdout, isatty(STDOUT_FILENO) == 1);
    baseconv::FileLineSink err(stderr, true);
    bool accepted = true;
    if (options.numbers.empty()) {
        baseconv::FileLineSource in(stdin);
        accepted = baseconv::convertLines(in, options, out, err);
        if (in.failed()) {
            out.flush();
            err.writeLine("baseconv: read error: " + in.error());
            accepted = false;
        }
    } else {
        accepted = baseconv::convertArguments(options, out, err);
    }
    if (!out.flush())
        return writeError(out, err);
    return accepted ? 0 : EXIT_FAILED;
}

int show(const std::string& text) {
    baseconv::FileLineSink out(stdout, false);
    baseconv::FileLineSink err(stderr, true);
    return out.write(text) ? 0 : writeError(out, err);
}

// Every allocation that fails ends the run with "out of memory" and status 1.
[[noreturn]] void outOfMemory() {
    std::fputs("out of memory\n", stderr);
    std::_Exit(EXIT_FAILED);
}

#if !defined(BASECONV_BIGINT_BOOST)
// GMP takes its memory through these, so that running out of it ends the program as every other
// allocation does, not by GMP's abort.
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

} // namespace

int main(int argc, char** argv) {
    std::set_new_handler(outOfMemory);
#if !defined(BASECONV_BIGINT_BOOST)
    mp_set_memory_functions(allocate, reallocate, release);
#endif
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const baseconv::Command command = baseconv::parseCommandLine(arguments);

    if (const auto* options = std::get_if<baseconv::Options>(&command))
        return run(*options);
    if (std::holds_alternative<baseconv::ShowHelp>(command))
        return show(baseconv::HELP);
    if (std::holds_alternative<baseconv::ShowVersion>(command))
        return show("baseconv " BASECONV_VERSION_STRING "\n");
    baseconv::FileLineSink err(stderr, true);
    err.write("baseconv: " + std::get<baseconv::UsageError>(command).problem + "\n" +
              baseconv::USAGE + "Try 'baseconv --help' for more information.\n");
    return EXIT_USAGE;
}
