// The precision the library sets for its own work, for the length of a scope. Not part of the
// public interface.
#pragma once

#include <baseconv/BigDecimal.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace baseconv {

namespace decimal {

// Sets g_precision for the lifetime of the object and puts back the value it found when the object
// goes, on every way out of the scope: a function that works at another precision leaves the
// caller's setting as it was. A precision beyond the int range is held at its end.
class ScopedPrecision {
public:
    explicit ScopedPrecision(std::int64_t precision) : saved_(getPrecision()) { set(precision); }
    ScopedPrecision(const ScopedPrecision&) = delete;
    ScopedPrecision& operator=(const ScopedPrecision&) = delete;
    ~ScopedPrecision() { setPrecision(saved_); }

    // The precision in force before the object was made.
    std::int32_t saved() const { return saved_; }

    void set(std::int64_t precision) {
        constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
        setPrecision(static_cast<std::int32_t>(std::clamp(precision, lowest, highest)));
    }

private:
    std::int32_t saved_;
};

} // namespace decimal

} // namespace baseconv
