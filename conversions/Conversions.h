// One number text through the engine the options choose: the output line, or the message that
// takes its place.
#pragma once

#include "Options.h"

#include <baseconv/ExactNumber.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace baseconv::conversions {

// What the program, its libraries and its buffers take besides a line's numbers and texts: a
// result's fraction digits get Options::memoryLimit less this. A fuzzing build
// (FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION) sets aside 1 KiB only, so that its memory settings of
// a few KiB still write fractions while they bound an expression's numbers to a few thousand bits.
#if defined(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
constexpr std::uint64_t PROGRAM_RESERVE = std::uint64_t{1} << 10;
#else
constexpr std::uint64_t PROGRAM_RESERVE = std::uint64_t{16} << 20;
#endif

struct Converted {
    bool accepted = true;
    std::string line;    // the output line (empty when rejected)
    std::string message; // why the text was rejected, without "baseconv: " and a line number
    // The column of the character the message names, as the message counts it (0 for none), and
    // its 0-based byte offset in the text.
    std::size_t column = 0;
    std::size_t offset = 0;
    // With --steps: the lines of the working, written after the output line.
    std::vector<std::string> working;
};

// Never throws: memory that runs out is the text's error, outOfMemory().
Converted convertText(std::string_view text, const Options& options);

// The answer to a text that memory could not hold or convert.
Converted outOfMemory();

// The two engines.
Converted convertExact(std::string_view text, const Options& options);
// The exact engine's reading of a text, an expression in options.from: its value, or what takes
// the answer's place (the message of a rejected text, or the empty line of a blank one).
std::variant<exact::ExactNumber, Converted> readExact(std::string_view text,
                                                      const Options& options);
// The exact engine's message for a text whose syntax is not an expression of `base`; none for an
// expression or a blank text. Its evaluation may still fail, in every base alike.
std::optional<std::string> exactReadProblem(std::string_view text, int base);
// The same as the rejection it makes: the message with the column and offset of its character.
std::optional<Converted> exactReadFault(std::string_view text, int base);
Converted convertClassic(std::string_view text, const Options& options);

// The exact engine's machine formats (options.formats): a value read from `text` through the
// format, or, when the options decode, the text read as a pattern and its value written.
bool decodesPatterns(const Options& options);
Converted convertThroughFormat(std::string_view text, const exact::ExactNumber& value,
                               const Options& options);
Converted convertPattern(std::string_view text, const Options& options);
// What convertPattern rejects the text for, if it is not a pattern (--decode's exactReadProblem).
std::optional<std::string> patternReadProblem(std::string_view text, int base);
std::optional<Converted> patternReadFault(std::string_view text, int base);

// Follows a text that arrives in pieces (a long line of a stream) without keeping it, to tell as
// early as its bytes allow that the engine will reject it: the rest can then be passed over.
class LineCheck {
public:
    virtual ~LineCheck() = default;
    // Takes the next piece of the text; true once the text is rejected whatever follows.
    virtual bool add(std::string_view piece) = 0;
    // Once the text has ended, after add gave true: what convertText gives for the whole text.
    virtual Converted rejection() const = 0;
};

std::unique_ptr<LineCheck> lineCheck(const Options& options);
std::unique_ptr<LineCheck> exactLineCheck(const Options& options);
std::unique_ptr<LineCheck> classicLineCheck(const Options& options);
std::unique_ptr<LineCheck> patternLineCheck(const Options& options);

// A character for a message: itself when printable, else \xHH.
std::string printable(char c);

} // namespace baseconv::conversions
