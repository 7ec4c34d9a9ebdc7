// The map's real-money offers: the starter pack, the pack of jokers, the rocket gift and the planet
// gift, each with its map button, and the windows of the timed ones recomputed from the clock every
// frame.

#include "common/base/clock.h"
#include "common/button_feedback.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/event_channel.h"
#include "engine/studio/cs_loader.h"
#include "host/host_message.h"
#include "hud/display_text.h"
#include "map/level_layer.h"
#include "map/starter_pack.h"

namespace {

constexpr int kOfferButtonOrder = 4;
constexpr int kStarterPackOrder = 10;
constexpr int kPackOfJokersOrder = 10;
constexpr int kGiftPanelOrder = 5;

// Where the map puts the buttons its scene does not place: the starter pack starts the bottom-left
// row, the other offers stand in the status bar between the lives and the coins.
constexpr engine::Vec2 kStarterPackPlace{217.76f, 62};
constexpr engine::Vec2 kPackOfJokersPlace{640, 676};
constexpr engine::Vec2 kRocketGiftPlace{760, 676};
constexpr engine::Vec2 kPlanetGiftPlace{880, 676};

// The offers' products.
constexpr int kPackOfJokersFirstProduct = 16;  // packs 1..3: 16, 17, 18
constexpr int kRocketGiftProduct = 20;
constexpr int kPlanetGiftProduct = 15;

OfferLayer::Look packOfJokersLook() {
    OfferLayer::Look look{
        "layer_pack_of_joler.csb",
        "pack_of_jokers",
        {},
        {{"action_node/tx_title_box/tx_title", 112}, {"action_node/tx_indro_box/tx_indro", 113}}};
    for (int pack = 1; pack <= 3; ++pack) {
        const std::string item = "action_node/starter_gold_" + std::to_string(pack);
        look.purchases.push_back({item + "/btn_buy", host::buyProduct(kPackOfJokersFirstProduct + pack - 1)});
        look.texts.push_back({item + "/btn_buy/text", 79});
    }
    return look;
}

OfferLayer::Look rocketGiftLook() {
    return {"layer_rocket_gift.csb",
            "rocket_gift",
            {{"action_node/btn_buy", host::buyProduct(kRocketGiftProduct)}},
            {{"action_node/tx_title_box/tx_title", 120}, {"action_node/btn_buy/text", 79}}};
}

OfferLayer::Look planetGiftLook() {
    return {"layer_planet_gift.csb",
            "planet_gift",
            {{"action_node/btn_buy", host::buyProduct(kPlanetGiftProduct)}},
            {{"action_node/tx_title_box/tx_title", 111},
             {"action_node/text_no_ads", 78},
             {"action_node/btn_buy/text", 79}}};
}

}  // namespace

void LevelLayer::initOffers() {
    using namespace common;
    packOfJokers_ = {offers::TimedOffer::kPackOfJokers,
                     nullptr,
                     nullptr,
                     key::kPackOfJokersRunning,
                     key::kPackOfJokersPopupDue,
                     key::kPackOfJokersStartTime};
    rocketGift_ = {
        offers::TimedOffer::kRocketGift, nullptr, nullptr, key::kRocketGiftRunning, key::kRocketGiftPopupDue,
        key::kRocketGiftStartTime};
    const auto storedWindow = [](const TimedOffer& offer) {
        return offers::ShortWindow{getDefaultBool(offer.runningKey), getDefaultBool(offer.popupKey),
                                   getDefaultInt64(offer.startKey)};
    };
    const offers::StoredOffers stored{
        .starterPack = {getDefaultInt64(key::kFirstShow), getDefaultInt64(key::kLastPackTime)},
        .packOfJokers = storedWindow(packOfJokers_),
        .rocketGift = storedWindow(rocketGift_),
        .giveUps = readCount(key::kFailedTimes),
        .packOfJokersOffered = readCount(key::kFailedTimesIndex),
        .rocketGiftFacts = {getDefaultBool(key::kShowFireWorks), playerGoods().count(goods::Good::kFireworks),
                            getDefaultBool(key::kRocketGiftFirstPopupShown),
                            readCount(key::kRocketGiftFailedTimes)},
    };
    storeOfferStarts(offers_.enter(stored, getTimeSec()));

    initStarterPack();
    buildTimedOffer(packOfJokers_, packOfJokersLook(), "btn_pack_of_joler", kPackOfJokersPlace,
                    kPackOfJokersOrder);
    buildTimedOffer(rocketGift_, rocketGiftLook(), "btn_rocket_gift", kRocketGiftPlace, kGiftPanelOrder);

    planetGift_ = windows_.attach(this, OfferLayer::create(planetGiftLook()), kGiftPanelOrder);
    placeOfferButton("btn_planet_gift", kPlanetGiftPlace, [this] {
        common::playSoundEffect("sound/Button");
        showPlanetGiftLayer();
    });
}

