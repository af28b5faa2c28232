// A growable array of words that keeps up to a few dozen of them inside the object: the
// elementary functions at the precisions most asked for make hundreds of short intermediate values
// per call, and their allocations would cost more than their arithmetic. The subset of
// std::vector's interface that the word floats use. Not part of the public interface.
#pragma once

#include "words/Word.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>

namespace baseconv::decimal::detail {

class WordVector {
public:
    using Word = detail::Word;
    using value_type = Word;
    using iterator = Word*;
    using const_iterator = const Word*;

    WordVector() noexcept = default;
    WordVector(std::size_t count, Word value) { assign(count, value); }
    WordVector(std::initializer_list<Word> values) { assign(values.begin(), values.end()); }
    WordVector(const Word* first, const Word* last) { assign(first, last); }
    WordVector(const WordVector& other) { assign(other.begin(), other.end()); }
    WordVector(WordVector&& other) noexcept { take(other); }
    WordVector& operator=(const WordVector& other) {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    WordVector& operator=(WordVector&& other) noexcept {
        if (this != &other) {
            heap_.reset();
            take(other);
        }
        return *this;
    }
    ~WordVector() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Word* data() { return data_; }
    const Word* data() const { return data_; }
    Word* begin() { return data_; }
    Word* end() { return data_ + size_; }
    const Word* begin() const { return data_; }
    const Word* end() const { return data_ + size_; }
    Word& operator[](std::size_t i) { return data_[i]; }
    Word operator[](std::size_t i) const { return data_[i]; }
    Word& back() { return data_[size_ - 1]; }
    Word back() const { return data_[size_ - 1]; }

    void clear() { size_ = 0; }
    void pop_back() { --size_; }
    void push_back(Word w) {
        reserve(size_ + 1);
        data_[size_++] = w;
    }
    void resize(std::size_t count, Word value = 0) {
        reserve(count);
        if (count > size_)
            std::fill(data_ + size_, data_ + count, value);
        size_ = count;
    }
    void assign(std::size_t count, Word value) {
        size_ = 0;
        resize(count, value);
    }
    void assign(const Word* first, const Word* last) {
        const auto count = static_cast<std::size_t>(last - first);
        if (count > capacity_) {
            // first may point into this array: copy before letting the old storage go.
            std::unique_ptr<Word[]> storage(new Word[count]);
            std::copy(first, last, storage.get());
            heap_ = std::move(storage);
            data_ = heap_.get();
            capacity_ = count;
        } else {
            std::copy(first, last, data_); // first is never behind data_ within this array
        }
        size_ = count;
    }
    // Inserts `count` copies of value at the front.
    void insertFront(std::size_t count, Word value) {
        reserve(size_ + count);
        std::copy_backward(data_, data_ + size_, data_ + size_ + count);
        std::fill(data_, data_ + count, value);
        size_ += count;
    }
    // Removes the first `count` words.
    void eraseFront(std::size_t count) {
        std::copy(data_ + count, data_ + size_, data_);
        size_ -= count;
    }
    void reserve(std::size_t count) {
        if (count <= capacity_)
            return;
        const std::size_t grown = std::max(count, 2 * capacity_);
        std::unique_ptr<Word[]> storage(new Word[grown]);
        std::copy(data_, data_ + size_, storage.get());
        heap_ = std::move(storage);
        data_ = heap_.get();
        capacity_ = grown;
    }

private:
    static constexpr std::size_t INLINE_WORDS = 24;

    void take(WordVector& other) noexcept {
        if (other.heap_) {
            heap_ = std::move(other.heap_);
            data_ = heap_.get();
            capacity_ = other.capacity_;
        } else {
            std::copy(other.data_, other.data_ + other.size_, local_);
            data_ = local_;
            capacity_ = INLINE_WORDS;
        }
        size_ = other.size_;
        other.data_ = other.local_;
        other.capacity_ = INLINE_WORDS;
        other.size_ = 0;
    }

    Word local_[INLINE_WORDS];
    std::unique_ptr<Word[]> heap_;
    Word* data_ = local_;
    std::size_t size_ = 0;
    std::size_t capacity_ = INLINE_WORDS;
};

} // namespace baseconv::decimal::detail
