#pragma once
// One dialog of the meta game in a running scene of its own, with a host that logs what it is sent
// and a record of the notifications posted; the language is English again afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/i18n.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "engine/services/audio.h"
#include "engine/ui/text.h"
#include "host/desktop_host.h"
#include "tests/common/content_fixture.h"
#include "tests/common/posted_events.h"

namespace meta::testing {

class DialogTest : public common::testing::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        host::setHostChannel(&host_);
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_.get());
    }

    void TearDown() override {
        I18N::LanguageId = I18N::kEnglish;
        engine::Director::reset();
        engine::EventChannel::getInstance()->setPostRecorder(nullptr);
        host::setHostChannel(nullptr);
        ContentTest::TearDown();
    }

    // Builds the dialog into the scene.
    template <class D>
    D* build() {
        auto dialog = D::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        scene_->addChild(dialog);
        return dialog.get();
    }

    // Past the opening, so that the buttons take taps.
    void settle() { driver_.advance(1.2); }
    bool tap(const std::string& path) { return driver_.tap(driver_.find(path)); }
    std::string text(const std::string& path) const {
        auto* label = dynamic_cast<engine::Text*>(driver_.find(path));
        return label ? label->getString() : "<no text>";
    }
    bool visible(const std::string& path) const {
        engine::Node* node = driver_.find(path);
        return node && node->isVisible();
    }
    std::vector<int> messages() { return host_.takeEvents().messages; }
    bool played(const std::string& file) {
        for (const engine::AudioEvent& event : engine::AudioEngine::getInstance()->takeRecordedEvents()) {
            if (event.kind == engine::AudioEvent::Kind::PlayEffect && event.name == file) return true;
        }
        return false;
    }

    engine::RefPtr<engine::Scene> scene_;
    engine::TestDriver driver_;
    host::DesktopHost host_;
    PostedEvents posted_;
};

}  // namespace meta::testing
