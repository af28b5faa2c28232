#include "FixedPointFraction.h"

#include "DecimalWords.h"
#include "Digits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace convert_detail {

namespace {

namespace w = decimal::words;
using w::Word;

// A non-negative integer of at most CAPACITY words of base 10^9, least significant first.
class Wide {
public:
    static constexpr std::size_t CAPACITY = 24;

    std::size_t size() const { return size_; }
    Word* data() { return words_.data(); }
    const Word* data() const { return words_.data(); }
    Word operator[](std::size_t i) const { return i < size_ ? words_[i] : 0; }

    // The digits read as one integer, times 10^zeros, or with their last -zeros digits cut off.
    bool assign(const BigDecimal& value, std::int64_t zeros) {
        const std::int64_t keep =
            static_cast<std::int64_t>(value.digits.size()) + std::min<std::int64_t>(zeros, 0);
        const std::int64_t appended = std::max<std::int64_t>(zeros, 0);
        if (keep <= 0) {
            size_ = 0;
            return true;
        }
        const std::size_t n = w::wordsForDigits(static_cast<std::size_t>(keep + appended));
        if (n > CAPACITY)
            return false;
        w::fromDigits(value.digits.data(), static_cast<std::size_t>(keep),
                      static_cast<std::size_t>(appended), words_.data());
        size_ = w::significantWords(words_.data(), n);
        return true;
    }

    // Times a factor below 10^9.
    bool multiply(Word factor) {
        const Word carry = w::multiplyBySmall(words_.data(), size_, factor);
        if (carry != 0) {
            if (size_ == CAPACITY)
                return false;
            words_[size_++] = carry;
        }
        size_ = w::significantWords(words_.data(), size_);
        return true;
    }

    bool scaleUp(std::int64_t tens) {
        const std::size_t shift = static_cast<std::size_t>(tens / w::DIGITS_PER_WORD);
        if (size_ != 0) {
            if (size_ + shift > CAPACITY)
                return false;
            std::copy_backward(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(size_),
                               words_.begin() + static_cast<std::ptrdiff_t>(size_ + shift));
            std::fill(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(shift), Word{0});
            size_ += shift;
        }
        return multiply(w::POWERS_OF_TEN[tens % w::DIGITS_PER_WORD]);
    }

    // Divided by 10^tens, cut toward zero.
    void scaleDown(std::int64_t tens) {
        const std::size_t shift = static_cast<std::size_t>(tens / w::DIGITS_PER_WORD);
        if (shift >= size_) {
            size_ = 0;
            return;
        }
        std::copy(words_.begin() + static_cast<std::ptrdiff_t>(shift),
                  words_.begin() + static_cast<std::ptrdiff_t>(size_), words_.begin());
        size_ -= shift;
        const Word divisor = w::POWERS_OF_TEN[tens % w::DIGITS_PER_WORD];
        if (divisor != 1)
            w::divideBySmall(words_.data(), size_, divisor);
        size_ = w::significantWords(words_.data(), size_);
    }

    bool add(const Wide& other) {
        const std::size_t n = std::max(size_, other.size_);
        Word carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            Word t = (*this)[i] + other[i] + carry;
            carry = t >= w::BASE;
            words_[i] = carry ? t - w::BASE : t;
        }
        size_ = n;
        if (carry != 0) {
            if (size_ == CAPACITY)
                return false;
            words_[size_++] = carry;
        }
        return true;
    }

