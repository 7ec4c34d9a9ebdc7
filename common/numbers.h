#pragma once
// Small number helpers every screen uses: unique names for transient objects and distinct random picks.

#include <string>

namespace common {

// "1", "2", "3", ... from a counter shared by the whole process, so that each transient object (a
// flying coin, a one-off action) gets a name nothing else has.
std::string getSeqKey();

// A coin counter's next shown value on its way from `shown` to `target`, one step per frame: big
// steps while far, so a large gain does not take long, and the exact target once within 2.
int nextShownGold(int shown, int target);

// The lives' countdown as the status bar and the buy-lives dialog show it, "mm : ss".
std::string lifeCountdownText(int seconds);

// 1 when v equals none of the first `count` entries of `values`, else 0.
int isNewAmong(int v, const int* values, int count);

// Fills out[0..n) with n distinct values in 1..limit-1, in the order drawn from the game's random
// source, which goes on from there: the picks differ from one use to the next, and a run with a set
// seed picks the same again. With n > limit - 1 no such set exists; nothing is drawn then and a log
// line says so.
void drawDistinct(int* out, int n, int limit);

}  // namespace common
