#pragma once
// The 3D card models of the table, made once per run while the loading screen shows, one per frame,
// so that no frame of the loading screen stalls and no level start pays for them. The table takes a
// model by card index.

#include <array>

#include "engine/core/ref.h"
#include "engine/ui/sprite3d.h"

namespace table {

class CardsCache {
  public:
    static constexpr int kCardCount = 124;
    static constexpr const char* kCardModel = "card/card1.c3b";

    static CardsCache* getInstance();
    // Drops every model and count: a fresh cache, as at the start of a run (for tests).
    static void reset();

    // Prepares the next model for the card back `backType` (1 to 3); true once all kCardCount are
    // prepared. Only back 1 has models of its own: backs 2 and 3 just count, as the profile always
    // holds back 1. A back outside 1..3 has nothing to prepare (true, with a log line).
    bool initOneCard(int backType);
    // How many of the back's models are prepared (0 for a back outside 1..3).
    int getLoadedCount(int backType) const;
    // The model in slot `index`; null for a slot outside 0..kCardCount-1, a back other than 1, a slot
    // not prepared yet, or a model that could not be made.
    engine::Sprite3D* getCard(int index, int backType) const;

  private:
    static constexpr int kBackTypes = 3;

    struct BackProgress {
        int loaded = 0;
        bool done = false;
    };

    CardsCache() = default;
    static bool isBackType(int backType) { return backType >= 1 && backType <= kBackTypes; }

    std::array<engine::RefPtr<engine::Sprite3D>, kCardCount> cards_;
    std::array<BackProgress, kBackTypes> progress_;
};

}  // namespace table
