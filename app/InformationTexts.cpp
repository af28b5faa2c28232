/*
 * Builds the long texts that the message boxes show, returning each as one string with its lines
 * joined by line feeds. The symbol table is computed from the digit symbols of the library, so it
 * follows SYMBOL_COUNT, while the instructions come from a fixed array of lines. Both builders put
 * the separator before each item except the first, which is why neither text ends with one.
 */
#include "InformationTexts.h"

#include <baseconv/Digits.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace baseconv::app {

namespace {

// Also the step between neighbours on a line, so the table reads downwards: 0 to 9 stand in the
// first column, 10 to 19 in the second.
constexpr int SYMBOL_TABLE_LINES = 10;

// The double spaces inside some lines belong to the text.
constexpr std::array<std::string_view, 31> INSTRUCTION_LINES = {
    "INSTRUCTIONS",
    "",
    "Vantor's Base Converter converts a number, integer or fractional, in any base to an output in "
    "any",
    "other (or same) base. Base values must be between 2 and 68.",
    "",
    "Click in any box, except the output box, to write in it. Clicking the radio buttons will "
    "change",
    "the base for either the input or output.",
    "",
    "The symbols used are listed in the symbol table. Note that letters are case sensitive. For "
    "base 42",
    "and less, entered lower case 'digits' are automatically converted to upper case. If a symbol "
    "too",
    "large for the input base is entered, an error message is shown in the output box.  Spaces are",
    "ignored in the input.",
    "",
    "The number of 'digits' handled varies from 63 for base 2, 18 for base 10, to 10 for base 68.",
    "An error message occurs if too many digits are entered. Only 24 digits will fit in the input",
    "and output boxes. The right and left arrow keys can be used to scroll the boxes. A 'S' "
    "appears",
    "in the small box on the right above the output box if scrolling is required.  If this box is "
    "clicked",
    "a message box showing the full result will appear.  Note that the integer and fractional "
    "conversions",
    "are completly independent, therefore the integer and fractional parts can be done separately "
    "to",
    "avoid scrolling.",
    "",
    "Leading and trailing zeros are dropped and trailing 'nines' are rounded up. Note that exact",
    "fractions in one base are repeating 'digits' in another. The conversion of the integer part "
    "is "
    "exact.",
    "Conversions of the factional part may or may not be exact and a 'E' or 'NE' is shown in the "
    "small",
    "box to the left above the output box.",
    "",
    "Ctrl-x, c, or v can be used in the input window and Ctrl-c, x in the output window for "
    "cutting, copying,",
    "and pasting.",
    "",
    "Note that the symbol and instruction boxes can be moved so that they are simultaneously "
    "visible",
    "with the main window.",
};

} // namespace

std::string symbolTableText() {
    std::string text;
    for (int line = 0; line < SYMBOL_TABLE_LINES; ++line) {
        if (line > 0)
            text += '\n';
        for (int value = line; value < SYMBOL_COUNT; value += SYMBOL_TABLE_LINES) {
            // Only the first entry has value equal to line, so it alone gets no tab before it.
            if (value > line)
                text += '\t';
            text += std::to_string(value);
            text += '-';
            text += digitSymbol(value);
        }
    }
    return text;
}

std::string instructionsText() {
    std::string text;
    // The bound is the declared array size, not the number of initializers: a line removed without
    // lowering that size leaves an empty entry, and the text then ends in a line feed.
    for (std::size_t i = 0; i < INSTRUCTION_LINES.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += INSTRUCTION_LINES[i];
    }
    return text;
}

} // namespace baseconv::app
