#pragma once
// The card table of one level in play. GameLayer runs the table rules (table/rules/) and turns what
// each rule reports into card flights, sounds and head-up display calls; it never decides a rule
// itself. It composes parts that hold their own state: the card sprites and their flights
// (CardFlights), the bonuses on the cards (BonusLabels), the fireworks (Fireworks) and the tutorial
// guides (TutorialGuides). Its own sources are split by concern: set-up and the per-frame tick
// (game_layer.cpp), sprites and the opening deal (game_layer_deal.cpp), taps and removals
// (game_layer_taps.cpp), special-card animations (game_layer_kinds.cpp), the stock and its dialog
// (game_layer_piles.cpp), the idle hint (game_layer_hint.cpp), points and card bonuses
// (game_layer_scoring.cpp), the undo (game_layer_undo.cpp), the boosters (game_layer_boosters.cpp),
// the settings bar, the back key, quitting and the display's notices (game_layer_settings.cpp) and
// the end of the level (game_layer_end.cpp).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/profile_keys.h"
#include "common/ui/scene_windows.h"
#include "engine/core/actions_composite.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/studio/action_timeline.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite3d.h"
#include "hud/table_controls.h"
#include "table/bonus_labels.h"
#include "table/card_flights.h"
#include "table/fireworks.h"
#include "table/rules/achievement_counts.h"
#include "table/rules/scoring.h"
#include "table/rules/table.h"
#include "table/rules/undo.h"
#include "table/tutorial_guides.h"

class AchievementLayer;
class AddReserveDialog;
class BoosterUnlockedLayer;
class EndGameLayer;
class ClearLayer;
class FreeGift;
class GamePiggyBankLayer;
class GameUILayer;
namespace engine {
class SkeletonAnimation;
}
class QuickBuyProp;

class GameLayer : public engine::Node, public TableControls {
  public:
    static engine::RefPtr<engine::Scene> createScene(int level, bool extraTurnover, bool extraReserve,
                                                     bool twoJokers, bool skipHudIntro);
    static engine::RefPtr<GameLayer> create(int level, bool extraTurnover, bool extraReserve, bool twoJokers,
                                            bool skipHudIntro);
    bool init(int level, bool extraTurnover, bool extraReserve, bool twoJokers, bool skipHudIntro);
    ~GameLayer() override;

    int level() const { return level_; }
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
    bool isAddReserveDialogOpen() const;
    // Set by the first draw from the stock in this level; an undo leaves it set.
    bool deckTouched() const { return deckTouched_; }
    int initialTableCards() const { return initialTableCards_; }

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

    // --- the display's buttons ---
    // Each waits while the table is busy; the boosters and the undo also while a tutorial guide
    // holds the table.
    void undoPressed() override;
    void shufflePressed() override;
    void jokerPressed() override;
    void fireworksPressed() override;
    void addReservePressed() override;
    void bonusJokerLanded() override;
    void settingsBarPressed() override;
    void quitPressed() override;
    void achievementsPressed() override;
    void giftPressed() override;
    void watchGiftPressed() override;

    // --- settings bar and quitting (game_layer_settings.cpp) ---
    // The back key: with no dialog of the table open, it opens or closes the settings bar.
    void onKeyReleased();
    bool isSettingsBarOpen() const;
    EndGameLayer* endGameLayer() const { return endGameLayer_; }
    // The notice that the fireworks are unlocked; closed, it asks for the result (events::ShowLevelResult).
    void showBoosterUnlocked();
    bool isBoosterUnlockedOpen() const;

    // --- coins ---
    // Takes the coins when the player has enough; otherwise the coin store is asked for.
    bool paygold(int coins);

