// Unsigned integers of words, least significant word first, for the integer square root, the series
// of the constants and the digits of results. Not part of the public interface.
#pragma once

#include "float/WordVector.h"
#include "words/Word.h"

namespace baseconv::decimal::detail {

// An unsigned integer, least significant word first; the operations below keep no zero word on
// top.
using Words = WordVector;

// Drops the zero words on top.
inline void trim(Words& v) {
    while (!v.empty() && v.back() == 0)
        v.pop_back();
}

Words multiplyIntegers(const Words& a, const Words& b);
void addIntegerInPlace(Words& a, const Words& b);
// a -= b. Precondition: a >= b.
void subtractIntegerInPlace(Words& a, const Words& b);
int compareIntegers(const Words& a, const Words& b);

} // namespace baseconv::decimal::detail
