#include "words/NumberTheoreticTransform.h"

#include "words/LimbSums.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <memory>
#include <mutex>

namespace baseconv::decimal::detail::ntt {

namespace {

// The three primes, p = c 3 2^32 + 1 just below 2^62, with a primitive root each (the largest
// three of that form). Below 2^62, so that the transforms can keep their values below 4p without
// reducing them at every step (Harvey, "Faster arithmetic for number-theoretic transforms", J.
// Symbolic Computation 60 (2014)), and with 3 2^32 dividing p - 1, so that every length 2^k and
// 3 2^k up to there has its roots of unity: a product takes the shorter of the two that holds it.
struct Prime {
    Limb p;
    Limb generator;
};
constexpr int PRIME_COUNT = 3;
constexpr Prime PRIMES[PRIME_COUNT] = {
    {0x3fffffb400000001ull, 19}, {0x3fffff5d00000001ull, 5}, {0x3fffff3000000001ull, 5}};
constexpr int MAX_LEVELS = 32;

// A coefficient of the exact convolution of two limb arrays is a sum of at most min(na, nb)
// products of two limbs, below min(na, nb) LIMB_BASE^2; it is known from its residues modulo the
// first two primes while that stays below p1 p2, about 3.4 million digits for the shorter
// operand. Longer ones take the third prime too, whose bound (p1 p2 p3 / LIMB_BASE^2, some 10^24
// limbs) no operand reaches: the transform's cost stays n log n at every length, a square's too.
constexpr std::size_t MAX_TERMS =
    static_cast<std::size_t>(static_cast<Wide>(PRIMES[0].p) * PRIMES[1].p /
                             (static_cast<Wide>(LIMB_BASE - 1) * (LIMB_BASE - 1)));
static_assert(MAX_TERMS > 100'000, "the primes bound the operands' length");

constexpr Limb powerMod(Limb base, Limb exponent, Limb p) {
    Limb result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = static_cast<Limb>(static_cast<Wide>(result) * base % p);
        base = static_cast<Limb>(static_cast<Wide>(base) * base % p);
    }
    return result;
}

constexpr Limb inverseMod(Limb x, Limb p) {
    return powerMod(x, p - 2, p);
}

// -p^-1 modulo 2^64, by Newton's iteration: each step doubles the correct low bits.
constexpr Limb negatedInverse(Limb p) {
    Limb inverse = p; // right in the low 3 bits, p being odd
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - p * inverse;
    return 0 - inverse;
}

// A factor w below p with its Shoup companion floor(w 2^64 / p): x w mod p then costs one high
// and two low multiplications, with the result below 2p (V. Shoup, NTL).
struct Factor {
    Limb w;
    Limb shoup;
};

constexpr Factor factor(Limb w, Limb p) {
    return {w, static_cast<Limb>((static_cast<Wide>(w) << 64) / p)};
}

// x w mod p, below 2p, for any x.
inline Limb multiplyShoup(Limb x, Factor f, Limb p) {
    const auto q = static_cast<Limb>((static_cast<Wide>(x) * f.shoup) >> 64);
    return x * f.w - q * p;
}

// t 2^-64 mod p, below 2p, for t < p 2^64 (Montgomery's reduction).
inline Limb reduceMontgomery(Wide t, Limb p, Limb negInverse) {
    const Limb m = static_cast<Limb>(t) * negInverse;
    return static_cast<Limb>((t + static_cast<Wide>(m) * p) >> 64);
}

// The factor of the points of a transform of length 2^k or 3 2^k: one over the length for the
// inverse transform's missing division, times 2^64 for the Montgomery product's 2^-64.
struct ScaleTable {
    Factor powerOfTwo[PRIME_COUNT][MAX_LEVELS + 1];
    Factor threeTimes[PRIME_COUNT][MAX_LEVELS + 1];
    constexpr ScaleTable() : powerOfTwo{}, threeTimes{} {
        for (int prime = 0; prime < PRIME_COUNT; ++prime) {
            const Limb p = PRIMES[prime].p;
            const Limb third = inverseMod(3, p);
            for (int k = 0; k <= MAX_LEVELS; ++k) {
                const Limb scale = powerMod(2, 64 - static_cast<Limb>(k), p);
                powerOfTwo[prime][k] = factor(scale, p);
                threeTimes[prime][k] =
                    factor(static_cast<Limb>(static_cast<Wide>(scale) * third % p), p);
            }
        }
    }
};
constexpr ScaleTable SCALES;

// A transform length: 2^k, or 3 2^k.
struct Length {
    std::size_t n;
    int k;
    bool threeTimes;
};

// The shorter of 2^k and 3 2^k that holds count points.
Length lengthFor(std::size_t count) {
    const std::size_t power = std::bit_ceil(count);
    if (power >= 4 && power / 4 * 3 >= count)
        return {power / 4 * 3, std::countr_zero(power) - 2, true};
    return {power, std::countr_zero(power), false};
}

// The roots of unity of each level of the transforms, built on first use and read-only after:
// level k holds w^j for j < 2^k, w a primitive 2^(k+1)-th root of unity (its inverse for the
// inverse transform), the factors of the stage that combines halves of length 2^k.
//
// The stage of three parts of a transform of length 3 2^k has its own level: w^j for j < 2^(k+1),
// w a primitive 3 2^k-th root of unity (or its inverse), and a cube root of unity after them.
class RootTables {
public:
    const Factor* level(int prime, bool inverse, int k) {
        Level& l = levels_[prime][inverse ? 1 : 0][k];
        std::call_once(l.built, [&] { build(l, prime, inverse, k); });
        return l.roots.get();
    }

