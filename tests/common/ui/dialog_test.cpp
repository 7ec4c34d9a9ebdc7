// The dialog block through a probe dialog of its own scene file, played as a player would: how it
// opens, idles and closes, what its buttons and the touches around it do, when its texts load, how
// and how a scene's back key hears it.

#include "common/ui/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/events.h"
#include "common/profile.h"
#include "common/ui/scene_windows.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/file_utils.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "engine/services/audio.h"
#include "engine/ui/text.h"
#include "tests/common/content_fixture.h"

namespace {

using engine::AudioEvent;

// Notes which of its buttons acted and how often its texts loaded, and makes the base members that
// the tests call public.
class ProbeDialog : public ui::Dialog {
  public:
    static engine::RefPtr<ProbeDialog> create() { return engine::makeRef<ProbeDialog>(); }

    bool init() override {
        // Without its scene file there are no buttons to wire, so creation stops here.
        if (!initDialog("dialog_probe.csb")) return false;
        wireButton("action_node/btn_ok", ui::ButtonSound::kClick, [this] { actions.push_back("ok"); });
        wireButton("action_node/btn_close", ui::ButtonSound::kOwn, [this] {
            // Noted before closing, so the order in actions is the order of the taps.
            actions.push_back("close");
            close();
        });
        return true;
    }

    void loadText() override {
        ++textLoads;
        // The number in the title tells which load wrote it: "Title 2" means that loadText has run
        // twice on this dialog.
        setText("action_node/text_title", "Title " + std::to_string(textLoads));
    }

    std::string windowName() const override { return "probe"; }

    using Dialog::close;
    using Dialog::find;
    using Dialog::open;
    using Dialog::timeline;

    std::vector<std::string> actions;
    int textLoads = 0;
};

// Runs a scene with one probe dialog attached but not yet opened, and a listener beneath it that
// shows which touches the dialog lets through. Time moves only when a test advances the driver or
// acts through it.
class DialogTest : public common::testing::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Must come before newScene, which builds the dialog and so looks for dialog_probe.csb.
        engine::FileUtils::getInstance()->addSearchPath(std::string(SOLITAIRE_SOURCE_DIR) +
                                                        "/tests/common/ui");
        common::setDefaultBool(common::key::kSound, true);
        // Throws away whatever was recorded so far, so that a test hears only its own effects.
        audio().takeRecordedEvents();
        scene_ = newScene(windows_);
        engine::Director::getInstance()->runWithScene(scene_);
    }

    // A scene whose own touch listener, behind the dialog, counts the touches that reach it.
    engine::RefPtr<engine::Scene> newScene(ui::SceneWindows& windows) {
        auto scene = engine::Scene::create();
        auto below = engine::Node::create();
        scene->addChild(below);
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](const engine::Touch&) {
            ++touchesBelow_;
            // Claims the touch, as a scene in play would.
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, below);
        // The dialog is made once; a further scene would get the same one.
        if (!dialog_) dialog_ = ProbeDialog::create();
        windows.attach(scene.get(), dialog_, 5);
        return scene;
    }

    // Leaves the dialog open with its opening frames behind it, the state most touch tests start
    // from.
    void openFully() {
        dialog_->open();
        driver_.advance(0.5);
    }
    std::string title() const {
        auto* text = dynamic_cast<engine::Text*>(dialog_->find("action_node/text_title"));
        // A missing node or one that is not a text gives an empty title, so the comparison fails
        // instead of the test crashing.
        return text ? text->getString() : "";
    }
    // Taking the events also empties the record, so each call gives the effects since the last
    // call, and other kinds of audio event met on the way are dropped.
    std::vector<std::string> effectsHeard() {
        std::vector<std::string> names;
        for (const AudioEvent& event : audio().takeRecordedEvents()) {
            if (event.kind == AudioEvent::Kind::PlayEffect) names.push_back(event.name);
        }
        return names;
    }
    static engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }

    engine::RefPtr<ProbeDialog> dialog_;
    engine::RefPtr<engine::Scene> scene_;
    ui::SceneWindows windows_;
    engine::TestDriver driver_;
    int touchesBelow_ = 0;
};

TEST_F(DialogTest, OpensThenLoopsItsIdleRangeAndIsHiddenOnlyOnceItsClosingHasPlayed) {
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_FALSE(dialog_->isShown());

    dialog_->open();
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_TRUE(dialog_->isShown());
    // No time has passed since open(), so the timeline must stand at its first frame.
    EXPECT_EQ(dialog_->timeline()->getCurrentFrame(), 0);

    driver_.advance(2.0);  // the opening lasts 10 frames; the idle range then loops
    EXPECT_TRUE(dialog_->timeline()->isPlaying());
    EXPECT_TRUE(dialog_->timeline()->isLooping());
    // Two seconds is far more than one pass, so the exact frame isn't fixed; it only has to lie in
    // the idle range, 20 to 30.
    EXPECT_GE(dialog_->timeline()->getCurrentFrame(), 20);
    EXPECT_LE(dialog_->timeline()->getCurrentFrame(), 30);

    dialog_->close();
    // Shown and visible part here: isShown() drops at once on close(), while isVisible() holds
    // until the closing frames end at frame 50.
    EXPECT_FALSE(dialog_->isShown());
    EXPECT_TRUE(dialog_->isVisible()) << "the closing frames still show";
    driver_.advance(0.5);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->timeline()->getCurrentFrame(), 50);
}

