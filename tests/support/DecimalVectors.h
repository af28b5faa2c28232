// Reads decimal reference vectors and applies their operations:
//   OP PRECISION N GROUPING A B => KIND PAYLOAD PRECISION_AFTER [NOTE]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace baseconv {

namespace testing_support {

struct DecimalVector {
    int lineNumber = 0;
    std::string line;
    std::string op;
    int precision = 0;
    int n = 0;
    int grouping = 0;
    std::string a;
    std::string b;
    bool undefined = false;
    std::string expected; // "KIND PAYLOAD"
    int precisionAfter = 0;
    std::string note;
};

std::vector<DecimalVector> readDecimalVectors(const std::string& path);

// Sets the precision, applies the operation and returns "KIND PAYLOAD", or nothing for an
// operation this table does not know.
std::optional<std::string> applyDecimalVector(const DecimalVector& vector);

} // namespace testing_support

} // namespace baseconv
