#include "Batch.h"

#include "Conversions.h"

#include <cstring>
#include <memory>
#include <new>

namespace baseconv::cli {

using conversions::Converted;
using conversions::convertText;
using conversions::LineCheck;
using conversions::lineCheck;
using conversions::Options;

namespace {

// Writes a result, or its message (naming the line when lineNumber is not 0) and an empty line.
// The results before a message are written out first, so that the two keep their order in one
// file. False when a write of `out` failed.
bool answer(const Converted& converted, std::uint64_t lineNumber, LineSink& out, LineSink& err) {
    if (!converted.accepted) {
        if (!out.flush())
            return false;
        std::string message = "baseconv: ";
        if (lineNumber != 0)
            message += "line " + std::to_string(lineNumber) + ": ";
        message += converted.message;
        err.writeLine(message);
    }
    if (!out.writeLine(converted.line))
        return false;
    for (const std::string& line : converted.working)
        if (!out.writeLine(line))
            return false;
    return true;
}

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Cuts the input into lines and answers each. A line that lies whole in one read is converted
// where it lies; one that spans reads is collected, and once longer than reading.checkAfter
// also checked as it grows, so that a line already known to be rejected is no longer kept.
class LineRun {
public:
    LineRun(const Options& options, LineSink& out, LineSink& err, const LineReading& reading)
        : options_(options), out_(out), err_(err), reading_(reading) {}

    bool run(ByteSource& in) {
        for (;;) {
            if (!out_.flush())
                return false;
            const std::string_view bytes = in.read();
            if (bytes.empty())
                break;
            if (!take(bytes))
                return false;
        }
        if (started_ && !endLine())
            return false;
        return allAccepted_;
    }

private:
    bool take(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto* newline =
                static_cast<const char*>(std::memchr(bytes.data(), '\n', bytes.size()));
            if (newline == nullptr) {
                addPiece(bytes);
                return true;
            }
            const std::string_view piece = bytes.substr(0, newline - bytes.data());
            bytes.remove_prefix(piece.size() + 1);
            if (!started_) { // the common case: the whole line at once, converted in place
                startLine();
                if (!finishLine(convertText(withoutCarriageReturn(piece), options_)))
                    return false;
                continue;
            }
            addPiece(piece);
            if (!endLine())
                return false;
        }
        return true;
    }

    void startLine() {
        started_ = true;
        if (reading_.currentLine != nullptr)
            *reading_.currentLine = number_;
    }

    void addPiece(std::string_view piece) {
        if (!started_)
            startLine();
        if (outOfMemory_)
            return; // passed over to its end
        if (check_ && rejected_) {
            feedCheck(piece);
            return;
        }
        try {
            line_ += piece;
        } catch (const std::bad_alloc&) {
            // A line too long to keep is that line's error; the lines after it are read on.
            outOfMemory_ = true;
            std::string().swap(line_);
            check_.reset();
            return;
        }
        if (line_.size() <= reading_.checkAfter)
            return;
        if (!check_)
            check_ = lineCheck(options_);
        // A "\r" at the end may yet be the one before the "\n": the check sees it later.
        const std::size_t end = line_.back() == '\r' ? line_.size() - 1 : line_.size();
        rejected_ = check_->add(std::string_view(line_).substr(checked_, end - checked_));
        checked_ = end;
        if (rejected_) {
            heldCarriageReturn_ = end != line_.size();
            std::string().swap(line_); // its memory too
        }
    }

    // The pieces of a rejected line: only the check sees them, a "\r" at the end held back.
    void feedCheck(std::string_view piece) {
        if (piece.empty())
            return;
        if (heldCarriageReturn_)
            check_->add("\r");
        heldCarriageReturn_ = piece.back() == '\r';
        if (heldCarriageReturn_)
            piece.remove_suffix(1);
        check_->add(piece);
    }

    bool endLine() {
        const bool ok =
            finishLine(outOfMemory_          ? conversions::outOfMemory()
                       : check_ && rejected_ ? check_->rejection()
                                             : convertText(withoutCarriageReturn(line_), options_));
        if (line_.capacity() > 2 * reading_.checkAfter)
            std::string().swap(line_);
        line_.clear();
        check_.reset();
        checked_ = 0;
        rejected_ = false;
        heldCarriageReturn_ = false;
        outOfMemory_ = false;
        return ok;
    }

    bool finishLine(const Converted& converted) {
        started_ = false;
        allAccepted_ = allAccepted_ && converted.accepted;
        return answer(converted, number_++, out_, err_);
    }

    const Options& options_;
    LineSink& out_;
    LineSink& err_;
    const LineReading& reading_;
    std::uint64_t number_ = 1;
    bool allAccepted_ = true;
    bool started_ = false;             // bytes of the current line have come
    std::string line_;                 // the line so far, while it spans reads
    std::unique_ptr<LineCheck> check_; // once it is long
    std::size_t checked_ = 0;          // how much of line_ the check has seen
    bool rejected_ = false;            // the check has rejected the line: line_ is no longer kept
    bool heldCarriageReturn_ = false;
    bool outOfMemory_ = false; // the line could not be kept: it is passed over
};

} // namespace

bool convertArguments(const Options& options, LineSink& out, LineSink& err) {
    bool allAccepted = true;
    for (const std::string& number : options.numbers) {
        const Converted converted = convertText(number, options);
        if (!answer(converted, 0, out, err))
            return false;
        allAccepted = allAccepted && converted.accepted;
    }
    return allAccepted;
}

bool convertLines(ByteSource& in, const Options& options, LineSink& out, LineSink& err,
                  const LineReading& reading) {
    return LineRun(options, out, err, reading).run(in);
}

bool convertLines(std::istream& in, const Options& options, bool flushEachLine, std::ostream& out,
                  std::ostream& err) {
    StreamByteSource source(in);
    StreamLineSink output(out, flushEachLine);
    StreamLineSink errors(err, true);
    return convertLines(source, options, output, errors);
}

} // namespace baseconv::cli
