/*
 * Ties the JVM to the host bridge: loading the library stores the VM and installs the channel the
 * game sends through, while the remaining entries hand their argument straight to the bridge and
 * keep no state here.
 */
#include "host/jni/jni_entries.h"

#include "host/host_bridge.h"
#include "host/jni/jni_host_channel.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // The bridge receives a bare pointer, so the channel is static and outlives this call.
    static host::jni::JniHostChannel channel;
    host::jni::setJavaVm(vm);
    host::setHostChannel(&channel);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_tarnwick_solitaire_free_game_Game_sendVideoStatus(JNIEnv* /*env*/, jclass /*game*/,
                                                                              jint s) {
    host::onVideoStatus(s);
}

JNIEXPORT void JNICALL Java_tarnwick_solitaire_free_game_Game_sendVideoWatched(JNIEnv* /*env*/, jclass /*game*/) {
    host::onVideoWatched();
}

JNIEXPORT jboolean JNICALL Java_tarnwick_solitaire_free_game_Game_notifyItemBought(JNIEnv* /*env*/,
                                                                                   jclass /*game*/, jint k) {
    return host::onItemBought(k) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
