// DigitArray: the digit array of BigDecimal, a growable array of bytes with std::vector's
// interface that keeps up to INLINE_CAPACITY bytes inside the object itself. The working values
// of the arithmetic at the precisions of everyday use (the window's converter works below 80
// digits) therefore never allocate; longer ones move to the heap and grow as a vector does.
//
// Beyond std::vector<std::uint8_t>'s interface:
//  - constexpr construction within the inline capacity, so that a constant value can be
//    constant-initialised (g_pi is, and so is safe to read during any static initialisation);
//  - conversion to std::vector<std::uint8_t> and assignment and comparison from it, so that code
//    written against a vector of digits keeps working;
//  - resizeForOverwrite, a resize that leaves the new bytes to the caller.
// Iterators are plain pointers. A copy or a move of an array held inline copies its bytes, so
// iterators are never carried over from one array to another; like a vector's, they are
// invalidated by every change of the capacity.
#pragma once

#include <baseconv/Config.h>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace baseconv {

class BASECONV_DECIMAL_API DigitArray {
public:
    using value_type = std::uint8_t;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using pointer = value_type*;
    using const_pointer = const value_type*;
    using iterator = value_type*;
    using const_iterator = const value_type*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    // Chosen by measurement: the values of the converter and of the functions at 100 digits stay
    // inline, and a BigDecimal stays within two cache lines.
    static constexpr size_type INLINE_CAPACITY = 104;

    constexpr DigitArray() noexcept : data_(local_), size_(0), capacity_(INLINE_CAPACITY) {
        // A constant must have every byte defined; at run time the free bytes stay as they are.
        if (std::is_constant_evaluated())
            std::fill_n(local_, INLINE_CAPACITY, value_type{0});
    }
    explicit DigitArray(size_type count) : DigitArray() { resize(count); }
    DigitArray(size_type count, value_type value) : DigitArray() { assign(count, value); }
    template <std::input_iterator It> DigitArray(It first, It last) : DigitArray() {
        assign(first, last);
    }
    DigitArray(std::initializer_list<value_type> values) : DigitArray() { assign(values); }
    explicit DigitArray(const std::vector<value_type>& values) : DigitArray() {
        assign(values.begin(), values.end());
    }
    DigitArray(const DigitArray& other) : DigitArray() { copyFrom(other); }
    DigitArray(DigitArray&& other) noexcept : DigitArray() { moveFrom(other); }
    ~DigitArray() { release(); }

    DigitArray& operator=(const DigitArray& other) {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    DigitArray& operator=(DigitArray&& other) noexcept {
        if (this != &other) {
            release();
            data_ = local_;
            capacity_ = INLINE_CAPACITY;
            moveFrom(other);
        }
        return *this;
    }
    DigitArray& operator=(std::initializer_list<value_type> values) {
        assign(values);
        return *this;
    }
    DigitArray& operator=(const std::vector<value_type>& values) {
        assign(values.begin(), values.end());
        return *this;
    }
    operator std::vector<value_type>() const { return std::vector<value_type>(begin(), end()); }

    void assign(size_type count, value_type value) {
        resizeForOverwrite(count);
        std::fill_n(data_, count, value);
    }
    template <std::input_iterator It> void assign(It first, It last) {
        if constexpr (std::forward_iterator<It>) {
            const auto count = static_cast<size_type>(std::distance(first, last));
            if (count > capacity_)
                reallocate(count, 0); // nothing to keep
            size_ = count;
            std::copy(first, last, data_);
        } else {
            clear();
            for (; first != last; ++first)
                push_back(*first);
        }
    }
    void assign(std::initializer_list<value_type> values) { assign(values.begin(), values.end()); }

    // --- Element access ---
    reference at(size_type i) {
        checkIndex(i);
        return data_[i];
    }
    const_reference at(size_type i) const {
        checkIndex(i);
        return data_[i];
    }
    constexpr reference operator[](size_type i) { return data_[i]; }
    constexpr const_reference operator[](size_type i) const { return data_[i]; }
    constexpr reference front() { return data_[0]; }
    constexpr const_reference front() const { return data_[0]; }
    constexpr reference back() { return data_[size_ - 1]; }
    constexpr const_reference back() const { return data_[size_ - 1]; }
    constexpr pointer data() noexcept { return data_; }
    constexpr const_pointer data() const noexcept { return data_; }

    // --- Iterators ---
    constexpr iterator begin() noexcept { return data_; }
    constexpr const_iterator begin() const noexcept { return data_; }
    constexpr iterator end() noexcept { return data_ + size_; }
    constexpr const_iterator end() const noexcept { return data_ + size_; }
    constexpr const_iterator cbegin() const noexcept { return begin(); }
    constexpr const_iterator cend() const noexcept { return end(); }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
    const_reverse_iterator crbegin() const noexcept { return rbegin(); }
    const_reverse_iterator crend() const noexcept { return rend(); }

    // --- Capacity ---
    [[nodiscard]] constexpr bool empty() const noexcept { return size_ == 0; }
    constexpr size_type size() const noexcept { return size_; }
    static constexpr size_type max_size() noexcept { return PTRDIFF_MAX; }
    constexpr size_type capacity() const noexcept { return capacity_; }
    void reserve(size_type count) {
        if (count > capacity_)
            reallocate(count, size_);
    }
    // Moves the digits inline when they fit there again, else to a heap array of their size.
    void shrink_to_fit();

    // --- Modifiers ---
    constexpr void clear() noexcept { size_ = 0; }
    constexpr void push_back(value_type value) {
        if (size_ == capacity_)
            grow(size_ + 1);
        data_[size_++] = value;
    }
    reference emplace_back(value_type value) {
        push_back(value);
        return back();
    }
    constexpr void pop_back() { --size_; }
    void resize(size_type count) { resize(count, 0); }
    void resize(size_type count, value_type value) {
        const size_type old = size_;
        resizeForOverwrite(count);
        if (count > old)
            std::fill(data_ + old, data_ + count, value);
    }
    // Like resize, but the bytes past the old size are left for the caller to write.
    void resizeForOverwrite(size_type count) {
        if (count > capacity_)
            grow(count);
        size_ = count;
    }

    iterator insert(const_iterator position, value_type value) {
        return insert(position, size_type{1}, value);
    }
    iterator insert(const_iterator position, size_type count, value_type value) {
        const iterator at = openGap(position, count);
        std::fill_n(at, count, value);
        return at;
    }
    template <std::input_iterator It> iterator insert(const_iterator position, It first, It last) {
        if constexpr (std::forward_iterator<It>) {
            const auto count = static_cast<size_type>(std::distance(first, last));
            // The source may lie inside this array: copy it out before the gap moves it.
            const DigitArray source(first, last);
            const iterator at = openGap(position, count);
            std::copy(source.begin(), source.end(), at);
            return at;
        } else {
            const DigitArray source(first, last);
            return insert(position, source.begin(), source.end());
        }
    }
    iterator insert(const_iterator position, std::initializer_list<value_type> values) {
        return insert(position, values.begin(), values.end());
    }
    iterator emplace(const_iterator position, value_type value) { return insert(position, value); }
    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        const iterator at = data_ + (first - data_);
        const auto count = static_cast<size_type>(last - first);
        if (count != 0) {
            std::memmove(at, last, static_cast<size_type>(end() - last));
            size_ -= count;
        }
        return at;
    }
    void swap(DigitArray& other) noexcept {
        DigitArray held(std::move(other));
        other = std::move(*this);
        *this = std::move(held);
    }
    friend void swap(DigitArray& a, DigitArray& b) noexcept { a.swap(b); }

