#pragma once
// The home scene: eleven pages of level buttons (21 each, three rows of seven) dragged sideways, the
// status bar with stars, lives and coins, the page points, the row of meta-game buttons and the
// target panel that starts a level. Every level returns here through the result dialog.

#include <array>
#include <functional>
#include <string>

#include "common/base/map_entry.h"
#include "common/goods_store.h"
#include "common/profile_keys.h"
#include "common/ui/scene_windows.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/page_view.h"
#include "map/control/chest_controller.h"
#include "map/control/lives_controller.h"
#include "map/control/map_controller.h"
#include "map/control/offers_controller.h"
#include "map/daily_bonus.h"
#include "map/map_layout.h"
#include "map/map_rules.h"
#include "shop/offer_layer.h"

namespace engine {
class ActionTimeline;
}

class AchievementLayer;
class BoostTip1;
class BoostTip2;
class BuyHeartLayer;
class DailyLayer;
class EvaluateLayer;
class FreeGift;
class GamePiggyBankLayer;
class GameTreasureBoxLayer;
class GoldTips;
class SetLayer;
class ShopLayer;
class StarterPack;
class TargetLayer;

class LevelLayer : public engine::Node {
  public:
    static constexpr const char* kSceneFile = "scene_level.csb";
    static constexpr float kFadeSeconds = 1.0f;

    // The map as `entry` enters it (common/base/map_entry.h: after loading, for a level after Retry or
    // Next, on closing a won or a lost level, with the stars a win put into the star chest).
    static engine::RefPtr<engine::Scene> createScene(const common::MapEntry& entry);
    static engine::RefPtr<LevelLayer> create(const common::MapEntry& entry);
    bool init(const common::MapEntry& entry);
    ~LevelLayer() override;

    int currentLevel() const { return map_.currentLevel(); }
    int currentPage() const;
    // The level whose target panel was opened last; 0 before any.
    int targetLevel() const { return map_.targetLevel(); }
    // "Full", or the time to the next life as "mm : ss".
    std::string livesText() const;
    bool isWindowOpen() const { return windows_.isWindowOpen(); }
    // The windowName() of the dialog over the map; empty when none is.
    std::string shownDialogName() const { return windows_.shownWindowName(); }

    // The buy-lives dialog, for a map entered with no life left.
    void showBuyLives();

    // A booster bought on the spot from its offer is selected at once (the stock stays as it was).
    void selectBoughtBooster(int k);

    void showTargetNode(int level);
    void hideTargetNode();
    // Puts the marker on page point k (1..11); any other k is ignored.
    void changePagePoint(int k);

    void update(float dt) override;

    // --- offers (level_layer_offers.cpp) ---
    void showPackOfJokers();
    void showRocketGiftLayer();
    void showPlanetGiftLayer();

    // --- video gifts (level_layer_gifts.cpp) ---
    FreeGift* freeGift() const { return freeGift_; }

    // The place the new-game promotion's button takes on the map, as a child of this layer under
    // this name; the left row makes room for it while it shows.
    static constexpr const char* kNewGameButtonName = "node_new_game";

    // --- entering the map: the pop-ups, the stars' flight and the star chest (level_layer_entry.cpp)
    // Which pop-up follows the entry, the target panel of the entry level last.
    void checkShowLayerType();
    // While the target panel is open or stars fly, the map underneath takes no touch.
    bool isTargetOpen() const { return map_.targetOpen(); }

  private:
    void buildEntryPieces();
    void takeFlyingStars();
    void takeChestButton();
    void takeChestOverlay();
    void addTouchGuard();
    void runEntrySequence();
    void observeEntryEvents();
    levelmap::EntryFacts entryFacts() const;
    void noteEntryPopup(const levelmap::EntryPopup& popup);
    void showEntryPopup(const levelmap::EntryPopup& popup);
    void showStarFlight();
    void showLevelStarAni(engine::Node* star, int starIndex, float delay);
    void showBoxStarAni(engine::Node* sprite, int index, float delay);
    void onBoxStarArrived(int index);
    // The chest button's count, as the chest controller has it shown.
    void showBoxStarNum();
    void showTreasureBoxOpenLayer();
    void onTreasureBoxShowTouch();
    void onShowTargetNode();
    void showEntryTargetNode();

    bool piggyPopup_ = false;  // the piggy bank was opened by the entry
    int animatedStars_ = 0;    // the stars of the level won that fly into the chest
    levelmap::ChestController chestController_{common::playerGoods()};
    engine::Node* starAni_[3] = {};
    engine::Node* box_ = nullptr;
    engine::Node* boxOpen_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> boxOpenTimeline_;
    GameTreasureBoxLayer* chest_ = nullptr;
    // --- (the end of the entry's block)

