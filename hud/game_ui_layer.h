#pragma once
// The head-up display over the card table: level, score bar with its star marks, combo panel, coins,
// the stock and turnover counters and the pile marks, and the overlays glued to the 3D cards
// (selection and hint frames, shadows). The table owns it and tells it every number it shows; the
// display holds no game state and hands its button presses to the table through TableControls.
// Its settings bar folds out from the gear at the top right.

#include <array>
#include <map>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/studio/action_timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite3d.h"
#include "engine/ui/text_atlas.h"
#include "hud/settings_bar.h"
#include "hud/table_controls.h"

// What the display shows from the start and keeps for the whole level.
struct GameUISetup {
    int level = 1;
    bool skipIntro = false;
    float cardScale = 1;
    std::array<int, 3> starScores{};  // the points of the three stars
    bool offersTurnovers = false;     // the empty stock shows the "add" mark
    bool showFireworks = false;       // the fireworks button has been unlocked
    bool showVideoOffers = false;     // the gift button may show whenever a video is ready
};

// The score and chain as the table holds them now.
struct ShownScore {
    int score = 0;
    int chain = 0;
};

class GameUILayer : public engine::Node {
  public:
    enum class Booster { kShuffle, kJoker, kFireworks };

    static engine::RefPtr<GameUILayer> create(TableControls* table, const GameUISetup& setup);
    bool init(TableControls* table, const GameUISetup& setup);
    ~GameUILayer() override;

    // World places of the pile marks "sprite_left_back", "sprite_mid_back", "sprite_right_back".
    engine::Vec2 stockPosition() const { return stockPos_; }
    engine::Vec2 wastePosition() const { return wastePos_; }
    engine::Vec2 reservePosition() const { return reservePos_; }

    // --- counters ---
    void showDeckNum(int stockCount);
    void changeRefreshNum(int turnoversLeft);
    // The coin text jumps to `coins`, or counts up (or down) to them.
    void showGold(int coins);
    void easeShowGold(int coins);
    void hideAddExtraButton();
    // The undo button shows the free undos left, or the coin price once none is left.
    void showUndoButton(int freeUndos, int price);
    // A booster's button shows its count, or the buy mark once none is left.
    void showBoosterCount(Booster booster, int count);

    // --- settings bar ---
    // Each opens the bar when it is closed and closes it when it is open; the table calls
    // showSetBar once it allows the bar, the bar's own closing presses call hideSetBar.
    void showSetBar();
    void hideSetBar();
    bool isSetBarOpen() const { return bar_ && bar_->isOpen(); }

    // --- badges and the claim tip ---
    // Achievements reached whose reward waits: their count on the gear and on the achievements
    // button, hidden below 1.
    void showAchievementBadges(int unclaimed);
    void hideAchievementBadges();
    // The tip that points at the gear until the player opens the bar; once stopped it stays away
    // ("notshowtip").
    void showClaimTip();
    bool isClaimTipShown() const { return claimTipShown_; }

    // --- scoring ---
    // A match's point number flies to the score text, which then shows the score last told.
    void addScore(engine::Vec2 position, int points, int shownChain, bool perfect, ShownScore now);
    void showGameScore(ShownScore now);
    // A collected card bonus flies to the score, the coin text or the joker button; what it brings
    // is already the table's, and the flight only shows it arrive.
    void plusExtraScore(engine::Vec2 position, int amount, ShownScore now);
    void plusExtraGold(engine::Vec2 position, int coinsAfter, float delay);
    void plusExtraJoker(engine::Vec2 position);

    // --- overlays glued to cards ---
    void showCLtoSp3D(engine::Sprite3D* card, float fadeTime);
    void hideCLtoSp3D(engine::Sprite3D* card, float fadeTime);
    void showTiptoSp3D(engine::Sprite3D* card, float fadeTime);
    void hideTiptoSp3D(engine::Sprite3D* card, float fadeTime);
    void setDisplayRefreshTip(bool on);
    void removeAllTips();
    void cardshake(engine::Sprite3D* card);
    void showShadowtoSp3D(engine::Sprite3D* card);
    void changeShadowSp(engine::Sprite3D* card);
    // A card sprite about to be removed: its shadow and frames go at once, so nothing follows it after.
    void forgetCard(engine::Sprite3D* card);
    // The lowest free parking slot for a fading overlay, -1 when all are taken.
    int gettemppairsNullIndex() const;

