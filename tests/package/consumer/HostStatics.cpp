// A host's own constant built from the library's during static initialisation, in a unit of its
// own, whose initialisation may well run before the library's.
#include <baseconv/BigDecimal.h>

#include <string>

namespace {

const baseconv::BigDecimal twoPi = baseconv::g_pi * baseconv::BigDecimal(2);

} // namespace

std::string twoPiText() {
    return twoPi.toString();
}
