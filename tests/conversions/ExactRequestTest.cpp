// The web page's request: a number's fault found once for all its target bases, named by the
// character it is about (its column and its first byte), and the machine formats' faults among
// them.
#include "ExactRequest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace baseconv::conversions;

namespace {

std::vector<std::string> withOptions(std::vector<std::string> options) {
    std::vector<std::string> arguments = {"-i", "-t", "16,2"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

} // namespace

TEST(ExactRequestTest, ANumbersFaultIsFoundOnceWithItsCharacter) {
    struct Case {
        std::vector<std::string> options;
        std::string text;
        std::string message;
        std::size_t column; // 0: the fault is no one character's
        std::size_t offset;
    };
    const Case cases[] = {
        {{}, "12x4", "'x' at column 3 is not a digit of base 10", 3, 2},
        // Columns count characters, offsets bytes: the no-break space takes two.
        {{}, "1\u00a0000x", "'x' at column 6 is not a digit of base 10", 6, 6},
        {{}, "2 * (1 + 3", "", 5, 4},
        {{"-f", "16", "--bits", "8", "--decode"}, "1FG", "", 3, 2},
        // Through a format, its own faults and those of the value's evaluation.
        {{"--bits", "8"}, "-129", "-129 is outside the 8-bit range -128 to 127", 0, 0},
        {{"--bits", "8", "--encode"}, "1.5", "", 0, 0},
        {{"--float", "double"}, "1/(3-3)", "", 2, 1},
        {{"--bits", "8", "--decode", "-f", "16"}, "1FF", "", 0, 0},
    };
    for (const Case& c : cases) {
        const ExactRequest request = prepareExactRequest(withOptions(c.options), c.text);
        ASSERT_EQ(request.kind, ExactRequest::Kind::Rejected) << c.text;
        if (!c.message.empty()) {
            EXPECT_EQ(request.message, c.message);
        }
        EXPECT_EQ(request.column, c.column) << request.message;
        if (c.column != 0) {
            EXPECT_EQ(request.offset, c.offset) << request.message;
        }
        // baseconv's own answer for the text is the same message, whichever the base.
        Options one = request.options;
        one.to = {2};
        EXPECT_EQ(convertText(c.text, one).message, request.message);
    }
}

TEST(ExactRequestTest, AnEvaluationsFaultWithoutAFormatIsEachTargetsAnswer) {
    const ExactRequest request = prepareExactRequest(withOptions({}), "1/(3-3)");
    ASSERT_EQ(request.kind, ExactRequest::Kind::Ready);
    for (std::size_t target = 0; target < 2; ++target) {
        const Converted converted = convertForTarget("1/(3-3)", request, target);
        EXPECT_FALSE(converted.accepted);
        EXPECT_EQ(converted.column, 2u);
        EXPECT_EQ(converted.offset, 1u);
    }
    // A budget beyond memory is a row's own, of no character.
    const ExactRequest huge = prepareExactRequest(withOptions({"-d", "250000000"}), "1/3", 1000000);
    ASSERT_EQ(huge.kind, ExactRequest::Kind::Ready);
    EXPECT_EQ(huge.options.memoryLimit, 1000000u);
    const Converted row = convertForTarget("1/3", huge, 0);
    EXPECT_FALSE(row.accepted);
    EXPECT_EQ(row.column, 0u);
}

TEST(ExactRequestTest, AValueTheFormatTakesIsReady) {
    struct Case {
        std::vector<std::string> options;
        std::string text;
    };
    const Case cases[] = {
        {{"--bits", "8", "--encode"}, "-5"},
        {{"--fixed", "1.15"}, "-0.5"},
        {{"--float", "half", "--encode"}, "1/3"},
        {{"-f", "16", "--float", "single", "--decode"}, "7FC00001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prepareExactRequest(withOptions(c.options), c.text).kind,
                  ExactRequest::Kind::Ready)
            << c.text;
}

// The value a format is probed with is evaluated within the page's memory, as each target's
// answer is: a power that fits only a larger memory is refused at the same operator baseconv
// names for that memory.
TEST(ExactRequestTest, AFormatsProbeEvaluatesWithinTheRequestsMemory) {
    const std::string text = "1/2220000^0067048800000^00670488";
    const std::uint64_t memory = std::uint64_t{32} << 20;
    const ExactRequest request =
        prepareExactRequest(withOptions({"--float", "half", "--encode"}), text, memory);
    ASSERT_EQ(request.kind, ExactRequest::Kind::Rejected);
    Options one = request.options;
    one.to = {16};
    one.digits = 0;
    EXPECT_EQ(one.memoryLimit, memory);
    EXPECT_EQ(request.message, convertText(text, one).message);
    EXPECT_EQ(request.message, "'^' at column 24: the power would not fit in memory");
}
