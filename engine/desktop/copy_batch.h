#pragma once
// Copies of composed pictures held back until something else is drawn, so that what a later opaque
// copy covers is not copied at all: the cards of a table overlap three and four deep, and SDL's
// software renderer spends its time copying pixels.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class CopyBatch {
  public:
    // An unscaled copy of part of a texture to output pixels; an opaque copy covers all of its target.
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_Rect target;
        bool opaque;
    };

    void add(const Copy& copy) { copies_.push_back(copy); }
    bool empty() const { return copies_.empty(); }
    // The copies in drawing order, each cut down by the edges that later opaque copies cover on an
    // output of the given size, those covered whole left out; the batch is empty afterwards.
    std::vector<Copy> takeVisible(int width, int height);

  private:
    bool cellCovered(int column, int row) const;
    void trim(Copy& copy) const;
    void cover(const SDL_Rect& target);

    std::vector<Copy> copies_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> covered_;  // per cell of the output: wholly inside an opaque copy
};

}  // namespace engine
