// One call into each installed library; prints one line per library.
#include <baseconv/BigDecimal.h>
#include <baseconv/Converter.h>
#include <baseconv/NumberWriter.h>

#include <cstdio>
#include <variant>

int main() {
    baseconv::setPrecision(20);
    std::printf("%s\n", baseconv::BigDecimal("2").squareRoot().toString().c_str());

    std::printf("%s\n", baseconv::convertNumber("FF.8", 16, 10).text.c_str());

    const baseconv::exact::ReadResult read = baseconv::exact::readNumber("-0.1", 10);
    if (!std::holds_alternative<baseconv::exact::ExactNumber>(read))
        return 1;
    baseconv::exact::WriteOptions options;
    options.base = 2;
    std::printf("%s\n",
                baseconv::exact::writeNumber(std::get<baseconv::exact::ExactNumber>(read), options)
                    .text.c_str());
    return 0;
}
