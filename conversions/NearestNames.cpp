#include "NearestNames.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace baseconv::conversions {

namespace {

// The fewest slips that turn `a` into `b`: a letter left out, added or changed, or two
// neighbours swapped (the optimal string alignment distance: Damerau's four kinds of error, no
// letter edited twice). Row by row of the usual table, keeping the two rows above.
std::size_t slips(std::string_view a, std::string_view b) {
    std::vector<std::size_t> twoAbove(b.size() + 1), above(b.size() + 1), row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        above[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + changed});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], twoAbove[j - 2] + 1);
        }
        std::swap(twoAbove, above);
        std::swap(above, row);
    }
    return above[b.size()];
}

constexpr std::size_t FAR = std::numeric_limits<std::size_t>::max();

// How far `given` lies from `name`, or FAR when it is not close.
std::size_t distance(std::string_view given, std::string_view name) {
    if (given.size() >= 4 && given.starts_with("--") && name.size() > given.size() &&
        name.starts_with(given))
        return 1;
    const std::size_t allowed = std::max<std::size_t>(1, name.size() / 4);
    // Lengths further apart need more slips than allowed: no need to count them.
    const std::size_t apart =
        given.size() > name.size() ? given.size() - name.size() : name.size() - given.size();
    if (apart > allowed)
        return FAR;
    const std::size_t count = slips(given, name);
    return count <= allowed ? count : FAR;
}

} // namespace

std::vector<std::string_view> nearestNames(std::string_view given,
                                           std::span<const std::string_view> known) {
    std::vector<std::size_t> distances;
    distances.reserve(known.size());
    for (const std::string_view name : known)
        distances.push_back(distance(given, name));
    const std::size_t nearest =
        distances.empty() ? FAR : *std::min_element(distances.begin(), distances.end());
    std::vector<std::string_view> names;
    if (nearest == FAR || nearest == 0)
        return names;
    for (std::size_t i = 0; i < known.size(); ++i)
        if (distances[i] == nearest)
            names.push_back(known[i]);
    return names;
}

} // namespace baseconv::conversions
