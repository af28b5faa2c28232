#include "ExactAnswer.h"

#include "Conversions.h"
#include "Options.h"

#include <algorithm>
#include <limits>
#include <variant>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace baseconv::app {

namespace {

std::vector<std::string> tabFields(std::string_view line) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

ExactAnswer withMessage(ExactAnswer::Kind kind, std::string message) {
    ExactAnswer answer;
    answer.kind = kind;
    answer.message = std::move(message);
    return answer;
}

} // namespace

std::string shapeText(const ExactRow& row) {
    return row.kind + ", m = " + row.prePeriod + ", L = " + row.period;
}

ExactAnswer convertForView(std::string_view number, const ExactForm& form,
                           const std::atomic<bool>& cancelled, std::uint64_t memoryLimit) {
    const conversions::Command command = conversions::parseCommandLine(exactArguments(form));
    if (const auto* usage = std::get_if<conversions::UsageError>(&command))
        return withMessage(ExactAnswer::Kind::Usage, usage->problem);
    conversions::Options options = std::get<conversions::Options>(command);
    options.memoryLimit = memoryLimit;
    const std::vector<int> targets = options.to;
    const std::string text = joinedNumber(number);

    // One call per target, so that a stop is seen between them and each row is its own line.
    ExactAnswer answer;
    for (const int base : targets) {
        if (cancelled.load(std::memory_order_relaxed))
            return withMessage(ExactAnswer::Kind::Cancelled, {});
        options.to = {base};
        conversions::Converted converted = conversions::convertExact(text, options);
        if (!converted.accepted)
            return withMessage(ExactAnswer::Kind::Rejected, std::move(converted.message));
        if (converted.line.empty()) // a blank number
            return answer;
        std::vector<std::string> fields = tabFields(converted.line);
        fields.resize(4);
        answer.rows.push_back({base, std::move(fields[0]), std::move(fields[1]),
                               std::move(fields[2]), std::move(fields[3])});
    }
    return answer;
}

std::uint64_t usableMemory() {
#if defined(_WIN32)
    MEMORYSTATUSEX status;
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status) != 0)
        return std::min<std::uint64_t>(status.ullTotalPhys, status.ullTotalVirtual);
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
#endif
    return std::numeric_limits<std::uint64_t>::max();
}

} // namespace baseconv::app
