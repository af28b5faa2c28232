// The exact view's core: its form as baseconv's arguments, its conversion cut into rows, and the
// worker that runs conversions off the window's thread.
#include "Conversions.h"
#include "ExactAnswer.h" // internal: the exact view's core under test
#include "ExactForm.h"   // internal: its form
#include "ExactWorker.h" // internal: its worker thread
#include "Options.h"
#include "SymbolList.h" // internal: its list of symbols

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

using namespace baseconv::app;
namespace conversions = baseconv::conversions;

namespace {

constexpr std::uint64_t NO_LIMIT = ~std::uint64_t{0};

ExactForm formTo(std::string from, std::string to) {
    ExactForm form;
    form.from = std::move(from);
    form.to = std::move(to);
    return form;
}

ExactAnswer convert(std::string_view number, const ExactForm& form) {
    const std::atomic<bool> running{false};
    return convertForView(number, form, running, NO_LIMIT);
}

// baseconv's own line for the form's command line: what the view's rows must add up to.
conversions::Converted baseconvLine(std::string_view number, const ExactForm& form) {
    const conversions::Command command = conversions::parseCommandLine(exactArguments(form));
    return conversions::convertText(number, std::get<conversions::Options>(command));
}

std::string joinedRows(const ExactAnswer& answer) {
    std::string line;
    for (const ExactRow& row : answer.rows) {
        if (!line.empty())
            line += '\t';
        line += rowLine(row);
    }
    return line;
}

} // namespace

TEST(ExactFormTest, ArgumentsAreBaseconvsWithTheShapesAsked) {
    ExactForm form;
    EXPECT_EQ(exactArguments(form),
              (std::vector<std::string>{"-i", "-f", "10", "-t", "16", "-d", "64", "-g", "0"}));
    form.rounding = ExactForm::Rounding::Nearest;
    form.lowerCase = true;
    form.to = "2,36";
    EXPECT_EQ(exactArguments(form),
              (std::vector<std::string>{"-i", "-f", "10", "-t", "2,36", "-d", "64", "-g", "0",
                                        "--round", "nearest", "--lower"}));
    form.rounding = ExactForm::Rounding::Down;
    EXPECT_EQ(exactArguments(form)[10], "down");
}

TEST(ExactFormTest, LineBreaksCountForNothingAndLongTextsAreBroken) {
    EXPECT_EQ(joinedNumber("12\n34\r\n56"), "123456");
    EXPECT_EQ(joinedNumber("-0.(3)"), "-0.(3)");
    EXPECT_EQ(withLineBreaks("1234567", 3, "\r\n"), "123\r\n456\r\n7");
    EXPECT_EQ(withLineBreaks("123456", 3, "\n"), "123\n456");
    EXPECT_EQ(withLineBreaks("12", 3, "\n"), "12");
    EXPECT_EQ(withLineBreaks("", 3, "\n"), "");
    const std::string million(1000000, '7');
    EXPECT_EQ(joinedNumber(withLineBreaks(million, 80, "\n")), million);
}

TEST(SymbolListTest, TenRowsOfEveryValueAndItsSymbol) {
    const std::string list = symbolList("\n");
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 9);
    EXPECT_EQ(list.substr(0, list.find('\n')), " 0 0   10 A   20 K   30 U   40 _   50 i   60 s");
    EXPECT_EQ(list.substr(list.rfind('\n') + 1), " 9 9   19 J   29 T   39 ^   49 h   59 r");
    EXPECT_NE(list.find("41 `   51 j"), std::string::npos);
    EXPECT_NE(list.find("67 z"), std::string::npos);
}

// Each row is one target's field of baseconv's line: the view shows what baseconv writes.
TEST(ExactAnswerTest, RowsAddUpToBaseconvsLine) {
    struct Case {
        const char* number;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"255.5", "10", "2,8,16"}, {"-255.1", "10", "2,3,16"},
        {"0.1", "10", "2"},        {"1/7", "10", "10,7"},
        {"-22/7", "10", "10"},     {"0.(3)", "10", "3"},
        {"FF.8", "16", "10,2"},    {"zz", "68", "10,68"},
        {"0.0(0011)", "2", "10"},  {"123456789012345678901234567890", "10", "16,36"},
        {"0", "10", "2,16"},       {"-0.0", "10", "16"},
        {"1 000 000", "10", "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const ExactForm form = formTo(c.from, c.to);
        const ExactAnswer answer = convert(c.number, form);
        ASSERT_EQ(answer.kind, ExactAnswer::Kind::Results);
        const conversions::Converted line = baseconvLine(c.number, form);
        ASSERT_TRUE(line.accepted);
        EXPECT_EQ(joinedRows(answer), line.line);
        EXPECT_EQ(answer.rows.size(), std::count(c.to, c.to + std::strlen(c.to), ',') + 1u);
    }
}

