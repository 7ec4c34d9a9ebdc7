#pragma once
// The dialogs a scene counts as its open windows. While one of them is shown the scene's back key
// does nothing: the player is busy with the dialog in front (the scene's isWindowOpen()).

#include <functional>
#include <string>
#include <vector>

#include "common/ui/dialog.h"

namespace ui {

class SceneWindows {
  public:
    SceneWindows() = default;
    // The back key's listener refers to this object: it stays where its scene built it.
    SceneWindows(const SceneWindows&) = delete;
    SceneWindows& operator=(const SceneWindows&) = delete;

    // Puts `dialog` under `parent` at `localZOrder`, its timeline set running from the first frame,
    // and counts it. Null is skipped.
    template <class D>
    D* attach(engine::Node* parent, const engine::RefPtr<D>& dialog, int localZOrder) {
        if (!dialog) return nullptr;
        attachDialog(parent, dialog.get(), localZOrder);
        return dialog.get();
    }

    bool isWindowOpen() const;
    // The windowName() of the first counted dialog that is shown; empty when none is.
    std::string shownWindowName() const;

    // The scene's back key, heard through `scene`: `action` runs only while no window is open.
    void listenToBackKey(engine::Node* scene, std::function<void()> action);

  private:
    void attachDialog(engine::Node* parent, Dialog* dialog, int localZOrder);

    std::vector<engine::RefPtr<Dialog>> dialogs_;
};

}  // namespace ui
