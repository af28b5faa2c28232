// The machine formats' speed: baseconv's whole line handling on 100,000 short decimal lines
// (1 to 17 significant digits, the point anywhere, some negative) to binary64, as patterns
// (--float double --encode -t 16), with -i, and as exact decimal values (-t 10); the library's
// rounding alone on values already read; and, beside them, C's strtod on the same lines with
// the pattern written by snprintf, the peer that rounds to binary64 and nothing else.
#include "Batch.h" // internal: baseconv's batch of lines

#include <baseconv/FloatFormats.h>

#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace baseconv;
using namespace baseconv::cli;
using namespace baseconv::conversions;

namespace {

constexpr int LINES = 100'000;

// The same lines on every run and with every standard library.
const std::vector<std::string>& shortDecimals() {
    static const std::vector<std::string> lines = [] {
        std::mt19937 generator(2026);
        std::vector<std::string> made;
        for (int i = 0; i < LINES; ++i) {
            const unsigned length = 1 + generator() % 17;
            std::string digits;
            for (unsigned j = 0; j < length; ++j)
                digits += static_cast<char>('0' + generator() % 10);
            const unsigned point = generator() % (length + 1);
            std::string line = generator() % 4 == 0 ? "-" : "";
            line += digits.substr(0, point).empty() ? "0" : digits.substr(0, point);
            if (point < length) {
                line += '.';
                line += digits.substr(point);
            }
            made.push_back(line);
        }
        return made;
    }();
    return lines;
}

const std::string& input() {
    static const std::string all = [] {
        std::string text;
        for (const std::string& line : shortDecimals())
            text += line + "\n";
        return text;
    }();
    return all;
}

// The lines in blocks of 64 KB, as reads of a file give them.
class BlockSource : public ByteSource {
public:
    explicit BlockSource(const std::string& text) : text_(text) {}
    std::string_view read() override {
        const std::string_view block = text_.substr(0, 1 << 16);
        text_.remove_prefix(block.size());
        return block;
    }

private:
    std::string_view text_;
};

Options toDouble(int base, bool encode, bool indicators) {
    Options options;
    options.to = {base};
    options.indicators = indicators;
    options.formats.format = *exact::findFloatFormat("binary64");
    options.formats.encode = encode;
    return options;
}

void runLines(benchmark::State& state, const Options& options) {
    const int null = open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        BlockSource in(input());
        FileLineSink out(null, false);
        FileLineSink err(null, false);
        benchmark::DoNotOptimize(convertLines(in, options, out, err));
    }
    close(null);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * LINES);
}

void BM_LinesToDoublePatterns(benchmark::State& state) {
    runLines(state, toDouble(16, true, false));
}
BENCHMARK(BM_LinesToDoublePatterns)->Unit(benchmark::kMillisecond);

void BM_LinesToDoublePatternsWithFields(benchmark::State& state) {
    runLines(state, toDouble(16, true, true));
}
BENCHMARK(BM_LinesToDoublePatternsWithFields)->Unit(benchmark::kMillisecond);

void BM_LinesToDoubleValues(benchmark::State& state) {
    runLines(state, toDouble(10, false, false));
}
BENCHMARK(BM_LinesToDoubleValues)->Unit(benchmark::kMillisecond);

// The rounding alone, the values read beforehand.
void BM_DoublePatternOfValues(benchmark::State& state) {
    std::vector<exact::ExactNumber> values;
    for (const std::string& line : shortDecimals())
        values.push_back(std::get<exact::ExactNumber>(exact::readNumber(line, 10)));
    const exact::FloatFormat& binary64 = *exact::findFloatFormat("binary64");
    for (auto _ : state)
        for (const exact::ExactNumber& x : values)
            benchmark::DoNotOptimize(exact::floatPattern(x, binary64, exact::Rounding::Nearest));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * LINES);
}
BENCHMARK(BM_DoublePatternOfValues)->Unit(benchmark::kMillisecond);

// The peer: each line cut out, read by strtod, its bits written in hexadecimal.
void BM_StrtodLines(benchmark::State& state) {
    const std::string& text = input();
    std::string line;
    for (auto _ : state) {
        std::string out;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            line.assign(text, start, end - start);
            const double d = std::strtod(line.c_str(), nullptr);
            std::uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            char hex[24];
            std::snprintf(hex, sizeof hex, "%016" PRIX64 "\n", bits);
            out += hex;
            start = end + 1;
        }
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * LINES);
}
BENCHMARK(BM_StrtodLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
