#pragma once
// The card table of one level in play. GameLayer runs the table rules (table/rules/) and turns what
// each rule reports into card flights, sounds and head-up display calls; it never decides a rule
// itself. Its sources are split by concern: set-up and the per-frame tick (game_layer.cpp), sprites
// and the opening deal (game_layer_deal.cpp), taps and removals (game_layer_taps.cpp), special-card
// animations (game_layer_kinds.cpp), the stock and its dialog (game_layer_piles.cpp), the idle hint
// (game_layer_hint.cpp), points and card bonuses (game_layer_scoring.cpp), the undo
// (game_layer_undo.cpp), the boosters (game_layer_boosters.cpp) and the tutorial guides
// (game_layer_guides.cpp).

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/profile_keys.h"
#include "engine/core/actions_composite.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/studio/action_timeline.h"
#include "engine/ui/clipping_node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite3d.h"
#include "engine/ui/text_atlas.h"
#include "table/rules/scoring.h"
#include "table/rules/table.h"
#include "table/rules/undo.h"

class AddReserveDialog;
class GameUILayer;
class QuickBuyProp;

class GameLayer : public engine::Node {
  public:
    static engine::RefPtr<engine::Scene> createScene(int level, bool extraTurnover, bool extraReserve,
                                                     bool twoJokers, bool skipHudIntro);
    static engine::RefPtr<GameLayer> create(int level, bool extraTurnover, bool extraReserve, bool twoJokers,
                                            bool skipHudIntro);
    bool init(int level, bool extraTurnover, bool extraReserve, bool twoJokers, bool skipHudIntro);
    ~GameLayer() override;

    // The running table, or null.
    static GameLayer* current();

    int level() const { return level_; }
    bool skipHudIntro() const { return skipHudIntro_; }
    bool isReady() const { return ready_; }
    // Ready, and no face-up card on the table or on top of the waste or a reserve slot is still
    // moving or turning: a tap on any of them is taken now.
    bool takesTapsOnOpenCards() const;
    bool isDealing() const { return dealing_; }
    bool isSettingsBarAllowed() const { return settingsBarAllowed_; }
    const rules::StageState& state() const { return table_->state(); }
    int firstSelected() const { return table_->firstSelected(); }
    int secondSelected() const { return table_->secondSelected(); }
    int reserveSlots() const { return table_->layout().reserveSlots; }
    int jokerBonusCard() const { return jokerBonusCard_; }
    size_t historySize() const { return history_.size(); }
    float cardScale() const { return cardScale_; }
    rules::StarScores starScores() const { return starScores_; }
    int initialTableCards() const { return initialTableCards_; }
    bool isAddReserveDialogOpen() const;

    // Where a tap hits card i now, and the stock mark (world).
    engine::Vec2 cardScreenPosition(int index) const;
    engine::Vec2 stockScreenPosition() const;
    engine::Sprite3D* cardSprite(int index) const;

    // --- table model and layout ---
    engine::Vec3 getPos(int index) const;
    engine::Vec3 getRotate3D(int index) const;
    void updateModel(int index);
    void updateCardsNumState();
    void dealCards();

    // --- taps and removals ---
    void handleTouchBegan(engine::Vec2 location);
    void selectclick(int index);
    void clearSelected();

    // --- stock, waste and reserve ---
    void flipboxstack();
    void resetboxstack();
    void showAddReserveNode(int mode);
    void hideAddReserveNode();

    // --- hint ---
    void updateshowtip(float dt);

    // --- scoring and bonuses ---
    void showExtraScore(int card);
    void showExtraGold(int card);

    void update(float dt) override;

    // --- coins ---
    // Takes the coins when the player has enough; otherwise the coin store is asked for.
    bool paygold(int coins);

