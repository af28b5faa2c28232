// One number text through the engine the options choose: the output line, or the message that
// takes its place.
#pragma once

#include "Options.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace baseconv::conversions {

struct Converted {
    bool accepted = true;
    std::string line;    // the output line (empty when rejected)
    std::string message; // why the text was rejected, without "baseconv: " and a line number
};

// Never throws: memory that runs out is the text's error, outOfMemory().
Converted convertText(std::string_view text, const Options& options);

// The answer to a text that memory could not hold or convert.
Converted outOfMemory();

// The two engines.
Converted convertExact(std::string_view text, const Options& options);
// The exact engine's message for a text that is not a number of `base`; none for a number or a
// blank text.
std::optional<std::string> exactReadProblem(std::string_view text, int base);
Converted convertClassic(std::string_view text, const Options& options);

// The exact engine's machine formats (options.formats): a value read from `text` through the
// format, or, when the options decode, the text read as a pattern and its value written.
bool decodesPatterns(const Options& options);
Converted convertThroughFormat(std::string_view text, const exact::ExactNumber& value,
                               const Options& options);
Converted convertPattern(std::string_view text, const Options& options);
// What convertPattern rejects the text for, if it is not a pattern (--decode's exactReadProblem).
std::optional<std::string> patternReadProblem(std::string_view text, int base);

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