    // --- boosters ---
    enum BoosterKind { kShuffleBooster = 1, kJokerBooster = 2, kUndoBooster = 3, kFireworksBooster = 4 };
    int boosterCount(int kind) const;
    // Reads every booster count from the player's goods, where the store and other screens change
    // them.
    void readBoosterCounts();
    // Spends one booster of `kind`: the goods, the count and its button go down by one. False, and
    // nothing changes, when none is left.
    bool playProp(int kind);
    // The three boosters of the table. Each does nothing while the table is not ready, and opens the
    // quick purchase instead when none is left.
    void shuffle();
    void addJoker();
    void addFireworks();
    // Fires at the next fireworks target, or ends the fireworks when none is left.
    void fn() { fireworks_->fn(); }
    // Launches rocket `rocketSlot` at `target`: role 1 is a target's first rocket, role 2 its second.
    void moveToTarget(engine::Vec2 target, int rocketSlot, int role) {
        fireworks_->moveToTarget(target, rocketSlot, role);
    }
    // The fireworks take a single card alone.
    void delectSingleCard(int index);
    bool isFireworksRunning() const { return fireworks_ && fireworks_->isRunning(); }
    // Set once a shuffle began: the deals that follow are re-deals, not the level's start.
    bool shuffleMark() const { return shuffleMark_; }
    // Whether one of the table's dialogs is open (the back key leaves the table alone then).
    bool isWindowOpen() const;
    bool isQuickBuyOpen() const;
    QuickBuyProp* quickBuyProp() const { return quickBuyProp_; }

    // --- end of the level ---
    // The table is clear: the pile cards are cashed in row by row, then the result dialog opens.
    void endGame();
    // Opens the result dialog (a cleared table, or the player gave up): once per level.
    void onShowClearLayer();
    // The name of the table's dialog that is shown ("win", "quick_buy", "add_reserve", ...), empty
    // when none is.
    std::string shownDialogName() const;
    // The result's stars once the result dialog has opened.
    std::optional<int> resultStars() const;

    // --- undo ---
    // Takes back the last table change, paid with an undo booster if one is left, else with `price`
    // coins. With nothing to take back nothing is charged. Answers whether a change was taken back.
    bool backStep(int price);
    int undoCount() const { return boosterCount(kUndoBooster); }
    int undoPrice() const { return undoPrice_.coins(); }

    // --- tutorial guides (TutorialGuides says what each does) ---
    void showGuide1(engine::Sprite3D* first, engine::Sprite3D* second) { guides_->showGuide1(first, second); }
    void showGuide6(engine::Sprite3D* first, engine::Sprite3D* second) { guides_->showGuide6(first, second); }
    void showGuide2() { guides_->showGuide2(); }
    void showGuide3() { guides_->showGuide3(); }
    void showGuide4() { guides_->showGuide4(); }
    void hideGuide1(bool consume) { guides_->hideGuide1(consume); }
    void hideGuide6(bool consume) { guides_->hideGuide6(consume); }
    void hideGuide2() { guides_->hideGuide2(); }
    void hideGuide3() { guides_->hideGuide3(); }
    void hideGuide4() { guides_->hideGuide4(); }
    void hideStuckTableGuides() { guides_->hideStuckTableGuides(); }
    bool guidesBlockBoosters() const { return guides_->blockBoosters(); }
    bool guidesBlockUndo() const { return guides_->blockUndo(); }
    bool isGuide1Open() const { return guides_->isGuide1Open(); }
    bool isGuide6Open() const { return guides_->isGuide6Open(); }
    bool isGuide2Showing() const { return guides_->isGuide2Showing(); }
    bool isGuide3Showing() const { return guides_->isGuide3Showing(); }
    bool isGuide4Showing() const { return guides_->isGuide4Showing(); }

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using engine::Node::init;

    // Rest places of the cards and the rules' pile marks (the display's marks, world space).
    rules::TableLayout tableLayout() const;

    // Set-up steps.
    void sendLevelStartMessage();
    void observeCoinsAndBoosters();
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
    void finishDeal();
    void speedUpDeal();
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
    bool keepsBandage(const rules::RemovalResult& removal, int index) const;

    // Boosters.
    bool boostersAnswer() const;
    void showBoosterCount(int kind);
    bool beginBooster(int kind);
    void observeBoosterRequests();
    void addFireworksRockets();
    void scatterForShuffle(const rules::ShuffleResult& shuffled);
    void gatherForShuffle(const std::vector<int>& cards);
    void stackForRedeal();
    void flyInJoker(int joker);

    // Undo.
    bool payForUndo(int price);
    void showUndo(const rules::UndoResult& undo);
    void removeUndoneSprites(const std::vector<int>& cards);
    void showBonuses(int card);

    // Special cards: the animations of what the rules changed.
    void showInstantLooks(const rules::RemovalResult& removal);
    engine::FiniteTimeActions lockSteps(const std::vector<rules::CardPair>& locks);
    engine::FiniteTimeActions twinSteps(const std::vector<rules::CardPair>& twins);
    engine::RefPtr<engine::FiniteTimeAction> twinAndFlipSteps(const rules::SpecialCardChanges& special);
    void updateCardFlipSp(const std::vector<int>& cards);

