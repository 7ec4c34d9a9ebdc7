// The JNI side of the host bridge in a real JVM: the game's calls arrive in the host's Java class
// (tests/jni/java/host/) with the host's filtering and their texts intact, whichever thread sends
// them; a host method that throws or a host class that is missing costs nothing but the call; and
// the host's Java threads report videos and purchases through the natives while the game thread
// polls, each purchase credited once.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "host/host_bridge.h"
#include "host/jni/jni_host_channel.h"
#include "shop/purchase_receiver.h"
#include "tests/common/profile_fixture.h"
#include "tests/jni/test_jvm.h"

namespace host::jni {
namespace {

using testing::callStatic;
using testing::callStaticBoolean;
using testing::callStaticInt;
using testing::env;
using testing::onAttachedThread;
using testing::takeHostCalls;

constexpr const char* kHostThreads = "tarnwick/solitaire/free/game/HostThreads";
constexpr const char* kGame = "tarnwick/solitaire/free/game/Game";
// CJni.THROWN: the text the host class throws at.
constexpr const char* kThrown = "the host throws";

std::u16string utf16(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

class JniBridgeTest : public common::testing::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        env_ = env();
        host::resetHostFlags();
        (void)takeHostCalls(env_);
    }
    void TearDown() override {
        EXPECT_FALSE(env_->ExceptionCheck()) << "a Java exception was left pending";
        host::resetHostFlags();
        ProfileTest::TearDown();
    }

    JNIEnv* env_ = nullptr;
};

TEST_F(JniBridgeTest, JniOnLoadInstalledTheJniChannel) {
    EXPECT_NE(dynamic_cast<JniHostChannel*>(host::hostChannel()), nullptr);
}

// Every kind of message, and the codes at the edges of the range the host never gets, with ads on
// and off: what reaches Java is what the host's protocol lets through, in order.
TEST_F(JniBridgeTest, MessagesArriveFilteredAsTheProtocolSays) {
    const std::vector<int> codes = {1, 2, 3, 7, 8, 19, 20, 21, 22, 23, 24, 25, 26, 30, 101, 50 + 1, 50 + 23,
                                    20000 + 1, 30000 + 12, 40000 + 99};
    for (const bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "noads" : "ads");
        store().setBool("noads", noAds);
        std::vector<std::u16string> expected;
        for (const int code : codes) {
            sendHostMessage(host::HostMessage{code});
            const bool sent = (code < 20 || code > 25) && !(code == 3 && noAds);
            if (sent) expected.push_back(utf16("message " + std::to_string(code)));
        }
        EXPECT_EQ(takeHostCalls(env_), expected);
    }
}

// Texts reach Java as the characters they spell: accents, CJK, characters beyond U+FFFF (which
// modified UTF-8 spells as surrogate pairs), U+0000; a malformed byte becomes U+FFFD.
TEST_F(JniBridgeTest, TextsArriveIntactInJava) {
    struct Case {
        std::string utf8;
        std::u16string java;
    };
    const Case cases[] = {
        {"Éclair", u"Éclair"},
        {"日本語", u"日本語"},
        {"win 🂡 😀", u"win 🂡 😀"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"bad \xFF byte \xC3", u"bad \uFFFD byte \uFFFD"},
        {"long \xE0\x80\xAF", u"long \uFFFD"},  // an overlong spelling of "/"
        {"", u""},
    };
    for (const Case& c : cases) {
        host::hostChannel()->sendStatistics(c.utf8);
        host::hostChannel()->openUrl("https://example.org/" + c.utf8);
        const std::vector<std::u16string> expected = {u"statistics " + c.java, u"url https://example.org/" + c.java};
        EXPECT_EQ(takeHostCalls(env_), expected) << c.utf8;
    }
    sendStatistics("Éclair");
    openURL("https://example.org/日本語");
    EXPECT_EQ(takeHostCalls(env_), (std::vector<std::u16string>{u"statistics Éclair", u"url https://example.org/日本語"}));
}

// A game thread the JVM does not know is attached at its first call and detached when it ends.
TEST_F(JniBridgeTest, AThreadTheJvmDoesNotKnowSendsAndIsDetachedWhenItEnds) {
    const jint threadsBefore = callStaticInt(env_, "java/lang/Thread", "activeCount", "()I");
    std::thread gameThread([] {
        sendHostMessage(host::HostMessage::kShare);
        sendStatistics("日本語");
        openURL("https://example.org/");
    });
    gameThread.join();
    EXPECT_EQ(takeHostCalls(env_), (std::vector<std::u16string>{u"message 1", u"statistics 日本語",
                                                                u"url https://example.org/"}));
    EXPECT_EQ(callStaticInt(env_, "java/lang/Thread", "activeCount", "()I"), threadsBefore);
}

