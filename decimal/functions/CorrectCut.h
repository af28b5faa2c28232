// Correct cutting: an approximation and a bound on its error enclose the true value; the cut at
// a place is the true value's cut when every value of the enclosure gives the same digits, and
// otherwise the functions evaluate again with more words (Ziv's strategy), having first settled
// the arguments whose values are exact by reasoning. Not part of the public interface.
#pragma once

#include "float/WordFloat.h"
#include <baseconv/BigDecimal.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace baseconv::decimal::detail {

// A true value T with |value - T| <= radius.
struct Enclosure {
    WordFloat value;
    WordFloat radius;
};

// The radius `units` units of the last of n words of the value: units BASE^(top - n), with top
// the value's (a relative bound).
Enclosure relativeEnclosure(WordFloat value, std::size_t n, double units);
// The radius units BASE^unitExponent (an absolute bound).
Enclosure absoluteEnclosure(WordFloat value, std::int64_t unitExponent, double units);

// The enclosure moved by an exact value: T + shift.
Enclosure shifted(const Enclosure& e, const WordFloat& shift);
// -T.
Enclosure negatedEnclosure(Enclosure e);

// The relative error of fromDecimal(x, n) (a value cut to the first n + 1 words' worth of its
// digits), as units of the last of n words: below 10 BASE^-(n+1) relative, a tenth of a unit.
inline constexpr double CUT_ARGUMENT_ERROR = 0.1;

// floor(log10 |T|) + 1 when every value of the enclosure has it (none is zero); with `settle`,
// the value's own where the enclosure leaves it in doubt.
std::optional<std::int64_t> certainOrder(const Enclosure& e, bool settle = false);

// The digits of floor(|T| 10^places), without leading zeros (none for a zero), and the sign of
// T, when every value of the enclosure gives the same digits and has the same sign.
struct Cut {
    std::vector<std::uint8_t> digits;
    bool negative = false;
};
// With `settle`, the value's own cut where the enclosure leaves it in doubt.
std::optional<Cut> certainCut(const Enclosure& e, std::int64_t places, bool settle = false);

// The integer part of T, truncated toward zero, when the enclosure decides it (with `settle`,
// the value's own).
std::optional<std::int64_t> certainWholePart(const Enclosure& e, bool settle = false);

// The words of the next evaluation after one of n words left the cut undecided: half again as
// many, at least two more, so that the work of all the retries stays within a few times the
// last one's.
std::size_t moreWords(std::size_t n);

// The evaluations of one result: `first` words, then more (moreWords) while the cut is in doubt.
// A true value that is no boundary of the last place is left in doubt only while the error lies
// beyond its distance from one, and a value next to a boundary has that distance from the digits
// of the arguments: an argument of k words puts a transcendental value about k words of zeros or
// nines from a boundary at most. The evaluations stop, the last settled from the value's own
// digits, past sixteen times the first words and twice the arguments' words and a thousand more,
// which no value but an exact one missed by the reasoning can reach: every call ends.
class Attempts {
public:
    Attempts(std::size_t first, std::size_t argumentWords);
    std::size_t words() const { return words_; }
    // The last evaluation: its cut is the value's own.
    bool last() const { return words_ >= limit_; }
    // Counts a retry and takes more words.
    void next();

private:
    std::size_t words_;
    std::size_t limit_;
};

// The words of a decimal's digits.
std::size_t wordsOfDigits(const BigDecimal& x);

// The number of evaluations made again with more words, in this thread, since it started: the
// measure of how often the retry runs.
std::uint64_t retryCount();
void countRetry();

} // namespace baseconv::decimal::detail
