/*
 * Rounds a rational to a binary float pattern, and reads such a pattern back, using only exact
 * rational arithmetic. Both directions rest on finding the binary exponent of a positive value
 * and, from it, the unit of the last place. Rounding picks a neighbour on that grid first, then
 * handles overflow, and only then splits the result into exponent and significand fields. The
 * functions share no state and can be called in any order.
 */
#include "FloatModel.h"

namespace model {

using baseconv::exact::FloatFormat;

mpq_class powerOfTwo(long k) {
    mpz_class p = 1;
    mpz_mul_2exp(p.get_mpz_t(), p.get_mpz_t(), static_cast<mp_bitcnt_t>(k < 0 ? -k : k));
    return k < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

namespace {

mpz_class shifted(long k) {
    return mpz_class(powerOfTwo(k));
}

// The e with 2^e <= a < 2^(e+1), a > 0, counted step by step from an estimate.
long exponentOf(const mpq_class& a) {
    // With n and d bits in numerator and denominator, the value lies between 2^(n-d-1) and
    // 2^(n-d+1), so the estimate is right or one too high. For 1/3 it is 1 - 2 = -1, and the first
    // loop lowers it to -2. A zero would never leave that loop.
    long e = static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(a.get_den_mpz_t(), 2));
    while (powerOfTwo(e) > a)
        --e;
    while (powerOfTwo(e + 1) <= a)
        ++e;
    return e;
}

mpz_class floorOf(const mpq_class& a) {
    mpz_class f;
    mpz_fdiv_q(f.get_mpz_t(), a.get_num_mpz_t(), a.get_den_mpz_t());
    return f;
}

} // namespace

mpz_class floatPattern(const mpq_class& q, const FloatFormat& format, bool nearest,
                       bool negativeZero) {
    const long p = format.precision();
    const long emin = static_cast<long>(format.minExponent());
    const long emax = static_cast<long>(format.maxExponent());
    const bool negative = q == 0 ? negativeZero : q < 0;
    const mpq_class a = abs(q);

    // The neighbours lo <= a < hi, one unit of the last place apart.
    mpq_class chosen = 0;
    if (a != 0) {
        // Clamping the exponent at emin gives all subnormals the spacing of the smallest normals.
        const mpq_class ulp = powerOfTwo(std::max(exponentOf(a), emin) - p + 1);
        const mpz_class units = floorOf(a / ulp);
        const mpq_class lo = units * ulp;
        const mpq_class hi = lo + ulp;
        chosen = lo;
        if (nearest && (hi - a < a - lo || (hi - a == a - lo && units % 2 != 0)))
            chosen = hi;
    }
    // The grid above has no upper limit, so overflow is judged after rounding. Toward zero it
    // stops at the largest finite number.
    const mpq_class largest = (2 - powerOfTwo(1 - p)) * powerOfTwo(emax);
    const bool infinite = chosen > largest && nearest;
    if (chosen > largest)
        chosen = largest;

    mpz_class biased = 0;
    mpz_class field = 0;
    if (infinite) {
        biased = shifted(format.exponentBits) - 1;
        field = format.explicitIntegerBit ? shifted(p - 1) : mpz_class(0);
    } else if (chosen != 0) {
        // The exponent is taken again because rounding up may have reached the next power of two,
        // even from subnormal to normal.
        const long e = exponentOf(chosen);
        if (e < emin) {
            field = mpz_class(chosen / powerOfTwo(emin - p + 1));
        } else {
            biased = static_cast<long>(e + format.bias());
            const mpz_class m(chosen / powerOfTwo(e - p + 1));
            field = format.explicitIntegerBit ? m : mpz_class(m - shifted(p - 1));
        }
    }
    mpz_class pattern = biased * shifted(format.significandBits) + field;
    if (negative)
        pattern += shifted(format.width - 1);
    return pattern;
}

mpq_class halfwayBeside(const mpq_class& a, const FloatFormat& format) {
    const long p = format.precision();
    const mpq_class ulp =
        powerOfTwo(std::max(exponentOf(a), static_cast<long>(format.minExponent())) - p + 1);
    return floorOf(a / ulp) * ulp + ulp / 2;
}

mpq_class floatValue(const mpz_class& pattern, const FloatFormat& format) {
    const mpz_class signBit = shifted(format.width - 1);
    const bool negative = pattern >= signBit;
    const mpz_class rest = negative ? mpz_class(pattern - signBit) : pattern;
    const mpz_class scale = shifted(format.significandBits);
    const long biased = mpz_class(rest / scale).get_si();
    const mpz_class field = rest % scale;
    const long p = format.precision();
    mpz_class m = field;
    if (!format.explicitIntegerBit && biased != 0)
        m += shifted(p - 1);
    // Biased exponents 0 and 1 share one scale; only the implicit integer bit tells them apart.
    const long e = std::max(biased, 1L) - static_cast<long>(format.bias());
    const mpq_class value = m * powerOfTwo(e - p + 1);
    return negative ? mpq_class(-value) : value;
}

} // namespace model
