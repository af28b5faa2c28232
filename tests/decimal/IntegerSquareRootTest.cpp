// The exact integer square root under the square roots' digits: floor(sqrt(u)) for random u of
// lengths on both sides of the change to Newton's iteration, and for the neighbours of squares,
// where an approximate root lies closest to an integer: y^2 - 1, y^2, y^2 + 2y and (y + 1)^2.
#include "float/IntegerSquareRoot.h" // internal: the integer square root under test

#include <gtest/gtest.h>

#include <random>

using namespace baseconv;
using namespace baseconv::decimal::detail;

namespace {

Words randomInteger(std::mt19937_64& random, std::size_t n) {
    Words x(n, 0);
    for (auto& word : x)
        word = static_cast<Word>(random() % BASE);
    if (x.back() == 0)
        x.back() = 1;
    return x;
}

// y is floor(sqrt(u)) exactly when y^2 <= u < (y + 1)^2.
void expectFloorOfRoot(const Words& u, const Words& y) {
    Words next = y;
    addIntegerInPlace(next, Words{1});
    ASSERT_LE(compareIntegers(multiplyIntegers(y, y), u), 0) << u.size() << " words";
    ASSERT_GT(compareIntegers(multiplyIntegers(next, next), u), 0) << u.size() << " words";
}

TEST(IntegerSquareRoot, IsTheFloorOfTheRoot) {
    std::mt19937_64 random(77);
    for (std::size_t n : {1, 2, 3, 5, 8, 60, 119, 120, 121, 122, 130, 251, 1300, 2600}) {
        const Words u = randomInteger(random, n);
        expectFloorOfRoot(u, integerSquareRoot(u));
    }
}

TEST(IntegerSquareRoot, NeighboursOfSquares) {
    std::mt19937_64 random(78);
    for (std::size_t n : {1, 3, 30, 59, 60, 61, 62, 100, 333, 700}) {
        Words y = randomInteger(random, n);
        if (n % 2 == 0)
            y.assign(n, BASE - 1); // all nines: the root's words next to BASE - 1
        const Words square = multiplyIntegers(y, y);
        Words below = square;
        subtractIntegerInPlace(below, Words{1});
        Words twice = y;
        addIntegerInPlace(twice, y);
        Words highest = square;
        addIntegerInPlace(highest, twice); // (y + 1)^2 - 1
        Words next = highest;
        addIntegerInPlace(next, Words{1});
        Words yPlusOne = y;
        addIntegerInPlace(yPlusOne, Words{1});

        Words yMinusOne = y;
        subtractIntegerInPlace(yMinusOne, Words{1});
        EXPECT_EQ(compareIntegers(integerSquareRoot(below), yMinusOne), 0) << n << " words";
        EXPECT_EQ(compareIntegers(integerSquareRoot(square), y), 0) << n << " words";
        EXPECT_EQ(compareIntegers(integerSquareRoot(highest), y), 0) << n << " words";
        EXPECT_EQ(compareIntegers(integerSquareRoot(next), yPlusOne), 0) << n << " words";
    }
}

} // namespace
