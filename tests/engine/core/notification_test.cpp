/*
 * Checks that the notification center delivers a post by name, keeps one callback per observer and
 * name, and copes with changes made during a post. Observers are identified by address alone, and
 * their calls are logged as numbers. The center is shared between tests, so the fixture clears it
 * after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/core/ref.h"

namespace engine {
namespace {

class NotificationTest : public ::testing::Test {
  protected:
    void TearDown() override { center()->clear(); }
    static NotificationCenter* center() { return NotificationCenter::getInstance(); }

    // Observes `name` as `who`, logging each call.
    void observe(int who, const std::string& name) {
        center()->addObserver(&observers_[who], name, [this, who](Ref*) { log_.push_back(who); });
    }

    // Only the addresses matter, as four distinct observer identities; the values are not read.
    int observers_[4] = {};
    std::vector<int> log_;
};

TEST_F(NotificationTest, PostReachesTheObserversOfThatNameWithTheObject) {
    struct Payload : Ref {};
    Payload payload;
    Ref* received = nullptr;
    center()->addObserver(&observers_[0], "coins", [&](Ref* object) { received = object; });
    observe(1, "lives");
    center()->postNotification("coins", &payload);
    EXPECT_EQ(received, &payload);
    EXPECT_TRUE(log_.empty());
}

TEST_F(NotificationTest, AddingAPairAgainReplacesItsCallback) {
    observe(0, "coins");
    center()->addObserver(&observers_[0], "coins", [this](Ref*) { log_.push_back(10); });
    center()->postNotification("coins");
    EXPECT_EQ(log_, (std::vector<int>{10}));
    EXPECT_EQ(center()->observerCount("coins"), 1u);
}

TEST_F(NotificationTest, ObserversChangedDuringAPost) {
    center()->addObserver(&observers_[0], "coins", [this](Ref*) {
        log_.push_back(0);
        // The callback still uses its captured this afterwards, so the center must keep a running
        // callback alive through its own removal.
        center()->removeObserver(&observers_[0], "coins");  // itself
        center()->removeAllObservers(&observers_[1]);       // a later one
        observe(3, "coins");                                // waits for the next post
        center()->postNotification("lives");                // nested
    });
    observe(1, "coins");
    observe(2, "coins");
    observe(2, "lives");

    center()->postNotification("coins");
    // Observer 0 logs first, its nested "lives" post logs 2, then the outer post resumes, skips
    // the removed 1 and logs 2 again.
    EXPECT_EQ(log_, (std::vector<int>{0, 2, 2}));  // the nested "lives" comes first
    log_.clear();
    center()->postNotification("coins");
    EXPECT_EQ(log_, (std::vector<int>{2, 3}));
    EXPECT_EQ(center()->observerCount("coins"), 2u);
}

}  // namespace
}  // namespace engine
