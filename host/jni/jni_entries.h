#pragma once
// The library's entries for the JVM. JNI_OnLoad keeps the JavaVM and installs the JNI channel as the
// host channel, before any game code runs. The host's native entries store what the host reports
// (host/host_bridge.h) and run on the host's threads.
//
// For the Java side, the natives these entries implement:
//   class tarnwick.solitaire.free.game.Game {
//       static native void sendVideoStatus(int s);      // 1: a video is ready; anything else: none
//       static native void sendVideoWatched();          // the player watched a video to its end
//       static native boolean notifyItemBought(int k);  // see below
//   }
// notifyItemBought returns a boolean, where it used to return nothing: it returns once the game has
// stored the purchase of product k in its settings store and answers whether it did. On true the host
// may acknowledge (consume) the purchase with its store; on false the host must keep it unconsumed and
// report it again later (at the next start, or after a while). -1 ("nothing") answers true at once.
// Splash.initCards is the card table's entry (table/jni/splash_entry.cpp).
//
// A static library: link it whole into the shared library the JVM loads (CMake's
// $<LINK_LIBRARY:WHOLE_ARCHIVE,host_jni>), or the linker drops these unreferenced entries.

#include <jni.h>

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_tarnwick_solitaire_free_game_Game_sendVideoStatus(JNIEnv* env, jclass game, jint s);
JNIEXPORT void JNICALL Java_tarnwick_solitaire_free_game_Game_sendVideoWatched(JNIEnv* env, jclass game);
JNIEXPORT jboolean JNICALL Java_tarnwick_solitaire_free_game_Game_notifyItemBought(JNIEnv* env, jclass game, jint k);
}
