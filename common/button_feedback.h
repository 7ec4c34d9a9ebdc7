#pragma once
// The one touch feedback every button of the game shares: pressed it dims to (213, 213, 213), lifted
// or cancelled it is white again, and its action runs only when the touch lifts on it.

#include <functional>

#include "engine/core/node.h"

// Wires `node` when it is a button; anything else (a button whose images are missing becomes a plain
// node) is left alone, so a dialog keeps working without it.
void onButtonTapped(engine::Node* node, std::function<void()> action);
