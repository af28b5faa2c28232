#include "ReferenceModels.h"

namespace testing_support {

namespace {

int modelPrecision() {
    return g_precision < 0 ? 0 : g_precision;
}

BigDecimal modelLimitScale(BigDecimal v) {
    while (v.scale > modelPrecision() + 3) {
        v.digits.pop_back();
        --v.scale;
    }
    return v;
}

} // namespace

BigDecimal modelMultiply(const BigDecimal& x, const BigDecimal& y) {
    BigDecimal a = x;
    BigDecimal b = y;
    int negatives = 0;
    if (a.sign == '-') {
        ++negatives;
        a.negate();
    }
    if (b.sign == '-') {
        ++negatives;
        b.negate();
    }
    BigDecimal product(0);
    for (std::size_t i = b.digits.size(); i-- > 0;) {
        BigDecimal partial(0);
        for (int k = 0; k < b.digits[i]; ++k)
            partial = partial + a;
        product = product + partial;
        a.multiplyByTen();
    }
    product.scale = x.scale + y.scale;
    while (static_cast<std::int64_t>(product.digits.size()) < product.scale)
        product.digits.insert(product.digits.begin(), 0);
    if (negatives == 1)
        product.negate();
    return modelLimitScale(product);
}

static void dropLeadingZeros(BigDecimal& v) {
    while (!v.digits.empty() && v.digits.front() == 0)
        v.digits.erase(v.digits.begin());
}

BigDecimal modelDivide(const BigDecimal& x, const BigDecimal& y) {
    BigDecimal n = x;
    BigDecimal d = y;
    int negatives = 0;
    if (n.sign == '-') {
        ++negatives;
        n.negate();
    }
    if (d.sign == '-') {
        ++negatives;
        d.negate();
    }
    dropLeadingZeros(d);
    if (n.isZero())
        return BigDecimal(0);
    dropLeadingZeros(n);
    const std::int64_t nN = static_cast<std::int64_t>(n.digits.size());
    const std::int64_t nD = static_cast<std::int64_t>(d.digits.size());
    const std::int64_t sN = n.scale;
    const std::int64_t sD = d.scale;

    BigDecimal r = n;
    r.resizeDigits(static_cast<std::int32_t>(nD));
    r.scale = 0;
    d.scale = 0;
    const int places = modelPrecision() + 4;
    BigDecimal q;
    for (int i = 0; i < places; ++i) {
        std::uint8_t counter = 0;
        while (r.magnitudeAtLeast(d)) {
            r = r - d;
            ++counter;
        }
        q.digits.push_back(counter);
        const std::int64_t next = nD + i;
        r.digits.push_back(next < nN ? n.digits[static_cast<std::size_t>(next)] : 0);
    }
    std::int64_t scale = nD - nN - 1 + sN + places - sD;
    if (scale < 0) { // the first place lies above the last computed one: zeros to the units
        q.digits.insert(q.digits.end(), static_cast<std::size_t>(-scale), 0);
        scale = 0;
    }
    q.scale = static_cast<std::int32_t>(scale);
    while (static_cast<std::int64_t>(q.digits.size()) < q.scale)
        q.digits.insert(q.digits.begin(), 0);
    while (q.scale > 0 && q.digits.back() == 0) {
        q.digits.pop_back();
        --q.scale;
    }
    if (q.digits.front() == 0 && static_cast<std::int64_t>(q.digits.size()) > q.scale)
        q.digits.erase(q.digits.begin());
    if (negatives == 1)
        q.negate();
    return q;
}

} // namespace testing_support
