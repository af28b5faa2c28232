// Where baseconv's lines come from and go to. The file forms report the system's reason for a
// failed read or write, which iostreams do not keep.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace baseconv {

class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line without its "\n" and a "\r" before it; false at the end or on a read error.
    virtual bool next(std::string& line) = 0;
};

class LineSink {
public:
    virtual ~LineSink() = default;
    // Writes the line and a "\n"; false once a write has failed.
    virtual bool writeLine(std::string_view line) = 0;
};

class FileLineSource : public LineSource {
public:
    explicit FileLineSource(std::FILE* file) : file_(file), buffer_(1 << 16) {}
    bool next(std::string& line) override;
    bool failed() const { return failed_; }
    // The system's reason for the failed read.
    std::string error() const;

private:
    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    int errno_ = 0;
};

// Collects lines and writes them in large blocks, or after every line with flushEachLine (for a
// reader waiting at a terminal). Every block is flushed through to the file at once, so that the
// first failed write is seen at once.
class FileLineSink : public LineSink {
public:
    FileLineSink(std::FILE* file, bool flushEachLine)
        : file_(file), flushEachLine_(flushEachLine) {}
    bool writeLine(std::string_view line) override;
    // Writes text as it is.
    bool write(std::string_view text);
    bool flush();
    bool failed() const { return failed_; }
    // The system's reason for the failed write.
    std::string error() const;

private:
    bool writeThrough(std::string_view text);

    std::FILE* file_;
    bool flushEachLine_;
    std::string buffer_;
    bool failed_ = false;
    int errno_ = 0;
};

class StreamLineSource : public LineSource {
public:
    explicit StreamLineSource(std::istream& in) : in_(in) {}
    bool next(std::string& line) override;

private:
    std::istream& in_;
};

class StreamLineSink : public LineSink {
public:
    StreamLineSink(std::ostream& out, bool flushEachLine)
        : out_(out), flushEachLine_(flushEachLine) {}
    bool writeLine(std::string_view line) override;

private:
    std::ostream& out_;
    bool flushEachLine_;
};

} // namespace baseconv
