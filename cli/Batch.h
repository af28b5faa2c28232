// The runs of baseconv: each NUMBER argument, or each line of a stream, gives one output line; a
// rejected number gives its message on the error stream and an empty output line.
#pragma once

#include "LineStreams.h"
#include "Options.h"

#include <iosfwd>

namespace baseconv {

// Converts the NUMBER arguments in order. True when every one was accepted. Stops at the first
// failed write of `out`.
bool convertArguments(const Options& options, LineSink& out, LineSink& err);

// Converts every line of `in`, naming the line number in each message. True when every line was
// accepted. Stops at the first failed write of `out`.
bool convertLines(LineSource& in, const Options& options, LineSink& out, LineSink& err);

// The same over streams in memory; with flushEachLine the output is flushed after every line.
bool convertLines(std::istream& in, const Options& options, bool flushEachLine, std::ostream& out,
                  std::ostream& err);

} // namespace baseconv
