// baseconv: the command-line converter. Exit status 0 when every number converts, 1 when the
// converter rejects one (or the output cannot be written), 2 for a usage error.
#include "Conversions.h"
#include "Options.h"

#include <iostream>
#include <unistd.h>

namespace {

constexpr int EXIT_REJECTED = 1;
constexpr int EXIT_USAGE = 2;

int run(const baseconv::Options& options) {
    const bool toTerminal = isatty(STDOUT_FILENO) == 1;
    const bool accepted =
        options.numbers.empty()
            ? baseconv::convertLines(std::cin, options, toTerminal, std::cout, std::cerr)
            : baseconv::convertArguments(options, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "baseconv: cannot write the output\n";
        return EXIT_REJECTED;
    }
    return accepted ? 0 : EXIT_REJECTED;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const baseconv::Command command = baseconv::parseCommandLine(arguments);

    if (const auto* options = std::get_if<baseconv::Options>(&command))
        return run(*options);
    if (std::holds_alternative<baseconv::ShowHelp>(command)) {
        std::cout << baseconv::HELP;
        return 0;
    }
    if (std::holds_alternative<baseconv::ShowVersion>(command)) {
        std::cout << "baseconv " BASECONV_VERSION "\n";
        return 0;
    }
    std::cerr << "baseconv: " << std::get<baseconv::UsageError>(command).problem << '\n'
              << baseconv::USAGE << "Try 'baseconv --help' for more information.\n";
    return EXIT_USAGE;
}
