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

// One target base's result as baseconv writes it with -i: the digits, then its fields. Without a
// format they are terminates or repeats, the fraction digits before the period (m) and the
// period's length (L, or unknown); with one, the format's own (baseconv's man page: for a float
// the sign, exponent and significand in binary, the hexadecimal float, the class, the error or,
// for a decoded NaN, quiet or signalling and the payload; for fixed point the rounding error).
// A row whose base alone cannot be written (a digit budget beyond memory) has its message.
struct ExactRow {
    int base = 0;
    std::string text;
    std::vector<std::string> fields;
    std::string message; // set instead of text and fields
    std::string working; // under --steps: how the digits come about, its lines joined by '\n'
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
    ExactForm form; // what was converted with, for detailsText
};

// A row's fields in words, as the views show them beside its digits: "repeats, m = 1, L = 4";
// "sign 0, exponent 01111011, significand 1001...1101, 0x1.99999ap-4, normal, error
// 0.0000000(6)"; "rounding error -0.00001220703125"; empty for two's complement.
std::string detailsText(const ExactRow& row, const ExactForm& form);

// The row's answer as baseconv writes it for its base alone: the text and the fields, separated
// by tabs (the working, if any, follows that line in baseconv's output).
std::string rowLine(const ExactRow& row);

// Converts `number` (line breaks removed first) with the form's options, through the calls the
// web page's exact view makes (prepareExactRequest, then convertForTarget for each target base
// in turn). `cancelled` is looked at before each target, and once it is set the answer is
// Cancelled. `memoryLimit` bounds one result's fraction digits in bytes, as in baseconv: a
// digit budget beyond it is that row's message, not the end of the program.
ExactAnswer convertForView(std::string_view number, const ExactForm& form,
                           const std::atomic<bool>& cancelled, std::uint64_t memoryLimit);

} // namespace baseconv::app
