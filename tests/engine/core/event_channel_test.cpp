/*
 * Exercises the channel that carries typed events from a post to its listeners. A listener is
 * filed under an owner's address and an event type: listening again with the same pair replaces
 * the callback, and removal works by pair or by owner. A post calls the listeners of its type in
 * the order they were added. The tests read the outcome from a log of owner numbers.
 */
#include "engine/core/event_channel.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace engine {
namespace {

struct Coins {
    static constexpr std::string_view kName = "coins";
    int amount = 0;
};
struct Lives {
    static constexpr std::string_view kName = "lives";
};
struct Unnamed {};

// Only a type that names itself is an event: a post of anything else does not compile.
static_assert(Event<Coins> && Event<Lives>);
static_assert(!Event<Unnamed> && !Event<int>);

class EventChannelTest : public ::testing::Test {
  protected:
    // The channel is shared by the whole process, and its callbacks capture this fixture, so they
    // must be gone before it is.
    void TearDown() override { channel()->clear(); }
    static EventChannel* channel() { return EventChannel::getInstance(); }

    // Listens to E as `who`, logging each call.
    template <Event E>
    void listen(int who) {
        channel()->listen<E>(&owners_[who], [this, who] { log_.push_back(who); });
    }

    // Only the addresses matter, as identities; the values are not read. An owner number must lie
    // from 0 to 3.
    int owners_[4] = {};
    std::vector<int> log_;
};

TEST_F(EventChannelTest, PostReachesTheListenersOfItsTypeOnlyWithTheEvent) {
    std::vector<int> amounts;
    // A callback may take the event, as here, or nothing, as in the fixture's listen.
    channel()->listen<Coins>(&owners_[0], [&](const Coins& coins) { amounts.push_back(coins.amount); });
    listen<Lives>(1);
    channel()->post(Coins{25});
    channel()->post(Coins{-5});
    EXPECT_EQ(amounts, (std::vector<int>{25, -5}));
    EXPECT_TRUE(log_.empty());
    channel()->post(Lives{});
    EXPECT_EQ(log_, std::vector<int>{1});
}

TEST_F(EventChannelTest, ListeningAgainReplacesTheCallbackOfThatTypeOnly) {
    listen<Coins>(0);
    listen<Lives>(0);
    channel()->listen<Coins>(&owners_[0], [this] { log_.push_back(10); });
    channel()->post(Coins{});
    channel()->post(Lives{});
    EXPECT_EQ(log_, (std::vector<int>{10, 0}));
    EXPECT_EQ(channel()->listenerCount<Coins>(), 1u);
}

TEST_F(EventChannelTest, ListenersChangedDuringAPost) {
    channel()->listen<Coins>(&owners_[0], [this] {
        log_.push_back(0);
        // The callback still uses its captured this afterwards, so the channel must keep it alive
        // until it returns.
        channel()->stopListening<Coins>(&owners_[0]);  // itself
        channel()->removeListeners(&owners_[1]);       // a later one
        listen<Coins>(3);                              // waits for the next post
        channel()->post(Lives{});                      // nested
    });
    listen<Coins>(1);
    listen<Coins>(2);
    listen<Lives>(2);

    channel()->post(Coins{});
    // Owner 0 logs 0, its nested Lives post logs 2, then Coins goes on past the removed owner 1 to
    // owner 2. Owner 3, added during the post, is not called.
    EXPECT_EQ(log_, (std::vector<int>{0, 2, 2}));  // the nested post comes first
    log_.clear();
    channel()->post(Coins{});
    EXPECT_EQ(log_, (std::vector<int>{2, 3}));
    EXPECT_EQ(channel()->listenerCount<Coins>(), 2u);
}

TEST_F(EventChannelTest, RemovingAnOwnerRemovesAllItsListenersAndNoOthers) {
    listen<Coins>(0);
    listen<Lives>(0);
    listen<Coins>(1);
    channel()->removeListeners(&owners_[0]);
    channel()->post(Coins{});
    channel()->post(Lives{});
    EXPECT_EQ(log_, std::vector<int>{1});
    EXPECT_EQ(channel()->listenerCount<Lives>(), 0u);
}

TEST_F(EventChannelTest, StoppingOneTypeKeepsTheOwnersOtherListeners) {
    listen<Coins>(0);
    listen<Lives>(0);
    channel()->stopListening<Coins>(&owners_[0]);
    channel()->post(Coins{});
    channel()->post(Lives{});
    // Both callbacks would log 0, so a single entry means that just one of the two posts was
    // heard.
    EXPECT_EQ(log_, std::vector<int>{0});
}

}  // namespace
}  // namespace engine
