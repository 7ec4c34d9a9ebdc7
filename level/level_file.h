#pragma once
// The optional per-level data files "enput/level%d.txt": scripted deck sequences, one per attempt,
// stored scrambled so that a glance at the file does not give the deals away.
//
// Unscrambled text: "//" comments to the end of the line; each sequence is "{" values "}", every
// value followed by a comma. Sequence k is used on the k-th start of the level; its first value is a
// header, -1 meaning "no sequence on this attempt"; the other values are card codes, zeros skipped.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace level {

// Byte i of a level file is the text byte XOR (i mod kLevelFileModulus).
inline constexpr int kLevelFileModulus = 251;
// The reader's text buffer: bytes beyond it are not read.
inline constexpr std::size_t kLevelTextLimit = 40960;

// Scrambles text into level-file bytes; applied to level-file bytes it gives the text back.
std::string scrambleLevelText(std::string_view text);

// The text the game reads from level-file bytes: the first kLevelTextLimit bytes unscrambled, up to
// the first zero byte.
std::string levelFileText(std::string_view fileBytes);

// The card codes of sequence `attempt` (from 1) of a scrambled level file; empty when the file has
// fewer sequences, the sequence's header is -1, or it holds no code. Codes outside 1..53 are dropped.
std::vector<int> parseCardSequence(std::string_view fileBytes, int attempt);

// "enput/level%d.txt" for a level number.
std::string levelFileName(int level);

class ConvertStageData {
  public:
    using FileLoader = std::function<std::optional<std::string>(const std::string& name)>;

    static ConvertStageData* getInstance();

    // The game installs a loader that finds files through its search paths; without one, or when the
    // loader finds nothing, every level plays a random deck.
    void setFileLoader(FileLoader loader);
    // The next readCardSeq of `level` gives these codes, whatever the attempt and the file say; that
    // one read uses them up (the scenario runner's fixed deals).
    void overrideNextSequence(int level, std::vector<int> codes);
    std::vector<int> readCardSeq(int level, int attempt);

  private:
    FileLoader loader_;
    std::map<int, std::vector<int>> nextSequences_;
};

}  // namespace level