// Each start is stored with what goes with it, so that the next map finds it started.
void LevelLayer::storeOfferStarts(const offers::EntryStarts& starts) {
    using namespace common;
    if (starts.starterPack) {
        commitTogether([this] {
            setDefaultInt64(key::kFirstShow, offers_.starterPack().firstShow);
            setDefaultInt64(key::kLastPackTime, offers_.starterPack().lastPackTime);
        });
    }
    const auto storeWindow = [this](const TimedOffer& offer) {
        const offers::ShortWindow& window = offers_.window(offer.which);
        setDefaultBool(offer.runningKey, window.running);
        setDefaultBool(offer.popupKey, window.popupDue);
        setDefaultInt64(offer.startKey, window.start);
    };
    if (starts.packOfJokers) {
        commitTogether([&] {
            countUp(key::kFailedTimesIndex);
            storeWindow(packOfJokers_);
        });
    }
    if (starts.rocketGift) {
        commitTogether([&] {
            setDefaultInt(key::kRocketGiftFailedTimes, 0);
            setDefaultBool(key::kRocketGiftFirstPopupShown, false);
            storeWindow(rocketGift_);
        });
    }
}

// --- starter pack ----------------------------------------------------------------------------------

void LevelLayer::initStarterPack() {
    starterPack_ = windows_.attach(this, StarterPack::create(), kStarterPackOrder);
    starterPackButton_ = placeOfferButton("btn_starter_pack", kStarterPackPlace, [this] {
        common::playSoundEffect("sound/ButtonShow");
        if (starterPack_) starterPack_->showWindow(offers_.starterPackStart());
    });
    engine::EventChannel::getInstance()->listen<events::OfferStarterPack>(
        this, [this] { onShowStarterPackLayer(); });
    packUpdate();
}

// The button shows while the window runs, with the time left; once it is over it goes.
void LevelLayer::packUpdate() {
    if (!starterPackButton_) return;
    const std::int64_t now = common::getTimeSec();
    starterPackButton_->setVisible(offers_.starterPackRunning(now));
    setDisplayText(starterPackButton_->findChildRecursive("num"),
                   offers::hoursMinutesSeconds(offers_.starterPackSecondsLeft(now)));
}

// The store hands over when its coin page closes: an expired window starts again for the pop-up.
void LevelLayer::onShowStarterPackLayer() {
    if (offers_.renewStarterPackForPopup(common::getTimeSec())) {
        common::setDefaultInt64(common::key::kLastPackTime, offers_.starterPackStart());
    }
    if (starterPack_) starterPack_->showWindow(offers_.starterPackStart());
}

// --- pack of jokers and rocket gift ------------------------------------------------------------------

// The offer's panel and map button, and its window brought up to the clock: one that ran out while
// the game was away is over before the entry sequence could offer its pop-up.
void LevelLayer::buildTimedOffer(TimedOffer& offer, OfferLayer::Look look, const std::string& button,
                                 engine::Vec2 place, int panelOrder) {
    offer.panel = windows_.attach(this, OfferLayer::create(std::move(look)), panelOrder);
    offer.button = placeOfferButton(button, place, [this, &offer] {
        common::playSoundEffect("sound/Button");
        showTimedOffer(offer);
    });
    updateTimedOffer(offer, 0);
    // Closing the pop-up goes on to the level the player came for.
    if (offer.panel) {
        offer.panel->setOnClosed([this] { showEntryTargetNode(); });
    }
}

void LevelLayer::showPackOfJokers() {
    showTimedOffer(packOfJokers_);
}

void LevelLayer::showRocketGiftLayer() {
    showTimedOffer(rocketGift_);
}

void LevelLayer::showTimedOffer(TimedOffer& offer) {
    if (!offer.panel || offer.panel->isShown()) return;
    offer.panel->showCountdown(offers_.secondsLeft(offer.which, common::getTimeSec()), 0);
    offer.panel->show();
}

void LevelLayer::updateOfferWindows(float dt) {
    packUpdate();
    updateTimedOffer(packOfJokers_, dt);
    updateTimedOffer(rocketGift_, dt);
}

// While the window runs the button shows its minutes and seconds and the panel its time to the
// hundredth; at the boundary second the offer ends, for this map and in the profile.
void LevelLayer::updateTimedOffer(TimedOffer& offer, float dt) {
    const std::int64_t now = common::getTimeSec();
    if (offers_.update(offer.which, now)) {
        common::commitTogether([&offer] {
            common::setDefaultBool(offer.runningKey, false);
            common::setDefaultBool(offer.popupKey, false);
        });
    }
    const bool running = offers_.window(offer.which).running;
    const int left = offers_.secondsLeft(offer.which, now);
    if (offer.button) {
        offer.button->setVisible(running);
        setDisplayText(offer.button->findChildRecursive("num"), offers::minutesSeconds(running ? left : 0));
    }
    if (offer.panel && running) offer.panel->showCountdown(left, dt);
}

// --- planet gift -------------------------------------------------------------------------------------

void LevelLayer::showPlanetGiftLayer() {
    if (planetGift_ && !planetGift_->isShown()) planetGift_->show();
}

engine::Node* LevelLayer::placeOfferButton(const std::string& name, engine::Vec2 place,
                                           std::function<void()> onTouch) {
    const std::string sceneFile = "node_" + name + ".csb";
    engine::Node* node = scene_->findChildRecursive(name);
    if (!node) {
        engine::RefPtr<engine::Node> made = engine::CSLoader::createNode(sceneFile);
        if (!made) return nullptr;
        made->setPosition(place);
        addChild(made, kOfferButtonOrder);
        node = made.get();
    }
    if (engine::RefPtr<engine::ActionTimeline> loop = engine::CSLoader::createTimeline(sceneFile)) {
        node->runAction(loop);
        loop->gotoFrameAndPlay(0, true);
    }
    engine::Node* button = node->getChildByName(name);
    onButtonTapped(button ? button : node, std::move(onTouch));
    return node;
}
