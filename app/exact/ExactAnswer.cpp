/*
 * Runs one number through the conversion calls for each target base and shapes the answers into
 * rows, then words those rows for display. The request is prepared once and shared by the targets;
 * each converted line is split at its tabs into the digits and the fields. detailsText labels the
 * fields by position, so it needs the form the rows were converted with, and rowLine joins them
 * again with tabs. Answers that carry a message instead of results have no rows and a default
 * form.
 */
#include "ExactAnswer.h"

#include "Conversions.h"
#include "ExactRequest.h"
#include "Options.h"

#include <algorithm>
#include <iterator>
#include <variant>

namespace baseconv::app {

namespace {

// Gives at least one field, even for an empty line, so a caller may take front() unchecked. Two
// tabs in a row give an empty field between them.
std::vector<std::string> tabFields(std::string_view line) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.emplace_back(line.substr(0, tab));
        // Without a further tab, the substr above was given npos as its length and has already
        // taken the whole rest.
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

ExactAnswer withMessage(ExactAnswer::Kind kind, std::string message) {
    ExactAnswer answer;
    answer.kind = kind;
    answer.message = std::move(message);
    return answer;
}

} // namespace

namespace {

// "name value", or the value alone where the name is empty.
std::string labelled(const std::vector<std::string>& names,
                     const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            text += ", ";
        // Values beyond the list of names count as unnamed, so a short or empty list is allowed.
        const std::string& name = i < names.size() ? names[i] : std::string();
        text += name.empty() ? values[i] : name + " " + values[i];
    }
    return text;
}

} // namespace

std::string detailsText(const ExactRow& row, const ExactForm& form) {
    const std::vector<std::string>& f = row.fields;
    switch (form.format) {
    case ExactForm::Format::None:
        // m and L are read by index, so a shorter row is listed without labels instead.
        if (f.size() < 3)
            return labelled({}, f);
        return f[0] + ", m = " + f[1] + ", L = " + f[2];
    case ExactForm::Format::Fixed:
        return labelled({"rounding error"}, f);
    case ExactForm::Format::Float:
        // A decoded NaN: quiet or signalling and its payload after the class; else the error.
        if (f.size() == 7)
            return labelled({"sign", "exponent", "significand", "", "", "", "payload"}, f);
        // The two empty names leave the hexadecimal float and the class bare, as they explain
        // themselves.
        return labelled({"sign", "exponent", "significand", "", "", "error"}, f);
    case ExactForm::Format::Bits:
        break;
    }
    return labelled({}, f);
}

std::string rowLine(const ExactRow& row) {
    if (!row.message.empty())
        return row.message;
    std::string line = row.text;
    for (const std::string& field : row.fields)
        line += '\t' + field;
    return line;
}

ExactAnswer convertForView(std::string_view number, const ExactForm& form,
                           const std::atomic<bool>& cancelled, std::uint64_t memoryLimit) {
    const std::string text = joinedNumber(number);
    ExactAnswer answer;
    answer.form = form;
    // npos also results for an empty text, so both cases end here with kind Results.
    if (text.find_first_not_of(' ') == std::string::npos)
        return answer; // a blank number: no rows, as baseconv leaves its line blank
    conversions::ExactRequest request =
        conversions::prepareExactRequest(exactArguments(form), text);
    switch (request.kind) {
    case conversions::ExactRequest::Kind::Usage:
        return withMessage(ExactAnswer::Kind::Usage, std::move(request.message));
    case conversions::ExactRequest::Kind::Rejected:
        return withMessage(ExactAnswer::Kind::Rejected, std::move(request.message));
    case conversions::ExactRequest::Kind::Ready:
        break;
    }
    request.options.memoryLimit = memoryLimit;

    // One call per target, so that a stop is seen between them and each row is its own line.
    for (std::size_t target = 0; target < request.options.to.size(); ++target) {
        // Relaxed order is enough because the flag only asks for a stop and hands over no other
        // data. Rows already finished are dropped. A stop set during the last target is not seen,
        // and the full answer is returned.
        if (cancelled.load(std::memory_order_relaxed))
            return withMessage(ExactAnswer::Kind::Cancelled, {});
        conversions::Converted converted = conversions::convertForTarget(text, request, target);
        ExactRow row;
        row.base = request.options.to[target];
        if (!converted.accepted) {
            row.message = std::move(converted.message);
        } else {
            for (const std::string& line : converted.working) // under --steps
                row.working += (row.working.empty() ? "" : "\n") + line;
            std::vector<std::string> fields = tabFields(converted.line);
            // The first field is the digits; the others are moved into row.fields from the second
            // on, so "0.1", a tab and "repeats" give one field.
            row.text = std::move(fields.front());
            row.fields.assign(std::make_move_iterator(fields.begin() + 1),
                              std::make_move_iterator(fields.end()));
        }
        answer.rows.push_back(std::move(row));
    }
    // A value every target refuses alike (outside a format's range, say) is the number's fault.
    const bool allRefusedAlike =
        std::all_of(answer.rows.begin(), answer.rows.end(), [&](const ExactRow& row) {
            // The first row is compared with itself too, so a first row without a message already
            // makes the result false.
            return !row.message.empty() && row.message == answer.rows.front().message;
        });
    // all_of is true for no rows, so the emptiness test keeps front() valid. A single target that
    // is refused always ends here; a row keeps its own message only when another target succeeded
    // or was refused differently.
    if (!answer.rows.empty() && allRefusedAlike)
        return withMessage(ExactAnswer::Kind::Rejected, answer.rows.front().message);
    return answer;
}

} // namespace baseconv::app
