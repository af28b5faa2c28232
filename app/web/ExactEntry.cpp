// The exact view's WebAssembly, run by the page's Web Worker (exact-worker.js): baseconv's own
// conversion of one number text, so that the page shows baseconv's results and messages.
#include "Conversions.h"
#include "Options.h"
#include "OutOfMemory.h"
#include <baseconv/Digits.h>

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace conversions = baseconv::conversions;

namespace {

// The last reply, kept until the next call so that the worker can copy it out.
std::string& reply() {
    static std::string text;
    return text;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

} // namespace

// Converts `text` (length bytes) with baseconv's options, given as its command-line arguments one
// a line ("-f\n10\n-t\n2,16\n-i"). The reply is one letter and what baseconv would write:
// "R" and the output line (results separated by tabs, each followed by its indicators under -i;
// under --steps the working's lines after it, each after a "\n"), "N" and the message of a
// rejected number, "U" and the problem of a usage error. The reply stays valid until the next
// call; exactReplyLength gives its length.
extern "C" EMSCRIPTEN_KEEPALIVE const char* exactConvert(const char* arguments,
                                                         std::size_t argumentsLength,
                                                         const char* text, std::size_t length) {
    const conversions::Command command =
        conversions::parseCommandLine(splitLines(std::string_view(arguments, argumentsLength)));
    if (const auto* usage = std::get_if<conversions::UsageError>(&command)) {
        reply() = "U" + usage->problem;
    } else if (const auto* given = std::get_if<conversions::Options>(&command)) {
        // A budget whose digits the page's memory could never hold is that number's error, as
        // in baseconv, rather than the worker's end.
        conversions::Options options = *given;
        options.memoryLimit = emscripten_get_heap_max();
        const conversions::Converted converted =
            conversions::convertExact(std::string_view(text, length), options);
        reply() = converted.accepted ? "R" + converted.line : "N" + converted.message;
        for (const std::string& line : converted.working)
            reply() += "\n" + line;
    } else {
        reply() = "U--help and --version convert nothing";
    }
    return reply().data();
}

extern "C" EMSCRIPTEN_KEEPALIVE std::size_t exactReplyLength() {
    return reply().size();
}

// The 68 digit symbols in order of value, for the page's table of them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* exactSymbols() {
    static const std::string symbols = [] {
        std::string all;
        for (int value = 0; value < baseconv::SYMBOL_COUNT; ++value)
            all += baseconv::digitSymbol(value);
        return all;
    }();
    return symbols.c_str();
}

int main() {
    baseconv::app::installOutOfMemoryHandler();
    return 0;
}