    const Factor* threeLevel(int prime, bool inverse, int k) {
        Level& l = threeLevels_[prime][inverse ? 1 : 0][k];
        std::call_once(l.built, [&] { buildThree(l, prime, inverse, k); });
        return l.roots.get();
    }

private:
    struct Level {
        std::once_flag built;
        std::unique_ptr<Factor[]> roots;
    };

    // The powers w^j, j < count, into roots.
    static void fill(Factor* roots, std::size_t count, Limb root, Limb p) {
        Limb power = 1;
        for (std::size_t j = 0; j < count; ++j) {
            roots[j] = factor(power, p);
            power = static_cast<Limb>(static_cast<Wide>(power) * root % p);
        }
    }

    static Limb primitiveRoot(int prime, bool inverse, Limb order) {
        const Limb p = PRIMES[prime].p;
        const Limb root = powerMod(PRIMES[prime].generator, (p - 1) / order, p);
        return inverse ? inverseMod(root, p) : root;
    }

    static void build(Level& l, int prime, bool inverse, int k) {
        const std::size_t count = std::size_t{1} << k;
        l.roots = std::make_unique<Factor[]>(count);
        fill(l.roots.get(), count, primitiveRoot(prime, inverse, Limb{2} << k), PRIMES[prime].p);
    }

    static void buildThree(Level& l, int prime, bool inverse, int k) {
        const Limb p = PRIMES[prime].p;
        const std::size_t part = std::size_t{1} << k;
        const Limb root = primitiveRoot(prime, inverse, 3 * Limb{part});
        l.roots = std::make_unique<Factor[]>(2 * part + 1);
        fill(l.roots.get(), 2 * part, root, p);
        l.roots[2 * part] = factor(powerMod(root, part, p), p); // w^(n/3), a cube root of unity
    }