    // Precondition: other <= *this.
    void subtract(const Wide& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            std::int64_t t = std::int64_t{words_[i]} - other[i] - borrow;
            borrow = t < 0;
            words_[i] = static_cast<Word>(borrow ? t + w::BASE : t);
        }
        size_ = w::significantWords(words_.data(), size_);
    }

    friend int compare(const Wide& a, const Wide& b) {
        if (a.size_ != b.size_)
            return a.size_ < b.size_ ? -1 : 1;
        for (std::size_t i = a.size_; i-- > 0;)
            if (a.words_[i] != b.words_[i])
                return a.words_[i] < b.words_[i] ? -1 : 1;
        return 0;
    }

    // floor(a / b) when it is below 10^9; -1 otherwise (and for b = 0).
    friend std::int64_t quotient(const Wide& a, const Wide& b) {
        if (b.size_ == 0)
            return -1;
        if (compare(a, b) < 0)
            return 0;
        std::array<Word, CAPACITY> q;
        std::size_t quotientWords = a.size_;
        if (b.size_ == 1) {
            q = a.words_;
            w::divideBySmall(q.data(), a.size_, b.words_[0]);
        } else {
            w::divide(a.words_.data(), a.size_, b.words_.data(), b.size_, q.data());
            quotientWords = a.size_ - b.size_ + 1;
        }
        for (std::size_t i = 1; i < quotientWords; ++i)
            if (q[i] != 0)
                return -1;
        return q[0];
    }

private:
    std::array<Word, CAPACITY> words_{};
    std::size_t size_ = 0;
};

// A place value as an exact integer and its scale.
struct ScaledInteger {
    Wide integer;
    std::int32_t scale = 0;
    bool fits = false;
};

// The integer forms of a table of place values. The tables are built once and never change, so
// their integer forms are kept beside them, keyed by the table.
const std::vector<ScaledInteger>& integerForms(const std::vector<BigDecimal>& values) {
    static std::map<const std::vector<BigDecimal>*, std::vector<ScaledInteger>> forms;
    auto [it, inserted] = forms.try_emplace(&values);
    if (inserted) {
        it->second.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            it->second[i].fits = it->second[i].integer.assign(values[i], 0);
            it->second[i].scale = values[i].scale;
        }
    }
    return it->second;
}

// d times a value of scale s, cut to the product's scale min(s, units), as a count of units of
// 10^-units: what operator* gives for d (scale 0) and the value, read at that fixed scale.
bool productAtUnits(Wide& out, const ScaledInteger& value, Word d, std::int64_t units) {
    out = value.integer;
    if (!value.fits || !out.multiply(d))
        return false;
    if (value.scale > units) {
        out.scaleDown(value.scale - units);
        return true;
    }
    return out.scaleUp(units - value.scale);
}

} // namespace

bool appendFixedPointDigits(std::string& text, std::string_view fraction,
                            const std::vector<BigDecimal>& weights,
                            const std::vector<BigDecimal>& places, int count) {
    // Sums and products keep at most this many fraction digits: every value below is a whole
    // number of units of 10^-units.
    const std::int64_t units = static_cast<std::int64_t>(std::max(g_precision, 0)) + 3;

    const std::vector<ScaledInteger>& weightForms = integerForms(weights);
    const std::vector<ScaledInteger>& placeForms = integerForms(places);
    if (fraction.size() > weightForms.size() || static_cast<std::size_t>(count) > placeForms.size())
        return false;

    Wide frac;
    Wide term;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const int d = symbolValue(fraction[i]);
        if (d < 0 || !productAtUnits(term, weightForms[i], static_cast<Word>(d), units) ||
            !frac.add(term))
            return false;
    }

    std::string digits;
    digits.reserve(static_cast<std::size_t>(count));
    Wide scaledFrac;
    Wide scaledPlace;
    for (int k = 0; k < count; ++k) {
        const ScaledInteger& place = placeForms[static_cast<std::size_t>(k)];
        if (!place.fits)
            return false;
        // The integer part of frac / place: both brought to the larger of their two scales.
        const Wide* divisor = &place.integer;
        scaledFrac = frac;
        if (place.scale > units) {
            if (!scaledFrac.scaleUp(place.scale - units))
                return false;
        } else if (place.scale < units) {
            scaledPlace = place.integer;
            if (!scaledPlace.scaleUp(units - place.scale))
                return false;
            divisor = &scaledPlace;
        }
        const std::int64_t d = quotient(scaledFrac, *divisor);
        if (d < 0 || d > 68 || !productAtUnits(term, place, static_cast<Word>(d), units) ||
            compare(term, frac) > 0)
            return false;
        frac.subtract(term);
        digits.push_back(digitSymbol(static_cast<int>(d)));
    }
    text += digits;
    return true;
}

} // namespace convert_detail