TEST_F(DialogTest, ItsButtonsActOnReleaseWithTheCommonFeedbackAndTheirOwnSound) {
    openFully();
    engine::Node* ok = dialog_->find("action_node/btn_ok");
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    engine::Touch press(1, ok->getWorldPosition());

    events->dispatchTouch(engine::TouchPhase::Began, press);
    // The pressed button darkens at once, but its action and sound wait for the release.
    EXPECT_EQ(ok->getColor(), (engine::Color3B{213, 213, 213}));
    EXPECT_TRUE(dialog_->actions.empty());
    // The same touch ends off the button, which must restore its colour and neither act nor click.
    press.moveTo({5, 5});  // lifted away from the button: cancelled
    events->dispatchTouch(engine::TouchPhase::Ended, press);
    EXPECT_EQ(ok->getColor(), engine::kWhite);
    EXPECT_TRUE(dialog_->actions.empty());
    EXPECT_TRUE(effectsHeard().empty());

    driver_.tap(ok);
    EXPECT_EQ(ok->getColor(), engine::kWhite);
    // This also empties the record, so the check after the next tap hears btn_close alone.
    EXPECT_EQ(effectsHeard(), std::vector<std::string>{"sound/Button.ogg"});
    driver_.tap(dialog_->find("action_node/btn_close"));
    EXPECT_TRUE(effectsHeard().empty()) << "a button with its own sound gets no click";
    EXPECT_EQ(dialog_->actions, (std::vector<std::string>{"ok", "close"}));
}

TEST_F(DialogTest, WhileShownItTakesEveryTouchAndOnceClosingItsButtonsAndTheTouchesAreLetGo) {
    openFully();
    EXPECT_TRUE(driver_.tapAt({50, 50}));
    // The tap was taken, and a count of 0 shows that it was not the scene's listener that took it.
    EXPECT_EQ(touchesBelow_, 0);

    dialog_->close();
    // No time has passed since close(), so the button is still drawn but must no longer act.
    driver_.tap(dialog_->find("action_node/btn_ok"));
    EXPECT_TRUE(dialog_->actions.empty());
    driver_.tapAt({50, 50});
    // One, although two taps came since close(): the tap on btn_ok did not reach the scene's
    // listener, the one beside the dialog did.
    EXPECT_EQ(touchesBelow_, 1) << "a tap beside the closing dialog reaches the scene";
    driver_.advance(0.5);
    driver_.tapAt({640, 280});  // where its button was
    // With the closing played out, even the button's old place lets the touch through, which makes
    // two.
    EXPECT_EQ(touchesBelow_, 2);
}

TEST_F(DialogTest, TextsLoadWhenBuiltAndAgainOnEveryLanguageChange) {
    // Creating the dialog loaded its texts exactly once, before it was ever opened.
    EXPECT_EQ(title(), "Title 1");
    engine::postEvent(events::LanguageChanged{});
    EXPECT_EQ(title(), "Title 2");
    auto* text = dynamic_cast<engine::Text*>(dialog_->find("action_node/text_title"));
    EXPECT_EQ(text->getFontName(), "ObelixPro.woff.ttf");

    // A dialog that is gone hears no more language changes (the sanitizer build sees a late call).
    ProbeDialog::create();
    engine::postEvent(events::LanguageChanged{});
    // The discarded dialog counted its loads on its own, so this title moves on by one for each
    // post.
    EXPECT_EQ(title(), "Title 3");
}

TEST_F(DialogTest, TheBackKeyActsOnlyWhileNoCountedDialogIsShown) {
    int backs = 0;
    windows_.listenToBackKey(scene_.get(), [&backs] { ++backs; });
    driver_.pressBack();
    EXPECT_EQ(backs, 1);

    dialog_->open();
    EXPECT_TRUE(windows_.isWindowOpen());
    EXPECT_EQ(windows_.shownWindowName(), "probe");
    driver_.pressBack();
    // The back key was pressed while the dialog was shown, so the count stays at 1.
    EXPECT_EQ(backs, 1);

    dialog_->close();
    // Checked without advancing time: the window counts as closed from close() on, so the back key
    // works again while the closing frames have yet to play.
    EXPECT_FALSE(windows_.isWindowOpen());
    EXPECT_EQ(windows_.shownWindowName(), "");
    driver_.pressBack();
    EXPECT_EQ(backs, 2);
}

}  // namespace
