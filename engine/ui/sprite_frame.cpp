/*
 * Makes texture rectangles and keeps them by name for the whole program. A sheet is read in two
 * stages: readSheet collects its frames in a local list, and they enter the shared map only once
 * the last one has proved good. The map holds a reference to each frame, while lookups hand out
 * plain pointers, so a caller that keeps a frame needs its own RefPtr.
 */
#include "engine/ui/sprite_frame.h"

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/json_file.h"

namespace engine {

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture, Rect rectInPixels) {
    return makeRef<SpriteFrame>(texture, rectInPixels);
}

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    Size size = texture->getContentSize();
    return create(texture, {0, 0, size.width, size.height});
}

bool SpriteFrame::init(Texture* texture, Rect rectInPixels) {
    // Refusing empty rectangles here also rejects sheet entries such as [0, 0, 32, 0], since
    // readSheet builds its frames through create.
    if (!texture || rectInPixels.size.width <= 0 || rectInPixels.size.height <= 0) return false;
    texture_ = texture;
    rect_ = rectInPixels;
    return true;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

namespace {
using NamedFrames = std::vector<std::pair<std::string, RefPtr<SpriteFrame>>>;

// The frames of a parsed sheet, all or none: a sheet with one bad entry is a broken sheet.
bool readSheet(const std::string& sheetFile, const nlohmann::json& sheet, NamedFrames* out) {
    const std::string* textureName = stringAt(sheet, "texture");
    auto frames = sheet.find("frames");
    if (!textureName || frames == sheet.end() || !frames->is_object()) {
        log("sprite sheet \"%s\": needs \"texture\" and \"frames\"", sheetFile.c_str());
        return false;
    }
    std::string texturePath = directoryOf(sheetFile) + *textureName;
    Texture* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log("sprite sheet \"%s\": texture \"%s\" missing", sheetFile.c_str(), texturePath.c_str());
        return false;
    }
    for (const auto& [name, value] : frames->items()) {
        std::array<float, 4> r{};
        RefPtr<SpriteFrame> frame;
        // The frame stays null both when the value can't be read as four numbers and when create
        // refuses the rectangle, so one check below covers both.
        if (readNumbers(value, r)) frame = SpriteFrame::create(texture, {r[0], r[1], r[2], r[3]});
        if (!frame) {
            log("sprite sheet \"%s\": frame \"%s\" is not [x, y, w, h]", sheetFile.c_str(), name.c_str());
            return false;
        }
        out->emplace_back(name, frame);
    }
    return true;
}
}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
    auto sheet = readJsonFile(sheetFile, "sprite sheet");
    NamedFrames frames;
    if (!sheet || !readSheet(sheetFile, *sheet, &frames)) return false;
    // Reached only with a complete list, so a broken sheet leaves the map as it was. Replacing an
    // entry drops just the cache's reference; a sprite showing the old frame keeps it.
    for (auto& [name, frame] : frames) frames_[name] = frame;
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Null is never stored, so a null from getSpriteFrameByName means that the name is absent.
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

}  // namespace engine
