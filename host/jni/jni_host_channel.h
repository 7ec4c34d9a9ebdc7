#pragma once
// The host bridge's channel on Android: each call of the game becomes a call of a static void method
// of the host's Java class "tarnwick/solitaire/free/game/CJni" (qorvexSendMessage "(I)V",
// sendStatistics and openUrl "(Ljava/lang/String;)V"). The class and the method are looked up at each
// call: when either is missing nothing is sent. A Java exception a call leaves pending is cleared
// there, so that it never reaches the next JNI call. The game may call from any thread: one that the
// JVM does not know is attached at its first call and detached when it ends.

#include <jni.h>

#include <string>
#include <string_view>

#include "host/host_bridge.h"

namespace host::jni {

// The JVM the library was loaded into, kept by JNI_OnLoad (host/jni/jni_entries.h); null before.
void setJavaVm(JavaVM* vm);
JavaVM* javaVm();

class JniHostChannel : public HostChannel {
  public:
    void sendMessage(int code) override;
    void sendStatistics(const std::string& name) override;
    void openUrl(const std::string& url) override;
};

// The game's UTF-8 as the UTF-16 of a Java string. JNI's NewStringUTF takes modified UTF-8, which
// spells U+0000 and the characters beyond U+FFFF differently, so the strings are built from UTF-16.
// A malformed sequence becomes U+FFFD.
std::u16string utf16Of(std::string_view utf8);

}  // namespace host::jni
