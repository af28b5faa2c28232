#include "ExactRequest.h"

#include <optional>
#include <utility>
#include <variant>

namespace baseconv::conversions {

namespace {

constexpr std::size_t MOST_TARGETS = 68;

ExactRequest rejected(ExactRequest request, Converted fault) {
    request.kind = ExactRequest::Kind::Rejected;
    request.message = std::move(fault.message);
    request.column = fault.column;
    request.offset = fault.offset;
    return request;
}

} // namespace

ExactRequest prepareExactRequest(const std::vector<std::string>& arguments, std::string_view text,
                                 std::uint64_t memoryLimit) {
    ExactRequest request;
    const Command command = parseCommandLine(arguments);
    const auto* options = std::get_if<Options>(&command);
    if (const auto* usage = std::get_if<UsageError>(&command)) {
        request.message = usage->problem;
        return request;
    }
    if (options == nullptr) {
        request.message = "--help and --version convert nothing";
        return request;
    }
    if (options->classic) {
        request.message = "--classic is not converted here";
        return request;
    }
    if (!options->numbers.empty()) {
        request.message = "the number is not an argument";
        return request;
    }
    // A row for each base: more than every base once would only fill the page.
    if (options->to.size() > MOST_TARGETS) {
        request.message = "at most " + std::to_string(MOST_TARGETS) + " target bases at once";
        return request;
    }
    request.options = *options;
    request.options.memoryLimit = memoryLimit;
    // The number's fault is the same in every base: one message for all of them.
    if (std::optional<Converted> fault = decodesPatterns(*options)
                                             ? patternReadFault(text, options->from)
                                             : exactReadFault(text, options->from))
        return rejected(std::move(request), std::move(*fault));
    // So is a value that a machine format cannot take (out of its range, not whole, a pattern
    // too wide): found once, converted for one base with no fraction digits to write.
    if (options->formats.any()) {
        Options probe = request.options;
        probe.to = {options->to.front()};
        probe.digits = 0;
        if (Converted converted = convertText(text, probe); !converted.accepted)
            return rejected(std::move(request), std::move(converted));
    }
    request.kind = ExactRequest::Kind::Ready;
    return request;
}

Converted convertForTarget(std::string_view text, const ExactRequest& request, std::size_t target) {
    Options one = request.options;
    one.to = {request.options.to[target]};
    return convertText(text, one);
}

} // namespace baseconv::conversions
