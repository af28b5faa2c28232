// The word kernels' products against a plain schoolbook product, on seeded random operands of
// many lengths on both sides of every length where the method changes (the schoolbook on limbs,
// Karatsuba, the number-theoretic transforms, their lengths of 3 2^k and 2^k), on operands of all
// nines (the longest carries) and on squares, which take paths of their own. The longest products
// are checked modulo a few primes instead, with the all-nines products checked digit for digit
// against their closed form. Quotients by identity: u = a v + c with c < v gives a, by long
// division and through Newton's reciprocal alike.
#include "words/DecimalWords.h"             // internal: the word kernels under test
#include "words/DigitSums.h"                // internal: the digit runs' sums and differences
#include "words/DigitsAndWords.h"           // internal: words to limbs and back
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
    // 15 to 18 words: both sides of the limb schoolbook's short-operand loop (8 limbs).
    std::vector<std::size_t> lengths = {1, 2, 3, 4, 5, 7, 8, 13, 15, 16, 17, 18, 31};
    for (std::size_t words :
         {detail::SHORT_PRODUCT - 1, detail::SHORT_PRODUCT, detail::SHORT_PRODUCT + 1})
        lengths.push_back(words);
    for (std::size_t limbs : {detail::SCHOOLBOOK_THRESHOLD, detail::SCHOOLBOOK_SQUARE_THRESHOLD,
                              detail::ntt::THRESHOLD, detail::ntt::SQUARE_THRESHOLD})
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

using Limbs = std::vector<detail::Limb>;

Limbs limbsOf(const Words& words) {
    Limbs limbs(detail::limbsForWords(words.size()));
    detail::fromWords(words.data(), words.size(), limbs.data());
    return limbs;
}

Words wordsOf(const Limbs& limbs, std::size_t n) {
    Words words(n);
    detail::toWords(limbs.data(), limbs.size(), words.data(), n);
    return words;
}

// The transform's residues put together from two primes and from three, on lengths the
// schoolbook reference reaches: the three primes' recombination, which longer products need, is
// the same product digit for digit.
TEST(WordKernels, TransformsOnTwoAndThreePrimesMatchTheSchoolbookProduct) {
    std::mt19937_64 random(2026);
    for (Shape shape : {Shape::Random, Shape::AllNines, Shape::TopHeavy}) {
        for (std::size_t na : {1, 2, 3, 17, 64, 191, 192, 193, 700}) {
            for (std::size_t nb : {na, na / 2 + 1, std::size_t{1}}) {
                const Words a = operand(random, na, shape);
                const Words b = operand(random, nb, shape);
                const Words expected = schoolbookProduct(a, b);
                const Limbs la = limbsOf(a);
                const Limbs lb = limbsOf(b);
                for (int primes : {2, 3}) {
                    Limbs product(la.size() + lb.size());
                    detail::ntt::multiply(la.data(), la.size(), lb.data(), lb.size(),
                                          product.data(), primes);
                    ASSERT_EQ(wordsOf(product, na + nb), expected)
                        << na << " x " << nb << " words, " << primes << " primes, shape "
                        << static_cast<int>(shape);
                    Limbs square(2 * la.size());
                    detail::ntt::multiply(la.data(), la.size(), la.data(), la.size(), square.data(),
                                          primes);
                    ASSERT_EQ(wordsOf(square, 2 * na), schoolbookProduct(a, a))
                        << na << " words squared, " << primes << " primes";
                }
            }
        }
    }
}

