// One conversion of the exact view: the number and the form through baseconv's own parser and
// line conversion, its answer cut into one row per target base.
#pragma once

#include "ExactForm.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace baseconv::app {

// One target base's result as baseconv writes it with -i: the digits, then terminates or
// repeats, the fraction digits before the period (m) and the period's length (L, or unknown).
struct ExactRow {
    int base = 0;
    std::string text;
    std::string kind;      // "terminates" or "repeats"
    std::string prePeriod; // m
    std::string period;    // L
};

struct ExactAnswer {
    enum class Kind {
        Results,   // rows: one per target base (none for a blank number)
        Rejected,  // message: baseconv's message for the number, naming character and column
        Usage,     // message: what is wrong with a field (a base out of range, say)
        Cancelled, // the conversion was stopped before it finished
    };
    Kind kind = Kind::Results;
    std::string message;
    std::vector<ExactRow> rows;
};

// "repeats, m = 1, L = 4": a row's shape in words, as the views show it.
std::string shapeText(const ExactRow& row);

// Converts `number` (line breaks removed first) with the form's options. The targets are
// converted one after the other; `cancelled` is looked at before each, and once it is set the
// answer is Cancelled. `memoryLimit` bounds one result's fraction digits in bytes, as in
// baseconv: a digit budget beyond it is the number's error, not the end of the program.
ExactAnswer convertForView(std::string_view number, const ExactForm& form,
                           const std::atomic<bool>& cancelled, std::uint64_t memoryLimit);

// The machine's memory, or less where the process is limited: what one result may take.
std::uint64_t usableMemory();

} // namespace baseconv::app
