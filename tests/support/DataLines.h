// The lines of a reference data file that carry a case: neither empty nor comments (#).
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace baseconv {

namespace testing_support {

struct DataLine {
    int number = 0; // from 1, counting every line of the file
    std::string text;
};

inline std::vector<DataLine> readDataLines(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::vector<DataLine> lines;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line[0] != '#')
            lines.push_back({number, line});
    }
    return lines;
}

} // namespace testing_support

} // namespace baseconv
