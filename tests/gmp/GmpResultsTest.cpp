// GMP's results against those of another implementation: the checksums of products, quotients,
// gcds, roots, powers and conversions of numbers of up to 300,000 decimal digits, made with
// Python's own integers (make-gmp-checksums.py). The web build's GMP has limb products and loops
// of its own, and the thresholds between its algorithms moved; each case sits on one of them.
#include "DataLines.h"
#include "GmpOperands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using baseconv::testing_support::DataLine;
using baseconv::testing_support::readDataLines;
using namespace baseconv::gmp_testing;

namespace {

// One line of gmp-checksums.txt split at whitespace: "gcd A B => C" gives the operation gcd, the
// operands A and B and the expected checksum C. The line number is kept only so that a failure can
// point back into the file.
struct Case {
    int line = 0;
    std::string operation;
    std::vector<std::string> operands;
    std::vector<std::string> expected;
};

// Reads the whole file anew on each call and keeps the matching lines in file order; an operation
// with no lines gives an empty list.
std::vector<Case> casesOf(const std::string& operation) {
    std::vector<Case> cases;
    for (const DataLine& line : readDataLines(BASECONV_TEST_DATA "/gmp-checksums.txt")) {
        std::istringstream words(line.text);
        Case c;
        c.line = line.number;
        words >> c.operation;
        if (c.operation != operation)
            continue;
        std::string word;
        // Words go to the operands until "=>" turns the pointer to the expected list. It points
        // into this turn's own c, which is copied into the list only once all its words are read.
        std::vector<std::string>* into = &c.operands;
        while (words >> word) {
            if (word == "=>")
                into = &c.expected;
            else
                into->push_back(word);
        }
        cases.push_back(c);
    }
    return cases;
}

// GMP's results for one case, as checksums.
std::vector<std::string> computed(const Case& c) {
    // Operands are indexed unchecked, so a data line must carry as many as its operation reads:
    // one for sqr, three for powm. Where there are two results, their order here must be the
    // file's: quotient or root first, then remainder.
    const std::vector<std::string>& args = c.operands;
    const std::string& op = c.operation;
    if (op == "mul")
        return {checksum(operand(args[0]) * operand(args[1]))};
    if (op == "sqr") {
        const mpz_class a = operand(args[0]);
        mpz_class square;
        mpz_mul(square.get_mpz_t(), a.get_mpz_t(), a.get_mpz_t()); // one operand: mpn_sqr
        return {checksum(square)};
    }
    if (op == "tdiv_qr") {
        mpz_class q, r;
        // Truncation is toward zero, the remainder taking the dividend's sign: -7 by 2 gives -3
        // and -1.
        mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), operand(args[0]).get_mpz_t(),
                    operand(args[1]).get_mpz_t());
        return {checksum(q), checksum(r)};
    }
    if (op == "gcd")
        return {checksum(gcd(operand(args[0]), operand(args[1])))};
    if (op == "sqrtrem") {
        mpz_class s, r;
        mpz_sqrtrem(s.get_mpz_t(), r.get_mpz_t(), operand(args[0]).get_mpz_t());
        return {checksum(s), checksum(r)};
    }
    if (op == "root") {
        mpz_class r;
        // The root is truncated, so the cube root of 30 gives 3; whether it was exact is not
        // compared.
        mpz_root(r.get_mpz_t(), operand(args[0]).get_mpz_t(), std::stoul(args[1]));
        return {checksum(r)};
    }
    if (op == "pow") {
        mpz_class p;
        mpz_pow_ui(p.get_mpz_t(), operand(args[0]).get_mpz_t(), std::stoul(args[1]));
        return {checksum(p)};
    }
    if (op == "powm") {
        mpz_class p;
        mpz_powm(p.get_mpz_t(), operand(args[0]).get_mpz_t(), operand(args[1]).get_mpz_t(),
                 operand(args[2]).get_mpz_t());
        return {checksum(p)};
    }
    // The digits themselves are checksummed, since the conversion to text is what is under test.
    if (op == "get_str")
        return {textChecksum(operand(args[0]).get_str(std::stoi(args[1])))};
    if (op == "set_str") {
        const int base = std::stoi(args[1]);
        mpz_class x;
        // set_str returns 0 only if it accepts the text in that base.
        EXPECT_EQ(x.set_str(digitText(std::stoull(args[0]), base, std::stoul(args[2])), base), 0);
        return {checksum(x)};
    }
    // Reached when a test names an operation that has no branch above.
    ADD_FAILURE() << "line " << c.line << ": no operation " << op;
    return {};
}

void expectChecksums(const std::vector<std::string>& operations) {
    int count = 0;
    for (const std::string& operation : operations) {
        for (const Case& c : casesOf(operation)) {
            EXPECT_EQ(computed(c), c.expected) << "gmp-checksums.txt line " << c.line;
            ++count;
        }
    }
    // Without this, a missing operation would pass with nothing compared. The message needs a
    // non-empty list.
    EXPECT_GT(count, 0) << "no lines of " << operations[0];
}

} // namespace

TEST(GmpResultsTest, ProductsAndSquares) {
    expectChecksums({"mul", "sqr"});
}

TEST(GmpResultsTest, TruncatedQuotientsAndRemainders) {
    expectChecksums({"tdiv_qr"});
}

TEST(GmpResultsTest, GreatestCommonDivisors) {
    expectChecksums({"gcd"});
}

TEST(GmpResultsTest, SquareAndHigherRoots) {
    expectChecksums({"sqrtrem", "root"});
}

TEST(GmpResultsTest, PowersAndModularPowers) {
    expectChecksums({"pow", "powm"});
}

TEST(GmpResultsTest, WritingAndReadingText) {
    expectChecksums({"get_str", "set_str"});
}
