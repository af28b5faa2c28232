// The names nearest to a misspelt one: what an unknown option's message suggests.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace baseconv::conversions {

// The names of `known` that `given` most likely meant, in the order of `known`; none when no name
// is close, or when `given` is one of them. A name is close when `given` is a slip of it (few
// letters left out, added, changed or swapped with a neighbour: about one for every four letters of
// the name) or the start of it (at least two letters after a leading "--"). Of the close names,
// those of the fewest slips are given, a start counting as one. The work is bounded by the names'
// lengths, however long `given` is.
std::vector<std::string_view> nearestNames(std::string_view given,
                                           std::span<const std::string_view> known);

} // namespace baseconv::conversions
