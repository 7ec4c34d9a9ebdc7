#include "engine/desktop/copy_batch.h"

#include <algorithm>

namespace engine {

namespace {

// Cells of this many pixels square: fine enough to follow a turned card's edge, coarse enough that
// marking and testing them costs little next to the copying they spare.
constexpr int kCell = 4;

int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int ceilDiv(int a, int b) {
    return -floorDiv(-a, b);
}

}  // namespace

std::vector<CopyBatch::Copy> CopyBatch::takeVisible(int width, int height) {
    columns_ = ceilDiv(std::max(width, 0), kCell);
    rows_ = ceilDiv(std::max(height, 0), kCell);
    covered_.assign(static_cast<size_t>(columns_) * rows_, 0);
    // Last drawn first: each copy meets only what is drawn over it.
    for (auto copy = copies_.rbegin(); copy != copies_.rend(); ++copy) {
        SDL_Rect whole = copy->target;
        trim(*copy);
        if (copy->opaque) cover(whole);
    }
    std::vector<Copy> visible;
    visible.reserve(copies_.size());
    for (const Copy& copy : copies_) {
        if (copy.target.w > 0 && copy.target.h > 0) visible.push_back(copy);
    }
    copies_.clear();
    return visible;
}

bool CopyBatch::cellCovered(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return false;
    return covered_[static_cast<size_t>(row) * columns_ + column] != 0;
}

void CopyBatch::trim(Copy& copy) const {
    SDL_Rect& t = copy.target;
    int left = floorDiv(t.x, kCell), right = ceilDiv(t.x + t.w, kCell);
    int top = floorDiv(t.y, kCell), bottom = ceilDiv(t.y + t.h, kCell);
    auto rowCovered = [&](int row) {
        for (int column = left; column < right; ++column) {
            if (!cellCovered(column, row)) return false;
        }
        return true;
    };
    auto columnCovered = [&](int column) {
        for (int row = top; row < bottom; ++row) {
            if (!cellCovered(column, row)) return false;
        }
        return true;
    };
    while (top < bottom && rowCovered(top)) ++top;
    while (bottom > top && rowCovered(bottom - 1)) --bottom;
    while (left < right && columnCovered(left)) ++left;
    while (right > left && columnCovered(right - 1)) --right;
    // Back to pixels, cut where covered cells begin; the source moves with the target.
    int x0 = std::max(t.x, left * kCell), x1 = std::min(t.x + t.w, right * kCell);
    int y0 = std::max(t.y, top * kCell), y1 = std::min(t.y + t.h, bottom * kCell);
    copy.source = {copy.source.x + x0 - t.x, copy.source.y + y0 - t.y, std::max(0, x1 - x0),
                   std::max(0, y1 - y0)};
    t = {x0, y0, copy.source.w, copy.source.h};
}

void CopyBatch::cover(const SDL_Rect& target) {
    int left = std::max(0, ceilDiv(target.x, kCell)),
        right = std::min(columns_, floorDiv(target.x + target.w, kCell));
    int top = std::max(0, ceilDiv(target.y, kCell)),
        bottom = std::min(rows_, floorDiv(target.y + target.h, kCell));
    for (int row = top; row < bottom; ++row) {
        std::fill_n(covered_.begin() + static_cast<ptrdiff_t>(row) * columns_ + left,
                    std::max(0, right - left), 1);
    }
}

}  // namespace engine
