// The loading screen's native in a real JVM: Java finds Splash.initCards by its name in the card
// table's entry (table/jni/) and calls it from a thread of its own.

#include <gtest/gtest.h>

#include "tests/jni/test_jvm.h"

namespace {

TEST(JniSplashEntry, InitCardsIsBoundForJava) {
    host::jni::testing::callStatic(host::jni::testing::env(), "tarnwick/solitaire/free/game/HostThreads", "initCards",
                                   "()V");
}

}  // namespace