    Level levels_[PRIME_COUNT][2][MAX_LEVELS];
    Level threeLevels_[PRIME_COUNT][2][MAX_LEVELS];
};

RootTables& rootTables() {
    static RootTables tables;
    return tables;
}

// x + y below 2p again, for x, y below 2p.
inline Limb addReduced(Limb x, Limb y, Limb twoP) {
    const Limb u = x + y;
    return u >= twoP ? u - twoP : u;
}

// The forward transform by decimation in frequency (Gentleman and Sande): natural order in,
// bit-reversed order out, values below 2p throughout. The input occupies its first `used` values
// (the rest are taken as 0 and need not be set). The stages go two at a time, four values a step
// (one load and one store of each for two stages); a stage left over at the end has the factor 1.
void forwardPowerOfTwo(Limb* a, std::size_t n, std::size_t used, int prime) {
    const Limb p = PRIMES[prime].p;
    const Limb twoP = 2 * p;
    RootTables& tables = rootTables();
    int k = std::countr_zero(n) - 1;
    if (k >= 0 && used <= n / 2) {
        // The top stage on an upper half of zeros: the sums are the lower half as it is.
        const std::size_t half = n / 2;
        const Factor* w = tables.level(prime, false, k);
        for (std::size_t j = 0; j < used; ++j)
            a[half + j] = multiplyShoup(a[j], w[j], p);
        std::fill(a + used, a + half, Limb{0});
        std::fill(a + half + used, a + n, Limb{0});
        --k;
    } else {
        std::fill(a + used, a + n, Limb{0});
    }
    for (; k >= 1; k -= 2) {
        const std::size_t q = std::size_t{1} << (k - 1);
        const Factor* outer = tables.level(prime, false, k);
        const Factor* inner = tables.level(prime, false, k - 1);
        for (std::size_t s = 0; s < n; s += 4 * q) {
            Limb* x0 = a + s;
            Limb* x1 = x0 + q;
            Limb* x2 = x1 + q;
            Limb* x3 = x2 + q;
            for (std::size_t j = 0; j < q; ++j) {
                const Limb a0 = x0[j];
                const Limb a1 = x1[j];
                const Limb a2 = x2[j];
                const Limb a3 = x3[j];
                const Limb u0 = addReduced(a0, a2, twoP);
                const Limb v0 = multiplyShoup(a0 - a2 + twoP, outer[j], p);
                const Limb u1 = addReduced(a1, a3, twoP);
                const Limb v1 = multiplyShoup(a1 - a3 + twoP, outer[j + q], p);
                x0[j] = addReduced(u0, u1, twoP);
                x1[j] = multiplyShoup(u0 - u1 + twoP, inner[j], p);
                x2[j] = addReduced(v0, v1, twoP);
                x3[j] = multiplyShoup(v0 - v1 + twoP, inner[j], p);
            }
        }
    }
    if (k == 0) {
        for (std::size_t s = 0; s < n; s += 2) {
            const Limb u = addReduced(a[s], a[s + 1], twoP);
            const Limb v = a[s] - a[s + 1] + twoP;
            a[s] = u;
            a[s + 1] = v >= twoP ? v - twoP : v;
        }
    }
}

// The inverse transform by decimation in time (Cooley and Tukey): bit-reversed order in, natural
// order out, without the division by n. Values below 2p in, below 4p out and between the stages,
// which go two at a time as the forward ones do (a stage left over comes first).
void inversePowerOfTwo(Limb* a, std::size_t n, int prime) {
    const Limb p = PRIMES[prime].p;
    const Limb twoP = 2 * p;
    const auto reduced = [twoP](Limb x) { return x >= twoP ? x - twoP : x; };
    RootTables& tables = rootTables();
    const int levels = std::countr_zero(n);
    int k = 0;
    if (levels % 2 == 1) {
        for (std::size_t s = 0; s < n; s += 2) {
            const Limb u = reduced(a[s]);
            const Limb v = reduced(a[s + 1]);
            a[s] = u + v;
            a[s + 1] = u - v + twoP;
        }
        k = 1;
    }
    for (; k + 1 < levels; k += 2) {
        const std::size_t q = std::size_t{1} << k;
        const Factor* inner = tables.level(prime, true, k);
        const Factor* outer = tables.level(prime, true, k + 1);
        for (std::size_t s = 0; s < n; s += 4 * q) {
            Limb* x0 = a + s;
            Limb* x1 = x0 + q;
            Limb* x2 = x1 + q;
            Limb* x3 = x2 + q;
            for (std::size_t j = 0; j < q; ++j) {
                const Limb u0 = reduced(x0[j]);
                const Limb t0 = multiplyShoup(x1[j], inner[j], p);
                const Limb u2 = reduced(x2[j]);
                const Limb t2 = multiplyShoup(x3[j], inner[j], p);
                const Limb b0 = reduced(u0 + t0);
                const Limb b1 = reduced(u0 - t0 + twoP);
                const Limb t1 = multiplyShoup(u2 + t2, outer[j], p);
                const Limb t3 = multiplyShoup(u2 - t2 + twoP, outer[j + q], p);
                x0[j] = b0 + t1;
                x2[j] = b0 - t1 + twoP;
                x1[j] = b1 + t3;
                x3[j] = b1 - t3 + twoP;
            }
        }
    }
}

// Values below 4p brought below p.
void reduceFully(Limb* a, std::size_t n, int prime) {
    const Limb p = PRIMES[prime].p;
    for (std::size_t i = 0; i < n; ++i) {
        const Limb x = a[i] >= 2 * p ? a[i] - 2 * p : a[i];
        a[i] = x >= p ? x - p : x;
    }
}

// The stage that splits a transform of length n = 3m into three of length m (decimation in
// frequency): part r of the output is (sum over b of x[j + b m] c^(r b)) w^(r j), c the cube root
// of unity. With s = x1 + x2 and d = x1 - x2, and c^2 = -1 - c, that is x0 + s,
// (x0 - x2 + c d) w^j and (x0 - x1 - c d) w^2j: one product by c. Values below 2p.
void splitInThree(Limb* a, std::size_t m, int k, int prime) {
    const Limb p = PRIMES[prime].p;
    const Limb twoP = 2 * p;
    const auto reduced = [twoP](Limb x) { return x >= twoP ? x - twoP : x; };
    const Factor* w = rootTables().threeLevel(prime, false, k);
    const Factor cube = w[2 * m];
    Limb* x0 = a;
    Limb* x1 = a + m;
    Limb* x2 = a + 2 * m;
    for (std::size_t j = 0; j < m; ++j) {
        const Limb s = reduced(x1[j] + x2[j]);
        const Limb cd = multiplyShoup(x1[j] - x2[j] + twoP, cube, p);
        const Limb u1 = reduced(x0[j] - x2[j] + twoP);
        const Limb u2 = reduced(x0[j] - x1[j] + twoP);
        x0[j] = reduced(x0[j] + s);
        x1[j] = multiplyShoup(u1 + cd, w[j], p);
        x2[j] = multiplyShoup(u2 - cd + twoP, w[2 * j], p);
    }
}

// The inverse of splitInThree (decimation in time), with the inverse roots: x1 and x2 are first
// multiplied by w^-j and w^-2j, then combined as above. Values below 4p in and out.
void joinThree(Limb* a, std::size_t m, int k, int prime) {
    const Limb p = PRIMES[prime].p;
    const Limb twoP = 2 * p;
    const auto reduced = [twoP](Limb x) { return x >= twoP ? x - twoP : x; };
    const Factor* w = rootTables().threeLevel(prime, true, k);
    const Factor cube = w[2 * m];
    Limb* y0 = a;
    Limb* y1 = a + m;
    Limb* y2 = a + 2 * m;
    for (std::size_t j = 0; j < m; ++j) {
        const Limb x0 = reduced(y0[j]);
        const Limb x1 = multiplyShoup(y1[j], w[j], p);
        const Limb x2 = multiplyShoup(y2[j], w[2 * j], p);
        const Limb s = reduced(x1 + x2);
        const Limb cd = multiplyShoup(x1 - x2 + twoP, cube, p);
        y0[j] = x0 + s;
        y1[j] = reduced(x0 - x2 + twoP) + cd;
        y2[j] = reduced(x0 - x1 + twoP) - cd + twoP;
    }
}

// The forward transform of either length; the output order is the inverse's input order.
void forward(Limb* a, const Length& length, std::size_t used, int prime) {
    if (!length.threeTimes) {
        forwardPowerOfTwo(a, length.n, used, prime);
        return;
    }
    const std::size_t m = length.n / 3;
    std::fill(a + used, a + length.n, Limb{0});
    splitInThree(a, m, length.k, prime);
    for (std::size_t part = 0; part < 3; ++part)
        forwardPowerOfTwo(a + part * m, m, m, prime);
}

// The inverse transform of either length, without the division by n: values below 2p in, below p
// out.
void inverse(Limb* a, const Length& length, int prime) {
    if (!length.threeTimes) {
        inversePowerOfTwo(a, length.n, prime);
    } else {
        const std::size_t m = length.n / 3;
        for (std::size_t part = 0; part < 3; ++part)
            inversePowerOfTwo(a + part * m, m, prime);
        joinThree(a, m, length.k, prime);
    }
    reduceFully(a, length.n, prime);
}

// The convolution of a and b modulo one prime, into `fa` (n limbs), `fb` being room for the
// transform of b (unused for a square): the transforms, the products of their points, the
// inverse transform. The division by n and the factor 2^-64 of the Montgomery products are one
// Shoup factor per point. `load(x, nx, prime, to)` writes the residues of the coefficients of the
// operand x (nx limbs) into `to` and returns their count.
template <typename Load>
void convolve(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, const Length& length,
              int prime, Limb* fa, Limb* fb, Load load) {
    const Limb p = PRIMES[prime].p;
    const Limb negInverse = negatedInverse(p);
    const Factor scale =
        length.threeTimes ? SCALES.threeTimes[prime][length.k] : SCALES.powerOfTwo[prime][length.k];
    const bool square = a == b && na == nb;
    forward(fa, length, load(a, na, prime, fa), prime);
    const Limb* tb = fa;
    if (!square) {
        forward(fb, length, load(b, nb, prime, fb), prime);
        tb = fb;
    }
    for (std::size_t i = 0; i < length.n; ++i) {
        const Limb product = reduceMontgomery(static_cast<Wide>(fa[i]) * tb[i], p, negInverse);
        fa[i] = multiplyShoup(product, scale, p);
    }
    inverse(fa, length, prime);
}

// Limbs as coefficients: each limb is one, below every prime.
std::size_t loadLimbs(const Limb* x, std::size_t nx, int, Limb* to) {
    std::copy(x, x + nx, to);
    return nx;
}

// The coefficients of the exact convolution from their residues r1 (mod p1) and r2 (mod p2),
// carried into the limbs of out (size limbs): by Garner's form x = r1 + p1 ((r2 - r1) / p1 mod p2),
// below p1 p2, each split into three limbs a + b LIMB_BASE + c LIMB_BASE^2 that go to their three
// places.
void carryConvolution(const Limb* r1, const Limb* r2, std::size_t count, Limb* out,
                      std::size_t size) {
    constexpr Limb P1 = PRIMES[0].p;
    constexpr Limb P2 = PRIMES[1].p;
    constexpr Factor INVERSE_P1 = factor(inverseMod(P1 % P2, P2), P2);
    static_assert(P1 < 2 * P2, "r1 - r2 is brought above 0 by adding 2 p2");
    Limb carry = 0;
    Limb middle = 0; // b of the coefficient below
    Limb top = 0;    // c of the coefficient two below
    Limb nextTop = 0;
    for (std::size_t k = 0; k < size; ++k) {
        Limb a = 0;
        Limb b = 0;
        Limb c = 0;
        if (k < count) {
            Limb v = multiplyShoup(r2[k] + 2 * P2 - r1[k], INVERSE_P1, P2);
            v = v >= P2 ? v - P2 : v;
            const Wide x = static_cast<Wide>(P1) * v + r1[k];
            const auto high = static_cast<Limb>(x >> 64);
            const LimbQuotient low = divideByLimbBase((static_cast<Wide>(high % LIMB_BASE) << 64) |
                                                      static_cast<Limb>(x));
            const LimbQuotient rest =
                divideByLimbBase((static_cast<Wide>(high / LIMB_BASE) << 64) | low.quotient);
            a = low.remainder;
            b = rest.remainder;
            c = rest.quotient;
        }
        const Limb t = a + middle + top + carry;
        carry = t >= 2 * LIMB_BASE ? 2 : (t >= LIMB_BASE ? 1 : 0);
        out[k] = t - carry * LIMB_BASE;
        middle = b;
        top = nextTop;
        nextTop = c;
    }
    // The product fits its size: nothing is left over the top.
    assert(carry == 0 && middle == 0 && top == 0 && nextTop == 0);
}

// --- Three primes, coefficients of 24 digits ---
//
// Three primes hold p1 p2 p3 / 10^48, about 10^8, products of coefficients of 24 digits (10^24,
// a limb and a half): three limbs make two coefficients, so the transforms are two thirds as long
// as on limbs, and three primes cost what two cost on limbs, whatever the length.

constexpr Limb WORD = 100'000'000; // 10^8, half a limb

// The count of 24-digit coefficients of nx limbs.
std::size_t wideCoefficients(std::size_t nx) {
    return (2 * nx + 2) / 3;
}

// The bound of the shorter operand's coefficients: floor(p1 p2 / 10^32) floor(p3 / 10^16), below
// p1 p2 p3 / 10^48.
constexpr std::size_t MAX_WIDE_TERMS = static_cast<std::size_t>(
    static_cast<Wide>(PRIMES[0].p) * PRIMES[1].p / (static_cast<Wide>(LIMB_BASE) * LIMB_BASE) *
    (PRIMES[2].p / LIMB_BASE));
static_assert(MAX_WIDE_TERMS > 90'000'000, "three primes hold products of 10^9 digits");

// The residues of the coefficients c[2g] = l[3g] + (l[3g+1] mod 10^8) 10^16 and
// c[2g+1] = floor(l[3g+1] / 10^8) + l[3g+2] 10^8 (limbs past nx are 0), below 2p.
std::size_t loadWideCoefficients(const Limb* x, std::size_t nx, int prime, Limb* to) {
    const Limb p = PRIMES[prime].p;
    const Limb twoP = 2 * p;
    const Factor high = factor(LIMB_BASE % p, p);
    const Factor middle = factor(WORD, p);
    const std::size_t count = wideCoefficients(nx);
    const auto limb = [x, nx](std::size_t i) { return i < nx ? x[i] : Limb{0}; };
    const auto reduced = [twoP](Limb v) { return v >= twoP ? v - twoP : v; };
    for (std::size_t c = 0, l = 0; c < count; c += 2, l += 3) {
        const Limb l1 = limb(l + 1);
        to[c] = reduced(limb(l) + multiplyShoup(l1 % WORD, high, p));
        if (c + 1 < count)
            to[c + 1] = reduced(l1 / WORD + multiplyShoup(limb(l + 2), middle, p));
    }
    return count;
}

// Whether three primes on 24-digit coefficients cost no more than two on limbs: the transforms'
// work goes with the count of primes times the length (the lengths 2^k and 3 2^k step unevenly,
// so that either may be the shorter), which words_tuneup's comparison of the two bears out.
bool threePrimesPay(std::size_t na, std::size_t nb) {
    const std::size_t onLimbs = lengthFor(na + nb - 1).n;
    const std::size_t wide = lengthFor(wideCoefficients(na) + wideCoefficients(nb) - 1).n;
    return 3 * wide <= 2 * onLimbs;
}

// A constant in limbs, low limb first.
struct LimbConstant {
    Limb limbs[4];
};

// p1, p1 p2, each alone and times 10^8, in limbs: the mixed-radix places of Garner's form at a
// coefficient whose place starts on a limb and at one that starts half a limb in.
struct GarnerPlaces {
    LimbConstant p1[2];
    LimbConstant p12[2];
    constexpr GarnerPlaces() : p1{}, p12{} {
        const Wide p12Value = static_cast<Wide>(PRIMES[0].p) * PRIMES[1].p;
        const LimbConstant plainP1 = {{PRIMES[0].p % LIMB_BASE, PRIMES[0].p / LIMB_BASE, 0, 0}};
        const LimbConstant plainP12 = {{static_cast<Limb>(p12Value % LIMB_BASE),
                                        static_cast<Limb>(p12Value / LIMB_BASE % LIMB_BASE),
                                        static_cast<Limb>(p12Value / LIMB_BASE / LIMB_BASE), 0}};
        p1[0] = plainP1;
        p12[0] = plainP12;
        p1[1] = timesWord(plainP1);
        p12[1] = timesWord(plainP12);
    }
    static constexpr LimbConstant timesWord(const LimbConstant& x) {
        LimbConstant y = {};
        Limb carry = 0;
        for (int i = 0; i < 4; ++i) {
            const Wide t = static_cast<Wide>(x.limbs[i]) * WORD + carry;
            y.limbs[i] = static_cast<Limb>(t % LIMB_BASE);
            carry = static_cast<Limb>(t / LIMB_BASE);
        }
        return y;
    }
};
constexpr GarnerPlaces PLACES;

// The coefficients x_k of the exact convolution from their residues modulo the three primes,
// carried into the limbs of out (size limbs): x = r1 + p1 v2 + p1 p2 v3 with
// v2 = (r2 - r1) / p1 mod p2 and v3 = (r3 - r1 - p1 v2) / (p1 p2) mod p3 (Garner), x below
// p1 p2 p3 < 10^56. Coefficient k stands at digit 24k: at limb 3k/2 for even k, half a limb into
// limb (3k - 1)/2 for odd k, where r1, p1 and p1 p2 are taken times 10^8. Each term, a residue
// times a limb of a place (below 2^62 10^16), is added into the 128-bit sum of its limb: a limb
// collects at most three terms from each of the three coefficients that reach it (a coefficient
// times 10^8 spans four limbs) and the carry from below, less than 2^119, and is split once, when
// no coefficient reaches it any more.
void carryWideConvolution(const Limb* r1, const Limb* r2, const Limb* r3, std::size_t count,
                          Limb* out, std::size_t size) {
    constexpr Limb P1 = PRIMES[0].p;
    constexpr Limb P2 = PRIMES[1].p;
    constexpr Limb P3 = PRIMES[2].p;
    constexpr Factor INVERSE_P1 = factor(inverseMod(P1 % P2, P2), P2);
    constexpr Factor P1_MOD_P3 = factor(P1 % P3, P3);
    constexpr Factor INVERSE_P1P2 =
        factor(inverseMod(static_cast<Limb>(static_cast<Wide>(P1 % P3) * (P2 % P3) % P3), P3), P3);
    static_assert(P1 < 2 * P2 && P1 < 2 * P3, "r1 is brought below 2 p2 and 2 p3 by 2 p");
    constexpr std::size_t SPAN = 4; // the limbs a coefficient reaches
    Wide sums[SPAN + 1] = {};       // the limbs from `next` on
    std::size_t next = 0;           // the first limb not yet written
    // Writes limb `next` from its sum and passes the carry up.
    const auto settle = [&] {
        const Wide t = sums[0];
        const auto high = static_cast<Limb>(t >> 64);
        const LimbQuotient low =
            divideByLimbBase((static_cast<Wide>(high % LIMB_BASE) << 64) | static_cast<Limb>(t));
        if (next < size)
            out[next] = low.remainder;
        for (std::size_t i = 0; i < SPAN; ++i)
            sums[i] = sums[i + 1];
        sums[SPAN] = 0;
        sums[0] += (static_cast<Wide>(high / LIMB_BASE) << 64) + low.quotient;
        ++next;
    };
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = 3 * k / 2;
        const bool half = k % 2 == 1;
        while (next < at)
            settle();
        Limb v2 = multiplyShoup(r2[k] + 2 * P2 - r1[k], INVERSE_P1, P2);
        v2 = v2 >= P2 ? v2 - P2 : v2;
        Limb d = r3[k] + 2 * P3 - r1[k]; // below 3 p3
        d = d >= 2 * P3 ? d - 2 * P3 : d;
        const Limb e = multiplyShoup(v2, P1_MOD_P3, P3); // below 2 p3
        Limb v3 = multiplyShoup(d + 2 * P3 - e, INVERSE_P1P2, P3);
        v3 = v3 >= P3 ? v3 - P3 : v3;
        sums[0] += half ? static_cast<Wide>(r1[k]) * WORD : r1[k];
        const LimbConstant& p1 = PLACES.p1[half ? 1 : 0];
        const LimbConstant& p12 = PLACES.p12[half ? 1 : 0];
        for (std::size_t i = 0; i < 3; ++i)
            sums[i] += static_cast<Wide>(v2) * p1.limbs[i];
        for (std::size_t i = 0; i < SPAN; ++i)
            sums[i] += static_cast<Wide>(v3) * p12.limbs[i];
    }
    while (next < size)
        settle();
    // The product fits its size: nothing is left over the top.
    assert(std::all_of(sums, sums + SPAN + 1, [](Wide x) { return x == 0; }));
}

} // namespace

