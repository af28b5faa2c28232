// The exact view's WebAssembly, run by the page's Web Worker (exact-worker.js): baseconv's own
// conversion of one number, so that the page shows baseconv's results and messages.
#include "ExactRequest.h"
#include "OutOfMemory.h"
#include <baseconv/Digits.h>

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace conversions = baseconv::conversions;

namespace {

// The request being answered and the last reply, kept until the next call so that the worker
// can copy the reply out.
struct State {
    std::string text;
    conversions::ExactRequest request;
    char kind = 'U';
    std::string reply;
    // For a message that names a character of the number: that character's first byte, plus 1;
    // else 0.
    std::size_t offset = 0;
};

State& state() {
    static State s;
    return s;
}

const char* answer(char kind, std::string reply, std::optional<std::size_t> offset = {}) {
    state().kind = kind;
    state().reply = std::move(reply);
    state().offset = offset ? *offset + 1 : 0;
    return state().reply.data();
}

// The offset of the character a message names; none for a message about no one character.
std::optional<std::size_t> offsetOf(std::size_t column, std::size_t offset) {
    if (column == 0)
        return std::nullopt;
    return offset;
}

} // namespace

// Takes a number (length bytes) and baseconv's arguments as a list: `pieces` holds, for each of
// the `count` arguments, its address and its length, so that every argument arrives whole,
// whatever characters it holds. The reply is a letter (exactReplyKind) and a text: "U" and the
// problem of a usage error, "N" and the message of a rejected number (exactReplyOffset names the
// character it is about), or "O" and the target bases as read, separated by commas ("16,2"),
// whose answers exactConvertTarget then gives one by one.
extern "C" EMSCRIPTEN_KEEPALIVE const char*
exactPrepare(const std::uint32_t* pieces, std::size_t count, const char* text, std::size_t length) {
    std::vector<std::string> arguments;
    arguments.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        arguments.emplace_back(reinterpret_cast<const char*>(pieces[2 * i]), pieces[2 * i + 1]);
    State& s = state();
    s.text.assign(text, length);
    // A budget whose digits the worker's memory could never hold is that row's error, as in
    // baseconv, rather than the worker's end; so is an expression's number beyond it.
    s.request = conversions::prepareExactRequest(arguments, s.text, emscripten_get_heap_max());
    switch (s.request.kind) {
    case conversions::ExactRequest::Kind::Usage:
        return answer('U', s.request.message);
    case conversions::ExactRequest::Kind::Rejected:
        return answer('N', s.request.message, offsetOf(s.request.column, s.request.offset));
    case conversions::ExactRequest::Kind::Ready:
        break;
    }
    std::string bases;
    for (std::size_t i = 0; i < s.request.options.to.size(); ++i)
        bases += (i == 0 ? "" : ",") + std::to_string(s.request.options.to[i]);
    return answer('O', std::move(bases));
}

// The answer for the prepared number in its target base `target` (counted from 0): "R" and
// baseconv's output for that base alone (the result, and its indicators under -i, separated by
// tabs; under --steps the working's lines after it, each after a "\n"), or "N" and the message
// that takes its place; a fault of the number that only its evaluation finds (a division by
// zero), the same in every base, names its character through exactReplyOffset. The reply stays
// valid until the next call; exactReplyLength gives its length, exactReplyKind its letter.
extern "C" EMSCRIPTEN_KEEPALIVE const char* exactConvertTarget(std::size_t target) {
    State& s = state();
    s.reply.clear();
    s.reply.shrink_to_fit(); // the last result's memory, before the next is made
    if (s.request.kind != conversions::ExactRequest::Kind::Ready ||
        target >= s.request.options.to.size())
        return answer('U', "no such target");
    conversions::Converted converted = conversions::convertForTarget(s.text, s.request, target);
    if (!converted.accepted)
        return answer('N', std::move(converted.message),
                      offsetOf(converted.column, converted.offset));
    for (const std::string& line : converted.working)
        (converted.line += '\n') += line;
    return answer('R', std::move(converted.line)); // moved: a long result is not copied
}

// The letter of the last reply (its text is what the call returned).
extern "C" EMSCRIPTEN_KEEPALIVE int exactReplyKind() {
    return state().kind;
}

extern "C" EMSCRIPTEN_KEEPALIVE std::size_t exactReplyLength() {
    return state().reply.size();
}

// For a last reply that names a character of the number, the 0-based offset of its first byte
// in the number, plus 1; else 0.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t exactReplyOffset() {
    return state().offset;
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
