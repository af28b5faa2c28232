// The out-of-line paths of the digit array: moving to and growing on the heap.
#include <baseconv/DigitArray.h>

#include <new>

namespace baseconv {

void DigitArray::grow(size_type count) {
    // Doubling keeps a run of push_back calls linear, as a vector's growth does.
    reallocate(std::max(count, 2 * capacity_), size_);
}

void DigitArray::reallocate(size_type capacity, size_type keep) {
    if (capacity > max_size())
        throw std::length_error("DigitArray: too many digits");
    auto* fresh = static_cast<value_type*>(::operator new(capacity));
    if (keep != 0)
        std::memcpy(fresh, data_, keep);
    release();
    data_ = fresh;
    capacity_ = capacity;
}

void DigitArray::shrink_to_fit() {
    if (isInline() || capacity_ == size_)
        return;
    if (size_ <= INLINE_CAPACITY) {
        value_type* heap = data_;
        std::memcpy(local_, heap, size_);
        ::operator delete(heap);
        data_ = local_;
        capacity_ = INLINE_CAPACITY;
    } else {
        reallocate(size_, size_);
    }
}

} // namespace baseconv