    // --- boosters ---
    enum BoosterKind { kShuffleBooster = 1, kJokerBooster = 2, kUndoBooster = 3, kFireworksBooster = 4 };
    // The settings key that holds the count of a booster kind; null for any other kind.
    static const common::IntKey* boosterKey(int kind);
    int boosterCount(int kind) const;
    void setBoosterCount(int kind, int count);
    // Spends one booster of `kind`: the count, its key and its button go down by one. False, and
    // nothing changes, when none is left.
    bool playProp(int kind);
    // The three boosters of the table. Each does nothing while the table is not ready, and opens the
    // quick purchase instead when none is left.
    void shuffle();
    void addJoker();
    void addFireworks();
    // Fires at the next fireworks target, or ends the fireworks when none is left.
    void fn();
    // Launches rocket `rocketSlot` at `target`: role 1 is a target's first rocket, role 2 its second.
    void moveToTarget(engine::Vec2 target, int rocketSlot, int role);
    void onUseshuffleprop(engine::Ref* sender);
    void onUsejokerprop(engine::Ref* sender);
    void onUseFireworksprop(engine::Ref* sender);
    bool isFireworksRunning() const { return fireworksRunning_; }
    // Set once a shuffle began: the deals that follow are re-deals, not the level's start.
    bool shuffleMark() const { return shuffleMark_; }
    // Whether one of the table's dialogs is open (the back key leaves the table alone then).
    bool isWindowOpen() const;
    bool isQuickBuyOpen() const;
    QuickBuyProp* quickBuyProp() const { return quickBuyProp_; }

    // --- undo ---
    // Takes back the last table change, paid with an undo booster if one is left, else with `price`
    // coins. With nothing to take back nothing is charged.
    void backStep(int price);
    int undoCount() const { return boosterCount(kUndoBooster); }

    // --- tutorial guides ---
    // Guides 1 and 6 (levels 1 and 4) mask the table down to the hinted pair for three removals;
    // guide 3 points once per profile at the undo button after a missed pair; guides 2 and 4 point
    // at the joker or the shuffle button whenever the table is stuck.
    void openGuide1();
    void openGuide6();
    void openGuide3();
    // From the idle hint: the hinted cards, the second null for a single card.
    void showGuide1(engine::Sprite3D* first, engine::Sprite3D* second);
    void showGuide6(engine::Sprite3D* first, engine::Sprite3D* second);
    void showGuide2();
    void showGuide3();
    void showGuide4();
    // A removal consumes one guided step; a draw only hides the mask until the next hint.
    void hideGuide1(bool consume);
    void hideGuide6(bool consume);
    void hideGuide2();
    void hideGuide3();
    void hideGuide4();
    // Whatever gets the table moving again (a booster, a bought turnover, an undo) ends guides 2 and 4.
    void hideStuckTableGuides();
    // The shuffle, joker and fireworks buttons do nothing while this holds.
    bool guidesBlockBoosters() const;
    // The undo button does nothing while this holds; guide 3 asks for it, so it does not count.
    bool guidesBlockUndo() const;
    bool isGuide1Open() const { return guide1_.open; }
    bool isGuide6Open() const { return guide6_.open; }
    bool isGuide2Showing() const { return guide2Showing_; }
    bool isGuide3Showing() const { return guide3Showing_; }
    bool isGuide4Showing() const { return guide4Showing_; }

  private:
    struct Rocket {
        engine::Sprite* sprite = nullptr;
        engine::Vec2 lastPosition;
        float angle = 0;
    };
    static constexpr int kRockets = 2 * rules::kFireworkTargetSlots;

    // Rest places of the cards and the rules' pile marks (the display's marks, world space).
    rules::TableLayout tableLayout() const;

    // Set-up steps.
    void sendLevelStartMessages();
    void addBackground();
    void addSwimmingFish(engine::Node* background);
    void addBackgroundSkeleton(engine::Node* background, const std::string& name);
    void addCardLayer();
    void addPerfectEffects();
    bool addDisplay();
    void initStatus();
    void initS3D();
    void listenToTouches();
    void showStartCounters();
    int levelAttempts() const;

