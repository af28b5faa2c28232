/*
 * Computes an expression while it is being scanned, and checks one piece by piece without
 * computing it. The scanner calls its sink for literals, operators and parentheses; the computing
 * sink holds back operators by precedence and applies them to exact values, while the checker
 * passes a sink that keeps nothing. Scanner faults and computing faults are recorded separately,
 * and the scanner's is reported first. The scan must be finished before a result is taken, because
 * operators may still be waiting until then.
 */
#include <baseconv/Expression.h>

#include "BigIntOps.h"
#include "DigitConversion.h"
#include "ExpressionEvaluation.h"
#include "ExpressionScanner.h"
#include "LiteralValue.h"
#include "RationalArithmetic.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace baseconv::exact {

namespace {

using detail::NamedCharacter;
using detail::Operator;
using detail::Outcome;

// A stack of plain values that lives inside its owner up to N of them, in storage left
// uninitialised: a short expression costs nothing for its operators.
template <class T, std::size_t N> class SmallStack {
    // Entries are copied in as bytes and never destroyed, which is valid only for such types.
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    bool empty() const { return size_ == 0; }
    // The first N entries stay inside and later ones go to outside_, which thus holds size_ - N
    // entries once size_ exceeds N. The stack must not be empty.
    T& top() { return size_ <= N ? inside()[size_ - 1] : outside_.back(); }
    void push(const T& value) {
        if (size_ < N)
            std::memcpy(static_cast<void*>(inside() + size_), &value, sizeof(T));
        else
            outside_.push_back(value);
        ++size_;
    }
    void pop() {
        // Tested before size_ drops: with N = 16, popping the 17th entry shrinks outside_, popping
        // the 16th only lowers the count.
        if (size_ > N)
            outside_.pop_back();
        --size_;
    }

private:
    T* inside() { return std::launder(reinterpret_cast<T*>(storage_)); }

    alignas(T) unsigned char storage_[N * sizeof(T)];
    std::vector<T> outside_;
    std::size_t size_ = 0;
};

// An operator waiting for its right operand; a plain value, so that the stack of them costs
// nothing to set up. A binary operator is named when it fails.
struct PendingOperator {
    Operator op;
    bool doubleStar; // "**"
    detail::Place place;
};

PendingOperator pending(Operator op, const NamedCharacter& named) {
    return {op, named.token, named.place};
}

// Rebuilds the operator's spelling from its kind, so that a waiting entry need not carry the whole
// NamedCharacter.
NamedCharacter nameOf(const PendingOperator& p) {
    NamedCharacter named = detail::asciiAt(p.place, p.doubleStar ? '*' : '^');
    switch (p.op) {
    case Operator::Add:
        named.bytes[0] = '+';
        break;
    case Operator::Subtract:
        named.bytes[0] = '-';
        break;
    case Operator::Multiply:
        named.bytes[0] = '*';
        break;
    case Operator::Divide:
        named.bytes[0] = '/';
        break;
    case Operator::Negate:
        named.bytes[0] = '-';
        break;
    case Operator::Plus:
        named.bytes[0] = '+';
        break;
    case Operator::Open:
        named.bytes[0] = '(';
        break;
    case Operator::Power:
        // Keeps the '^' or '*' chosen at the start.
        break;
    }
    named.codePoint = static_cast<unsigned char>(named.bytes[0]);
    if (p.doubleStar) {
        named.bytes[1] = '*';
        named.length = 2;
        named.token = true;
    }
    return named;
}

// Signs bind more loosely than powers, so -2^2 is -(2^2) = -4. Open ranks below them all.
int precedence(Operator op) {
    switch (op) {
    case Operator::Add:
    case Operator::Subtract:
        return 1;
    case Operator::Multiply:
    case Operator::Divide:
        return 2;
    case Operator::Negate:
    case Operator::Plus:
        return 3;
    case Operator::Power:
        return 4;
    case Operator::Open:
        break;
    }
    return 0;
}

ExpressionError::Kind kindOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::DivisionByZero:
        return ExpressionError::Kind::DivisionByZero;
    case Outcome::ZeroToNegativePower:
        return ExpressionError::Kind::ZeroToNegativePower;
    case Outcome::ExponentNotWhole:
        return ExpressionError::Kind::ExponentNotWhole;
    case Outcome::TooLarge:
    case Outcome::Done:
        break;
    }
    return ExpressionError::Kind::TooLarge;
}