void multiply(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out, int primes) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (primes == 0)
        primes = nb <= MAX_TERMS && !threePrimesPay(na, nb) ? 2 : 3;
    assert(primes == 3 || nb <= MAX_TERMS);
    if (primes == 3 && wideCoefficients(nb) > MAX_WIDE_TERMS) {
        // Beyond even three primes' bound (10^9 digits in the shorter operand): b in pieces that
        // they hold, each product added in at its place.
        constexpr std::size_t PIECE = MAX_WIDE_TERMS / 2 * 3;
        std::fill(out, out + na + nb, Limb{0});
        std::unique_ptr<Limb[]> piece(new Limb[na + PIECE]);
        for (std::size_t offset = 0; offset < nb; offset += PIECE) {
            const std::size_t length = std::min(PIECE, nb - offset);
            multiply(a, na, b + offset, length, piece.get(), 3);
            addInPlace(out + offset, na + nb - offset, piece.get(), na + length);
        }
        return;
    }
    const bool wide = primes == 3;
    const std::size_t count = wide ? wideCoefficients(na) + wideCoefficients(nb) - 1 : na + nb - 1;
    const Length length = lengthFor(count);
    const std::size_t n = length.n;
    const bool square = a == b && na == nb;
    const auto residues = static_cast<std::size_t>(primes);
    std::unique_ptr<Limb[]> buffer(new Limb[(square ? residues : residues + 1) * n]);
    Limb* r[PRIME_COUNT] = {buffer.get(), buffer.get() + n, buffer.get() + 2 * n};
    Limb* scratch = square ? nullptr : buffer.get() + residues * n;
    for (int prime = 0; prime < primes; ++prime) {
        if (wide)
            convolve(a, na, b, nb, length, prime, r[prime], scratch, loadWideCoefficients);
        else
            convolve(a, na, b, nb, length, prime, r[prime], scratch, loadLimbs);
    }
    if (wide)
        carryWideConvolution(r[0], r[1], r[2], count, out, na + nb);
    else
        carryConvolution(r[0], r[1], count, out, na + nb);
}