TEST(ExactAnswerTest, WritingOptionsReachTheEngine) {
    ExactForm form = formTo("7", "10");
    form.digits = "5";
    EXPECT_EQ(convert("0.1", form).rows.at(0).text, "0.14285...");
    form.rounding = ExactForm::Rounding::Nearest;
    EXPECT_EQ(convert("0.1", form).rows.at(0).text, "0.14286...");
    form = formTo("10", "2");
    form.grouping = "4";
    EXPECT_EQ(convert("255.5", form).rows.at(0).text, "1111 1111.1");
    form = formTo("10", "16");
    form.lowerCase = true;
    EXPECT_EQ(convert("255", form).rows.at(0).text, "ff");
}

TEST(ExactAnswerTest, ShapeIsTheKindAndBothLengths) {
    const ExactForm form = formTo("10", "2,10");
    const ExactAnswer answer = convert("0.1", form);
    ASSERT_EQ(answer.rows.size(), 2u);
    EXPECT_EQ(detailsText(answer.rows[0], form), "repeats, m = 1, L = 4");
    EXPECT_EQ(detailsText(answer.rows[1], form), "terminates, m = 1, L = 0");
}

namespace {

ExactForm withFormat(ExactForm form, ExactForm::Format format, std::string size,
                     ExactForm::Direction direction = ExactForm::Direction::Value,
                     bool isUnsigned = false) {
    form.format = format;
    form.formatSize = std::move(size);
    form.direction = direction;
    form.isUnsigned = isUnsigned;
    return form;
}

} // namespace

TEST(ExactFormTest, FormatsAreBaseconvsOptions) {
    using F = ExactForm::Format;
    using D = ExactForm::Direction;
    const auto tail = [](const ExactForm& form) {
        const std::vector<std::string> all = exactArguments(form);
        return std::vector<std::string>(all.begin() + 9, all.end());
    };
    EXPECT_EQ(tail(withFormat({}, F::None, "32", D::Encode, true)), std::vector<std::string>{});
    EXPECT_EQ(tail(withFormat({}, F::Bits, "32", D::Encode)),
              (std::vector<std::string>{"--bits", "32", "--encode"}));
    EXPECT_EQ(tail(withFormat({}, F::Fixed, "1.15", D::Decode, true)),
              (std::vector<std::string>{"--fixed", "1.15", "--decode", "--unsigned"}));
    EXPECT_EQ(tail(withFormat({}, F::Float, "single", D::Value, true)),
              (std::vector<std::string>{"--float", "single"}));
    EXPECT_EQ(defaultFormatSize(F::Bits), "32");
    EXPECT_EQ(defaultFormatSize(F::Fixed), "1.15");
    EXPECT_EQ(defaultFormatSize(F::Float), "binary64");
    // An empty size or any format's default gives way to the next format's; a written one stays.
    for (const char* left : {"", "32", "1.15", "binary64"})
        EXPECT_TRUE(isLeftAsDefault(left)) << left;
    for (const char* written : {"16", "8.8", "binary32", "single"})
        EXPECT_FALSE(isLeftAsDefault(written)) << written;
}

