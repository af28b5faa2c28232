// The word kernels' products against a plain schoolbook product, on seeded random operands of
// many lengths on both sides of every length where the method changes (the schoolbook on limbs,
// Karatsuba, the number-theoretic transforms, their lengths of 3 2^k and 2^k), on operands of all
// nines (the longest carries) and on squares, which take paths of their own. The longest products
// are checked modulo a few primes instead, with the all-nines products checked digit for digit
// against their closed form. Quotients by identity: u = a v + c with c < v gives a, by long
// division and through Newton's reciprocal alike.
#include "words/DecimalWords.h"             // internal: the word kernels under test
#include "words/LimbDivision.h"             // internal: the limb quotients
#include "words/LimbProducts.h"             // internal: the limb products
#include "words/LimbSums.h"                 // internal: the limb sums
#include "words/NumberTheoreticTransform.h" // internal: its threshold

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace baseconv;

namespace {

namespace detail = decimal::detail;
using Words = std::vector<detail::Word>;

// Row by row, each row carried at once: slow and obviously right.
Words schoolbookProduct(const Words& a, const Words& b) {
    Words out(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + out[i + j] + carry;
            out[i + j] = static_cast<detail::Word>(t % detail::BASE);
            carry = t / detail::BASE;
        }
        for (std::size_t k = i + b.size(); carry != 0; ++k) {
            const std::uint64_t t = out[k] + carry;
            out[k] = static_cast<detail::Word>(t % detail::BASE);
            carry = t / detail::BASE;
        }
    }
    return out;
}

Words kernelProduct(const Words& a, const Words& b) {
    Words out(a.size() + b.size());
    detail::multiply(a.data(), a.size(), b.data(), b.size(), out.data());
    return out;
}

Words kernelSquare(const Words& a) {
    Words out(2 * a.size());
    detail::multiply(a.data(), a.size(), a.data(), a.size(), out.data());
    return out;
}

enum class Shape { Random, AllNines, Sparse, TopHeavy };

Words operand(std::mt19937_64& random, std::size_t n, Shape shape) {
    Words x(n);
    for (auto& word : x) {
        switch (shape) {
        case Shape::Random:
            word = static_cast<detail::Word>(random() % detail::BASE);
            break;
        case Shape::AllNines:
            word = detail::BASE - 1;
            break;
        case Shape::Sparse:
            word = random() % 8 == 0 ? static_cast<detail::Word>(random() % detail::BASE) : 0;
            break;
        case Shape::TopHeavy: // nines with a few random words: long runs of carries
            word = random() % 6 == 0 ? static_cast<detail::Word>(random() % detail::BASE)
                                     : detail::BASE - 1;
            break;
        }
    }
    return x;
}

// Word counts on both sides of each change of method (limbs hold two words).
std::vector<std::size_t> lengthsAroundThresholds() {
    std::vector<std::size_t> lengths = {1, 2, 3, 4, 5, 7, 8, 13, 16, 31};
    for (std::size_t limbs : {detail::SCHOOLBOOK_THRESHOLD, detail::ntt::THRESHOLD})
        for (std::size_t words : {2 * limbs - 2, 2 * limbs - 1, 2 * limbs, 2 * limbs + 1,
                                  2 * limbs + 2, 4 * limbs - 1, 4 * limbs + 3})
            lengths.push_back(words);
    // Transforms of 3 2^k points and of 2^k: 768 + 768 - 1 limbs fit 1536 = 3 2^9 points,
    // 769 + 769 - 1 need 2048.
    for (std::size_t words : {1536, 1538, 1250})
        lengths.push_back(words);
    return lengths;
}

TEST(WordKernels, ProductsMatchTheSchoolbookProduct) {
    std::mt19937_64 random(2024);
    const auto lengths = lengthsAroundThresholds();
    for (Shape shape : {Shape::Random, Shape::AllNines, Shape::Sparse, Shape::TopHeavy}) {
        for (std::size_t na : lengths) {
            // Balanced, nearly balanced and lopsided partners.
            for (std::size_t nb : {na, na - na / 3, na / 2 + 1, std::size_t{1}, std::size_t{3}}) {
                const Words a = operand(random, na, shape);
                const Words b = operand(random, nb, shape);
                ASSERT_EQ(kernelProduct(a, b), schoolbookProduct(a, b))
                    << na << " x " << nb << " words, shape " << static_cast<int>(shape);
                ASSERT_EQ(kernelProduct(b, a), schoolbookProduct(a, b)) << nb << " x " << na;
            }
            const Words a = operand(random, na, shape);
            ASSERT_EQ(kernelSquare(a), schoolbookProduct(a, a))
                << na << " words squared, shape " << static_cast<int>(shape);
        }
    }
}

// exact - approximation, word by word. Precondition: approximation <= exact.
Words shortfall(const Words& exact, const Words& approximation) {
    Words difference(exact.size());
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        std::int64_t t = std::int64_t{exact[i]} - approximation[i] - borrow;
        borrow = t < 0;
        difference[i] = static_cast<detail::Word>(t + (borrow ? detail::BASE : 0));
    }
    EXPECT_EQ(borrow, 0) << "the high product exceeds the exact one";
    return difference;
}

