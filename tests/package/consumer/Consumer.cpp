// One call into each library, and the host program's own habits beside them; prints one line each.
#include <baseconv/BigDecimal.h>
#include <baseconv/Config.h>
#include <baseconv/Converter.h>
#include <baseconv/NumberWriter.h>

#include <cstdio>
#include <new>
#include <string>
#include <variant>
#include <vector>

extern double g_pi;
extern int g_precision;
std::string twoPiText();

int main() {
    std::printf("%s\n", BASECONV_VERSION_STRING);

    baseconv::setPrecision(20);
    std::printf("%s\n", baseconv::BigDecimal("2").squareRoot().toString().c_str());

    // The checked reader: a value, or where and why the text is none.
    const baseconv::DecimalParseResult decimal = baseconv::parseDecimal("1.5e-3");
    const baseconv::DecimalParseResult refused = baseconv::parseDecimal("1.5x");
    const auto* error = std::get_if<baseconv::DecimalParseError>(&refused);
    if (!std::holds_alternative<baseconv::BigDecimal>(decimal) || error == nullptr ||
        error->kind != baseconv::DecimalParseError::Kind::UnexpectedCharacter)
        return 1;
    std::printf("%s %zu\n", std::get<baseconv::BigDecimal>(decimal).toString().c_str(),
                error->position);
    // Comparison by value, where the operators compare the stored form.
    std::printf("%d %d\n",
                baseconv::compareValues(baseconv::BigDecimal("1.0"), baseconv::BigDecimal("1")),
                baseconv::BigDecimal("1.0") < baseconv::BigDecimal("1") ? 1 : 0);

    std::printf("%s\n", baseconv::convertNumber("FF.8", 16, 10).text.c_str());

    const baseconv::exact::ReadResult read = baseconv::exact::readNumber("-0.1", 10);
    if (!std::holds_alternative<baseconv::exact::ExactNumber>(read))
        return 1;
    baseconv::exact::WriteOptions options;
    options.base = 2;
    std::printf("%s\n",
                baseconv::exact::writeNumber(std::get<baseconv::exact::ExactNumber>(read), options)
                    .text.c_str());

    // The libraries install no handler: the host's own catch sees its failed allocation.
    try {
        std::vector<char> huge(std::size_t{1} << 46);
        std::printf("allocated %zu\n", huge.size());
    } catch (const std::bad_alloc&) {
        std::printf("bad_alloc caught\n");
    }
    std::printf("%g %d\n", g_pi, g_precision);
    std::printf("%s\n", twoPiText().c_str());
    return 0;
}