    // Piles.
    rules::CardPair hintPair() const;
    void checkmisscard(const rules::CardPair& missed);
    bool offersTurnovers() const;
    void onBtnBuyAddReserveTouch();
    void onBtnCloseAddReserveNodeTouch();

    // Hint.
    void restartHintTimer() { tipState_ = kTipRestart; }
    void showHint();
    void logHint() const;

    // Settings bar and quitting.
    void addQuitDialog();
    void addBoosterUnlockedDialog();
    void giveUp();
    // The badges and the tip that lead the player to rewards waiting in the achievements.
    void observeAchievementBadges();
    void addAchievementDialog();
    void checkadctip();
    // The player's matches counted towards the quick-run and colour-match achievements.
    void countMatchForAchievements(int title);
    // The piggy bank's dialogs, which the map holds too (game_layer_piggy.cpp).
    void addPiggyBankDialogs();
    void onShowPiggyBankFull();
    GamePiggyBankLayer* piggyBank_ = nullptr;
    // End of the level.
    void addResultDialog();
    void addWinSkeleton();
    void runOffRow(const std::vector<int>& cards);
    void finishEndGame();

    // Tutorial guides.
    void addGuides();
    void showStuckTableGuide();

    // Scoring and bonuses.
    void showScoreChange(const rules::RemovalResult& removal);
    void playMatchSound(const rules::RemovalResult& removal);
    void showPerfectEffect(int suit, engine::Vec2 position);
    void addExtraScore(engine::Vec2 position, int suit, int card);
    void useExtraBonuses(const rules::RemovalResult& removal);
    void useExtraJoker(int card);
    void rollCoinBonus(int card, int attempts);

    enum TipState { kTipStop = 0, kTipRestart = 1, kTipCounting = 2, kTipShown = 3 };

    int level_ = 1;
    bool extraTurnover_ = false;
    bool extraReserve_ = false;
    bool twoJokers_ = false;
    bool skipHudIntro_ = false;

    rules::UndoHistory history_;  // the table's change listener: it outlives the table
    std::unique_ptr<rules::Table> table_;
    // The parts, made once the table is: they read it, and the later ones the card sprites too.
    std::unique_ptr<CardFlights> flights_;
    std::unique_ptr<BonusLabels> bonuses_;
    std::unique_ptr<Fireworks> fireworks_;
    std::unique_ptr<TutorialGuides> guides_;
    float cardScale_ = 1;
    rules::StarScores starScores_;
    int cardBackType_ = 1;
    bool dealing_ = false;
    bool ready_ = false;
    bool settingsBarAllowed_ = true;
    int jokerBonusCard_ = -1;
    std::array<int, 4> boosterCounts_{};  // by booster kind - 1: shuffle, joker, undo, fireworks
    int jokersFlying_ = 0;                // won, counted, and not yet shown on their button
    rules::UndoPrice undoPrice_{common::key::kVersion.defaultValue};  // set from the profile at set-up

    engine::Node* cardLayer_ = nullptr;
    GameUILayer* ui_ = nullptr;
    AddReserveDialog* addReserveDialog_ = nullptr;
    struct PerfectEffect {
        engine::Node* node = nullptr;
        engine::ActionTimeline* timeline = nullptr;
    };
    std::array<PerfectEffect, 4> perfectEffects_{};  // spade, heart, club, diamond
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    QuickBuyProp* quickBuyProp_ = nullptr;
    EndGameLayer* endGameLayer_ = nullptr;
    AchievementLayer* achievementLayer_ = nullptr;
    BoosterUnlockedLayer* boosterUnlocked_ = nullptr;
    ClearLayer* clearLayer_ = nullptr;
    engine::SkeletonAnimation* winSkeleton_ =
        nullptr;  // the celebration of a cleared table that earns a star
    bool deckTouched_ = false;
    rules::MatchBurst matchBurst_;
    int initialTableCards_ = 0;
    ui::SceneWindows windows_;  // the dialogs that keep the back key from the table
    void addFreeGift();
    FreeGift* freeGift_ = nullptr;

    bool shuffleMark_ = false;

    int tipState_ = kTipCounting;
    float idleTime_ = 0;
    float tipDelay_ = 5.0f;
    int tipsShown_ = 0;
};