// The high products leave out the columns below `fromWord`: zeros below it, and a result short of
// the exact product by less than a unit of word fromWord + 2, on the words' and on the limbs' path
// alike; a square's high product is the high product of the number by itself.
TEST(WordKernels, HighProductsFallShortByLessThanTwoWordsAboveTheirStart) {
    std::mt19937_64 random(2025);
    for (Shape shape : {Shape::Random, Shape::AllNines, Shape::TopHeavy}) {
        for (std::size_t na : {1, 2, 9, 16, 17, 18, 33, 61, 62, 63, 64, 99}) {
            for (std::size_t nb : {na, na / 2 + 1, std::size_t{1}, std::size_t{17}}) {
                const Words a = operand(random, na, shape);
                const Words b = operand(random, nb, shape);
                const Words exact = schoolbookProduct(a, b);
                for (std::size_t from : {std::size_t{0}, std::size_t{1}, std::size_t{2},
                                         std::size_t{3}, (na + nb) / 2, na + nb - 2, na + nb - 1}) {
                    if (std::min(na, nb) >= detail::KARATSUBA_THRESHOLD || from >= na + nb)
                        continue;
                    Words high(na + nb, 1);
                    detail::multiplyHigh(a.data(), na, b.data(), nb, from, high.data());
                    const auto where = testing::Message()
                                       << na << " x " << nb << " words from " << from;
                    ASSERT_TRUE(std::all_of(high.begin(), high.begin() + from,
                                            [](detail::Word word) { return word == 0; }))
                        << where;
                    const Words missing = shortfall(exact, high);
                    ASSERT_TRUE(std::all_of(missing.begin() + std::min(from + 2, missing.size()),
                                            missing.end(),
                                            [](detail::Word word) { return word == 0; }))
                        << where;
                    if (nb != na)
                        continue;
                    Words square(2 * na, 1);
                    Words highOfSelf(2 * na, 1);
                    detail::squareHigh(a.data(), na, from, square.data());
                    detail::multiplyHigh(a.data(), na, a.data(), na, from, highOfSelf.data());
                    ASSERT_EQ(square, highOfSelf) << where;
                }
            }
        }
    }
}

TEST(WordKernels, ZeroLengthOperandsGiveZero) {
    const Words a = {5, 6, 7};
    Words out(3, 1);
    detail::multiply(a.data(), 3, nullptr, 0, out.data());
    EXPECT_EQ(out, Words(3, 0));
}

// Words read as an integer modulo q.
std::uint64_t residue(const Words& x, std::uint64_t q) {
    detail::Wide r = 0;
    for (std::size_t i = x.size(); i-- > 0;)
        r = (r * detail::BASE + x[i]) % q;
    return static_cast<std::uint64_t>(r);
}

// Products too long for the schoolbook reference: every one agrees with the product of the
// residues modulo primes unrelated to the transforms', and the square of the all-nines number
// (10^8n - 1)^2 = 10^16n - 2 10^8n + 1 comes out word for word.
TEST(WordKernels, LongProductsAgreeModuloPrimesAndInClosedForm) {
    std::mt19937_64 random(7);
    const std::uint64_t primes[] = {1'000'000'007, 2'305'843'009'213'693'951ull, 998'244'353};
    for (std::size_t n : {std::size_t{12'500}, std::size_t{40'000}}) {
        const Words a = operand(random, n, Shape::Random);
        const Words b = operand(random, n - 7, Shape::TopHeavy);
        const Words product = kernelProduct(a, b);
        const Words square = kernelSquare(a);
        for (std::uint64_t q : primes) {
            const auto ra = static_cast<detail::Wide>(residue(a, q));
            EXPECT_EQ(residue(product, q), ra * residue(b, q) % q) << n << " words, mod " << q;
            EXPECT_EQ(residue(square, q), ra * ra % q) << n << " words squared, mod " << q;
        }

        const Words nines(n, detail::BASE - 1);
        Words expected(2 * n, 0);
        expected[0] = 1;
        expected[n] = detail::BASE - 2;
        for (std::size_t i = n + 1; i < 2 * n; ++i)
            expected[i] = detail::BASE - 1;
        EXPECT_EQ(kernelSquare(nines), expected) << n << " words of nines squared";
        EXPECT_EQ(kernelProduct(nines, Words(nines)), expected) << n << " words of nines";
    }
}

// a v + c, c below v.
Words dividendOf(const Words& a, const Words& v, const Words& c) {
    Words u = schoolbookProduct(a, v);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const std::uint64_t t = u[i] + (i < c.size() ? c[i] : 0) + carry;
        u[i] = static_cast<detail::Word>(t % detail::BASE);
        carry = t / detail::BASE;
    }
    EXPECT_EQ(carry, 0u);
    return u;
}

