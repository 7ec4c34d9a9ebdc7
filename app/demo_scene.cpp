/*
 * Builds a scene of card models lying on a plain coloured layer, with a touch listener that turns
 * them over. The cards are children of one table node, and the listener searches those children on
 * each touch, so a card added to the table later can be tapped too.
 */
#include "app/demo_scene.h"

#include "engine/core/actions.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/director.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/sprite3d.h"
#include "engine/ui/text.h"

namespace app {

namespace {

constexpr const char* kCardModel = "card/card1.c3b";

// Shows only the face of card `code` (1..53), as the table does for a plain card.
void showFace(engine::Sprite3D* card, int code) {
    // Visibility is set on every mesh of the model: for code 26 the mesh "a26" is shown and all
    // the others are hidden.
    for (auto& mesh : card->getMeshes()) mesh.setVisible(mesh.getName() == "a" + std::to_string(code));
}

engine::Sprite3D* addCard(engine::Node* table, int code, engine::Vec2 at, float turn, bool faceUp) {
    auto card = engine::Sprite3D::create(kCardModel);
    if (!card) return nullptr;
    showFace(card, code);
    card->setPosition(at);
    card->setScale(1.4f);
    // The half turn about the vertical axis lays the card face down; `turn` tilts it in the plane
    // of the table.
    card->setRotation3D({0, faceUp ? 0.0f : 180.0f, turn});
    table->addChild(card);
    return card;
}

// A tap on a card turns it over; the listener sits on the table and asks every card.
void flipCardsOnTap(engine::Node* table) {
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [table](const engine::Touch& touch) {
        const auto& cards = table->getChildren();
        // Goes from the last child to the first, so where cards overlap the one added later takes
        // the tap.
        for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
            auto* card = dynamic_cast<engine::Sprite3D*>(it->get());
            // A second flip started in mid-turn would leave the card at an odd angle. This also
            // passes over the spinning card, whose action does not end.
            if (!card || card->getNumberOfRunningActions() > 0) continue;
            // The box is in the table's coordinates, so the touch is converted to them first.
            if (!card->getBoundingBox().containsPoint(table->convertToNodeSpace(touch.getLocation()))) continue;
            card->runAction(engine::RotateBy::create(0.4f, engine::Vec3{0, 180, 0}));
            return true;
        }
        return false;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, table);
}

}  // namespace

engine::RefPtr<engine::Scene> createDemoScene() {
    auto scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({22, 96, 58, 255}));

    auto title = engine::Text::create("Pyramid Solitaire - engine demo: tap a card", "", 36);
    title->setPosition(640, 660);
    scene->addChild(title);

    auto table = engine::Node::create();
    scene->addChild(table);
    struct Placed {
        int code;
        engine::Vec2 at;
        float turn;
        bool faceUp;
    };
    const Placed cards[] = {
        {1, {300, 360}, -12, true}, {26, {470, 380}, -4, true}, {40, {640, 390}, 0, false},
        {53, {810, 380}, 4, true},  {13, {980, 360}, 12, true},
    };
    for (const auto& c : cards) addCard(table, c.code, c.at, c.turn, c.faceUp);
    // addCard gives null when the model cannot be created; the scene then does without the card.
    if (auto* spinning = addCard(table, 36, {640, 150}, 0, true)) {
        spinning->setScale(1.0f);
        spinning->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, engine::Vec3{0, 360, 0})));
    }
    flipCardsOnTap(table);
    return scene;
}

}  // namespace app