std::size_t transformLength(std::size_t count) {
    return lengthFor(count).n;
}

bool wraps(std::size_t na, std::size_t nb, std::size_t length) {
    return std::min(na, nb) <= MAX_TERMS && std::max(na, nb) <= length &&
           lengthFor(length).n == length;
}

void multiplyWrapped(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                     std::size_t length, Limb* out) {
    assert(wraps(na, nb, length));
    // The cyclic convolution of the transform's length is the product modulo x^n - 1, whose
    // coefficients, carried, are the product modulo B^n - 1 once what they carry past the top is
    // added in again at the bottom (B^n = 1 there). A coefficient still sums at most
    // min(na, nb) products: each limb of the one operand meets at most one of the other's.
    const Length shape = lengthFor(length);
    const std::size_t n = shape.n;
    const bool square = a == b && na == nb;
    std::unique_ptr<Limb[]> buffer(new Limb[3 * n + 3]);
    Limb* r1 = buffer.get();
    Limb* r2 = r1 + n;
    Limb* scratch = square ? nullptr : r2 + n;
    convolve(a, na, b, nb, shape, 0, r1, scratch, loadLimbs);
    convolve(a, na, b, nb, shape, 1, r2, scratch, loadLimbs);
    // The carried limbs, and the three they carry past the top, go to the scratch room.
    Limb* carried = r2 + n;
    carryConvolution(r1, r2, n, carried, n + 3);
    std::copy(carried, carried + n, out);
    Limb carry = addInPlace(out, n, carried + n, 3);
    while (carry != 0) {
        const Limb one = 1;
        carry = addInPlace(out, n, &one, 1);
    }
}

} // namespace baseconv::decimal::detail::ntt