// The machine formats through the view: rows that add up to baseconv's line, fields in words.
TEST(ExactAnswerTest, FormatsGiveBaseconvsAnswersAndTheirFields) {
    using F = ExactForm::Format;
    using D = ExactForm::Direction;
    struct Case {
        const char* number;
        ExactForm form;
        const char* details; // of the first row
    };
    const Case cases[] = {
        {"-5", withFormat(formTo("10", "16,2"), F::Bits, "32", D::Encode), ""},
        {"FFFFFFFB", withFormat(formTo("16", "10"), F::Bits, "32", D::Decode), ""},
        {"255", withFormat(formTo("10", "16"), F::Bits, "8", D::Encode, true), ""},
        {"0.3", withFormat(formTo("10", "10"), F::Fixed, "1.15"),
         "rounding error -0.00001220703125"},
        {"0.1", withFormat(formTo("10", "16,10"), F::Float, "single"),
         "sign 0, exponent 01111011, significand 10011001100110011001101, 0x1.99999ap-4, normal, "
         "error 0.0000000(6)"},
        {"0.1", withFormat(formTo("10", "16"), F::Float, "binary32", D::Encode),
         "sign 0, exponent 01111011, significand 10011001100110011001101, 0x1.99999ap-4, normal, "
         "error 0.0000000(6)"},
        {"7FC00001", withFormat(formTo("16", "10"), F::Float, "single", D::Decode),
         "sign 0, exponent 11111111, significand 10000000000000000000001, nan, NaN, quiet, "
         "payload 1"},
        {"0.1", withFormat(formTo("10", "3"), F::Float, "double"), nullptr},
        {"0.1", withFormat(formTo("10", "10"), F::Fixed, "1.3", D::Encode, true), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const ExactAnswer answer = convert(c.number, c.form);
        ASSERT_EQ(answer.kind, ExactAnswer::Kind::Results);
        const conversions::Converted line = baseconvLine(c.number, c.form);
        ASSERT_TRUE(line.accepted);
        EXPECT_EQ(joinedRows(answer), line.line);
        if (c.details) {
            EXPECT_EQ(detailsText(answer.rows.at(0), c.form), c.details);
        }
    }
    EXPECT_EQ(convert("-5", withFormat(formTo("10", "16"), F::Bits, "32", D::Encode)).rows[0].text,
              "FFFFFFFB");
    // A value outside the format is the number's message; a bad size the form's.
    const ExactAnswer outside =
        convert("-129", withFormat(formTo("10", "16"), F::Bits, "8", D::Encode));
    EXPECT_EQ(outside.kind, ExactAnswer::Kind::Rejected);
    EXPECT_EQ(outside.message, "-129 is outside the 8-bit range -128 to 127");
    EXPECT_EQ(convert("1", withFormat(formTo("10", "16"), F::Float, "binary33")).kind,
              ExactAnswer::Kind::Usage);
    // The formats round to the nearest unless a rounding is asked for, as in baseconv.
    ExactForm down = withFormat(formTo("10", "16"), F::Float, "single", D::Encode);
    down.rounding = ExactForm::Rounding::Down;
    EXPECT_EQ(convert("0.1", down).rows.at(0).text, "3DCCCCCC");
}

TEST(ExactAnswerTest, ANumberSplitOverLinesReadsAsOne) {
    const ExactAnswer answer = convert("25\n5.\r\n5", formTo("10", "16"));
    ASSERT_EQ(answer.rows.size(), 1u);
    EXPECT_EQ(answer.rows[0].text, "FF.8");
}

TEST(ExactAnswerTest, MessagesAreBaseconvs) {
    struct Case {
        const char* number;
        const char* from;
        const char* to;
        ExactAnswer::Kind kind;
        const char* message;
    };
    const Case cases[] = {
        {"12x4", "10", "16", ExactAnswer::Kind::Rejected,
         "'x' at column 3 is not a digit of base 10"},
        {"1/0", "10", "16", ExactAnswer::Kind::Rejected, "'/' at column 2 divides by zero"},
        {"1", "69", "16", ExactAnswer::Kind::Usage, "base '69' is not between 2 and 68"},
        {"1", "10", "2,,3", ExactAnswer::Kind::Usage,
         "bases '2,,3' are not a list of bases between 2 and 68"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const ExactAnswer answer = convert(c.number, formTo(c.from, c.to));
        EXPECT_EQ(answer.kind, c.kind);
        EXPECT_EQ(answer.message, c.message);
        EXPECT_TRUE(answer.rows.empty());
    }
    // A rejected number rejects every row, as baseconv's line is empty then.
    const conversions::Converted line = baseconvLine("12x4", formTo("10", "2,16"));
    EXPECT_FALSE(line.accepted);
    EXPECT_EQ(convert("12x4", formTo("10", "2,16")).message, line.message);
}

TEST(ExactAnswerTest, BlankNumberHasNoRows) {
    for (const char* blank : {"", "   ", "\n"}) {
        const ExactAnswer answer = convert(blank, formTo("10", "2,16"));
        EXPECT_EQ(answer.kind, ExactAnswer::Kind::Results);
        EXPECT_TRUE(answer.rows.empty());
    }
}

// Expressions, fractions and the working go through as baseconv writes them: the working of
// each row is what baseconv writes after that base's answer when it is the only target.
TEST(ExactAnswerTest, ExpressionsFractionsAndTheWorkingAreBaseconvs) {
    struct Case {
        const char* number;
        const char* from;
        const char* to;
        bool fraction;
        bool steps;
    };
    const Case cases[] = {
        {"F423F.FD*100", "16", "16,10", false, false},
        {"0x10 + 2^-3", "10", "2", false, false},
        {"0.(142857)", "10", "10,12", true, false},
        {"-0.0(0011)", "2", "2,10", true, false},
        {"0.1", "10", "2,3", false, true},
        {"1/7", "10", "10", true, true},
        {"255", "10", "16", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ExactForm form = formTo(c.from, c.to);
        form.fraction = c.fraction;
        form.steps = c.steps;
        const ExactAnswer answer = convert(c.number, form);
        ASSERT_EQ(answer.kind, ExactAnswer::Kind::Results);
        for (const ExactRow& row : answer.rows) {
            ExactForm alone = form;
            alone.to = std::to_string(row.base);
            const conversions::Converted line = baseconvLine(c.number, alone);
            ASSERT_TRUE(line.accepted);
            EXPECT_EQ(rowLine(row), line.line);
            std::string working;
            for (const std::string& step : line.working)
                working += (working.empty() ? "" : "\n") + step;
            EXPECT_EQ(row.working, working);
            EXPECT_EQ(row.working.empty(), !c.steps);
        }
    }
    ExactForm form = formTo("10", "10");
    form.fraction = true;
    EXPECT_EQ(convert("0.(142857)", form).rows.at(0).text, "1/7");
    form.fraction = false;
    form.steps = true;
    const ExactAnswer worked = convert("1/7", form);
    EXPECT_NE(worked.rows.at(0).working.find("1/7 * 10 = 1 + 3/7"), std::string::npos);
    // An expression's fault names its column, as baseconv's does.
    const ExactAnswer fault = convert("1/0", formTo("10", "10"));
    EXPECT_EQ(fault.kind, ExactAnswer::Kind::Rejected);
    EXPECT_EQ(fault.message, "'/' at column 2 divides by zero");
}

// As on the page: a budget whose digits would not fit is the message of each row it concerns.
TEST(ExactAnswerTest, ABudgetBeyondMemoryIsThatRowsMessage) {
    ExactForm form = formTo("10", "10,2");
    form.digits = "200000000000";
    const std::atomic<bool> running{false};
    const ExactAnswer answer = convertForView("1/999999937", form, running, 1u << 30);
    EXPECT_EQ(answer.kind, ExactAnswer::Kind::Results);
    ASSERT_EQ(answer.rows.size(), 2u);
    EXPECT_EQ(answer.rows[0].message, "the digit budget 200000000000 does not fit in memory");
    EXPECT_TRUE(answer.rows[0].text.empty());
    // A value that terminates needs no budget: base 2 writes 1/2 whole.
    const ExactAnswer half = convertForView("0.5", form, running, 1u << 30);
    EXPECT_EQ(half.rows.at(1).text, "0.1");
}

TEST(ExactAnswerTest, StopsBeforeTheFirstTargetOnceCancelled) {
    const std::atomic<bool> cancelled{true};
    const ExactAnswer answer = convertForView("255", formTo("10", "2,16"), cancelled, NO_LIMIT);
    EXPECT_EQ(answer.kind, ExactAnswer::Kind::Cancelled);
    EXPECT_TRUE(answer.rows.empty());
}

namespace {

// The answers a worker delivers, waited for with a bound that only catches a hang.
class Answers {
public:
    void add(std::uint64_t id, ExactAnswer answer) {
        std::lock_guard lock(mutex_);
        received_.push_back({id, std::move(answer)});
        arrived_.notify_all();
    }
    // The answer to `id`, or none within the bound; answers to other ids are counted.
    std::optional<ExactAnswer> waitFor(std::uint64_t id) {
        std::unique_lock lock(mutex_);
        const bool came = arrived_.wait_for(lock, std::chrono::seconds(60), [&] {
            return std::any_of(received_.begin(), received_.end(),
                               [&](const auto& r) { return r.first == id; });
        });
        if (!came)
            return std::nullopt;
        for (auto& r : received_)
            if (r.first == id)
                return r.second;
        return std::nullopt;
    }
    std::vector<std::uint64_t> ids() {
        std::lock_guard lock(mutex_);
        std::vector<std::uint64_t> all;
        for (const auto& r : received_)
            all.push_back(r.first);
        return all;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::pair<std::uint64_t, ExactAnswer>> received_;
};

// About two seconds of digits: 1/999999937 repeats with a period far beyond the budget.
ExactForm longWork() {
    ExactForm form = formTo("10", "10");
    form.digits = "20000000";
    return form;
}

} // namespace

TEST(ExactWorkerTest, AnswersOnlyTheNewestOfABurst) {
    Answers answers;
    ExactWorker worker([&](std::uint64_t id, ExactAnswer a) { answers.add(id, std::move(a)); },
                       NO_LIMIT);
    std::uint64_t last = 0;
    std::string typed;
    for (const char digit : std::string("1234567890123")) {
        typed += digit;
        last = worker.submit(typed, formTo("10", "16,2"));
    }
    const std::optional<ExactAnswer> answer = answers.waitFor(last);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->rows.size(), 2u);
    EXPECT_EQ(answer->rows[0].text, "11F71FB04CB");
    // Whatever was answered before the last is of this burst, in order; nothing after it.
    const std::vector<std::uint64_t> ids = answers.ids();
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.back(), last);
}

TEST(ExactWorkerTest, ANewNumberStopsTheLongOneBetweenTargets) {
    Answers answers;
    ExactWorker worker([&](std::uint64_t id, ExactAnswer a) { answers.add(id, std::move(a)); },
                       NO_LIMIT);
    // Sixteen targets of a tenth of a second or so each (longer with cpp_int): the first is under
    // way when the next number comes, and the rest are never begun.
    ExactForm several = formTo("10", "10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10");
    several.digits = "1000000";
    const std::uint64_t first = worker.submit("1/999999937", several);
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // its first target under way
    const std::uint64_t second = worker.submit("255", formTo("10", "16"));
    const std::optional<ExactAnswer> answer = answers.waitFor(second);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->rows.at(0).text, "FF");
    const std::vector<std::uint64_t> ids = answers.ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), first), 0);
}