// The scanner's sink that computes: operator precedence by two stacks, the operators waiting and
// the values made. The value on top is kept apart, so that a plain number moves no value through
// a stack at all. After the first operation that fails nothing more is computed.
class Evaluation {
public:
    Evaluation(std::size_t textSize, const EvaluationLimits& limits)
        : buffer_(textSize), digits_(buffer_.data()), maxBits_(std::min(limits.maxBits, MAX_BITS)),
          maxWaitingBytes_(limits.maxWaitingBytes) {}

    void startLiteral(int base) {
        base_ = base;
        // Each literal reuses the buffer from its start, since endLiteral has already turned the
        // previous digits into a value.
        count_ = 0;
    }
    void digit(std::uint8_t value) { digits_[count_++] = value; }
    void endLiteral(std::uint64_t fractionDigits, std::uint64_t periodDigits) {
        if (fault_)
            return;
        pushValue(
            detail::literalValue(digits_, count_, fractionDigits, periodDigits, base_, false));
    }
    // A prefix operator has no left operand, so nothing waiting is applied first. In 2^-1 the sign
    // lands above the power and is applied before it.
    void unary(Operator op, const NamedCharacter& named) { pushOperator(pending(op, named)); }
    void binary(Operator op, const NamedCharacter& named) {
        const int p = precedence(op);
        const bool rightAssociative = op == Operator::Power;
        // Applies waiting operators that bind at least as tightly, back to the nearest
        // parenthesis. In 8-3-2 the second minus first makes 8-3 = 5, giving 3. In 2^3^2 equal
        // precedence does not reduce, so 3^2 = 9 comes first and the result is 512.
        while (!operators_.empty() && operators_.top().op != Operator::Open) {
            const int q = precedence(operators_.top().op);
            if (q < p || (q == p && rightAssociative))
                break;
            reduceTop();
        }
        pushOperator(pending(op, named));
    }
    void open(const NamedCharacter& named) { pushOperator(pending(Operator::Open, named)); }
    void close() {
        // Needs a matching Open on the stack, as the loop has no test for an empty one.
        while (operators_.top().op != Operator::Open)
            reduceTop();
        popOperator();
    }
    void end() {
        while (!operators_.empty())
            reduceTop();
    }

    const std::optional<detail::ScanFault>& fault() const { return fault_; }
    // Valid only once a value has been made and no fault is set.
    ExactNumber& result() { return *top_; }

private:
    // What a value or an operator waiting takes, counted from above: the stacks may hold twice
    // their entries, and each number a block of its own.
    static constexpr std::uint64_t OPERATOR_BYTES = 2 * sizeof(PendingOperator);
    static constexpr std::uint64_t VALUE_BYTES = 2 * sizeof(ExactNumber) + 64;
    static std::uint64_t bytesOf(const ExactNumber& x) {
        return VALUE_BYTES + (bitLength(x.numerator) + bitLength(x.denominator)) / 8;
    }

    void pushOperator(const PendingOperator& op) {
        waitingBytes_ += OPERATOR_BYTES;
        // The limit is tested only here; bytes added by pushValue count at the next operator. An
        // earlier fault is kept.
        if (!fault_ && waitingBytes_ > maxWaitingBytes_) {
            NamedCharacter named = nameOf(op);
            fault_ = detail::ScanFault{ExpressionError::Kind::TooDeep, named};
        }
        // Pushed even after a fault, so that a later close() still finds its Open.
        operators_.push(op);
    }

    void popOperator() {
        waitingBytes_ -= OPERATOR_BYTES;
        operators_.pop();
    }

    void pushValue(ExactNumber&& x) {
        // The earlier value moves below only when a second one arrives: in 1+2, the 1 stays in
        // top_ until the 2 is read.
        if (top_) {
            waitingBytes_ += bytesOf(*top_);
            below_.push_back(std::move(*top_));
        }
        top_.emplace(std::move(x));
    }

