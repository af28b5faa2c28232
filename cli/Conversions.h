// The conversions of baseconv: each NUMBER argument, or each line of a stream, gives one output
// line; a rejected number gives its message on the error stream and an empty output line.
#pragma once

#include "Options.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace baseconv {

// Converts the NUMBER arguments in order. True when the converter accepted every one.
bool convertArguments(const Options& options, std::ostream& out, std::ostream& err);

// Converts every line of `in` (its "\n" and a "\r" before it removed), naming the line number
// in each message. With flushEachLine the output is flushed after every line, for a reader that
// waits on the other end. True when the converter accepted every line.
bool convertLines(std::istream& in, const Options& options, bool flushEachLine, std::ostream& out,
                  std::ostream& err);

} // namespace baseconv
