// The runs of baseconv: each NUMBER argument, or each line of the input, gives one output line; a
// rejected number gives its message on the error stream and an empty output line.
#pragma once

#include "LineStreams.h"
#include "Options.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace baseconv::cli {

// Converts the NUMBER arguments in order. True when every one was accepted. Stops at the first
// failed write of `out`.
bool convertArguments(const conversions::Options& options, LineSink& out, LineSink& err);

struct LineReading {
    // A line longer than this is checked as it arrives, so that one already known to be rejected
    // is passed over to its end in constant memory instead of being kept.
    std::size_t checkAfter = std::size_t{1} << 16;
    // When given: kept at the number of the line being read or converted, for a report that
    // cannot wait for the line's end (out of memory).
    std::uint64_t* currentLine = nullptr;
};

// Converts every line of `in` ("\n" ends a line, a "\r" before it is dropped, the last one may
// lack it), naming the line number in each message. Each line is answered as soon as it is
// read: `out` is flushed before every read, which may wait for input, and before every message,
// so that results and messages keep their order where both go to one file. True when every line
// was accepted. Stops at the first failed write of `out`.
bool convertLines(ByteSource& in, const conversions::Options& options, LineSink& out, LineSink& err,
                  const LineReading& reading = {});

// The same over streams in memory; with flushEachLine the output is flushed after every line.
bool convertLines(std::istream& in, const conversions::Options& options, bool flushEachLine,
                  std::ostream& out, std::ostream& err);

} // namespace baseconv::cli
