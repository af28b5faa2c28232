// The digit array against std::vector: the same random runs of operations on both, across the
// move from the inline bytes to the heap and back, with copies, moves and swaps between arrays
// held inline and on the heap, and inserts whose source lies in the array itself.
#include <baseconv/BigDecimal.h>

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

using namespace baseconv;

namespace {

using Digits = BigDecimal::Digits;
using Model = std::vector<std::uint8_t>;

bool same(const Digits& d, const Model& m) {
    return d.size() == m.size() && std::equal(d.begin(), d.end(), m.begin());
}

// One random operation applied to both; sizes wander around the inline capacity.
void step(std::mt19937& random, Digits& d, Model& m) {
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % (n + 1)); };
    const auto byte = [&] { return static_cast<std::uint8_t>(random() % 10); };
    const std::size_t inlineCapacity = Digits::INLINE_CAPACITY;
    switch (random() % 12) {
    case 0: {
        const auto v = byte();
        d.push_back(v);
        m.push_back(v);
        break;
    }
    case 1:
        if (!m.empty()) {
            d.pop_back();
            m.pop_back();
        }
        break;
    case 2: {
        const std::size_t n = pick(2 * inlineCapacity);
        const auto v = byte();
        d.resize(n, v);
        m.resize(n, v);
        break;
    }
    case 3: {
        const std::size_t at = pick(m.size());
        const std::size_t n = pick(inlineCapacity / 2);
        const auto v = byte();
        d.insert(d.begin() + at, n, v);
        m.insert(m.begin() + static_cast<std::ptrdiff_t>(at), n, v);
        break;
    }
    case 4: { // a range of the array itself, inserted into itself
        const std::size_t from = pick(m.size());
        const std::size_t to = from + pick(m.size() - from);
        const std::size_t at = pick(m.size());
        const Model piece(m.begin() + static_cast<std::ptrdiff_t>(from),
                          m.begin() + static_cast<std::ptrdiff_t>(to));
        d.insert(d.begin() + at, d.begin() + from, d.begin() + to);
        m.insert(m.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
        break;
    }
    case 5: {
        const std::size_t from = pick(m.size());
        const std::size_t to = from + pick(m.size() - from);
        d.erase(d.begin() + from, d.begin() + to);
        m.erase(m.begin() + static_cast<std::ptrdiff_t>(from),
                m.begin() + static_cast<std::ptrdiff_t>(to));
        break;
    }
    case 6: {
        const std::size_t n = pick(2 * inlineCapacity);
        const auto v = byte();
        d.assign(n, v);
        m.assign(n, v);
        break;
    }
    case 7: { // a copy and a move through a second array, of either kind
        Digits other(d);
        ASSERT_TRUE(same(other, m));
        Digits moved(std::move(other));
        d = std::move(moved);
        break;
    }
    case 8: { // swap with an array of another size and back
        Digits other(pick(2 * inlineCapacity), 7);
        const Digits before = other;
        d.swap(other);
        ASSERT_TRUE(d == before);
        swap(d, other);
        break;
    }
    case 9:
        d.shrink_to_fit();
        break;
    case 10:
        d.reserve(pick(3 * inlineCapacity));
        break;
    case 11:
        if (!m.empty()) {
            const std::size_t at = pick(m.size() - 1);
            d.erase(d.begin() + at);
            m.erase(m.begin() + static_cast<std::ptrdiff_t>(at));
        }
        break;
    }
}

TEST(DigitArray, FollowsAVectorThroughRandomOperations) {
    std::mt19937 random(12345);
    for (int run = 0; run < 200; ++run) {
        Digits d;
        Model m;
        for (int i = 0; i < 200; ++i) {
            step(random, d, m);
            ASSERT_TRUE(same(d, m)) << "run " << run << ", step " << i;
            ASSERT_GE(d.capacity(), d.size());
        }
    }
}

TEST(DigitArray, ShortArraysStayInsideTheObject) {
    Digits d(Digits::INLINE_CAPACITY, 3);
    const std::uint8_t* inside = d.data();
    EXPECT_EQ(d.capacity(), Digits::INLINE_CAPACITY);
    d.push_back(4); // one more goes to the heap
    EXPECT_NE(d.data(), inside);
    d.pop_back();
    d.shrink_to_fit(); // and fits inline again
    EXPECT_EQ(d.data(), inside);
    EXPECT_EQ(d, Digits(Digits::INLINE_CAPACITY, 3));
}

// Code written against a vector of digits keeps working.
TEST(DigitArray, ConvertsToAndComparesWithAVector) {
    const Digits d = {1, 2, 3};
    const Model m = d;
    EXPECT_EQ(m, (Model{1, 2, 3}));
    EXPECT_TRUE(d == m);
    EXPECT_TRUE(d < Model({1, 2, 4}));
    Digits e;
    e = Model{9, 9};
    EXPECT_EQ(e, (Digits{9, 9}));
    EXPECT_EQ(Digits(Model(300, 5)).size(), 300u);
    EXPECT_EQ(d.at(2), 3);
}

} // namespace