// A host method that throws: the exception is cleared, on the game thread and on an attached one,
// and the next call goes through.
TEST_F(JniBridgeTest, AnExceptionTheHostThrowsIsCleared) {
    sendStatistics(kThrown);
    EXPECT_FALSE(env_->ExceptionCheck());
    openURL(kThrown);
    EXPECT_FALSE(env_->ExceptionCheck());
    std::thread gameThread([] {
        sendStatistics(kThrown);
        sendStatistics("after");
    });
    gameThread.join();
    sendStatistics("next");
    EXPECT_EQ(takeHostCalls(env_), (std::vector<std::u16string>{u"statistics after", u"statistics next"}));
}

TEST_F(JniBridgeTest, TheVideoReportsOfJavaThreadsSetTheFlags) {
    struct Case {
        int status;
        bool ready;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{1, true}, Case{2, false}}) {
        callStatic(env_, kHostThreads, "reportVideoStatus", "(I)V", jint(c.status));
        EXPECT_EQ(isVideoReady(), c.ready) << c.status;
    }
    EXPECT_FALSE(isVideoWatched());
    std::atomic<bool> done{false};
    int watched = 0;
    std::thread host([&done] {
        onAttachedThread([](JNIEnv* env) { callStatic(env, kHostThreads, "reportVideos", "(II)V", jint(4), jint(300)); });
        done = true;
    });
    while (!done) {
        (void)isVideoReady();
        if (isVideoWatched()) {
            ++watched;
            setVideoWatchedRead();
        }
    }
    host.join();
    if (isVideoWatched()) ++watched;
    EXPECT_GE(watched, 1);
    EXPECT_LE(watched, 4 * 300);
}

// The host's answer to a purchase report, as Java sees it: false while the game has no store to
// keep it in (the host keeps the purchase), true once it is stored, and at once for -1.
TEST_F(JniBridgeTest, NotifyItemBoughtTellsJavaWhetherThePurchaseIsStored) {
    auto report = [this](int product) {
        return callStaticBoolean(env_, kGame, "notifyItemBought", "(I)Z", jint(product)) == JNI_TRUE;
    };
    EXPECT_TRUE(report(-1));
    EXPECT_TRUE(report(7));
    EXPECT_EQ(common::reportedPurchases().all(), std::vector<int>{7});
    engine::SettingsStore::setInstance(nullptr);
    EXPECT_FALSE(report(8)) << "no store to keep it in";
    EXPECT_TRUE(report(-1));
}

// Four Java threads report their purchases at once, each again while the game refuses it (its
// pending list full), while the game thread credits them: each is credited once, each thread's in
// its order.
TEST_F(JniBridgeTest, PurchasesFromJavaThreadsAtOnceAreEachCreditedOnce) {
    constexpr int kThreads = 4;
    constexpr int kReportsEach = 60;
    std::vector<std::vector<int>> productsOf(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kReportsEach; ++i) productsOf[t].push_back(1 + t * 5 + i % 5);  // 1..20, 5 a thread
    }
    std::atomic<bool> done{false};
    std::thread host([&] {
        onAttachedThread([&](JNIEnv* env) {
            jobjectArray rows = env->NewObjectArray(kThreads, env->FindClass("[I"), nullptr);
            for (int t = 0; t < kThreads; ++t) {
                jintArray row = env->NewIntArray(kReportsEach);
                env->SetIntArrayRegion(row, 0, kReportsEach, productsOf[t].data());
                env->SetObjectArrayElement(rows, t, row);
            }
            (void)callStaticInt(env, kHostThreads, "reportPurchases", "([[I)I", rows);
        });
        done = true;
    });
    std::vector<int> credited;
    auto creditAll = [&credited] {
        while (store::creditOldestPurchase([&credited](int product) { credited.push_back(product); }) != -1) {
        }
    };
    while (!done) creditAll();
    host.join();
    creditAll();
    ASSERT_EQ(credited.size(), size_t(kThreads * kReportsEach));
    for (int t = 0; t < kThreads; ++t) {
        std::vector<int> ofThread;
        std::copy_if(credited.begin(), credited.end(), std::back_inserter(ofThread),
                     [t](int product) { return (product - 1) / 5 == t; });
        EXPECT_EQ(ofThread, productsOf[t]) << "thread " << t;
    }
}

// Run alone, by the test jni_host_class_missing, with the host class off the class path: every call
// finds nothing to call, sends nothing, and leaves no exception, on the game thread and on another.
TEST(JniHostClassMissing, NothingIsSentAndNoExceptionIsLeft) {
    JNIEnv* jni = env();
    jclass host = jni->FindClass("tarnwick/solitaire/free/game/CJni");
    ASSERT_EQ(host, nullptr) << "run with SOLITAIRE_JNI_WITHOUT_HOST=1";
    jni->ExceptionClear();
    auto sendEach = [] {
        sendHostMessage(host::HostMessage::kShare);
        sendStatistics("Éclair");
        openURL("https://example.org/");
    };
    sendEach();
    EXPECT_FALSE(jni->ExceptionCheck());
    std::thread gameThread(sendEach);
    gameThread.join();
    sendEach();
    EXPECT_FALSE(jni->ExceptionCheck());
}

}  // namespace
}  // namespace host::jni
