#pragma once
// The display's numbers and words are digit texts or font texts, as the scene file makes them; this
// sets either kind alike.

#include <string>

#include "engine/core/node.h"

// Sets the string of a Text or TextAtlas node; anything else (a widget the scene could not make)
// is left alone.
void setDisplayText(engine::Node* node, const std::string& text);
// The string shown by a Text or TextAtlas node, empty for any other node.
std::string displayText(const engine::Node* node);
// "+amount" in the bonus digit fonts, whose glyph for "/" is drawn as a plus sign.
std::string plusText(int amount);
