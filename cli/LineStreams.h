// Where baseconv's input comes from and its lines go to. The file forms work on file descriptors
// directly: a read gives what is there without waiting for a full block, a write goes through at
// once, and both report the system's reason for a failure, which iostreams do not keep.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace baseconv::cli {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next bytes of the input: what there is now, waiting only while there is nothing. Empty
    // at the end of the input or after a failed read. The bytes stay valid until the next call.
    virtual std::string_view read() = 0;
};

class LineSink {
public:
    virtual ~LineSink() = default;
    // Writes the line and a "\n"; false once a write has failed.
    virtual bool writeLine(std::string_view line) = 0;
    // Passes on what is kept back; false once a write has failed.
    virtual bool flush() = 0;
};

class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(int fd) : fd_(fd), buffer_(1 << 16) {}
    std::string_view read() override;
    bool failed() const { return failed_; }
    // The system's reason for the failed read.
    std::string error() const;

private:
    int fd_;
    std::vector<char> buffer_;
    bool failed_ = false;
    int errno_ = 0;
};

// Collects lines and writes them in large blocks, or after every line with flushEachLine (for a
// reader at a terminal). flush() allocates nothing, so that the lines collected can still be
// written when memory has run out.
class FileLineSink : public LineSink {
public:
    FileLineSink(int fd, bool flushEachLine) : fd_(fd), flushEachLine_(flushEachLine) {}
    bool writeLine(std::string_view line) override;
    bool flush() override;
    // Writes text as it is.
    bool write(std::string_view text);
    bool failed() const { return failed_; }
    // The system's reason for the failed write.
    std::string error() const;

private:
    bool writeThrough(std::string_view text);

    int fd_;
    bool flushEachLine_;
    std::string buffer_;
    bool failed_ = false;
    int errno_ = 0;
};

// A stream in memory, a block at a time.
class StreamByteSource : public ByteSource {
public:
    explicit StreamByteSource(std::istream& in) : in_(in), buffer_(1 << 16) {}
    std::string_view read() override;

private:
    std::istream& in_;
    std::vector<char> buffer_;
};

class StreamLineSink : public LineSink {
public:
    StreamLineSink(std::ostream& out, bool flushEachLine)
        : out_(out), flushEachLine_(flushEachLine) {}
    bool writeLine(std::string_view line) override;
    bool flush() override;

private:
    std::ostream& out_;
    bool flushEachLine_;
};

} // namespace baseconv::cli
