#pragma once
// How a level is started: which level, and what the target panel's pre-level boosters and the caller
// add to it. Built with designated initializers, so every call says what it turns on:
// GameLayer::createScene({.level = 12, .extraTurnover = true}).

struct TableStart {
    int level = 1;
    bool extraTurnover = false;  // one more turnover of the waste than the level gives
    bool extraReserve = false;   // the second reserve slot from the start
    bool twoJokers = false;      // the deck carries two jokers
    bool skipHudIntro = false;   // the display shows at once, without its opening animation
};
