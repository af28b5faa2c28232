// baseconv as a user at a terminal, or a program through pipes (a coprocess, tail -f), meets it:
// each line is answered before the next is typed, with both engines. The only time limit is a
// generous timeout for an answer that never comes.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ANSWER_TIMEOUT_MS = 30'000;

// baseconv with its standard input, output and error on a pseudo-terminal, or on two pipes.
class Session {
public:
    Session(bool terminal, const std::vector<std::string>& arguments) {
        std::vector<std::string> argv = {BASECONV_BINARY};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        int childIn = -1;
        int childOut = -1;
        if (terminal) {
            int master = -1;
            EXPECT_EQ(openpty(&master, &childIn, nullptr, nullptr, nullptr), 0);
            childOut = childIn;
            in_ = out_ = master;
        } else {
            int input[2];
            int output[2];
            EXPECT_EQ(pipe(input), 0);
            EXPECT_EQ(pipe(output), 0);
            childIn = input[0];
            childOut = output[1];
            in_ = input[1];
            out_ = output[0];
        }
        pid_ = fork();
        if (pid_ == 0) {
            if (terminal) { // the terminal becomes the session's own, as a shell's is
                setsid();
                ioctl(childIn, TIOCSCTTY, 0);
            }
            dup2(childIn, STDIN_FILENO);
            dup2(childOut, STDOUT_FILENO);
            dup2(childOut, STDERR_FILENO);
            for (int fd : {childIn, childOut, in_, out_})
                if (fd > STDERR_FILENO)
                    close(fd);
            std::vector<char*> pointers;
            for (std::string& a : argv)
                pointers.push_back(a.data());
            pointers.push_back(nullptr);
            execv(BASECONV_BINARY, pointers.data());
            _exit(127);
        }
        close(childIn);
        if (childOut != childIn)
            close(childOut);
    }

    ~Session() {
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(in_);
        if (out_ != in_)
            close(out_);
    }

    void send(std::string_view text) {
        EXPECT_EQ(write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // Reads the output until `text` appears in what has not been matched yet; false when it has
    // not come within the timeout (or the output has ended).
    bool awaits(std::string_view text) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(ANSWER_TIMEOUT_MS);
        for (;;) {
            if (const std::size_t at = seen_.find(text); at != std::string::npos) {
                seen_.erase(0, at + text.size());
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{out_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char buffer[4096];
            const ssize_t count = read(out_, buffer, sizeof(buffer));
            if (count <= 0)
                return false;
            seen_.append(buffer, static_cast<std::size_t>(count));
        }
    }

    // Ctrl-D at the start of a line at a terminal; the end of the pipe otherwise.
    void endInput(bool terminal) {
        if (terminal) {
            send("\x04");
        } else {
            close(in_);
            in_ = -1;
        }
    }

    // The exit status, or -1.
    int wait() {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, 0);
        pid_ = -1;
        return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string seen_;
};

TEST(TerminalTest, EachLineIsAnsweredBeforeTheNextIsTyped) {
    for (const bool terminal : {true, false}) {
        for (const char* engine : {"", "--classic"}) {
            const std::string where = std::string(terminal ? "terminal " : "pipes ") + engine;
            std::vector<std::string> arguments;
            if (*engine != '\0')
                arguments.emplace_back(engine);
            Session session(terminal, arguments);
            session.send("255\n");
            EXPECT_TRUE(session.awaits("FF")) << where;
            session.send("4096\n");
            EXPECT_TRUE(session.awaits("1000")) << where;
            session.send("g\n");
            EXPECT_TRUE(session.awaits("baseconv: line 3: ")) << where;
            session.send("10\n");
            EXPECT_TRUE(session.awaits("A")) << where;
            session.endInput(terminal);
            EXPECT_EQ(session.wait(), 1) << where;
        }
    }
}

} // namespace
