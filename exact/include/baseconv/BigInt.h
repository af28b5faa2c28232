// The big-integer type of the exact converter: GMP's mpz_class where GMP is available;
// Boost.Multiprecision's cpp_int (header only) where it is not. Config.h says which one this
// installation was built with. Both give the same answers: the engine uses only exact integer
// arithmetic.
#pragma once

#include <baseconv/Config.h>

#if defined(BASECONV_BIGINT_BOOST)
#include <boost/multiprecision/cpp_int.hpp>
#else
#include <gmpxx.h>
#endif

namespace baseconv::exact {

#if defined(BASECONV_BIGINT_BOOST)
using BigInt = boost::multiprecision::cpp_int;
#else
using BigInt = mpz_class;
#endif

} // namespace baseconv::exact
