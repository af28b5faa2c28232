// Scratch arrays for the kernels: on the stack up to a size, on the heap beyond it, so that the
// short operands the arithmetic mostly sees never allocate. Not part of the public interface.
#pragma once

#include <cstddef>
#include <vector>

namespace baseconv::decimal::detail {

// An array of `size` elements that lives inside the object when it holds at most LOCAL of them;
// its contents start undefined (every kernel writes its whole output).
template <typename T, std::size_t LOCAL> class StackBuffer {
public:
    explicit StackBuffer(std::size_t size) : size_(size) {
        if (size <= LOCAL) {
            data_ = local_;
        } else {
            heap_.resize(size);
            data_ = heap_.data();
        }
    }
    StackBuffer(const StackBuffer&) = delete;
    StackBuffer& operator=(const StackBuffer&) = delete;

    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return data_[i]; }
    T operator[](std::size_t i) const { return data_[i]; }

private:
    T local_[LOCAL];
    std::vector<T> heap_;
    T* data_;
    std::size_t size_;
};

} // namespace baseconv::decimal::detail
