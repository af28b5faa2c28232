// One call into each installed library; prints one line per library.
#include <BigDecimal.h>
#include <Converter.h>
#include <NumberWriter.h>

#include <cstdio>
#include <variant>

int main() {
    setPrecision(20);
    std::printf("%s\n", BigDecimal("2").squareRoot().toString().c_str());

    std::printf("%s\n", convertNumber("FF.8", 16, 10).text.c_str());

    const exact::ReadResult read = exact::readNumber("-0.1", 10);
    if (!std::holds_alternative<exact::ExactNumber>(read))
        return 1;
    exact::WriteOptions options;
    options.base = 2;
    std::printf("%s\n", exact::writeNumber(std::get<exact::ExactNumber>(read), options).text.c_str());
    return 0;
}