  private:
    // --- offers (level_layer_offers.cpp) ---
    // A short-windowed offer's map button, panel and the keys that keep its window.
    struct TimedOffer {
        offers::TimedOffer which = offers::TimedOffer::kPackOfJokers;
        engine::Node* button = nullptr;
        OfferLayer* panel = nullptr;
        common::BoolKey runningKey;
        common::BoolKey popupKey;
        common::NowDefaultKey startKey;
    };
    void initOffers();
    void storeOfferStarts(const offers::EntryStarts& starts);
    void initStarterPack();
    void packUpdate();
    void onShowStarterPackLayer();
    void buildTimedOffer(TimedOffer& offer, OfferLayer::Look look, const std::string& button,
                         engine::Vec2 place, int panelOrder);
    void showTimedOffer(TimedOffer& offer);
    void updateOfferWindows(float dt);
    void updateTimedOffer(TimedOffer& offer, float dt);
    // The map button `name`: the one the scene places, else its own scene file added at `place`.
    engine::Node* placeOfferButton(const std::string& name, engine::Vec2 place,
                                   std::function<void()> onTouch);
    offers::OffersController offers_;
    StarterPack* starterPack_ = nullptr;
    engine::Node* starterPackButton_ = nullptr;
    TimedOffer packOfJokers_;
    TimedOffer rocketGift_;
    OfferLayer* planetGift_ = nullptr;

    // --- video gifts (level_layer_gifts.cpp) ---
    void initGifts();
    void checkGiftButtons();
    FreeGift* freeGift_ = nullptr;
    engine::Node* giftButton_ = nullptr;
    engine::Node* watchGiftButton_ = nullptr;
    bool showAsd_ = false;  // "bShowAsd", read once and written when it turns on

    bool buildScene();
    void buildStatusBar();
    void hideSettingsBadge();
    void buildPages();
    void addLevelItem(engine::Node* page, int level, engine::Vec2 cell);
    void showItemState(engine::Node* item, int level);
    void buildPagePoints();
    void buildTargetPanel();

    // The achievements, settings and rating dialogs, their buttons and the achievements badge
    // (level_layer_meta.cpp).
    void buildMetaDialogs();
    void showAchievementBadge(int waiting);
    // The map's own texts (map/level_layer_text.cpp): loaded with the scene and on events::LanguageChanged;
    // the dialogs on the map load theirs themselves.
    void watchLanguage();
    void loadText();

    void onBtnLevelTouch(engine::Node* button, int level, bool began);
    void onBtnPlayTouch();
    void onKeyReleased();
    void blockTouches();

    void updatePagePoint();
    void showGold();
    void easeShowGold();
    void updateEaseShowGold();

    // Lives (level_layer_lives.cpp): the status bar's count and countdown, refreshed every frame
    // while lives refill or are unlimited, and the buy-lives dialog.
    void buildLives();
    void showLives();
    void updateLives(float dt);
    void onBtnAddHeartTouch();
    void onFlushHeart();
    levelmap::LivesController livesController_{common::playerGoods()};

    // Pre-level boosters (level_layer_boosters.cpp): chosen on the target panel, paid from stock
    // when chosen, and handed to the level by Play.
    void buildBoosters();
    void onBtnBoostTouch(int k);
    void showBoostBtnStatus(int k);
    void onPropFlush();
    // The chosen boosters for the level about to start; their choice is used up.
    std::array<bool, 3> takeSelectedBoosters();
    // The store, its buttons and its coin page on events::OpenCoinStore (map/level_layer_store.cpp).
    void addStore();
    ShopLayer* shop_ = nullptr;
    GoldTips* goldTips_ = nullptr;  // the store's coin tip, which the daily bonus shows too

    engine::Node* find(const std::string& path) const;
    engine::Node* statusBar(const std::string& path) const;

    // The daily bonus's button and panel (level_layer_daily.cpp).
    void buildDailyBonus();
    void onDailyShowTouch();
    void checkDailyVideo();
    void showDailyReward(const std::optional<daily::DailyReward>& reward);
    DailyLayer* daily_ = nullptr;
    daily::DailyBonus dailyBonus_;

    // The piggy bank's button and dialogs (level_layer_piggy.cpp).
    void buildPiggyBank();
    void onBtnShowPiggyBankLayerTouch();
    void updatePiggyButton();
    GamePiggyBankLayer* piggyBank_ = nullptr;

    levelmap::MapController map_;
    int storedPage_ = 0;

    engine::Node* scene_ = nullptr;
    engine::PageView* pages_ = nullptr;
    engine::Vec2 touchedButtonAt_;
    TargetLayer* target_ = nullptr;
    AchievementLayer* achievementLayer_ = nullptr;
    SetLayer* setLayer_ = nullptr;
    EvaluateLayer* evaluateLayer_ = nullptr;  // shown by the choice of pop-up after a level, too
    ui::SceneWindows windows_;
    BuyHeartLayer* buyHeart_ = nullptr;
    BoostTip1* boostTip1_ = nullptr;
    BoostTip2* boostTip2_ = nullptr;

    int shownGold_ = 0;
    int targetGold_ = 0;
    bool countingGold_ = false;

    // The meta-game buttons and their row (level_layer_buttons.cpp), the page turns by keys and wheel
    // (level_pages.cpp).
    void buildMetaButtons();
    void onBtnShowRankingListLayerTouch();
    void updateRightBottomPos();
    void chooseRotatingLight();
    void listenToPageTurns();
    void turnPage(int step);
    bool rotatingLightChosen_ = false;
    levelmap::WheelPager wheelPager_;
};
