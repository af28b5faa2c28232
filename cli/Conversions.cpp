/*
 * Runs numbers through convertNumber and writes one output line for each, taking them from the
 * arguments or from the lines of a stream. Both loops hand their text to convertOne, which sends a
 * rejected number's message to the error stream and still ends an empty line in the output. A
 * rejected second number therefore leaves the third result on the third line.
 */
#include "Conversions.h"

#include "Converter.h"

#include <istream>
#include <ostream>

namespace baseconv {

namespace {

// Writes one output line, or the message and an empty output line. True when accepted.
bool convertOne(std::string text, const Options& options, const std::string& where,
                std::ostream& out, std::ostream& err) {
    const ConversionResult result = convertNumber(std::move(text), options.from, options.to);
    if (isMessage(result)) {
        err << "baseconv: " << where << result.text << '\n';
        out << '\n';
        return false;
    }
    out << result.text;
    if (options.indicators)
        out << '\t' << result.exactnessIndicator << '\t' << result.scrollIndicator;
    out << '\n';
    return true;
}

} // namespace

bool convertArguments(const Options& options, std::ostream& out, std::ostream& err) {
    bool allAccepted = true;
    // The call stands to the left of && so that the numbers after a rejected one are still
    // converted.
    for (const std::string& number : options.numbers)
        allAccepted = convertOne(number, options, "", out, err) && allAccepted;
    return allAccepted;
}

bool convertLines(std::istream& in, const Options& options, bool flushEachLine, std::ostream& out,
                  std::ostream& err) {
    bool allAccepted = true;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = "line " + std::to_string(number) + ": ";
        allAccepted = convertOne(std::move(line), options, where, out, err) && allAccepted;
        if (flushEachLine)
            out.flush();
        line.clear();
    }
    return allAccepted;
}

} // namespace baseconv
