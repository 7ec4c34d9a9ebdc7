/*
 * Ties a swallowing listener to the dialog's place in the scene graph and claims a touch exactly
 * when shown() answers true.
 */
#include "common/dialog_touches.h"

#include "engine/core/director.h"

engine::RefPtr<engine::EventListenerTouchOneByOne> swallowTouchesWhile(engine::Node* dialog,
                                                                       std::function<bool()> shown) {
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // A false answer leaves the touch to the listeners further back, so a hidden dialog blocks
    // nothing.
    listener->onTouchBegan = [shown = std::move(shown)](const engine::Touch&) { return shown(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  dialog);
    return listener;
}
