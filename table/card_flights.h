#pragma once
// The card sprites of one table and every way a single card moves between its places: lifted and put
// down, dealt, drawn, turned back to the stock, sent away by a match, brought back by an undo, turned
// face up or down. It holds the sprites (owned by the card layer and the card cache) and which of them
// are still moving; where a card rests comes from the rules' table, which it only reads.

#include <functional>
#include <vector>

#include "engine/core/actions_composite.h"
#include "engine/core/math.h"
#include "engine/ui/sprite3d.h"
#include "table/rules/results.h"
#include "table/rules/table.h"
#include "table/rules/undo.h"

class CardFlights {
  public:
    CardFlights(const rules::Table& table, float cardScale);

    // --- the sprites ---
    engine::Sprite3D* sprite(int index) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    void addSprite(engine::Sprite3D* sprite);
    // The sprites past the first `kept`, no longer the table's; the caller removes them.
    std::vector<engine::Sprite3D*> takeSpritesFrom(int kept);
    // A point given from the card's centre, turned and scaled with the card (world space).
    engine::Vec2 worldPoint(int index, engine::Vec2 offset) const;

    // --- where cards rest ---
    engine::Vec3 restPlace(int index) const;
    engine::Vec3 restTurn(int index) const;

    // --- cards in motion: a busy card takes no tap and gets no hint ---
    void setBusy(int index, bool busy);
    bool isBusy(int index) const;
    void markBusy(const std::vector<int>& cards);
    void clearBusy();
    const std::vector<bool>& busyFlags() const { return busy_; }
    // The card's sprite settles at its rest place (height included) and is no longer busy.
    engine::RefPtr<engine::FiniteTimeAction> settle(int index);

    // --- moves run on the card at once ---
    void lift(int index);
    void putDown(int index);
    void draw(int index);
    void turnBackToStock(int index, float seconds);
    void turnFaceDownAgain(int index);
    void flyBack(const rules::CardMove& move);
    // The joker of the booster jumps in from off the table onto the waste.
    void flyInJoker(int joker);
    // A card just uncovered turns face up; `turned` runs when its face shows.
    void turnFaceUp(int index, std::function<void()> turned);

    // --- flights for a caller's sequence ---
    // The point a match's effects start from: just above the card, in flight height.
    engine::Vec3 effectPointOf(int index) const;
    engine::RefPtr<engine::FiniteTimeAction> dealFlight(int index, engine::Vec2 stock,
                                                        std::function<void()> landed);
    engine::RefPtr<engine::FiniteTimeAction> leaveTable(int index, bool risesFirst, engine::Vec3 effectPoint,
                                                        bool showFaceFirst);
    engine::RefPtr<engine::FiniteTimeAction> jokerMatchMove(const rules::RemovalResult& removal, int index);
    engine::RefPtr<engine::FiniteTimeAction> bandageStockCopy(int copy, int bandaged,
                                                              engine::Vec3 effectPoint);
    engine::RefPtr<engine::FiniteTimeAction> flyToRest(int index, float seconds);
    engine::RefPtr<engine::FiniteTimeAction> turnFaceDownForShuffle(int index);

  private:
    const rules::CardRecord& card(int index) const { return table_.state().cards[index]; }
    engine::RefPtr<engine::FiniteTimeAction> flyAway(int index);
    engine::RefPtr<engine::FiniteTimeAction> backToRest(int index);
    engine::RefPtr<engine::FiniteTimeAction> turnUpForFireworks(int index);
    engine::RefPtr<engine::FiniteTimeAction> undoFlight(const rules::CardMove& move);
    engine::RefPtr<engine::FiniteTimeAction> returnFromAway(int index);
    engine::RefPtr<engine::FiniteTimeAction> returnAbsorbed(int index);
    engine::RefPtr<engine::FiniteTimeAction> returnToStock(int index);

    const rules::Table& table_;
    float scale_;
    std::vector<engine::Sprite3D*> sprites_;
    std::vector<bool> busy_;
};
