/*
 * Builds a level's starting state, works out which table cards cover which, moves cards between
 * locations and resolves taps. The constructor computes footprints and covering lists once,
 * indexed like the card records, and later queries only check which of the listed cards are still
 * on the table. Moves adjust the location counters as they go, and the pile lookups and tap tests
 * depend on those counts being exact.
 */
#include "table/rules/table.h"

#include <algorithm>
#include <utility>

#include "table/rules/scoring.h"

namespace rules {

StageState initStatus(const level::LevelRows& rows, const level::DealtDeck& deck, bool extraTurnover) {
    StageState state;
    const int tableCards = level::tableCardCount(rows.layout);
    const int stockCards = static_cast<int>(deck.stock.size());
    state.cards.reserve(tableCards + stockCards);
    for (int i = 0; i < tableCards; ++i) {
        const int record = i + 1;  // record 0 is the header
        auto field = [&](int f) { return level::layoutField(rows.layout, record, f); };
        // A deck that ran out leaves the remaining table cards without a value.
        const int code = i < static_cast<int>(deck.tableCodes.size()) ? deck.tableCodes[i] : kNoCode;
        state.cards.push_back(tableCard(field(level::kFieldKind), field(level::kFieldLayer),
                                        field(level::kFieldY), field(level::kFieldX),
                                        field(level::kFieldRotation), code));
    }
    // The deck lists the stock from its top; a stock card's order counts from the bottom.
    for (int k = 0; k < stockCards; ++k) state.cards.push_back(stockCard(deck.stock[k], stockCards - 1 - k));
    state.turnoversLeft = rows.stage[level::kStageTurnovers] + (extraTurnover ? 1 : 0);
    // moveCard only adjusts the counters by one, so they need this full count once all records
    // exist.
    recount(state);
    return state;
}

float levelCardScale(const level::LevelRows& rows) {
    return level::cardScaleFromCode(level::layoutField(rows.layout, 0, level::kHeaderScaleCode));
}

int levelReserveSlots(int levelNumber, bool extraReserve) {
    return extraReserve || levelNumber == 2 || levelNumber == 3 ? kMaxReserveSlots : 1;
}

// The generator is kept as a pointer and must outlive the table. The covering is built in the body
// because it reads state_ and layout_, which have to be in place first.
Table::Table(StageState state, const TableLayout& layout, common::Random& random)
    : state_(std::move(state)), layout_(layout), random_(&random) {
    buildCovering();
}

void Table::buildCovering() {
    const int n = state_.cardCount();
    footprints_.assign(n, Footprint());
    for (int i = 0; i < n; ++i) {
        const CardRecord& card = state_.cards[i];
        // A skipped card keeps its empty footprint, so footprints_ can still be indexed by card.
        if (!card.onTable()) continue;
        footprints_[i] = Footprint({static_cast<float>(card.x()), static_cast<float>(card.y())},
                                   layout_.cardSize, layout_.cardScale, static_cast<float>(card.rotation()));
    }
    // Two cards of the same size cannot meet when their centres lie further apart than a diagonal.
    const float diagonalSquared =
        (layout_.cardSize.x * layout_.cardSize.x + layout_.cardSize.y * layout_.cardSize.y) *
        layout_.cardScale * layout_.cardScale;
    // The extra last entry closes the range of the last card. Starts of 0, 2, 2 mean that card 0
    // has two covering cards and card 1 has none.
    coverStart_.assign(n + 1, 0);
    coveredBy_.clear();
    for (int lower = 0; lower < n; ++lower) {
        coverStart_[lower] = static_cast<int>(coveredBy_.size());
        const CardRecord& below = state_.cards[lower];
        if (!below.onTable()) continue;
        for (int upper = lower + 1; upper < n; ++upper) {
            const CardRecord& above = state_.cards[upper];
            if (!above.onTable()) continue;
            const float dx = static_cast<float>(above.x() - below.x());
            const float dy = static_cast<float>(above.y() - below.y());
            // Comparing squares avoids a root, and the small slack keeps rounding from dropping a
            // pair right at the limit. For 90 by 128 cards at scale 1 the limit is about 24486, so
            // centres 157 apart (24649) are skipped and centres 156 apart (24336) go on to the
            // exact test.
            if (dx * dx + dy * dy > diagonalSquared * 1.0001f) continue;
            if (footprints_[upper].intersects(footprints_[lower])) coveredBy_.push_back(upper);
        }
    }
    coverStart_[n] = static_cast<int>(coveredBy_.size());
}

bool Table::covers(int upper, int lower) const {
    if (lower < 0 || upper <= lower || upper >= state_.cardCount()) return false;
    // The lists date from set-up, so both cards must be checked for having left the table since.
    if (!state_.cards[upper].onTable() || !state_.cards[lower].onTable()) return false;
    if (lower + 1 >= static_cast<int>(coverStart_.size())) return false;  // a card added after set-up
    for (int i = coverStart_[lower]; i < coverStart_[lower + 1]; ++i) {
        if (coveredBy_[i] == upper) return true;
    }
    return false;
}

bool Table::isUncovered(int index) const {
    if (index + 1 >= static_cast<int>(coverStart_.size())) return true;
    for (int i = coverStart_[index]; i < coverStart_[index + 1]; ++i) {
        // A covering card that has left the table simply stops counting, which is why removals and
        // undo need no rebuild of the lists.
        if (state_.cards[coveredBy_[i]].onTable()) return false;
    }
    return true;
}

void Table::beforeChange() {
    // The state goes out by reference, so a rule has to call this before its first write for the
    // listener to see the old table.
    if (listener_) listener_->beforeChange(state_);
}

void Table::moveCard(int index, int location, int order) {
    CardRecord& card = state_.cards[index];
    // The old location is read from the record, so its counter must go down before the location is
    // overwritten.
    --state_.counterAt(card.location());
    ++state_.counterAt(location);
    card[kFieldLocation] = location;
    card[kFieldOrder] = order;
}

void Table::leavePile(int index) {
    const CardRecord& card = state_.cards[index];
    const int from = card.location();
    if (from != kOnWaste && from != kOnReserve) return;
    // A pile card taken from below the top (the fireworks booster may) lets the cards above it drop.
    for (CardRecord& other : state_.cards) {
        // Taking order 1 out of a pile with orders 0 to 3 turns 2 and 3 into 1 and 2. Without this
        // the count would drop while the top kept order 3, and pileTop would miss it.
        if (other.location() == from && other.order() > card.order()) --other[kFieldOrder];
    }
}

void Table::takeCard(int index, int location) {
    // The gap must be closed while the record still names its old pile and order.
    leavePile(index);
    // A table card keeps its layer, so that a bandaged card can come back to its place.
    moveCard(index, location, state_.cards[index].order());
}

int Table::pileCard(int location, int order) const {
    for (int i = 0; i < state_.cardCount(); ++i) {
        if (state_.cards[i].location() == location && state_.cards[i].order() == order) return i;
    }
    return -1;
}

int Table::pileCashIn() const {
    return kPileCardPoints * (state_.stockCount + state_.wasteCount + state_.reserveCount);
}

std::vector<std::vector<int>> Table::pileRunOffRows() const {
    constexpr int kPiles[] = {kInStock, kOnWaste, kOnReserve};
    int rows = 0;
    for (int pile : kPiles) rows = std::max(rows, state_.countAt(pile));
    std::vector<std::vector<int>> runOff(rows);
    for (int row = 0; row < rows; ++row) {
        for (int pile : kPiles) {
            // Row 0 holds the tops. With 5 stock and 2 waste cards, row 2 asks for stock order 2
            // and waste order -1; the second finds nothing and adds no entry.
            const int card = pileCard(pile, state_.countAt(pile) - 1 - row);
            if (card >= 0) runOff[row].push_back(card);
        }
    }
    return runOff;
}

void Table::cashInPileCard(int index) {
    if (index < 0 || index >= state_.cardCount()) return;
    const int location = state_.cards[index].location();
    // Only the score changes. The card keeps its location and the counters stay, so each card
    // should be passed once for the sum to match pileCashIn.
    if (location == kInStock || location == kOnWaste || location == kOnReserve)
        state_.score += kPileCardPoints;
}

namespace {

bool isBusy(const std::vector<bool>& busy, int index) {
    return index < static_cast<int>(busy.size()) && busy[index];
}

}  // namespace

Footprint Table::uprightFootprint(int index) const {
    const Vec3 place = restPosition(index);
    return Footprint({place.x, place.y}, layout_.cardSize, layout_.cardScale, 0);
}

TapTarget Table::tapTarget(Vec2 point, const std::vector<bool>& busy) const {
    const int n = state_.cardCount();
    // Table cards are tested before the piles, and the lowest index that is open, idle and hit
    // wins. Cards added after set-up have no footprint, hence the second bound.
    for (int i = 0; i < n && i < static_cast<int>(footprints_.size()); ++i) {
        const CardRecord& card = state_.cards[i];
        if (!card.openOnTable() || isBusy(busy, i) || !footprints_[i].contains(point)) continue;
        return {card.kind() == kMossCovered ? TapTarget::Kind::MossCard : TapTarget::Kind::TableCard, i};
    }
    const int wasteTop = state_.pileTop(kOnWaste);
    const int reserveTop = state_.pileTop(kOnReserve);
    // The pile top with the lower card index is tested first, whichever pile it is on. An empty
    // pile gives -1, which sorts first and is skipped.
    for (int top : {std::min(wasteTop, reserveTop), std::max(wasteTop, reserveTop)}) {
        if (top >= 0 && !isBusy(busy, top) && uprightFootprint(top).contains(point)) {
            return {TapTarget::Kind::PileTop, top};
        }
    }
    if (state_.stockCount == 0) {
        // With no stock card left to take a footprint from, a fixed, unscaled 100 by 140 rectangle
        // at the stock mark takes the tap, and it answers only while the waste or reserve has
        // cards to turn over.
        const Footprint emptyStock(layout_.piles.stock, {100, 140}, 1, 0);
        if (state_.wasteCount + state_.reserveCount > 0 && emptyStock.contains(point)) {
            return {TapTarget::Kind::EmptyStock, -1};
        }
        return {};
    }
    const int stockTop = state_.pileTop(kInStock);
    if (stockTop >= 0 && !isBusy(busy, stockTop) && uprightFootprint(stockTop).contains(point)) {
        return {TapTarget::Kind::Stock, stockTop};
    }
    return {};
}

}  // namespace rules