Words kernelQuotient(const Words& u, const Words& v) {
    Words q(u.size() - v.size() + 1);
    detail::divide(u.data(), u.size(), v.data(), v.size(), q.data());
    return q;
}

// The quotient a, padded to the quotient's length.
Words padded(Words a, std::size_t size) {
    a.resize(size, 0);
    return a;
}

// A remainder below v: v less a random amount, or v - 1, or 0.
Words remainderBelow(std::mt19937_64& random, const Words& v) {
    Words c = v;
    switch (random() % 3) {
    case 0:
        return Words(1, 0);
    case 1: { // v - 1: the largest remainder
        std::size_t i = 0;
        while (c[i] == 0)
            c[i++] = detail::BASE - 1;
        --c[i];
        return c;
    }
    default: // v with its top word lowered
        c.back() = static_cast<detail::Word>(random() % c.back());
        return c;
    }
}

TEST(WordKernels, QuotientsUndoProducts) {
    std::mt19937_64 random(99);
    const std::size_t limbThreshold = 2 * detail::NEWTON_THRESHOLD;
    const std::size_t lengths[] = {2,
                                   3,
                                   detail::LIMB_DIVISION - 1,
                                   detail::LIMB_DIVISION,
                                   detail::LIMB_DIVISION + 1,
                                   limbThreshold - 2,
                                   limbThreshold - 1,
                                   limbThreshold,
                                   limbThreshold + 1,
                                   limbThreshold + 3,
                                   3 * limbThreshold,
                                   500};
    for (Shape shape : {Shape::Random, Shape::AllNines, Shape::Sparse, Shape::TopHeavy}) {
        for (std::size_t nv : lengths) {
            for (std::size_t na : lengths) {
                for (std::size_t na2 : {na, std::size_t{1}}) {
                    Words v = operand(random, nv, shape);
                    v.back() = std::max<detail::Word>(v.back(), 1);
                    const Words a = operand(random, na2, shape);
                    const Words c = remainderBelow(random, v);
                    const Words u = dividendOf(a, v, c);
                    ASSERT_EQ(kernelQuotient(u, v), padded(a, u.size() - v.size() + 1))
                        << na2 << "-word quotient by " << nv << " words, shape "
                        << static_cast<int>(shape);
                }
            }
        }
    }
}

// Divisors at the edges of the normalisation: a top word of 1 (the largest factor) and of
// BASE - 1, and powers of the base, whose quotients are cuts.
TEST(WordKernels, QuotientsByDivisorsAtTheEdges) {
    std::mt19937_64 random(3);
    for (std::size_t nv : {std::size_t{2}, std::size_t{40}, std::size_t{200}}) {
        for (detail::Word top : {detail::Word{1}, detail::BASE - 1}) {
            Words v = operand(random, nv, Shape::Random);
            v.back() = top;
            const Words a = operand(random, nv + 37, Shape::TopHeavy);
            const Words c = remainderBelow(random, v);
            const Words u = dividendOf(a, v, c);
            ASSERT_EQ(kernelQuotient(u, v), padded(a, u.size() - v.size() + 1)) << nv << " " << top;
        }
        Words power(nv, 0);
        power.back() = 1;
        const Words u = operand(random, 3 * nv, Shape::Random);
        const Words q = kernelQuotient(u, power);
        EXPECT_EQ(q, Words(u.begin() + static_cast<std::ptrdiff_t>(nv - 1), u.end())) << nv;
    }
}

// The reciprocal's own bound, a X < BASE^2n <= a (X + 2), on normalised limb arrays of many
// lengths.
TEST(WordKernels, ReciprocalsAreWithinTwoUnits) {
    std::mt19937_64 random(11);
    for (std::size_t n : {1, 2, 7, 8, 9, 16, 17, 33, 64, 65, 130, 700}) {
        for (int trial = 0; trial < 4; ++trial) {
            std::vector<detail::Limb> a(n);
            for (auto& limb : a)
                limb = trial == 1 ? detail::LIMB_BASE - 1 : random() % detail::LIMB_BASE;
            a.back() = trial == 2 ? detail::LIMB_BASE / 2
                                  : detail::LIMB_BASE / 2 + random() % (detail::LIMB_BASE / 2);
            std::vector<detail::Limb> x(n + 1);
            detail::approximateReciprocal(a.data(), n, x.data());
            std::vector<detail::Limb> ax(2 * n + 1);
            detail::multiply(a.data(), n, x.data(), n + 1, ax.data());
            EXPECT_EQ(ax[2 * n], 0u) << n << ": a X reaches BASE^2n";
            // a (X + 2) = a X + 2 a reaches BASE^2n.
            std::vector<detail::Limb> twice(a);
            twice.push_back(detail::addInPlace(twice.data(), n, a.data(), n));
            const detail::Limb carry =
                detail::addInPlace(ax.data(), 2 * n + 1, twice.data(), n + 1);
            EXPECT_TRUE(carry == 0 && ax[2 * n] == 1) << n << ": a (X + 2) stays below BASE^2n";
        }
    }
}

} // namespace
