#pragma once
// Drawing is the backend's business: a node only tells the backend what kind of thing it is, and the
// backend's visitor draws it. The headless backend draws nothing; the desktop backend implements
// every method. Containers that clip (clipping nodes, scroll and paged views) draw nothing themselves:
// the backend recognises them and draws their subtree inside the clip.

namespace engine {

class Node;
class Sprite;
class Sprite3D;
class Text;
class TextAtlas;
class Button;
class LoadingBar;
class LayerColor;
class ParticleSystem;
class SkeletonAnimation;

class DrawVisitor {
  public:
    virtual ~DrawVisitor() = default;
    virtual void draw(Sprite&) {}
    virtual void draw(Sprite3D&) {}
    virtual void draw(Text&) {}
    virtual void draw(TextAtlas&) {}
    virtual void draw(Button&) {}
    virtual void draw(LoadingBar&) {}
    virtual void draw(LayerColor&) {}
    virtual void draw(ParticleSystem&) {}
    virtual void draw(SkeletonAnimation&) {}
};

}  // namespace engine
