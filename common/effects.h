#pragma once
// One-call helpers for what every screen shows: frame animations registered by name, sprites and
// particle effects placed on a parent, and the delayed looping animation of a dialog's buttons.

#include <string>

#include "engine/core/math.h"
#include "engine/studio/action_timeline.h"
#include "engine/ui/animation.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/sprite.h"

namespace common {

// Frames "<prefix>1.png" .. "<prefix><count>.png" from the sprite-frame cache, `delay` seconds each,
// played once, registered in the animation cache under `name`. A frame the cache lacks is left out.
engine::Animation* justAddAnimation(const std::string& prefix, int count, float delay,
                                    const std::string& name);
// The same frames forth and back without doubling the ends (count 3 gives 1, 2, 3, 2), so that the
// animation loops smoothly.
engine::Animation* addForwardAndReverseAnimation(const std::string& prefix, int count, float delay,
                                                 const std::string& name);

// A sprite of the image file at `position` with `anchor`, added to `parent`. Null, and nothing
// added, without a parent or when the image is missing.
engine::Sprite* addChildByPoint(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                engine::Vec2 anchor);
// A particle effect of the particle file that removes itself when it has finished. Null as above.
engine::ParticleSystem* addParticleEffect(engine::Node* parent, const std::string& file,
                                          engine::Vec2 position, engine::Vec2 anchor);

// After start/60 seconds, loops `timeline` from frame start to end; the wait makes a dialog's buttons
// start their idle animation where its opening frames end.
void showButtonAni(engine::Node* node, engine::ActionTimeline* timeline, int start, int end);
// Stops every action on the node, the wait of showButtonAni with them.
void stopButtonAni(engine::Node* node);

}  // namespace common
