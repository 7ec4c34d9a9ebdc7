#pragma once
// The tutorial guides of the table: darkened masks with holes, frames and pointing fingers. Guides 1
// and 6 (levels 1 and 4) mask the table down to the hinted pair for three removals; guide 3 points
// once per profile at the undo button after a missed pair; guides 2 and 4 point at the joker or the
// shuffle button whenever the table is stuck. It holds which guide shows and what each has left to
// teach; the table says when.

#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/clipping_node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite3d.h"
#include "table/rules/table.h"

class TutorialGuides {
  public:
    // The masks and fingers are children of `layer`; the hinted cards come from `table`.
    TutorialGuides(engine::Node& layer, int level, const rules::Table& table);

    // From the idle hint: the hinted cards, the second null for a single card.
    void showGuides(engine::Sprite3D* first, engine::Sprite3D* second);
    void showGuide1(engine::Sprite3D* first, engine::Sprite3D* second);
    void showGuide6(engine::Sprite3D* first, engine::Sprite3D* second);
    void showGuide2();
    void showGuide3();
    void showGuide4();
    // A removal consumes one guided step; a draw only hides the mask until the next hint.
    void hidePairGuides(bool consume);
    void hideGuide1(bool consume);
    void hideGuide6(bool consume);
    void hideGuide2();
    void hideGuide3();
    void hideGuide4();
    // The table is stuck: a few cards left or more jokers than shuffles point at the joker, else at the
    // shuffle.
    void showStuckTableGuide(int jokers, int shuffles);
    // Whatever gets the table moving again (a booster, a bought turnover, an undo) ends guides 2 and 4.
    void hideStuckTableGuides();

    // While guide 1 or 6 is open the table takes only the hinted cards, and the stock only when no
    // pair is left to hint.
    bool allowCard(int index) const;
    bool allowDraw() const;
    // The shuffle, joker and fireworks buttons do nothing while this holds.
    bool blockBoosters() const;
    // The undo button does nothing while this holds; guide 3 asks for it, so it does not count.
    bool blockUndo() const;
    bool isGuide1Open() const { return guide1_.open; }
    bool isGuide6Open() const { return guide6_.open; }
    bool isGuide2Showing() const { return guide2Showing_; }
    bool isGuide3Showing() const { return guide3Showing_; }
    bool isGuide4Showing() const { return guide4Showing_; }

  private:
    // A dark full-screen mask with holes, and the frames drawn around the holes.
    struct GuideMask {
        engine::ClippingNode* clip = nullptr;  // its stencil holds the holes
        engine::Sprite* darkness = nullptr;
        engine::Node* frames = nullptr;
    };
    // Guide 1 or 6: the mask over the hinted cards, with a finger above each of them.
    struct PairGuide {
        bool open = false;
        int left = 0;  // guided removals still to come
        float holeScale = 1;
        GuideMask mask;
        engine::Node* fingers = nullptr;
    };

    void openGuide1();
    void openGuide6();
    void openGuide3();
    GuideMask addGuideMask(const std::string& name);
    void openPairGuide(PairGuide& guide, float holeScale, const std::string& name);
    // Answers whether the guide shows (it is open and was built).
    bool showPairGuide(PairGuide& guide, engine::Sprite3D* first, engine::Sprite3D* second);
    // Answers whether this removal closed the guide.
    bool hidePairGuide(PairGuide& guide, bool consume);
    void addGuideHole(const GuideMask& mask, engine::Vec2 at, float scale, float rotation);
    void addGuideFinger(engine::Node* fingers, engine::Vec2 at);
    void showGuideMask(const GuideMask& mask);
    void hideGuideMask(const GuideMask& mask);
    void pointGuideFingerAt(engine::Vec2 at);
    void hideGuideFinger();
    bool pairGuideOpen() const { return guide1_.open || guide6_.open; }

    engine::Node& layer_;
    int level_;
    const rules::Table& table_;
    PairGuide guide1_;
    PairGuide guide6_;
    bool guide3Armed_ = false;
    bool guide3Showing_ = false;
    GuideMask guide3Mask_;
    bool guide2Showing_ = false;
    bool guide4Showing_ = false;
    engine::Sprite* guideFinger_ = nullptr;  // shared by guides 2, 3 and 4
};
