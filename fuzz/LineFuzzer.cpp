// Fuzzes baseconv's whole line handling: the first bytes pick the engine and every option
// (digit budgets, memory limits, grouping, rounding, indicators, several output bases, the
// machine formats with two more bytes for their widths, fractions, the working), how the input
// arrives (pieces of which sizes) and when long lines are checked; the rest is the input. What
// comes out must be what converting each line alone gives, line by line, each message before its
// empty line, and one output line for every input line (its working after it).
//
// Converting every line alone again doubles an input's time, so the fuzzing build makes that
// comparison for one input in four (chosen by a hash of its bytes, so that an input found failing
// fails again when replayed); the replay of the corpora makes it for every input. The checks that
// need no second conversion hold for every input: each message names a later line than the one
// before, within the input, and comes before an empty output line; the run's status is whether
// any message was given; and without the working, there is one output line for each input line.
#include "Batch.h" // internal: baseconv's line runs
#include "Conversions.h"

#include <baseconv/Digits.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace baseconv;
using namespace baseconv::cli;
using namespace baseconv::conversions;

namespace {

constexpr std::size_t HEADER = 10;
constexpr std::size_t LONGEST_INPUT = 256;

// What the sinks were given, in the order given: 'O' for an output line, 'E' for a message.
using Log = std::vector<std::pair<char, std::string>>;

class LogSink : public LineSink {
public:
    LogSink(Log& log, char kind) : log_(log), kind_(kind) {}
    bool writeLine(std::string_view line) override {
        log_.emplace_back(kind_, std::string(line));
        return true;
    }
    bool flush() override { return true; }

private:
    Log& log_;
    char kind_;
};

// The input in pieces whose sizes cycle through `sizes`.
class PieceSource : public ByteSource {
public:
    PieceSource(std::string_view input, std::vector<std::size_t> sizes)
        : input_(input), sizes_(std::move(sizes)) {}
    std::string_view read() override {
        const std::size_t size = std::min(sizes_[next_++ % sizes_.size()], input_.size());
        const std::string_view piece = input_.substr(0, size);
        input_.remove_prefix(size);
        return piece;
    }

private:
    std::string_view input_;
    std::vector<std::size_t> sizes_;
    std::size_t next_ = 0;
};

// Whether this input's lines are each converted alone again and compared: one input in
// COMPARED_ONE_IN when fuzzing, every input when the corpora are replayed.
#if defined(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
constexpr std::uint32_t COMPARED_ONE_IN = 4;
#else
constexpr std::uint32_t COMPARED_ONE_IN = 1;
#endif

bool comparedAlone(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash % COMPARED_ONE_IN == 0;
}

[[noreturn]] void fail(const char* what, const std::string& line) {
    std::fprintf(stderr, "line fuzzer: %s (line '%s')\n", what, line.c_str());
    std::abort();
}

Options optionsFrom(const std::uint8_t* h) {
    // Budgets of up to 1,000 digits are written; the larger ones come with a memory limit that
    // refuses every fraction they would write, so that each input takes well under a
    // millisecond and still reaches the memory check and the period's search limit. The memory
    // is what the program sets aside and then a few KiB for the digits: an expression's numbers
    // are bounded by a quarter of it in bits, in the fuzzing build (1 KiB set aside) a few
    // thousand, and with --steps, whose working writes every division, a few hundred.
    constexpr std::uint64_t BUDGETS[] = {
        0, 1, 2, 3, 7, 16, 64, 64, 100, 1000, 100'000, 10'000'000, 200'000'000'000};
    constexpr std::uint64_t MEMORY[] = {PROGRAM_RESERVE + (16 << 10), PROGRAM_RESERVE + 1024,
                                        PROGRAM_RESERVE + (4 << 10), 4096};
    constexpr std::uint64_t SMALL_MEMORY[] = {PROGRAM_RESERVE + (4 << 10), 4096};
    constexpr std::uint64_t STEPS_MEMORY = PROGRAM_RESERVE + 1024;
    Options o;
    o.classic = (h[0] & 1) != 0;
    o.indicators = (h[0] & 2) != 0;
    o.from = MIN_BASE + h[1] % (MAX_BASE - MIN_BASE + 1);
    o.to = {MIN_BASE + h[2] % (MAX_BASE - MIN_BASE + 1)};
    if (!o.classic) {
        for (int i = (h[0] >> 2) % 3; i > 0; --i)
            o.to.push_back(MIN_BASE + h[2 + i] % (MAX_BASE - MIN_BASE + 1));
        o.digits = h[5] < 128 ? h[5] % 100 : BUDGETS[(h[5] - 128) % std::size(BUDGETS)];
        o.rounding = (h[0] & 0x10) != 0 ? exact::Rounding::Nearest : exact::Rounding::Down;
        o.grouping = (h[0] >> 5) % 5;
        o.lowerCase = (h[6] & 1) != 0;
        o.memoryLimit = o.digits > 1000 ? SMALL_MEMORY[(h[6] >> 1) % std::size(SMALL_MEMORY)]
                                        : MEMORY[(h[6] >> 1) % std::size(MEMORY)];
        o.fraction = (h[7] & 0x40) != 0; // the pieces' sizes take h[7]'s six low bits
        o.steps = (h[7] & 0x80) != 0;
        if (o.steps)
            o.memoryLimit = std::min(o.memoryLimit, STEPS_MEMORY);
    }
    return o;
}

// The machine format of h[6]'s top five bits (none when they are 0), its widths from the two
// bytes after the header: --bits, --fixed or --float; the value, --encode or --decode. The
// widest here is 4,096 bits, many words: the formats' own fuzzer goes up to their limit of
// 65,536, whose patterns take milliseconds to write in most bases, a line's time many times.
// True when a format was chosen: those two bytes are then not input.
bool chooseFormat(Options& o, std::uint8_t choice, const std::uint8_t* widths) {
    constexpr std::uint64_t WIDEST = 4096;
    constexpr std::uint64_t BITS[] = {1, 2, 7, 8, 12, 16, 32, 53, 64, 65, 128, 1000, WIDEST};
    const int kind = choice % 4;
    if (o.classic || kind == 0)
        return false;
    FormatChoice& f = o.formats;
    f.encode = (choice >> 2) % 3 == 1;
    f.decode = (choice >> 2) % 3 == 2;
    f.roundingChosen = (widths[1] & 0x80) != 0;
    const bool isUnsigned = (choice & 0x10) != 0;
    if (kind == 1) {
        f.format = exact::IntegerFormat{BITS[widths[0] % std::size(BITS)], isUnsigned};
    } else if (kind == 2) {
        exact::FixedFormat fixed{widths[0] % 40u, (widths[1] & 0x7F) % 70u, isUnsigned};
        if (widths[0] >= 250) // the widest
            fixed.fractionBits = WIDEST - fixed.integerBits;
        if (!isUnsigned && fixed.integerBits == 0)
            fixed.integerBits = 1;
        if (fixed.integerBits + fixed.fractionBits == 0)
            fixed.fractionBits = 1;
        f.format = fixed;
    } else {
        f.format = exact::FLOAT_FORMATS[widths[0] % std::size(exact::FLOAT_FORMATS)];
    }
    return true;
}

// The lines of the input as the line handling cuts them.
std::vector<std::string> linesOf(std::string_view input) {
    std::vector<std::string> lines;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string line(input.substr(0, end));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return lines;
}

// What a run's log must be whatever its lines hold: each message, of a later line than the one
// before and within the input, followed by that line's empty output line; a failed status
// exactly when a message was given; one output line for each input line, and more only with the
// working.
void checkShape(const Log& log, bool allAccepted, std::size_t lineCount, bool steps,
                std::string_view input) {
    const std::string whole(input);
    std::size_t outputLines = 0;
    std::size_t lastNamed = 0;
    bool anyMessage = false;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].first == 'O') {
            ++outputLines;
            continue;
        }
        anyMessage = true;
        const std::string& message = log[i].second;
        constexpr std::string_view PREFIX = "baseconv: line ";
        if (message.compare(0, PREFIX.size(), PREFIX) != 0)
            fail("a message names no line", message);
        const std::size_t named = std::strtoull(message.c_str() + PREFIX.size(), nullptr, 10);
        if (named <= lastNamed || named > lineCount)
            fail("a message names a line out of order or beyond the input", message);
        lastNamed = named;
        if (i + 1 == log.size() || log[i + 1] != std::pair<char, std::string>('O', ""))
            fail("a message not followed by its empty output line", message);
    }
    if (allAccepted == anyMessage)
        fail("the run's status is not whether a message was given", whole);
    if (steps ? outputLines < lineCount : outputLines != lineCount)
        fail("not one output line for each input line", whole);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < HEADER)
        return 0;
    Options options = optionsFrom(data);
    std::size_t header = HEADER;
    if (size >= HEADER + 2 && chooseFormat(options, data[6] >> 3, data + HEADER))
        header += 2;
    constexpr std::size_t PIECES[] = {1, 2, 3, 5, 7, 16, 64, 4096};
    const std::vector<std::size_t> sizes = {PIECES[data[7] % 8], PIECES[(data[7] >> 3) % 8],
                                            std::size_t{1} + data[8] % 32};
    LineReading reading;
    reading.checkAfter = data[9] % 2 == 0 ? data[9] / 2 % 64 : std::size_t{1} << 16;
    // 256 bytes of input hold every kind of line, numbers of hundreds of digits among them, and
    // lines longer than the check's threshold (data[9]), which is then small: longer inputs
    // would reach nothing more, only take longer.
    std::string_view input(reinterpret_cast<const char*>(data) + header,
                           std::min<std::size_t>(size - header, LONGEST_INPUT));
    std::vector<std::string> lines = linesOf(input);

    Log log;
    LogSink out(log, 'O');
    LogSink err(log, 'E');
    PieceSource source(input, sizes);
    const bool allAccepted = convertLines(source, options, out, err, reading);

    checkShape(log, allAccepted, lines.size(), options.steps, input);
    if (!comparedAlone(data, size))
        return 0;

    Log expected;
    bool expectedAccepted = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Converted c = convertText(lines[i], options);
        if (!c.accepted)
            expected.emplace_back('E',
                                  "baseconv: line " + std::to_string(i + 1) + ": " + c.message);
        expected.emplace_back('O', c.line);
        for (const std::string& line : c.working)
            expected.emplace_back('O', line);
        expectedAccepted = expectedAccepted && c.accepted;
    }
    if (allAccepted != expectedAccepted)
        fail("the run's status differs from its lines'", std::string(input));
    if (log.size() != expected.size())
        fail("not one output line for each input line", std::string(input));
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i] != expected[i])
            fail("a line differs from its conversion alone", log[i].second);
    return 0;
}
