#include "WideInteger.h"

#include <algorithm>
#include <cassert>

namespace baseconv::classic::detail {

namespace {

constexpr std::size_t DIGITS_PER_WORD = WideInteger::DIGITS / WideInteger::WORDS;
constexpr WideInteger::Word POWERS_OF_TEN[DIGITS_PER_WORD] = {
    1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 10'000'000};
static_assert(std::uint64_t{POWERS_OF_TEN[DIGITS_PER_WORD - 1]} * 10 == WideInteger::WORD_BASE,
              "a word holds DIGITS_PER_WORD decimal digits");

constexpr std::uint64_t BASE = WideInteger::WORD_BASE;

// The significant words of the first n.
std::size_t significant(const WideInteger::Word* words, std::size_t n) {
    while (n > 0 && words[n - 1] == 0)
        --n;
    return n;
}

// The word products factor * q[i] split at the word base. The split of each lies off the chain of
// carries, which then only adds words and small counts.
struct Split {
    WideInteger::Word low;
    WideInteger::Word high;
};

Split split(WideInteger::Word factor, WideInteger::Word word) {
    const std::uint64_t p = std::uint64_t{factor} * word;
    const auto high = static_cast<WideInteger::Word>(p / BASE);
    return {static_cast<WideInteger::Word>(p - high * BASE), high};
}

// A word sum t below 3 BASE brought below BASE; `carry` becomes what it carries (0 to 2). By
// comparisons, not by a multiplication, which would lengthen the chain of carries.
WideInteger::Word reduceSum(std::uint64_t t, std::uint64_t& carry) {
    const bool once = t >= BASE;
    const bool twice = t >= 2 * BASE;
    carry = std::uint64_t{once} + twice;
    return static_cast<WideInteger::Word>(t - (once ? BASE : 0) - (twice ? BASE : 0));
}

// A word difference t from -2 BASE on brought to 0 or above; `borrow` becomes what it borrows
// (0 to 2).
WideInteger::Word reduceDifference(std::int64_t t, std::int64_t& borrow) {
    constexpr auto base = static_cast<std::int64_t>(BASE);
    const bool once = t < 0;
    const bool twice = t < -base;
    borrow = std::int64_t{once} + twice;
    return static_cast<WideInteger::Word>(t + (once ? base : 0) + (twice ? base : 0));
}

} // namespace

// Words above size_ are always 0, so that the loops below may read them as such.

WideInteger::WideInteger(const BigDecimal& value, std::int64_t shift) {
    const std::uint8_t* const end = value.digits.data() + value.digits.size();
    const std::uint8_t* const first =
        std::find_if(value.digits.data(), end, [](std::uint8_t d) { return d != 0; });
    const std::int64_t kept = (end - first) + std::min<std::int64_t>(shift, 0);
    if (kept <= 0)
        return;
    const std::int64_t appended = std::max<std::int64_t>(shift, 0);
    assert(kept + appended <= static_cast<std::int64_t>(DIGITS));
    // The first `kept` digits, the last of them at the place `appended`.
    auto place = static_cast<std::size_t>(appended);
    for (std::size_t i = static_cast<std::size_t>(kept); i-- > 0; ++place)
        words_[place / DIGITS_PER_WORD] += first[i] * POWERS_OF_TEN[place % DIGITS_PER_WORD];
    size_ = significant(words_.data(), WORDS);
}

void WideInteger::addMultiple(const WideInteger& q, Word factor, Word addend) {
    const std::size_t n = std::max(size_, q.size_);
    // Word i receives the low half of its product, the high half of the one below, and a carry
    // of at most 2: below 3 BASE in all.
    std::uint64_t carry = addend;
    Word high = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Split p = split(factor, q.words_[i]);
        const std::uint64_t t = std::uint64_t{words_[i]} + p.low + high + carry;
        high = p.high;
        words_[i] = reduceSum(t, carry);
    }
    size_ = n;
    for (std::uint64_t rest = high + carry; rest != 0; rest /= BASE) {
        assert(size_ < WORDS);
        words_[size_++] = static_cast<Word>(rest % BASE);
    }
    size_ = significant(words_.data(), size_);
}

bool WideInteger::subtractMultiple(const WideInteger& q, Word factor, Word addend) {
    // factor * q has at most one word more than q. The words are worked in place; a copy brings
    // them back when the difference turns out negative (an estimate one too large).
    const std::size_t n = std::min(WORDS, std::max(size_, q.size_ + 1));
    const std::array<Word, WORDS> before = words_;
    // What word i loses: the low half of its product, the high half of the one below and a
    // borrow of at most 2, below 2 BASE + 1 in all (the addend goes with the first word).
    std::int64_t borrow = addend;
    Word high = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Split p = split(factor, q.words_[i]);
        const std::int64_t t = std::int64_t{words_[i]} - p.low - high - borrow;
        high = p.high;
        words_[i] = reduceDifference(t, borrow);
    }
    if (high != 0 || borrow != 0) {
        words_ = before;
        return false;
    }
    size_ = significant(words_.data(), n);
    return true;
}

WideInteger WideInteger::dividedByPowerOfTen(std::size_t n) const {
    WideInteger result;
    const std::size_t shift = n / DIGITS_PER_WORD;
    if (shift >= size_)
        return result;
    std::copy(words_.begin() + static_cast<std::ptrdiff_t>(shift),
              words_.begin() + static_cast<std::ptrdiff_t>(size_), result.words_.begin());
    result.size_ = size_ - shift;
    // Short division from the top word down (Knuth, TAOCP Vol. 2, 4.3.1, exercise 16).
    const Word divisor = POWERS_OF_TEN[n % DIGITS_PER_WORD];
    std::uint64_t remainder = 0;
    for (std::size_t i = result.size_; i-- > 0;) {
        const std::uint64_t t = remainder * BASE + result.words_[i];
        result.words_[i] = static_cast<Word>(t / divisor);
        remainder = t % divisor;
    }
    result.size_ = significant(result.words_.data(), result.size_);
    return result;
}

std::uint64_t WideInteger::toUint64() const {
    // Below 2^64 the third word is at most 1844.
    assert(size_ <= 3 && words_[2] <= UINT64_MAX / (BASE * BASE));
    const std::uint64_t low = words_[0] + std::uint64_t{words_[1]} * BASE;
    const std::uint64_t high = std::uint64_t{words_[2]} * BASE * BASE;
    assert(low <= UINT64_MAX - high);
    return low + high;
}

double WideInteger::approximate() const {
    // The top three words carry more digits than a double keeps; the rest only scale them.
    constexpr double POWERS[WORDS] = {1e0, 1e8, 1e16, 1e24, 1e32, 1e40, 1e48, 1e56, 1e64, 1e72};
    if (size_ == 0)
        return 0;
    const std::size_t low = size_ > 3 ? size_ - 3 : 0;
    double value = 0;
    for (std::size_t i = size_; i-- > low;)
        value = value * BASE + words_[i];
    return value * POWERS[low];
}

int compare(const WideInteger& a, const WideInteger& b) {
    if (a.size_ != b.size_)
        return a.size_ < b.size_ ? -1 : 1;
    for (std::size_t i = a.size_; i-- > 0;)
        if (a.words_[i] != b.words_[i])
            return a.words_[i] < b.words_[i] ? -1 : 1;
    return 0;
}

} // namespace baseconv::classic::detail
