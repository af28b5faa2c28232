/*
 * Turns the lines of a conversion reference file into structs that a test can loop over.
 * Whitespace separates the fields. Both texts are in hex and go through fromHex, and each case
 * keeps its line number and raw line so that a failure can name its source.
 */
#include "ConvertVectors.h"

#include "DataLines.h"
#include "DecimalForms.h"

#include <sstream>

namespace baseconv {

namespace testing_support {

namespace {

std::string indicatorField(const std::string& field) {
    return field == "-" ? "" : field;
}

} // namespace

std::vector<ConvertVector> readConvertVectors(const std::string& path) {
    std::vector<ConvertVector> vectors;
    for (const DataLine& line : readDataLines(path)) {
        std::istringstream fields(line.text);
        ConvertVector v;
        v.lineNumber = line.number;
        v.line = line.text;
        std::string op, textHex, arrow, resultHex;
        fields >> op >> v.inBase >> v.outBase >> textHex >> arrow >> resultHex;
        v.text = fromHex(textHex);
        // Tested before decoding, since fromHex would throw on this word. The result fields then
        // keep their defaults.
        if (resultHex == "undefined") {
            v.undefined = true;
        } else {
            std::string exact, scroll, note;
            fields >> exact >> scroll >> v.precisionAfter >> note;
            v.result = fromHex(resultHex);
            v.exactness = indicatorField(exact);
            v.scroll = indicatorField(scroll);
            v.indicatorsUnchanged = note == "indicators-unchanged";
        }
        vectors.push_back(v);
    }
    return vectors;
}

} // namespace testing_support

} // namespace baseconv
