/*
 * Builds node trees and timelines from scene files, parsing a file only when its document is not
 * yet cached. Each public call gets a document from SceneCache, whose load reads the text, runs
 * SceneReader over it and calls itself for nested files. Errors travel back as text through load,
 * and documentFor alone logs them. Trees and timelines are made anew per call from the shared,
 * constant document.
 */
#include "engine/studio/cs_loader.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/file_utils.h"
#include "engine/core/log.h"
#include "engine/studio/scene_reader.h"

namespace engine {

namespace {

// Keeps parsed documents under the name they were asked for, not the resolved path. Failures are
// not kept, so a bad file is tried again on the next request.
class SceneCache {
  public:
    static SceneCache& getInstance() {
        static SceneCache cache;
        return cache;
    }

    // The document of a file; null, with one log line, when it cannot be had.
    std::shared_ptr<const SceneDocument> documentFor(const std::string& fileName) {
        std::string error;
        auto document = load(fileName, &error);
        if (!document) log("scene %s: %s", fileName.c_str(), error.c_str());
        return document;
    }

    // A document still in use outlives this, because its users hold their own shared_ptr.
    void clear() { documents_.clear(); }

  private:
    std::shared_ptr<const SceneDocument> load(const std::string& fileName, std::string* error) {
        if (auto found = documents_.find(fileName); found != documents_.end()) return found->second;
        // A file that is being read is asked for again by one of its own nested files.
        if (std::find(reading_.begin(), reading_.end(), fileName) != reading_.end()) {
            *error = "the file includes itself";
            return nullptr;
        }
        auto text = readText(fileName, error);
        if (!text) return nullptr;
        reading_.push_back(fileName);
        SceneReader reader(fileName, [this](const std::string& nested, std::string* nestedError) {
            return load(nested, nestedError);
        });
        auto document = reader.read(*text);
        // Popped before the failure return too; otherwise the next try of a bad file would be
        // reported as including itself.
        reading_.pop_back();
        if (!document) {
            *error = reader.error();
            return nullptr;
        }
        documents_.emplace(fileName, document);
        return document;
    }

    static std::optional<std::string> readText(const std::string& fileName, std::string* error) {
        const FileUtils* files = FileUtils::getInstance();
        std::string path = files->fullPathForFilename(fileName);
        if (path.empty()) {
            *error = "file not found";
            return std::nullopt;
        }
        auto text = files->getStringFromFile(path, CSLoader::kMaxFileBytes);
        // The size in this text has to follow CSLoader::kMaxFileBytes.
        if (!text) *error = "cannot be read, or is larger than 4 MiB";
        return text;
    }

    std::unordered_map<std::string, std::shared_ptr<const SceneDocument>> documents_;
    std::vector<std::string> reading_;
};

}  // namespace

RefPtr<Node> CSLoader::createNode(const std::string& fileName) {
    auto document = SceneCache::getInstance().documentFor(fileName);
    return document ? instantiate(document->root, document->fileName) : nullptr;
}

RefPtr<ActionTimeline> CSLoader::createTimeline(const std::string& fileName) {
    auto document = SceneCache::getInstance().documentFor(fileName);
    return document ? ActionTimeline::create(document->timeline) : nullptr;
}

CSLoader::AnimatedScene CSLoader::createAnimatedNode(const std::string& fileName) {
    auto document = SceneCache::getInstance().documentFor(fileName);
    if (!document) return {};
    RefPtr<Node> root = instantiate(document->root, document->fileName);
    RefPtr<ActionTimeline> timeline = ActionTimeline::create(document->timeline);
    // Both or neither: a caller that gets a root can use the timeline without a test.
    if (!root || !timeline) return {};
    root->runAction(timeline);
    // The local reference ends here, so the plain pointer is good only while the root keeps the
    // action.
    return {root, timeline.get()};
}

void CSLoader::purgeCache() {
    SceneCache::getInstance().clear();
}

}  // namespace engine
