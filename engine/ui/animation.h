#pragma once
// Frame animations: a list of sprite frames shown one after another, `delayPerUnit` seconds each,
// `loops` times over; the cache keeps them by name, and Animate plays one on a sprite.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/action.h"
#include "engine/ui/sprite_frame.h"

namespace engine {

class Sprite;

class Animation : public Ref {
  public:
    static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                    unsigned loops = 1);
    bool init(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // Whether the sprite shows the frame it had before once the animation ends.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // All loops together; a loop count of 0 plays once.
    float getDuration() const;
    unsigned getPlayedLoops() const { return loops_ > 0 ? loops_ : 1; }

  private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class AnimationCache {
  public:
    static AnimationCache* getInstance();
    // Registers the animation under the name (replacing one of the same name).
    void addAnimation(Animation* animation, const std::string& name);
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);

  private:
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

// Steps a sprite through an animation's frames; it ends exactly on the last frame (or, with the
// animation's restore option, on the frame the sprite had before). On a node that is not a sprite
// it only takes its time.
class Animate : public ActionInterval {
  public:
    // Null without an animation.
    static RefPtr<Animate> create(Animation* animation);
    bool init(Animation* animation);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Animation* getAnimation() const { return animation_.get(); }

  private:
    Sprite* sprite() const;

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    size_t shownFrame_ = 0;
    bool showing_ = false;
};

}  // namespace engine
