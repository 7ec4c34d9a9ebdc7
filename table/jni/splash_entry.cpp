/*
 * Forwards the loading screen's native call to the card cache's `getInstance`.
 */
#include "table/jni/splash_entry.h"

#include "table/cards_cache.h"

extern "C" {

JNIEXPORT void JNICALL Java_tarnwick_solitaire_free_game_Splash_initCards(JNIEnv* /*env*/, jclass /*splash*/) {
    table::CardsCache::getInstance();
}

}  // extern "C"
