/*
 * Draws one code from the caller's list and shortens the list by it, so repeated calls use up each
 * entry once.
 */
#include "common/base/cards.h"

#include <algorithm>

namespace cards {

int getPlotTitle(std::vector<int>& codes, int rank, int suit) {
    if (codes.empty()) return kNoCode;
    auto chosen = std::find_if(codes.begin(), codes.end(),
                               [rank, suit](int code) { return meetsConstraints(code, rank, suit); });
    if (chosen == codes.end()) chosen = codes.end() - 1;
    const int code = *chosen;
    codes.erase(chosen);
    return code;
}

}  // namespace cards
