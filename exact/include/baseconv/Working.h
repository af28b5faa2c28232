// The working of a result: how its digits in a base come about, step by step, for a student to
// follow.
#pragma once

#include <baseconv/Expansion.h>
#include <baseconv/NumberWriter.h>

#include <cstdint>
#include <string>
#include <vector>

namespace baseconv::exact {

struct WorkingOptions {
    int base = 10;             // 2 to 68
    std::uint64_t digits = 64; // the budget of fraction digits, as writeNumber has it
    Rounding rounding = Rounding::Down;
    bool lowerCase = false; // as writeNumber has it
    // The working of the fraction N/D that writeFraction writes: the divisions of N and of D,
    // instead of the integer part's and the fraction's digits.
    bool fraction = false;
    std::uint64_t maxSteps = 1000;  // steps written a part; a line tells how many more there are
    std::uint64_t maxDigits = 1000; // a part whose numbers have more digits is not written
};

// The lines of the working of x in options.base, every number in that base:
// - for the integer part, the repeated divisions by the base, each quotient and remainder (the
//   remainders are the digits, the last first);
// - for the fraction r/d, the repeated multiplications by the base, each whole part (the next
//   digit) and remainder, up to the step whose remainder repeats an earlier one, which is
//   marked with where the period starts, or to the last digit, or to the digit budget.
// Each part starts with a header line, its steps indented; a negative value starts with a line
// for its sign. At most options.maxSteps steps a part are written, then a line saying how many
// more; a part whose numbers have more than options.maxDigits digits is named by its size
// alone. So the lines hold at most about maxSteps * maxDigits characters a part, and the time
// is that of maxSteps divisions of such numbers, whatever x.
// `expansion` is expansionOf(x, options.base, options.digits), as writeNumber gives it.
BASECONV_EXACT_API std::vector<std::string>
workingOf(const ExactNumber& x, const Expansion& expansion, const WorkingOptions& options);
// The same, finding the expansion first.
BASECONV_EXACT_API std::vector<std::string> workingOf(const ExactNumber& x,
                                                      const WorkingOptions& options);

} // namespace baseconv::exact
