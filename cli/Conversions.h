// One number text through the engine the options choose: the output line, or the message that
// takes its place.
#pragma once

#include "Options.h"

#include <string>
#include <string_view>

namespace baseconv {

struct Converted {
    bool accepted = true;
    std::string line;    // the output line (empty when rejected)
    std::string message; // why the text was rejected, without "baseconv: " and a line number
};

Converted convertText(std::string_view text, const Options& options);

// The two engines.
Converted convertExact(std::string_view text, const Options& options);
Converted convertClassic(std::string_view text, const Options& options);

// A character for a message: itself when printable, else \xHH.
std::string printable(char c);

} // namespace baseconv