    size_t selectionFrameCount() const { return selectionFrames_.size(); }
    size_t hintFrameCount() const { return hintFrames_.size(); }

    void update(float dt) override;

    // Where flying numbers and bonuses land: the score text, the coin text, the joker button.
    static constexpr engine::Vec2 kScoreTarget{220, 683};
    static constexpr engine::Vec2 kCoinTarget{1050.79f, 683.98f};
    static constexpr engine::Vec2 kJokerButton{229, 76};

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using engine::Node::init;

    using Overlays = std::map<engine::Sprite3D*, engine::Sprite*>;
    struct Parked {
        engine::Sprite3D* card = nullptr;
        engine::Sprite* overlay = nullptr;
    };
    static constexpr int kParkingSlots = 20;

    // Set-up.
    bool loadScene();
    void playEntrance(bool skip);
    void readPileMarks();
    void setUpScoreBar(const std::array<int, 3>& starScores);
    void setUpBoosterButtons(bool showFireworks);
    void addSettingsBar();
    void toggleSetBar();
    void addClaimTip();
    // The status bar's captions and the claim tip in the current language; again on events::LanguageChanged.
    void loadText();
    void stopClaimTip();
    void setUpGiftButtons();
    void checkVideoStatus();

    // Overlays.
    void showOverlay(Overlays& overlays, engine::Sprite* templateSprite, engine::Sprite3D* card,
                     float fadeTime);
    void hideOverlay(Overlays& overlays, engine::Sprite3D* card, float fadeTime, const char* missingMessage);
    void fadeOutParked(engine::Sprite3D* card, engine::Sprite* overlay, float fadeTime);
    void followCard(engine::Node* overlay, engine::Sprite3D* card) const;
    void updateAdapt();

    // Scoring.
    void showScoreTarget(int score);
    void updateEaseShowScore(float dt);
    void setBar(float percent);
    void updateStarMarks();
    void lightStar(int star);
    void updateEaseShowGold();
    void pulseJokerButton();

    TableControls* table_ = nullptr;
    float cardScale_ = 1;
    bool offersTurnovers_ = false;
    engine::Node* scene_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::Vec2 stockPos_;
    engine::Vec2 wastePos_;
    engine::Vec2 reservePos_;
    SettingsBar* bar_ = nullptr;
    engine::ActionTimeline* claimTip_ = nullptr;
    engine::Text* claimTipText_ = nullptr;
    bool claimTipShown_ = false;
    engine::Node* giftButton_ = nullptr;
    engine::Node* giftLight_ = nullptr;
    engine::Node* watchGiftButton_ = nullptr;
    bool showVideoOffers_ = false;

    engine::Sprite* selectionTemplate_ = nullptr;
    engine::Sprite* hintTemplate_ = nullptr;
    Overlays selectionFrames_;
    Overlays hintFrames_;
    std::map<engine::Sprite3D*, engine::Sprite3D*> shadows_;
    std::array<Parked, kParkingSlots> parked_{};

    // The score bar: it runs towards the last target handed over, at a speed that makes any rise
    // take 1.5 s.
    engine::LoadingBar* scoreBar_ = nullptr;
    engine::Node* scoreText_ = nullptr;
    engine::Node* barMarker_ = nullptr;
    std::array<engine::Node*, 3> unlitStars_{};
    std::array<engine::Node*, 3> litStars_{};
    std::array<int, 3> starScores_{};
    int scoreTarget_ = 0;
    int lastScoreTarget_ = 0;
    bool scoreChanged_ = false;
    int barTarget_ = 0;
    float barSpeed_ = 0;
    bool barAnimating_ = false;
    bool comboPanelShown_ = false;
    ShownScore told_;

    int shownGold_ = 0;
    int goldTarget_ = 0;
    bool goldAnimating_ = false;
};