    // Sprites and the deal.
    engine::RefPtr<engine::Sprite3D> createCard();
    void resetCardSprite(engine::Sprite3D* sprite);
    // Cards a rule added to the records (a bandaged card's stock copy) get their sprites.
    void addCardSpritesForNewRecords();
    engine::RefPtr<engine::FiniteTimeAction> dealFlight(int index, engine::Vec2 stock, bool last);
    void finishDeal();
    void speedUpDeal();
    void setBusy(int index, bool busy);
    bool isBusy(int index) const;
    void markBusy(const std::vector<int>& cards);
    // The card's sprite settles at its rest place (height included) and is no longer busy.
    engine::RefPtr<engine::FiniteTimeAction> settle(int index);
    void runOnLayer(engine::FiniteTimeActions steps);

    // Taps and selection.
    void liftCard(int index);
    void putDown(int index);
    void putDown(const std::array<int, 2>& dropped);

    // Removals.
    void showRemoval(const rules::RemovalResult& removal);
    void showMatch(const rules::RemovalResult& removal);
    void showTransform(const rules::RemovalResult& removal);
    void afterRemoval(const rules::RemovalResult& removal);
    engine::Vec3 effectPointOf(int index) const;
    bool keepsBandage(const rules::RemovalResult& removal, int index) const;
    engine::RefPtr<engine::FiniteTimeAction> leaveTable(int index, bool risesFirst, engine::Vec3 effectPoint);
    engine::RefPtr<engine::FiniteTimeAction> flyAway(int index);
    engine::RefPtr<engine::FiniteTimeAction> backToRest(int index);
    engine::RefPtr<engine::FiniteTimeAction> jokerMatchMove(const rules::RemovalResult& removal, int index);
    engine::RefPtr<engine::FiniteTimeAction> flyToRest(int index, float seconds);
    engine::RefPtr<engine::FiniteTimeAction> bandageStockCopy(int copy, int bandaged,
                                                              engine::Vec3 effectPoint);

    // Boosters.
    bool beginBooster(int kind);
    void observeBoosterRequests();
    void addRockets();
    void scatterForShuffle(const rules::ShuffleResult& shuffled);
    engine::RefPtr<engine::FiniteTimeAction> turnFaceDownForShuffle(int index);
    void gatherForShuffle(const std::vector<int>& cards);
    void stackForRedeal();
    void flyInJoker(int joker);
    engine::Vec2 targetPoint(int card) const;
    void launchRocket(int rocketSlot, engine::Vec2 target);
    void burstAt(engine::Vec2 target);
    void landFirstRocket();
    void landSecondRocket();
    void delectSingleCard(int index);
    engine::RefPtr<engine::FiniteTimeAction> turnUpForFireworks(int index);
    void turnRockets();

    // Undo.
    bool payForUndo(int price);
    void showUndo(const rules::UndoResult& undo);
    void removeUndoneSprites(const std::vector<int>& cards);
    void flyBack(const rules::CardMove& move);
    void turnFaceDownAgain(int card);
    void showBonuses(int card);
    engine::RefPtr<engine::FiniteTimeAction> undoFlight(const rules::CardMove& move);
    engine::RefPtr<engine::FiniteTimeAction> returnFromAway(int index);
    engine::RefPtr<engine::FiniteTimeAction> returnAbsorbed(int index);
    engine::RefPtr<engine::FiniteTimeAction> returnToStock(int index);

    // Special cards: the animations of what the rules changed.
    void showInstantLooks(const rules::RemovalResult& removal);
    engine::FiniteTimeActions lockSteps(const std::vector<rules::CardPair>& locks);
    engine::FiniteTimeActions twinSteps(const std::vector<rules::CardPair>& twins);
    engine::RefPtr<engine::FiniteTimeAction> twinAndFlipSteps(const rules::SpecialCardChanges& special);
    void updateCardFlipSp(const std::vector<int>& cards);

