/*
 * Cuts a set's game list to its stated total, held within the list's length: 5 over 3 entries
 * gives 3, and -1 gives none.
 */
#include "sdk/counted_games.h"

#include <algorithm>

#include "runtime/io/loose_json.h"

namespace qf {

std::span<const Json> countedGames(const Json& set) {
    const std::span<const Json> games = loose::entries(loose::field(set, "games"));
    const double total = loose::number(loose::field(set, "total"));
    return games.first(static_cast<std::size_t>(std::clamp<double>(total, 0, games.size())));
}

}  // namespace qf
