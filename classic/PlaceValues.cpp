#include "PlaceValues.h"

#include <baseconv/BigDecimal.h>
#include <baseconv/Digits.h>

#include <cassert>
#include <mutex>

namespace baseconv::classic::detail {

namespace {

constexpr int BASES = 69;
constexpr int PRECISIONS = 64; // indexed by maxOut, 10 to 63

struct Table {
    std::once_flag built;
    std::vector<PlaceValue> values;
};

// v = digits I at scale s, in units of 10^-U: for s <= U every product d v is exact there; for
// s > U, d v 10^U = d I / 10^(s - U), cut down for the product and rounded up for the exact value.
PlaceValue fixedPoint(const BigDecimal& v, std::int64_t units) {
    PlaceValue p;
    const std::int64_t excess = v.scale - units;
    p.units = WideInteger(v, -excess);
    p.inverse = 1 / p.units.approximate();
    if (excess <= 0)
        return p;
    const WideInteger integer(v, 0);
    const WideInteger zero;
    for (int d = 1; d <= PlaceValue::MAX_FACTOR; ++d) {
        const auto factor = static_cast<WideInteger::Word>(d);
        WideInteger product;
        product.addMultiple(integer, factor, 0);
        WideInteger cut = product.dividedByPowerOfTen(static_cast<std::size_t>(excess));
        // ceil(x / 10^n) = floor((x - 1) / 10^n) + 1 for x >= 1.
        product.subtractMultiple(zero, 0, 1);
        WideInteger ceiling = product.dividedByPowerOfTen(static_cast<std::size_t>(excess));
        ceiling.addMultiple(zero, 0, 1);
        const bool below = cut.subtractMultiple(p.units, factor, 0) &&
                           ceiling.subtractMultiple(p.units, factor, 0);
        assert(below && cut.toUint64() < 256 && ceiling.toUint64() < 256);
        (void)below;
        p.cutExtra[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(cut.toUint64());
        p.ceilExtra[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(ceiling.toUint64());
    }
    return p;
}

} // namespace

const std::vector<PlaceValue>& placeValues(int base, int maxOut) {
    static std::array<std::array<Table, PRECISIONS>, BASES> tables;
    Table& table = tables[static_cast<std::size_t>(base)][static_cast<std::size_t>(maxOut)];
    setPrecision(maxOut + 10);
    std::call_once(table.built, [&] {
        // The table is shared by every thread, so it is built at its own precision, whatever the
        // building thread's setting.
        const ScopedPrecision own(maxOut + 10);
        const BigDecimal divisor(base);
        const int count = maxDigits(base) + 1;
        table.values.reserve(static_cast<std::size_t>(count));
        BigDecimal place = BigDecimal(1) / divisor;
        for (int k = 0; k < count; ++k) {
            table.values.push_back(fixedPoint(place, maxOut + 13));
            place = place / divisor;
        }
    });
    return table.values;
}

} // namespace baseconv::classic::detail
