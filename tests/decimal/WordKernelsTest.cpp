// The word kernels' products against a plain schoolbook product, on seeded random operands of
// many lengths on both sides of every length where the method changes (the schoolbook on limbs,
// Karatsuba, the number-theoretic transforms), on operands of all nines (the longest carries)
// and on squares, which take paths of their own. The longest products are checked modulo a few
// primes instead, with the all-nines products checked digit for digit against their closed form.
#include "DecimalWords.h"
#include "Limbs.h"
#include "NumberTheoreticTransform.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace baseconv;

namespace {

namespace w = decimal::words;
using Words = std::vector<w::Word>;

// Row by row, each row carried at once: slow and obviously right.
Words schoolbookProduct(const Words& a, const Words& b) {
    Words out(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + out[i + j] + carry;
            out[i + j] = static_cast<w::Word>(t % w::BASE);
            carry = t / w::BASE;
        }
        for (std::size_t k = i + b.size(); carry != 0; ++k) {
            const std::uint64_t t = out[k] + carry;
            out[k] = static_cast<w::Word>(t % w::BASE);
            carry = t / w::BASE;
        }
    }
    return out;
}

Words kernelProduct(const Words& a, const Words& b) {
    Words out(a.size() + b.size());
    w::multiply(a.data(), a.size(), b.data(), b.size(), out.data());
    return out;
}

Words kernelSquare(const Words& a) {
    Words out(2 * a.size());
    w::multiply(a.data(), a.size(), a.data(), a.size(), out.data());
    return out;
}

enum class Shape { Random, AllNines, Sparse, TopHeavy };

Words operand(std::mt19937_64& random, std::size_t n, Shape shape) {
    Words x(n);
    for (auto& word : x) {
        switch (shape) {
        case Shape::Random:
            word = static_cast<w::Word>(random() % w::BASE);
            break;
        case Shape::AllNines:
            word = w::BASE - 1;
            break;
        case Shape::Sparse:
            word = random() % 8 == 0 ? static_cast<w::Word>(random() % w::BASE) : 0;
            break;
        case Shape::TopHeavy: // nines with a few random words: long runs of carries
            word = random() % 6 == 0 ? static_cast<w::Word>(random() % w::BASE) : w::BASE - 1;
            break;
        }
    }
    return x;
}

// Word counts on both sides of each change of method (limbs hold two words).
std::vector<std::size_t> lengthsAroundThresholds() {
    std::vector<std::size_t> lengths = {1, 2, 3, 4, 5, 7, 8, 13, 16, 31};
    for (std::size_t limbs : {decimal::limbs::SCHOOLBOOK_THRESHOLD, decimal::limbs::ntt::THRESHOLD})
        for (std::size_t words : {2 * limbs - 2, 2 * limbs - 1, 2 * limbs, 2 * limbs + 1,
                                  2 * limbs + 2, 4 * limbs - 1, 4 * limbs + 3})
            lengths.push_back(words);
    lengths.push_back(1000);
    lengths.push_back(1250); // 10,000 digits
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

TEST(WordKernels, ZeroLengthOperandsGiveZero) {
    const Words a = {5, 6, 7};
    Words out(3, 1);
    w::multiply(a.data(), 3, nullptr, 0, out.data());
    EXPECT_EQ(out, Words(3, 0));
}

// Words read as an integer modulo q.
std::uint64_t residue(const Words& x, std::uint64_t q) {
    decimal::limbs::Wide r = 0;
    for (std::size_t i = x.size(); i-- > 0;)
        r = (r * w::BASE + x[i]) % q;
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
            const auto ra = static_cast<decimal::limbs::Wide>(residue(a, q));
            EXPECT_EQ(residue(product, q), ra * residue(b, q) % q) << n << " words, mod " << q;
            EXPECT_EQ(residue(square, q), ra * ra % q) << n << " words squared, mod " << q;
        }

        const Words nines(n, w::BASE - 1);
        Words expected(2 * n, 0);
        expected[0] = 1;
        expected[n] = w::BASE - 2;
        for (std::size_t i = n + 1; i < 2 * n; ++i)
            expected[i] = w::BASE - 1;
        EXPECT_EQ(kernelSquare(nines), expected) << n << " words of nines squared";
        EXPECT_EQ(kernelProduct(nines, Words(nines)), expected) << n << " words of nines";
    }
}

} // namespace
