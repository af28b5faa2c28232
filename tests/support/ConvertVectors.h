// Reads the conversion reference vectors:
//   OP IN_BASE OUT_BASE TEXT_HEX => RESULT_HEX EXACTNESS SCROLL PRECISION_AFTER [NOTE]
// or, for a line without an answer, RESULT_HEX "undefined".
#pragma once

#include <string>
#include <vector>

namespace baseconv {

namespace testing_support {

struct ConvertVector {
    int lineNumber = 0;
    std::string line;
    int inBase = 0;
    int outBase = 0;
    std::string text;
    bool undefined = false;
    std::string result;
    std::string exactness; // "-" in the file is the empty indicator
    std::string scroll;
    int precisionAfter = 0;
    bool indicatorsUnchanged = false;
};

std::vector<ConvertVector> readConvertVectors(const std::string& path);

} // namespace testing_support

} // namespace baseconv