    // --- Comparisons: element by element, as std::vector's ---
    friend bool operator==(const DigitArray& a, const DigitArray& b) noexcept {
        return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_) == 0);
    }
    friend std::strong_ordering operator<=>(const DigitArray& a, const DigitArray& b) noexcept {
        return compareBytes(a.data_, a.size_, b.data_, b.size_);
    }
    friend bool operator==(const DigitArray& a, const std::vector<value_type>& b) noexcept {
        return a.size_ == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    friend std::strong_ordering operator<=>(const DigitArray& a,
                                            const std::vector<value_type>& b) noexcept {
        return compareBytes(a.data_, a.size_, b.data(), b.size());
    }

private:
    // Lexicographic order of two byte runs, a shorter run before a longer one it begins.
    static std::strong_ordering compareBytes(const value_type* a, size_type na,
                                             const value_type* b, size_type nb) noexcept {
        const size_type common = std::min(na, nb);
        const int order = common == 0 ? 0 : std::memcmp(a, b, common);
        if (order != 0)
            return order < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        return na <=> nb;
    }
    bool isInline() const noexcept { return data_ == local_; }
    void checkIndex(size_type i) const {
        if (i >= size_)
            throw std::out_of_range("DigitArray::at");
    }
    // A new home of at least `count` bytes, for a bigger array: the first `keep` bytes move there.
    // Out of line: the arithmetic rarely leaves the inline bytes.
    void grow(size_type count);
    void reallocate(size_type capacity, size_type keep);
    void release() noexcept {
        if (!isInline())
            ::operator delete(data_);
    }
    void copyFrom(const DigitArray& other) {
        if (other.size_ <= INLINE_CAPACITY)
            copyInline(other);
        else
            assign(other.begin(), other.end());
    }
    // The whole inline buffer at once: a fixed-size copy is a few moves, a copy of the used
    // bytes alone a call.
    void copyInline(const DigitArray& other) noexcept {
        std::memcpy(local_, other.data_, INLINE_CAPACITY);
        size_ = other.size_;
    }
    // Precondition: this array is empty and inline.
    void moveFrom(DigitArray& other) noexcept {
        if (other.isInline()) {
            copyInline(other);
        } else {
            data_ = other.data_;
            size_ = other.size_;
            capacity_ = other.capacity_;
            other.data_ = other.local_;
            other.capacity_ = INLINE_CAPACITY;
        }
        other.size_ = 0;
    }
    // Makes room for `count` bytes at `position` and returns where they go.
    iterator openGap(const_iterator position, size_type count) {
        const auto index = static_cast<size_type>(position - data_);
        if (count == 0)
            return data_ + index;
        const size_type old = size_;
        resizeForOverwrite(old + count);
        std::memmove(data_ + index + count, data_ + index, old - index);
        return data_ + index;
    }

    value_type* data_;
    size_type size_;
    size_type capacity_;
    value_type local_[INLINE_CAPACITY];
};

} // namespace baseconv
