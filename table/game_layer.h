#pragma once
// The card table of one level in play, the view of its TableController (table/control/): the
// controller runs the table rules and decides what moves and presses cost and earn; GameLayer turns
// each answer into card flights, sounds, dialogs and head-up display calls, and decides nothing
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
#include "table/control/table_controller.h"
#include "table/control/table_start.h"
#include "table/fireworks.h"
#include "table/profile_table_records.h"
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
    static engine::RefPtr<engine::Scene> createScene(const TableStart& start);
    static engine::RefPtr<GameLayer> create(const TableStart& start);
    bool init(const TableStart& start);
    ~GameLayer() override;

    // The table's decisions and the state they keep, made first by init.
    const TableController& controller() const { return *controller_; }
    int level() const { return controller_->level(); }
    bool isReady() const { return ready_; }
    // Ready, and no face-up card on the table or on top of the waste or a reserve slot is still
    // moving or turning: a tap on any of them is taken now.
    bool takesTapsOnOpenCards() const;
    bool isDealing() const { return dealing_; }
    const rules::StageState& state() const { return controller_->state(); }
    int firstSelected() const { return table().firstSelected(); }
    int secondSelected() const { return table().secondSelected(); }
    int reserveSlots() const { return table().layout().reserveSlots; }
    size_t historySize() const { return controller_->history().size(); }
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
    void tapCard(int index);
    void clearSelected();

    // --- stock, waste and reserve ---
    void drawFromStock();
    void turnOverWaste();
    void showAddReserveNode(int mode);
    void hideAddReserveNode();

    // --- hint ---
    void updateHintTimer(float dt);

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

    // --- boosters ---
    // The three boosters of the table. Each does nothing while the table is not ready, and opens the
    // quick purchase instead when none is left.
    void shuffle();
    void addJoker();
    void addFireworks();
    // The fireworks take a single card alone.
    void takeSingleCard(int index);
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

    // --- tutorial guides (TutorialGuides says what each does) ---
    const TutorialGuides& guides() const { return *guides_; }

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using engine::Node::init;

    rules::Table& table() { return controller_->table(); }
    const rules::Table& table() const { return controller_->table(); }
    // Rest places of the cards and the rules' pile marks (the display's marks, world space); the
    // controller sets the reserve slots.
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
    void createCardSprites();
    void listenToTouches();
    void showStartCounters();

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
    // The booster buttons show the counts of the player's goods, which the store and other screens
    // change too.
    void showBoosterCounts();
    void showBoosterCount(goods::Good booster);
    bool beginBooster(goods::Good booster);
    void observeBoosterRequests();
    void addFireworksRockets();
    void scatterForShuffle(const rules::ShuffleResult& shuffled);
    void gatherForShuffle(const std::vector<int>& cards);
    void stackForRedeal();
    void flyInJoker(int joker);

    // Undo.
    void showUndo(const rules::UndoResult& undo);
    void removeUndoneSprites(const std::vector<int>& cards);
    void showBonuses(int card);

    // Special cards: the animations of what the rules changed.
    void showInstantLooks(const rules::RemovalResult& removal);
    engine::FiniteTimeActions lockSteps(const std::vector<rules::CardPair>& locks);
    engine::FiniteTimeActions twinSteps(const std::vector<rules::CardPair>& twins);
    engine::RefPtr<engine::FiniteTimeAction> twinAndFlipSteps(const rules::SpecialCardChanges& special);
    void turnUpFlippedCards(const std::vector<int>& cards);

    // Piles.
    rules::CardPair hintPair() const;
    void warnOfMissedPair(const rules::CardPair& missed);
    void onBtnBuyAddReserveTouch();
    void onBtnCloseAddReserveNodeTouch();

    // Hint.
    void restartHintTimer() { controller_->hintTimer().restart(); }
    void showHint();
    void logHint() const;

    // Settings bar and quitting.
    void addQuitDialog();
    void addBoosterUnlockedDialog();
    void giveUp();
    // The badges and the tip that lead the player to rewards waiting in the achievements.
    void observeAchievementBadges();
    void addAchievementDialog();
    void showClaimTipIfRewardsWait();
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

    ProfileTableRecords records_;                  // the controller's records, kept in the settings store
    std::unique_ptr<TableController> controller_;  // made first: every part asks it
    // The parts, made once the table is: they read it, and the later ones the card sprites too.
    std::unique_ptr<CardFlights> flights_;
    std::unique_ptr<BonusLabels> bonuses_;
    std::unique_ptr<Fireworks> fireworks_;
    std::unique_ptr<TutorialGuides> guides_;
    int cardBackType_ = 1;
    bool dealing_ = false;
    bool ready_ = false;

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
        nullptr;                // the celebration of a cleared table that earns a star
    ui::SceneWindows windows_;  // the dialogs that keep the back key from the table
    void addFreeGift();
    FreeGift* freeGift_ = nullptr;

    bool shuffleMark_ = false;
};
