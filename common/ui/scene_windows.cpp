/*
 * Keeps the list of dialogs a scene has attached and answers from it whether one is shown, and
 * which. Nothing is cached: each question asks the dialogs afresh, so opening or closing one needs
 * no report here.
 */
#include "common/ui/scene_windows.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"

namespace ui {

void SceneWindows::attachDialog(engine::Node* parent, Dialog* dialog, int localZOrder) {
    parent->addChild(dialog, localZOrder);
    dialog->InitActAction();
    dialogs_.emplace_back(dialog);
}

bool SceneWindows::isWindowOpen() const {
    return std::ranges::any_of(dialogs_,
                               [](const engine::RefPtr<Dialog>& dialog) { return dialog->isShown(); });
}

std::string SceneWindows::shownWindowName() const {
    // Attachment order decides, not z-order: with two shown, the one attached first gives its
    // name.
    for (const engine::RefPtr<Dialog>& dialog : dialogs_) {
        if (dialog->isShown()) return dialog->windowName();
    }
    return {};
}

void SceneWindows::listenToBackKey(engine::Node* scene, std::function<void()> action) {
    auto backKey = engine::EventListenerBackKey::create();
    backKey->onBackPressed = [this, action = std::move(action)] {
        // Tested at each press, so a dialog attached after this call still holds the key back.
        if (!isWindowOpen()) action();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(backKey,
                                                                                                  scene);
}

}  // namespace ui
