/*
 * Keeps one lazily built table per base and maxOut, filled under its own once_flag and returned by
 * reference.
 */
#include "PlaceValues.h"

#include <array>
#include <mutex>

namespace convert_detail {

namespace {

constexpr int MAX_COUNT = 64;
// Indexed directly by base, so 68 is the largest that fits.
constexpr int BASES = 69;
constexpr int PRECISIONS = 64; // indexed by maxOut, 10 to 63

struct Table {
    std::once_flag built;
    std::vector<BigDecimal> values;
};

} // namespace

const std::vector<BigDecimal>& placeValues(int base, int maxOut) {
    static std::array<std::array<Table, PRECISIONS>, BASES> tables;
    Table& table = tables[static_cast<std::size_t>(base)][static_cast<std::size_t>(maxOut)];
    // Stays outside call_once because the caller's later divisions need this precision even when
    // the table already exists.
    setPrecision(maxOut + 10);
    std::call_once(table.built, [&] {
        const BigDecimal divisor(base);
        table.values.reserve(MAX_COUNT);
        table.values.push_back(BigDecimal(1) / divisor);
        while (table.values.size() < MAX_COUNT)
            table.values.push_back(table.values.back() / divisor);
    });
    return table.values;
}

} // namespace convert_detail
