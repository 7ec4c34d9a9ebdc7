#pragma once
// The loading screen's entry for the JVM: tarnwick.solitaire.free.game.Splash declares
// `static native void initCards();`. It lives with the card table rather than in host/jni/ because
// the card model cache is part of the table, which links the whole game: the bridge stays without it.
// Link it whole into the shared library the JVM loads, as host_jni (host/jni/jni_entries.h).

#include <jni.h>

extern "C" {
// Creates the card model cache; its models are made later, one a frame, by the loading screen.
JNIEXPORT void JNICALL Java_tarnwick_solitaire_free_game_Splash_initCards(JNIEnv* env, jclass splash);
}
