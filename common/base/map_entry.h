#pragma once
// How the level map is entered. The ways in today: after loading; for level L after Retry (the table
// has set "retry_back") or for L + 1 after Next; on closing a won level's result; on closing a lost
// one. The scenario runner builds any mix of the fields a designer asks for.

namespace common {

struct MapEntry {
    int level = 0;                // the level the player heads for, whose target panel opens; 0: none
    bool afterLoading = false;    // straight from the loading screen: no rating prompt
    bool wonLevelClosed = false;  // the result of a won level was closed: its stars fly
    // The stars the win just settled put into the star chest (they are the chest's already); they
    // fly there as the map opens after the win.
    int chestStars = 0;

    static constexpr MapEntry fromLoading() { return {.afterLoading = true}; }
    // Retry (L) and Next (L + 1) alike: "retry_back" tells them apart.
    static constexpr MapEntry forLevel(int level) { return {.level = level}; }
    static constexpr MapEntry closingWonLevel() { return {.wonLevelClosed = true}; }
    static constexpr MapEntry closingLostLevel() { return {}; }

    bool operator==(const MapEntry&) const = default;
};

}  // namespace common
