#pragma once
// One line to stderr for the few things worth telling whoever runs the game: a file moved aside, a
// request that failed. printf-style; the newline is added. Play-by-play lines a maintainer wants
// only while chasing a fault (every hint, every ignored tap) go through logVerbose, silent unless
// turned on (the game's --verbose switch).

namespace engine {

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logVerbose(const char* format, ...);

void setVerboseLog(bool on);
bool isVerboseLog();

}  // namespace engine
