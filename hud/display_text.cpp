/*
 * Reads and writes the string of a digit or font text without the caller knowing which, and
 * formats bonus amounts.
 */
#include "hud/display_text.h"

#include <cstdio>

#include "engine/ui/text.h"
#include "engine/ui/text_atlas.h"

void setDisplayText(engine::Node* node, const std::string& text) {
    if (auto* digits = dynamic_cast<engine::TextAtlas*>(node)) {
        digits->setString(text);
    } else if (auto* words = dynamic_cast<engine::Text*>(node)) {
        words->setString(text);
    }
}

std::string displayText(const engine::Node* node) {
    if (auto* digits = dynamic_cast<const engine::TextAtlas*>(node)) return digits->getString();
    if (auto* words = dynamic_cast<const engine::Text*>(node)) return words->getString();
    return {};
}

std::string plusText(int amount) {
    // Room for the slash, a sign, ten digits and the terminator, 13 characters at most; 50 gives
    // "/50".
    char text[16];
    std::snprintf(text, sizeof text, "/%d", amount);
    return text;
}
