// The tidy form of a quotient, shared by division and by the functions whose results are written
// as quotients. Not part of the public interface.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace baseconv::decimal::detail {

// Where the digits of a quotient go: `count` computed digits (leading zeros included), the last
// at 10^-quotientScale, are written as `front` zeros, then the `written` digits from the
// computed one at index `lead`, then `back` zeros, at the scale `scale`.
struct QuotientLayout {
    std::size_t front = 0;
    std::size_t lead = 0;
    std::size_t written = 0;
    std::size_t back = 0;
    std::int64_t scale = 0;
};

// The tidy form of operator/, laid out before a digit is written: zeros in front up to the scale,
// the trailing zeros of the fraction dropped, one leading integer 0 dropped. A quotient whose
// first place lies above the last computed one gets zeros down to the units place instead: no
// quotient carries a negative scale. `leadingZero` says whether the first computed digit is 0,
// `trailingZeros()` how many 0 digits end the computed ones (asked only where it matters).
template <typename TrailingZeros>
QuotientLayout quotientLayout(std::size_t count, bool leadingZero, std::int64_t quotientScale,
                              TrailingZeros trailingZeros) {
    QuotientLayout layout;
    std::size_t dropped = 0;
    if (quotientScale < 0) {
        layout.back = static_cast<std::size_t>(-quotientScale);
        layout.scale = 0;
    } else {
        layout.front = static_cast<std::size_t>(
            std::max<std::int64_t>(0, quotientScale - static_cast<std::int64_t>(count)));
        dropped = std::min<std::size_t>(trailingZeros(), static_cast<std::size_t>(quotientScale));
        layout.scale = quotientScale - static_cast<std::int64_t>(dropped);
    }
    layout.lead = leadingZero && static_cast<std::int64_t>(count - dropped) > layout.scale ? 1 : 0;
    layout.written = count - layout.lead - dropped;
    return layout;
}

} // namespace baseconv::decimal::detail
