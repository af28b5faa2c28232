/*
 * Implements the byte sources and line sinks over file descriptors and over iostreams. In
 * FileLineSink, writeLine fills buffer_, flush empties it and writeThrough makes the system calls;
 * text that skips the buffer goes out only after a flush, which keeps the output in order. Once a
 * file read or write has failed, failed_ stays set and later calls make no further attempt.
 */
#include "LineStreams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace baseconv::cli {

namespace {

constexpr std::size_t BLOCK_SIZE = 1 << 16;

} // namespace

std::string_view FileByteSource::read() {
    if (failed_)
        return {};
    for (;;) {
        const auto count = ::read(fd_, buffer_.data(), static_cast<unsigned>(buffer_.size()));
        if (count > 0)
            return {buffer_.data(), static_cast<std::size_t>(count)};
        if (count == 0)
            return {};
        if (errno != EINTR) {
            failed_ = true;
            errno_ = errno;
            return {};
        }
    }
}

std::string FileByteSource::error() const {
    return std::strerror(errno_);
}

bool FileLineSink::writeLine(std::string_view line) {
    if (failed_)
        return false;
    if (line.size() >= BLOCK_SIZE) // a long line goes out without a copy
        return flush() && writeThrough(line) && writeThrough("\n");
    buffer_ += line;
    buffer_ += '\n';
    // A line of 65535 bytes is still collected, but its "\n" brings the buffer to 65536, which
    // sends it out at once.
    return flushEachLine_ || buffer_.size() >= BLOCK_SIZE ? flush() : true;
}

bool FileLineSink::write(std::string_view text) {
    return flush() && writeThrough(text);
}

bool FileLineSink::flush() {
    if (failed_)
        return false;
    const bool written = writeThrough(buffer_);
    // Cleared after a failure too: part of it may already be written, and failed_ rules out
    // another attempt.
    buffer_.clear();
    return written;
}

bool FileLineSink::writeThrough(std::string_view text) {
    while (!failed_ && !text.empty()) {
        // Reset so that a write returning 0 does not report an older errno; error() then falls
        // back to its own text.
        errno = 0;
        // At most a gigabyte a call: the count is an unsigned int on Windows.
        const std::size_t chunk = std::min<std::size_t>(text.size(), std::size_t{1} << 30);
        const auto count = ::write(fd_, text.data(), static_cast<unsigned>(chunk));
        if (count > 0) {
            text.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            failed_ = true;
            errno_ = errno;
        }
    }
    return !failed_;
}

std::string FileLineSink::error() const {
    return errno_ != 0 ? std::strerror(errno_) : "the output is incomplete";
}

std::string_view StreamByteSource::read() {
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    // A short last block puts the stream in a failed state, yet gcount still counts its bytes. The
    // next call gets 0 and so returns the empty view that marks the end.
    return {buffer_.data(), static_cast<std::size_t>(in_.gcount())};
}

bool StreamLineSink::writeLine(std::string_view line) {
    out_ << line << '\n';
    if (flushEachLine_)
        out_.flush();
    return static_cast<bool>(out_);
}

bool StreamLineSink::flush() {
    return static_cast<bool>(out_);
}

} // namespace baseconv::cli
