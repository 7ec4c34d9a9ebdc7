#pragma once
// One line to stderr for the few things worth telling whoever runs the game: a file moved aside, a
// request that failed. printf-style; the newline is added.

namespace engine {

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

}  // namespace engine