    // Piles.
    void animateDraw(int index);
    void turnBackToStock(int index, float seconds);
    rules::CardPair hintPair() const;
    void checkmisscard(const rules::CardPair& missed);
    void onBtnBuyAddReserveTouch();
    void onBtnCloseAddReserveNodeTouch();

    // Hint.
    void restartHintTimer() { tipState_ = kTipRestart; }
    void showHint();
    void logHint() const;

    // Tutorial guides.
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
    void addGuides();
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
    void showGuides(engine::Sprite3D* first, engine::Sprite3D* second);
    void hidePairGuides(bool consume);
    bool pairGuideOpen() const { return guide1_.open || guide6_.open; }
    // While guide 1 or 6 is open the table takes only the hinted cards, and the stock only when no
    // pair is left to hint.
    bool guidesAllowCard(int index) const;
    bool guidesAllowDraw() const;
    void showStuckTableGuide();

    // Scoring and bonuses.
    void showScoreChange(const rules::RemovalResult& removal);
    void playMatchSound(const rules::RemovalResult& removal);
    void showPerfectEffect(int suit, engine::Vec2 position);
    void addExtraScore(engine::Vec2 position, int suit, int card);
    void useExtraBonuses(const rules::RemovalResult& removal);
    void useExtraJoker(int card);
    engine::Vec2 cardWorldPoint(int card, engine::Vec2 offset) const;
    void rollCoinBonus(int card, int attempts);
    void updateExtraScorePos(float dt);
    void followCard(engine::Node* follower, int card, engine::Vec2 offset) const;
    void removeLabel(int card);
    void removeGoldIcon(int card);

    enum TipState { kTipStop = 0, kTipRestart = 1, kTipCounting = 2, kTipShown = 3 };

    int level_ = 1;
    bool extraTurnover_ = false;
    bool extraReserve_ = false;
    bool twoJokers_ = false;
    bool skipHudIntro_ = false;

    rules::UndoHistory history_;  // the table's change listener: it outlives the table
    std::unique_ptr<rules::Table> table_;
    std::vector<engine::Sprite3D*> cardSprites_;  // owned by the card layer (and the card cache)
    std::vector<bool> cardBusy_;
    float cardScale_ = 1;
    int initialTableCards_ = 0;
    rules::StarScores starScores_;
    int cardBackType_ = 1;
    bool dealing_ = false;
    bool ready_ = false;
    bool settingsBarAllowed_ = true;
    int jokerBonusCard_ = -1;
    bool deckTouched_ = false;
    std::array<int, 4> boosterCounts_{};  // by booster kind - 1: shuffle, joker, undo, fireworks

    engine::Node* cardLayer_ = nullptr;
    engine::Node* bonusLayer_ = nullptr;
    GameUILayer* ui_ = nullptr;
    AddReserveDialog* addReserveDialog_ = nullptr;
    struct PerfectEffect {
        engine::Node* node = nullptr;
        engine::ActionTimeline* timeline = nullptr;
    };
    std::array<PerfectEffect, 4> perfectEffects_{};  // spade, heart, club, diamond
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    QuickBuyProp* quickBuyProp_ = nullptr;

    bool shuffleMark_ = false;
    rules::FireworkTargets fireworkTargets_;
    int fireworkIndex_ = 0;
    bool fireworksRunning_ = false;
    std::array<Rocket, kRockets> rockets_{};

    int tipState_ = kTipCounting;
    float idleTime_ = 0;
    float tipDelay_ = 5.0f;
    int tipsShown_ = 0;

    PairGuide guide1_;
    PairGuide guide6_;
    bool guide3Armed_ = false;
    bool guide3Showing_ = false;
    GuideMask guide3Mask_;
    bool guide2Showing_ = false;
    bool guide4Showing_ = false;
    engine::Sprite* guideFinger_ = nullptr;  // shared by guides 2, 3 and 4

    std::map<int, engine::TextAtlas*> extraScoreLabels_;
    std::map<int, engine::Sprite*> extraGoldIcons_;

    static GameLayer* current_;
};
