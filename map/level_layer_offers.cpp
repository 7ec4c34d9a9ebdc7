// The map's real-money offers: the starter pack, the pack of jokers, the rocket gift and the planet
// gift, each with its map button, and the windows of the timed ones recomputed from the clock every
// frame.

#include "common/base/clock.h"
#include "common/button_feedback.h"
#include "common/events.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/event_channel.h"
#include "engine/studio/cs_loader.h"
#include "host/host_message.h"
#include "hud/display_text.h"
#include "map/level_layer.h"
#include "map/starter_pack.h"

int LevelLayer::lastPackTime = 0;

namespace {

constexpr int kOfferButtonOrder = 4;
constexpr int kStarterPackOrder = 10;
constexpr int kPackOfJolerOrder = 10;
constexpr int kGiftPanelOrder = 5;

// Where the map puts the buttons its scene does not place: the starter pack starts the bottom-left
// row, the other offers stand in the status bar between the lives and the coins.
constexpr engine::Vec2 kStarterPackPlace{217.76f, 62};
constexpr engine::Vec2 kPackOfJolerPlace{640, 676};
constexpr engine::Vec2 kRocketGiftPlace{760, 676};
constexpr engine::Vec2 kPlanetGiftPlace{880, 676};

// The offers' products.
constexpr int kPackOfJolerFirstProduct = 16;  // packs 1..3: 16, 17, 18
constexpr int kRocketGiftProduct = 20;
constexpr int kPlanetGiftProduct = 15;

OfferLayer::Look packOfJolerLook() {
    OfferLayer::Look look{"layer_pack_of_joler.csb",
                          "pack_of_jokers",
                          {},
                          {{"action_node/tx_title_box/tx_title", 112}, {"action_node/tx_indro_box/tx_indro", 113}}};
    for (int pack = 1; pack <= 3; ++pack) {
        const std::string item = "action_node/starter_gold_" + std::to_string(pack);
        look.purchases.push_back({item + "/btn_buy", host::buyProduct(kPackOfJolerFirstProduct + pack - 1)});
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
    return {
        "layer_planet_gift.csb",
        "planet_gift",
        {{"action_node/btn_buy", host::buyProduct(kPlanetGiftProduct)}},
        {{"action_node/tx_title_box/tx_title", 111}, {"action_node/text_no_ads", 78}, {"action_node/btn_buy/text", 79}}};
}

}  // namespace

void LevelLayer::initOffers() {
    initStarterPack();
    packOfJoler_.runningKey = common::key::kShowPackOfJoler;
    packOfJoler_.popupKey = common::key::kShowPackOfJolerLayer;
    packOfJoler_.startKey = common::key::kPackOfJolerOldTime;
    rocketGift_.runningKey = common::key::kShowRocketGift;
    rocketGift_.popupKey = common::key::kShowRocketGiftLayer;
    rocketGift_.startKey = common::key::kRocketGiftOldTime;
    initPackOfJolerLayer();
    initRocketGiftLayer();

    planetGift_ = windows_.attach(this, OfferLayer::create(planetGiftLook()), kGiftPanelOrder);
    placeOfferButton("btn_planet_gift", kPlanetGiftPlace, [this] {
        common::playSoundEffect("sound/Button");
        showPlanetGiftLayer();
    });
}

// --- starter pack ----------------------------------------------------------------------------------

void LevelLayer::initStarterPack() {
    const offers::StarterPackState stored{common::getDefaultInt(common::key::kFirstShow),
                                          common::getDefaultInt(common::key::kLastPackTime)};
    const offers::StarterPackState now = offers::starterPackOnMapEntry(stored, common::getTimeSec());
    if (now.firstShow != stored.firstShow || now.lastPackTime != stored.lastPackTime) {
        common::commitTogether([&now] {
            common::setDefaultInt(common::key::kFirstShow, now.firstShow);
            common::setDefaultInt(common::key::kLastPackTime, now.lastPackTime);
        });
    }
    lastPackTime = now.lastPackTime;

    starterPack_ = windows_.attach(this, StarterPack::create(), kStarterPackOrder);
    starterPackButton_ = placeOfferButton("btn_starter_pack", kStarterPackPlace, [this] {
        common::playSoundEffect("sound/ButtonShow");
        if (starterPack_) starterPack_->show();
    });
    engine::EventChannel::getInstance()->listen<events::OfferStarterPack>(
        this, [this] { onShowStarterPackLayer(); });
    packUpdate();
}

// The button shows while the window runs, with the time left; once it is over it goes.
void LevelLayer::packUpdate() {
    if (!starterPackButton_) return;
    const int now = common::getTimeSec();
    const bool running = offers::starterPackRunning(lastPackTime, now);
    starterPackButton_->setVisible(running);
    const int left = running ? offers::secondsLeft(lastPackTime, offers::kStarterPackWindow, now) : 0;
    setDisplayText(starterPackButton_->findChildRecursive("num"), offers::hoursMinutesSeconds(left));
}

// The store hands over when its coin page closes: an expired window starts again for the pop-up.
void LevelLayer::onShowStarterPackLayer() {
    const int start = offers::starterPackWindowForPopup(lastPackTime, common::getTimeSec());
    if (start != lastPackTime) {
        lastPackTime = start;
        common::setDefaultInt(common::key::kLastPackTime, start);
    }
    if (starterPack_) starterPack_->show();
}

// --- pack of jokers and rocket gift ------------------------------------------------------------------

void LevelLayer::initPackOfJolerLayer() {
    const int index = common::getDefaultInt(common::key::kFailedTimesIndex);
    if (common::getDefaultInt(common::key::kFailedTimes) >= offers::packOfJokersThreshold(index)) {
        common::commitTogether([this, index] {
            common::setDefaultInt(common::key::kFailedTimesIndex, index + 1);
            common::setDefaultBool(packOfJoler_.runningKey, true);
            common::setDefaultBool(packOfJoler_.popupKey, true);
            common::setDefaultInt(packOfJoler_.startKey, common::getTimeSec());
        });
    }
    packOfJoler_.panel = windows_.attach(this, OfferLayer::create(packOfJolerLook()), kPackOfJolerOrder);
    packOfJoler_.button = placeOfferButton("btn_pack_of_joler", kPackOfJolerPlace, [this] {
        common::playSoundEffect("sound/Button");
        showPackOfJolerLayer();
    });
    loadTimedOffer(packOfJoler_);
}

void LevelLayer::initRocketGiftLayer() {
    const offers::RocketGiftFacts facts{common::getDefaultBool(common::key::kShowFireWorks),
                                        common::getDefaultInt(common::key::kFireworksProp),
                                        common::getDefaultBool(common::key::kFirstShowRocketGiftLayer),
                                        common::getDefaultInt(common::key::kRocketGiftFailedTimes)};
    if (offers::rocketGiftStarts(facts)) {
        common::commitTogether([this] {
            common::setDefaultInt(common::key::kRocketGiftFailedTimes, 0);
            common::setDefaultBool(common::key::kFirstShowRocketGiftLayer, false);
            common::setDefaultBool(rocketGift_.runningKey, true);
            common::setDefaultBool(rocketGift_.popupKey, true);
            common::setDefaultInt(rocketGift_.startKey, common::getTimeSec());
        });
    }
    rocketGift_.panel = windows_.attach(this, OfferLayer::create(rocketGiftLook()), kGiftPanelOrder);
    rocketGift_.button = placeOfferButton("btn_rocket_gift", kRocketGiftPlace, [this] {
        common::playSoundEffect("sound/Button");
        showRocketGiftLayer();
    });
    loadTimedOffer(rocketGift_);
}

// The window as stored, brought up to the clock: one that ran out while the game was away is over
// before the entry sequence could offer its pop-up.
void LevelLayer::loadTimedOffer(TimedOffer& offer) {
    offer.window = {common::getDefaultBool(offer.runningKey), common::getDefaultBool(offer.popupKey),
                    common::getDefaultInt(offer.startKey)};
    updateTimedOffer(offer, 0);
    // Closing the pop-up goes on to the level the player came for.
    if (offer.panel) {
        offer.panel->setOnClosed([this] { showEntryTargetNode(); });
    }
}

void LevelLayer::showPackOfJolerLayer() {
    showTimedOffer(packOfJoler_);
}

void LevelLayer::showRocketGiftLayer() {
    showTimedOffer(rocketGift_);
}

void LevelLayer::showTimedOffer(TimedOffer& offer) {
    if (!offer.panel || offer.panel->isShown()) return;
    offer.panel->showCountdown(
        offers::secondsLeft(offer.window.start, offers::kShortWindow, common::getTimeSec()), 0);
    offer.panel->show();
}

void LevelLayer::updateOfferWindows(float dt) {
    packUpdate();
    updateTimedOffer(packOfJoler_, dt);
    updateTimedOffer(rocketGift_, dt);
}

// While the window runs the button shows its minutes and seconds and the panel its time to the
// hundredth; at the boundary second the offer ends, for this map and in the profile.
void LevelLayer::updateTimedOffer(TimedOffer& offer, float dt) {
    const int now = common::getTimeSec();
    const offers::ShortWindow before = offer.window;
    offer.window = offers::windowAt(offer.window, now);
    if (before.running && !offer.window.running) {
        common::commitTogether([&offer] {
            common::setDefaultBool(offer.runningKey, false);
            common::setDefaultBool(offer.popupKey, false);
        });
    }
    const int left = offers::secondsLeft(offer.window.start, offers::kShortWindow, now);
    if (offer.button) {
        offer.button->setVisible(offer.window.running);
        setDisplayText(offer.button->findChildRecursive("num"),
                       offers::minutesSeconds(offer.window.running ? left : 0));
    }
    if (offer.panel && offer.window.running) offer.panel->showCountdown(left, dt);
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
