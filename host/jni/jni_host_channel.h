#pragma once
// The host bridge's channel on Android: each call of the game becomes a call of a static void method
// of the host's Java class "tarnwick/solitaire/free/game/CJni" (qorvexSendMessage "(I)V",
// sendStatistics and openUrl "(Ljava/lang/String;)V"). The class and the method are looked up at each
// call: when either is missing nothing is sent. A Java exception a call leaves pending is cleared
// there, so that it never reaches the next JNI call. The game may call from any thread: one that the
// JVM does not know is attached at its first call and detached when it ends.

#include <jni.h>

#include <string>

#include "host/host_bridge.h"

namespace host::jni {

// The JVM the library was loaded into, kept by JNI_OnLoad (host/jni/jni_entries.h).
void setJavaVm(JavaVM* vm);

class JniHostChannel : public HostChannel {
  public:
    void sendMessage(int code) override;
    void sendStatistics(const std::string& name) override;
    void openUrl(const std::string& url) override;
};

}  // namespace host::jni