// A product beyond what two primes hold (a coefficient of two operands of 2 10^7 digits reaches
// 1.25 10^6 LIMB_BASE^2, past p1 p2): through the three primes, the product and a square (which
// transforms its operand once) checked modulo unrelated primes and the all-nines square word for
// word.
TEST(WordKernels, ProductsBeyondTwoPrimesStayExact) {
    std::mt19937_64 random(8);
    const std::size_t n = 2'500'000; // words: 2 10^7 digits
    const Words a = operand(random, n, Shape::Random);
    const Words b = operand(random, n - 3, Shape::TopHeavy);
    const Words product = kernelProduct(a, b);
    const Words randomSquare = kernelSquare(a);
    for (std::uint64_t q : {1'000'000'007ull, 2'305'843'009'213'693'951ull}) {
        const auto ra = static_cast<detail::Wide>(residue(a, q));
        EXPECT_EQ(residue(product, q), ra * residue(b, q) % q) << "mod " << q;
        EXPECT_EQ(residue(randomSquare, q), ra * ra % q) << "square, mod " << q;
    }
    const Words nines(n, detail::BASE - 1);
    const Words square = kernelSquare(nines);
    EXPECT_EQ(square[0], 1u);
    EXPECT_TRUE(std::all_of(square.begin() + 1, square.begin() + n,
                            [](detail::Word word) { return word == 0; }));
    EXPECT_EQ(square[n], detail::BASE - 2);
    EXPECT_TRUE(std::all_of(square.begin() + n + 1, square.end(),
                            [](detail::Word word) { return word == detail::BASE - 1; }));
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

// Digits with zeros after them read into words and limbs, 8 or 32 digits a step, against the
// words taken digit by digit from the end: every count of digits and of zeros around the steps.
TEST(WordKernels, DigitsReadAsWordsAndLimbs) {
    std::mt19937_64 random(12);
    for (std::size_t count = 0; count <= 100; ++count) {
        std::vector<std::uint8_t> digits(count);
        for (auto& d : digits)
            d = static_cast<std::uint8_t>(random() % 10);
        for (std::size_t zeros : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 40}) {
            const std::size_t total = count + zeros;
            Words expected(detail::wordsForDigits(total) + 1, 0);
            for (std::size_t i = 0; i < total; ++i) {
                const std::size_t fromEnd = total - 1 - i;
                const std::uint8_t digit = i < count ? digits[i] : 0;
                expected[fromEnd / 8] += digit * detail::POWERS_OF_TEN[fromEnd % 8];
            }
            expected.resize(detail::wordsForDigits(total));
            Words words(expected.size());
            detail::fromDigits(digits.data(), count, zeros, words.data());
            ASSERT_EQ(words, expected) << count << " digits, " << zeros << " zeros";
            Limbs limbs(detail::limbsForDigits(total));
            detail::fromDigits(digits.data(), count, zeros, limbs.data());
            ASSERT_EQ(limbs, limbsOf(expected)) << count << " digits, " << zeros << " zeros";
        }
    }
}

// Words and limbs written as digits, 8, 16 or 32 digits a step, against the digits taken word by
// word: every count around the steps, every cut of the kept digits, padding zeros in front, and
// words at the ends of their range (0, 9999, 10^4, 10^8 - 1), where the splits' multiplications
// are nearest to their bounds.
TEST(WordKernels, WordsAndLimbsWrittenAsDigits) {
    std::mt19937_64 random(13);
    const detail::Word edges[] = {0, 9999, 10000, 99'990'000, 99'999'999, 10'000'000, 1};
    for (std::size_t count = 1; count <= 100; ++count) {
        const std::size_t n = detail::wordsForDigits(count);
        Words words(n);
        for (std::size_t i = 0; i < n; ++i)
            words[i] = random() % 3 == 0 ? edges[random() % std::size(edges)]
                                         : static_cast<detail::Word>(random() % detail::BASE);
        // The integer must be below 10^count: the top word keeps count - 8 (n - 1) digits.
        words.back() %= detail::POWERS_OF_TEN[count - 8 * (n - 1)];
        for (std::size_t used : {n, n > 1 ? n - 1 : n}) {
            std::vector<std::uint8_t> expected(count);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t fromEnd = count - 1 - i;
                const detail::Word word = fromEnd / 8 < used ? words[fromEnd / 8] : 0;
                expected[i] =
                    static_cast<std::uint8_t>(word / detail::POWERS_OF_TEN[fromEnd % 8] % 10);
            }
            for (std::size_t keep : {count, count - count / 3, std::size_t{1}}) {
                std::vector<std::uint8_t> digits(keep, 0xEE);
                detail::toDigits(words.data(), used, digits.data(), count, keep);
                ASSERT_TRUE(std::equal(digits.begin(), digits.end(), expected.begin()))
                    << count << " digits from " << used << " words, " << keep << " kept";
                const Limbs limbs = limbsOf(Words(words.begin(), words.begin() + used));
                std::fill(digits.begin(), digits.end(), 0xEE);
                detail::toDigits(limbs.data(), limbs.size(), digits.data(), count, keep);
                ASSERT_TRUE(std::equal(digits.begin(), digits.end(), expected.begin()))
                    << count << " digits from limbs, " << keep << " kept";
            }
        }
    }
}

