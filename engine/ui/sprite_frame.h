#pragma once
// A sprite frame is a rectangle of a texture, in pixels from the texture's top-left corner. Sprite
// sheets name many frames of one texture; the cache keeps every frame a sheet named.
//
// Sheet file (".plist", JSON of ours):
//   {"texture": "fishes.png", "frames": {"fishes1.png": [x, y, w, h], ...}}
// The texture name is taken relative to the sheet's own directory.

#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/texture.h"

namespace engine {

class SpriteFrame : public Ref {
  public:
    // Null without a texture or with a rectangle of no area.
    static RefPtr<SpriteFrame> create(Texture* texture, Rect rectInPixels);
    // The whole texture.
    static RefPtr<SpriteFrame> create(Texture* texture);
    bool init(Texture* texture, Rect rectInPixels);

    Texture* getTexture() const { return texture_.get(); }
    Rect getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }

  private:
    RefPtr<Texture> texture_;
    Rect rect_;
};

class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();

    // Adds every frame of the sheet (a frame of an existing name replaces it). False, with a log
    // line, when the sheet or its texture is missing or the sheet is malformed; nothing is added then.
    bool addSpriteFramesWithFile(const std::string& sheetFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

  private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
