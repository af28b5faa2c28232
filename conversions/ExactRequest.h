// The web page's exact view asks for one number and baseconv's options, given as the list of
// arguments a command line would hold, and takes an answer for each target base in turn: each of
// its rows then has its own answer (a budget too large for one base is that row's message), and
// a conversion can be given up between rows.
#pragma once

#include "Conversions.h"
#include "Options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace baseconv::conversions {

struct ExactRequest {
    enum class Kind {
        Usage,    // the arguments are not a conversion's: `message` is the problem
        Rejected, // the number is not one: `message` is baseconv's message for it
        Ready,    // options.to are the target bases, as read from the arguments
    };
    Kind kind = Kind::Usage;
    std::string message;
    // Rejected for a character of the number: its column, as the message counts it, and the
    // 0-based offset of its first byte in the text; column 0 for a fault of no one character.
    std::size_t column = 0;
    std::size_t offset = 0;
    Options options;
};

// Reads the arguments (each one whole, whatever characters it holds: a value never becomes an
// option) and checks the number's text, an expression: its syntax, so that a fault of it is one
// message for all bases, and through a machine format its value; without a format, a fault of
// its evaluation (a division by zero) is each target's answer. --help, --version and --classic
// convert nothing here, NUMBER arguments are not taken (the number is `text`), and at most 68
// target bases are. The answers' memory is bounded by `memoryLimit` bytes (Options::memoryLimit).
ExactRequest prepareExactRequest(const std::vector<std::string>& arguments, std::string_view text,
                                 std::uint64_t memoryLimit = ~std::uint64_t{0});

// The answer for request.options.to[target]: what baseconv writes for the number with that base
// alone, its line or its message. Precondition: request.kind is Ready and target is below the
// number of bases.
Converted convertForTarget(std::string_view text, const ExactRequest& request, std::size_t target);

} // namespace baseconv::conversions