// Digit by digit from the last, with the carry or borrow: slow and obviously right.
int plainDigitSum(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& x,
                  const std::vector<std::uint8_t>& y, int carry, bool subtract) {
    for (std::size_t i = x.size(); i-- > 0;) {
        int t = subtract ? x[i] - y[i] - carry : x[i] + y[i] + carry;
        carry = subtract ? t < 0 : t > 9;
        t += subtract ? (carry ? 10 : 0) : (carry ? -10 : 0);
        out[i] = static_cast<std::uint8_t>(t);
    }
    return carry;
}

// The runs' sums and differences, 8 digits a step or 32 (where the processor has AVX2), against
// the digit-by-digit sum, on lengths around both steps and on the operands whose carries and
// borrows run furthest: digit sums of 9 everywhere (a carry passes through the whole run),
// differences of 0 (a borrow does), and the two mixed in blocks.
TEST(WordKernels, DigitRunSumsMatchTheDigitByDigitSum) {
    std::mt19937_64 random(31);
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 100; ++n)
        lengths.push_back(n);
    for (std::size_t n : {127, 128, 129, 1000, 1023})
        lengths.push_back(n);
    for (std::size_t n : lengths) {
        for (int shape = 0; shape < 4; ++shape) {
            std::vector<std::uint8_t> x(n);
            std::vector<std::uint8_t> y(n);
            for (std::size_t i = 0; i < n; ++i) {
                x[i] = static_cast<std::uint8_t>(random() % 10);
                const bool runs = shape == 1 || (shape == 3 && (i / 16) % 2 == 0);
                // shape 1: x + y = 9 and x - y = 0 alternately by operation; 2: nines and zeros
                y[i] = runs ? x[i] : static_cast<std::uint8_t>(random() % 10);
                if (shape == 2)
                    y[i] = static_cast<std::uint8_t>(9 * (random() % 2));
            }
            std::vector<std::uint8_t> nineComplement(n);
            for (std::size_t i = 0; i < n; ++i)
                nineComplement[i] = static_cast<std::uint8_t>(9 - x[i]);
            const std::vector<std::uint8_t>& addend = shape == 1 || shape == 3 ? nineComplement : y;
            for (int carry : {0, 1}) {
                std::vector<std::uint8_t> expected(n);
                std::vector<std::uint8_t> actual(n);
                const int expectedCarry = plainDigitSum(expected, x, addend, carry, false);
                ASSERT_EQ(detail::addDigitRuns(actual.data(), x.data(), addend.data(), n, carry),
                          expectedCarry)
                    << n << " digits, shape " << shape << ", carry " << carry;
                ASSERT_EQ(actual, expected) << n << " digits, shape " << shape;
                const int expectedBorrow = plainDigitSum(expected, x, y, carry, true);
                ASSERT_EQ(detail::subtractDigitRuns(actual.data(), x.data(), y.data(), n, carry),
                          expectedBorrow)
                    << n << " digits, shape " << shape << ", borrow " << carry;
                ASSERT_EQ(actual, expected) << n << " digits, shape " << shape << " (difference)";
            }
        }
    }
}