// A cancelled conversion is never answered, and the one after it does not wait for it to end: it
// runs on a fresh thread while the stopped one finishes unseen.
TEST(ExactWorkerTest, CancelDropsTheRunningConversionAndTheNextOneGoesOn) {
    Answers answers;
    ExactWorker worker([&](std::uint64_t id, ExactAnswer a) { answers.add(id, std::move(a)); },
                       NO_LIMIT);
    const std::uint64_t stopped = worker.submit("1/999999937", longWork());
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // under way
    EXPECT_GE(ExactWorker::conversionsRunning(), 1);
    worker.cancel();
    const std::uint64_t next = worker.submit("-255.5", formTo("10", "2"));
    const std::optional<ExactAnswer> answer = answers.waitFor(next);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->rows.at(0).text, "-11111111.1");
    const std::vector<std::uint64_t> ids = answers.ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), stopped), 0);
}

// Cancels of long work cannot pile up threads: beyond two conversions left running, a cancel
// stops the running one at its next target, and the next request waits for it; nothing before
// the newest is ever answered.
TEST(ExactWorkerTest, RepeatedCancelsLeaveAtMostTwoConversionsRunningOnTheirOwn) {
    Answers answers;
    ExactWorker worker([&](std::uint64_t id, ExactAnswer a) { answers.add(id, std::move(a)); },
                       NO_LIMIT);
    const int before = ExactWorker::conversionsRunning();
    // A fifth of a second a conversion here, some seconds with cpp_int: the last one stopped is
    // waited for.
    ExactForm work = longWork();
    work.digits = "2000000";
    for (int i = 0; i < 4; ++i) {
        worker.submit("1/999999937", work);
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // under way
        worker.cancel();
    }
    EXPECT_LE(ExactWorker::conversionsRunning() - before, 3);
    const std::uint64_t last = worker.submit("255", formTo("10", "16"));
    const std::optional<ExactAnswer> answer = answers.waitFor(last);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->rows.at(0).text, "FF");
    const std::vector<std::uint64_t> ids = answers.ids();
    EXPECT_EQ(ids, std::vector<std::uint64_t>{last});
}

TEST(ExactWorkerTest, CancelWithNothingRunningDropsTheWaitingOne) {
    Answers answers;
    {
        ExactWorker worker([&](std::uint64_t id, ExactAnswer a) { answers.add(id, std::move(a)); },
                           NO_LIMIT);
        worker.cancel();
        const std::uint64_t id = worker.submit("7", formTo("10", "2"));
        const std::optional<ExactAnswer> answer = answers.waitFor(id);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->rows.at(0).text, "111");
    }
    // A worker destroyed with a long conversion under way returns at once and never answers.
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t abandoned = 0;
    {
        ExactWorker worker([&](std::uint64_t id, ExactAnswer a) { answers.add(id, std::move(a)); },
                           NO_LIMIT);
        abandoned = worker.submit("1/999999937", longWork());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    const std::vector<std::uint64_t> ids = answers.ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), abandoned), 0);
}

// A conversion left to finish on its own may still run when the tests end: the program ends at
// once then, as baseconverter does, rather than destroy the engine's tables under it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    if (ExactWorker::conversionsRunning() > 0) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