    // Applies the operator on top to the values it takes.
    void reduceTop() {
        const PendingOperator waiting = operators_.top();
        // Popped before the fault test: the loops in binary, close and end stop only because the
        // stack shrinks, even when nothing is computed any more.
        popOperator();
        if (fault_)
            return;
        // Signs work on top_ alone and leave below_ untouched.
        if (waiting.op == Operator::Negate) {
            detail::negate(*top_);
            return;
        }
        if (waiting.op == Operator::Plus)
            return;
        ExactNumber& right = *top_;
        ExactNumber& left = below_.back();
        // Subtracted before the operation, which leaves its result in left: the size must still be
        // the one pushValue added.
        waitingBytes_ -= bytesOf(left);
        Outcome outcome = Outcome::Done;
        switch (waiting.op) {
        case Operator::Add:
            outcome = detail::add(left, right, maxBits_);
            break;
        case Operator::Subtract:
            outcome = detail::subtract(left, right, maxBits_);
            break;
        case Operator::Multiply:
            outcome = detail::multiply(left, right, maxBits_);
            break;
        case Operator::Divide:
            outcome = detail::divide(left, right, maxBits_);
            break;
        case Operator::Power:
            outcome = detail::raise(left, right, maxBits_);
            break;
        default:
            break;
        }
        // The operands stay where they are; with fault_ set, no later step reads them.
        if (outcome != Outcome::Done) {
            fault_ = detail::ScanFault{kindOf(outcome), nameOf(waiting)};
            return;
        }
        // The result becomes the new top_, so two values turn into one.
        right = std::move(left);
        below_.pop_back();
    }

    // Must be declared before digits_, which is initialised from its data().
    detail::DigitBuffer buffer_;
    std::uint8_t* digits_;
    std::size_t count_ = 0;
    int base_ = 10;
    std::uint64_t maxBits_;
    std::uint64_t maxWaitingBytes_;
    std::uint64_t waitingBytes_ = 0;
    SmallStack<PendingOperator, 16> operators_;
    std::vector<ExactNumber> below_;
    std::optional<ExactNumber> top_;
    std::optional<detail::ScanFault> fault_;
};

} // namespace

namespace detail {

ExpressionResult evaluateExpression(std::string_view text, int base,
                                    const EvaluationLimits& limits) {
    ExpressionScanner scanner(base);
    Evaluation evaluation(text.size(), limits);
    scanner.scan(text, evaluation);
    scanner.finish(evaluation);
    // A scanner fault wins even if a computation failed earlier in the text.
    if (scanner.fault())
        return describeFault(*scanner.fault(), scanner.validUtf8());
    if (evaluation.fault())
        return describeFault(*evaluation.fault(), scanner.validUtf8());
    return std::move(evaluation.result());
}

} // namespace detail

// Holds the scanner between calls, so that an expression may be split at piece boundaries.
struct ExpressionChecker::State {
    explicit State(int base) : scanner(base) {}
    detail::ExpressionScanner scanner;
};

ExpressionChecker::ExpressionChecker(int base) : state_(std::make_unique<State>(base)) {}

// Defined here, where State is complete, as the unique_ptr needs to delete it.
ExpressionChecker::~ExpressionChecker() = default;

bool ExpressionChecker::add(std::string_view piece) {
    // The sink keeps nothing, so a new one for each piece loses nothing; progress lives in the
    // scanner.
    detail::NoSink sink;
    return state_->scanner.scan(piece, sink);
}

std::optional<ExpressionError> ExpressionChecker::finish() {
    detail::NoSink sink;
    // Ends the text, so that faults which only show at its end are found too; add() alone cannot
    // tell that no more pieces follow.
    state_->scanner.finish(sink);
    return fault();
}

std::optional<ExpressionError> ExpressionChecker::fault() const {
    if (!state_->scanner.fault())
        return std::nullopt;
    return detail::describeFault(*state_->scanner.fault(), state_->scanner.validUtf8());
}

} // namespace baseconv::exact
