#include "LineStreams.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

namespace baseconv {

namespace {

constexpr std::size_t BLOCK_SIZE = 1 << 16;

void dropCarriageReturn(std::string& line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}

} // namespace

bool FileLineSource::next(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (begin_ < end_) {
            any = true;
            const char* start = buffer_.data() + begin_;
            const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
            if (newline != nullptr) {
                line.append(start, newline);
                begin_ = static_cast<std::size_t>(newline - buffer_.data()) + 1;
                dropCarriageReturn(line);
                return true;
            }
            line.append(start, end_ - begin_);
            begin_ = end_;
        }
        if (failed_)
            return false;
        if (atEnd_) {
            // The last line may lack its "\n".
            dropCarriageReturn(line);
            return any;
        }
        begin_ = 0;
        end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        if (end_ == 0) {
            if (std::ferror(file_) != 0) {
                failed_ = true;
                errno_ = errno;
            } else {
                atEnd_ = true;
            }
        }
    }
}

std::string FileLineSource::error() const {
    return std::strerror(errno_);
}

bool FileLineSink::writeLine(std::string_view line) {
    if (failed_)
        return false;
    if (line.size() >= BLOCK_SIZE) { // a long line goes out without a copy
        return flush() && writeThrough(line) && writeThrough("\n");
    }
    buffer_ += line;
    buffer_ += '\n';
    return flushEachLine_ || buffer_.size() >= BLOCK_SIZE ? flush() : true;
}

bool FileLineSink::write(std::string_view text) {
    return flush() && writeThrough(text);
}

bool FileLineSink::flush() {
    if (failed_)
        return false;
    const bool written = writeThrough(buffer_);
    buffer_.clear();
    return written;
}

bool FileLineSink::writeThrough(std::string_view text) {
    if (failed_)
        return false;
    errno = 0;
    if ((!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) ||
        std::fflush(file_) != 0) {
        failed_ = true;
        errno_ = errno;
    }
    return !failed_;
}

std::string FileLineSink::error() const {
    return errno_ != 0 ? std::strerror(errno_) : "the output is incomplete";
}

bool StreamLineSource::next(std::string& line) {
    if (!std::getline(in_, line))
        return false;
    dropCarriageReturn(line);
    return true;
}

bool StreamLineSink::writeLine(std::string_view line) {
    out_ << line << '\n';
    if (flushEachLine_)
        out_.flush();
    return static_cast<bool>(out_);
}

} // namespace baseconv