// The reciprocal's path against long division, on limbs, for lengths on both sides of the split
// of its estimate (divisors longer and shorter than the quotient), and on the dividends whose
// estimate lands on its guard limb's edges: exact quotients (remainder 0), remainders of v - 1,
// and quotients of all nines, whose estimate may reach the next power of the base.
TEST(WordKernels, QuotientsThroughTheReciprocalMatchLongDivision) {
    std::mt19937_64 random(5);
    const auto randomLimbs = [&random](std::size_t n, Shape shape) {
        return limbsOf(operand(random, 2 * n, shape));
    };
    for (Shape shape : {Shape::Random, Shape::AllNines, Shape::Sparse, Shape::TopHeavy}) {
        for (std::size_t n : {2, 3, 4, 5, 9, 16, 17, 40, 41, 97}) {
            for (std::size_t quotient : {1, 2, 3, 4, 7, 16, 39, 40, 41, 130}) {
                Limbs v = randomLimbs(n, shape);
                v.back() = std::max<detail::Limb>(v.back(), 1);
                for (int kind = 0; kind < 4; ++kind) {
                    Limbs u = randomLimbs(n + quotient - 1, shape);
                    if ((kind == 1 || kind == 2) && quotient == 1)
                        continue;
                    if (kind == 1 || kind == 2) { // a v or a v + v - 1, a of quotient - 1 limbs
                        const Limbs a = randomLimbs(quotient - 1, shape);
                        Limbs product(a.size() + n);
                        detail::multiply(a.data(), a.size(), v.data(), n, product.data());
                        if (kind == 2) {
                            product.push_back(0);
                            detail::addInPlace(product.data(), product.size(), v.data(), n);
                            detail::subtractInPlace(product.data(), product.size(), Limbs{1}.data(),
                                                    1);
                        }
                        product.resize(u.size()); // the limb added for the carry is 0
                        u = product;
                    } else if (kind == 3) { // all nines by a power of the base: q = B^Q - 1
                        u.assign(u.size(), detail::LIMB_BASE - 1);
                        v.assign(n, 0);
                        v.back() = 1;
                    }
                    Limbs expected(quotient);
                    Limbs actual(quotient);
                    detail::divideLong(u.data(), u.size(), v.data(), n, expected.data());
                    detail::divideByReciprocal(u.data(), u.size(), v.data(), n, actual.data());
                    ASSERT_EQ(actual, expected)
                        << quotient << "-limb quotient by " << n << " limbs, kind " << kind
                        << ", shape " << static_cast<int>(shape);
                }
            }
        }
    }
}

// Quotients long enough for the transform's wrap-around products (modulo B^L - 1) in the
// reciprocal's Newton steps and in the quotient's last step, against long division: random ones,
// exact ones (whose guard limb is 0) and quotients of all nines.
TEST(WordKernels, LongQuotientsThroughWrapAroundProductsMatchLongDivision) {
    std::mt19937_64 random(6);
    for (const auto& [quotient, n] :
         {std::pair<std::size_t, std::size_t>{700, 700}, {1300, 900}, {1400, 2000}}) {
        for (int kind = 0; kind < 3; ++kind) {
            Limbs v = limbsOf(operand(random, 2 * n, Shape::Random));
            v.back() = std::max<detail::Limb>(v.back(), 1);
            Limbs u = limbsOf(operand(random, 2 * (n + quotient - 1), Shape::TopHeavy));
            if (kind == 1) {
                const Limbs a = limbsOf(operand(random, 2 * (quotient - 1), Shape::Random));
                u.assign(a.size() + n, 0);
                detail::multiply(a.data(), a.size(), v.data(), n, u.data());
            } else if (kind == 2) {
                u.assign(u.size(), detail::LIMB_BASE - 1);
            }
            Limbs expected(quotient);
            Limbs actual(quotient);
            detail::divideLong(u.data(), u.size(), v.data(), n, expected.data());
            detail::divideByReciprocal(u.data(), u.size(), v.data(), n, actual.data());
            ASSERT_EQ(actual, expected)
                << quotient << "-limb quotient by " << n << " limbs, kind " << kind;
        }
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
