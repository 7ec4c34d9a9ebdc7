#pragma once
// The one building block of every dialog of the game. A dialog is a studio scene shown over the scene
// that holds it: built once and hidden, it opens by playing its timeline's "open" range, loops its
// "idle" range (when the file has one) for as long as it stays, and closes with its "close" range,
// at whose end it is hidden again. While shown it takes every touch its own buttons leave, so that
// nothing below it moves; its buttons share the game's touch feedback and answer only while it is
// shown. Its texts are loaded when it is built and again whenever the language changes.
//
// A dialog is then its scene file, its texts and its own behaviour (docs/ui.md, "Writing a dialog"):
//
//     bool RatingLayer::init() {
//         if (!initDialog("layer_rating.csb")) return false;
//         wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { close(); });
//         return true;
//     }
//     void RatingLayer::loadText() { setRowText("action_node/text_title", 55); }

#include <functional>
#include <initializer_list>
#include <string>

#include "common/i18n.h"
#include "engine/core/node.h"
#include "engine/studio/action_timeline.h"

namespace ui {

enum class ButtonSound {
    kClick,  // "sound/Button" first, as most buttons do
    kOwn,    // the action plays its own sound, if any (a purchase: "sound/buy_items" or "sound/CantPick")
};

class Dialog : public engine::Node {
  public:
    ~Dialog() override;

    // From the start of its opening until its closing begins.
    bool isShown() const { return phase_ == Phase::kOpening || phase_ == Phase::kOpen; }
    // From the end of its opening until its closing begins: a close button that acts earlier would
    // cut the opening short.
    bool isFullyOpen() const { return phase_ == Phase::kOpen; }

    // Sets its timeline running on the dialog's own tree, hidden and paused at frame 0: the scene
    // that holds the dialog runs it as it attaches it (ui::SceneWindows).
    void InitActAction();

    // The dialog's texts in the current language; run when it is built and on events::LanguageChanged.
    virtual void loadText() {}

    // The name reports give the dialog while it is shown ("quit", "win", ...: the scenario runner's
    // dump); empty for a dialog that reports none.
    virtual std::string windowName() const { return {}; }

  protected:
    // Builds the scene file under this node, hidden; false when the file is missing or bad.
    bool initDialog(const std::string& sceneFile);

    // Shows the dialog and plays its opening; then it loops "idle", if the file has that range.
    void open();
    // Plays the closing; the dialog is hidden at its end. Buttons and touches are let go at once.
    void close();

    // Gives the button at `path` (from the scene's root) the common feedback; `action` runs when a
    // touch lifts on it while the dialog is shown. A missing button is skipped.
    void wireButton(const std::string& path, ButtonSound sound, std::function<void()> action);
    // The node at `path` from the scene's root ("action_node/btn_buy/num"); null when missing.
    engine::Node* find(const std::string& path) const;
    // Shows `text` in the text at `path`, in the game's text font; anything but a text is left alone.
    void setText(const std::string& path, const std::string& text) const;
    // Shows row `row` of the text table (common/i18n.h) in the text at `path`, in the current
    // language's font (with the outline, for a text marked for it), fitted into the row's box.
    void setRowText(const std::string& path, int row, I18N::Outline outline = I18N::Outline::kNever) const;
    // The same, fitted into `box` instead of the row's box.
    void setRowTextInBox(const std::string& path, int row, TextBox box,
                         I18N::Outline outline = I18N::Outline::kNever) const;
    // A line of words beside numbers, laid out left to right in the scene file, reads from the right
    // in a right-to-left language: the nodes at `paths` change sides about the panel's middle (x
    // and anchor), and come back with the next language that reads from the left.
    void placeForReadingDirection(std::initializer_list<const char*> paths);
    engine::ActionTimeline* timeline() const { return timeline_.get(); }

  private:
    enum class Phase { kHidden, kOpening, kOpen, kClosing };

    void rewind();
    void onRangeEnd();
    void finishOpening();
    void finishClosing();

    engine::Node* scene_ = nullptr;
    // Held here as well as by the scene's root, which drops it when the dialog leaves a scene.
    engine::RefPtr<engine::ActionTimeline> timeline_;
    Phase phase_ = Phase::kHidden;
    bool mirrored_ = false;
};

}  // namespace ui
