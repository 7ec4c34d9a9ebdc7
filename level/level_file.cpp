#include "level/level_file.h"

#include <cstdio>

#include "common/base/cards.h"

namespace level {
namespace {

constexpr int kNoSequenceHeader = -1;
// Longer digit runs are no card code; cutting them off keeps the number within an int.
constexpr int kMaxValueDigits = 9;

// The characters between two commas as an integer: an optional sign and the digits that follow
// it, blanks ignored, like atoi. Anything else reads as 0 and is skipped like a 0 entry.
int valueOf(std::string_view token) {
    std::size_t i = token.find_first_not_of(" \t\r\n");
    if (i == std::string_view::npos) return 0;
    const bool negative = token[i] == '-';
    if (token[i] == '-' || token[i] == '+') ++i;
    int value = 0;
    for (int digits = 0; i < token.size() && token[i] >= '0' && token[i] <= '9' && digits < kMaxValueDigits;
         ++i, ++digits) {
        value = value * 10 + (token[i] - '0');
    }
    return negative ? -value : value;
}

std::string withoutComments(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string_view::npos) break;
        }
        kept.push_back(text[i]);
    }
    return kept;
}

// The values of the attempt-th sequence of text, counting only sequences closed by "}" (a "{" inside
// a sequence starts it afresh); none when the text has fewer.
std::optional<std::vector<int>> sequenceValues(std::string_view text, int attempt) {
    int sequences = 0;
    bool inSequence = false;
    std::vector<int> values;
    std::size_t tokenStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') {
            inSequence = true;
            values.clear();
            tokenStart = i + 1;
        } else if (c == '}' && inSequence) {
            inSequence = false;
            if (++sequences == attempt) return values;
        } else if (c == ',' && inSequence) {
            values.push_back(valueOf(text.substr(tokenStart, i - tokenStart)));
            tokenStart = i + 1;
        }
    }
    return std::nullopt;
}

bool isCardCode(int value) {
    return cards::isPlainCode(value) || cards::isJoker(value);
}

}  // namespace

std::string scrambleLevelText(std::string_view text) {
    std::string bytes(text);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ (i % kLevelFileModulus));
    }
    return bytes;
}

std::string levelFileText(std::string_view fileBytes) {
    std::string text = scrambleLevelText(fileBytes.substr(0, kLevelTextLimit));
    if (const auto end = text.find('\0'); end != std::string::npos) text.resize(end);
    return text;
}

std::vector<int> parseCardSequence(std::string_view fileBytes, int attempt) {
    if (attempt < 1) return {};
    const auto values = sequenceValues(withoutComments(levelFileText(fileBytes)), attempt);
    if (!values || values->empty() || values->front() == kNoSequenceHeader) return {};
    std::vector<int> codes;
    int dropped = 0;
    for (auto value = values->begin() + 1; value != values->end(); ++value) {
        if (isCardCode(*value)) {
            codes.push_back(*value);
        } else if (*value != 0) {
            ++dropped;
        }
    }
    if (dropped > 0)
        std::fprintf(stderr, "level file: %d values of sequence %d are no card code\n", dropped, attempt);
    return codes;
}

std::string levelFileName(int level) {
    return "enput/level" + std::to_string(level) + ".txt";
}

ConvertStageData* ConvertStageData::getInstance() {
    static ConvertStageData instance;
    return &instance;
}

void ConvertStageData::setFileLoader(FileLoader loader) {
    loader_ = std::move(loader);
}

void ConvertStageData::overrideNextSequence(int level, std::vector<int> codes) {
    nextSequences_[level] = std::move(codes);
}

std::vector<int> ConvertStageData::readCardSeq(int level, int attempt) {
    if (auto next = nextSequences_.extract(level)) return std::move(next.mapped());
    if (!loader_) return {};
    const std::optional<std::string> bytes = loader_(levelFileName(level));
    if (!bytes) return {};
    return parseCardSequence(*bytes, attempt);
}

}  // namespace level
