#include "Batch.h"

#include "Conversions.h"

namespace baseconv {

namespace {

enum class Step { Accepted, Rejected, WriteFailed };

// Writes the result, or the message and an empty line.
Step convertOne(std::string_view text, const Options& options, const std::string& where,
                LineSink& out, LineSink& err) {
    const Converted converted = convertText(text, options);
    if (!converted.accepted)
        err.writeLine("baseconv: " + where + converted.message);
    if (!out.writeLine(converted.line))
        return Step::WriteFailed;
    return converted.accepted ? Step::Accepted : Step::Rejected;
}

} // namespace

bool convertArguments(const Options& options, LineSink& out, LineSink& err) {
    bool allAccepted = true;
    for (const std::string& number : options.numbers) {
        const Step step = convertOne(number, options, "", out, err);
        if (step == Step::WriteFailed)
            return false;
        allAccepted = allAccepted && step == Step::Accepted;
    }
    return allAccepted;
}

bool convertLines(LineSource& in, const Options& options, LineSink& out, LineSink& err) {
    bool allAccepted = true;
    std::string line;
    for (long number = 1; in.next(line); ++number) {
        const Step step =
            convertOne(line, options, "line " + std::to_string(number) + ": ", out, err);
        if (step == Step::WriteFailed)
            return false;
        allAccepted = allAccepted && step == Step::Accepted;
    }
    return allAccepted;
}

bool convertLines(std::istream& in, const Options& options, bool flushEachLine, std::ostream& out,
                  std::ostream& err) {
    StreamLineSource source(in);
    StreamLineSink output(out, flushEachLine);
    StreamLineSink errors(err, true);
    return convertLines(source, options, output, errors);
}

} // namespace baseconv
