#pragma once
// Draws a node tree with SDL_Renderer geometry. Nodes are visited depth first (children in local z
// order, those below zero before their parent), then ordered by global depth; within one global depth
// the 3D sprites are ordered by their height among themselves, and everything else keeps tree order.
// Containers that clip draw their subtree as one group at their own place in that order.
//
// Accelerated renderers draw every textured quad as geometry. SDL's software renderer (machines
// without a GPU, CI) rasterises geometry far too slowly, so there a quad's stacked images are composed
// once into a picture of their on-screen size and angle, kept in a bounded cache, and copied as is:
// opaque parts without blending, and nothing of what later opaque copies cover.

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/draw_visitor.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/desktop/composite_cache.h"
#include "engine/desktop/copy_batch.h"

namespace engine {

class Texture;

class SdlRenderer : public DrawVisitor {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target and draws the scene; `fadeAlpha` darkens the whole frame (scene transitions).
    void render(Node* scene, uint8_t fadeAlpha);

    void draw(Sprite& sprite) override;
    void draw(Sprite3D& sprite) override;
    void draw(Text& text) override;
    void draw(TextAtlas& text) override;
    void draw(Button& button) override;
    void draw(LoadingBar& bar) override;
    void draw(LayerColor& layer) override;
    void draw(ParticleSystem& particles) override;
    void draw(SkeletonAnimation& skeleton) override;

  private:
    struct Item {
        Node* node;
        float globalZ;
        bool is3D;
        float height;
        std::vector<Item> group;  // the subtree of a clipping container, drawn inside its clip
    };

    void collect(Node* node, std::vector<Item>& out);
    void sortItems(std::vector<Item>& items) const;
    // `base` goes before every world transform: a stencil hangs in no tree, so its place is its
    // clipping node's.
    void drawItems(const std::vector<Item>& items, const Mat4* base = nullptr);
    void drawClipped(const Item& item, const Mat4* base);
    void drawScrollClipped(const Item& item, const Mat4* base);
    // A clipping node's subtree drawn off screen, masked by its stencil's alpha on the CPU, and the
    // result drawn in its place. SDL_Renderer has no stencil buffer; clipping nodes are few and only
    // overlays (guide masks), so the copy is affordable.
    void drawStencilClipped(const Item& item, const Mat4* base);
    std::vector<uint8_t> renderOffscreen(const std::vector<Item>& items, const Mat4* base);
    static bool isThreeD(const Node& node);
    static bool clips(const Node& node);

    // A texture rectangle (pixels of the texture; empty: all of it; a negative size mirrors) spread
    // over `local`, a rectangle of the drawn node's space, through that node's world transform.
    struct Layer {
        const Texture* texture;
        Rect source;
    };
    void drawTexture(const Texture* texture, Rect source, Rect local, Color4B color);
    // Layers spread over the same rectangle, bottom first.
    void drawLayers(const std::vector<Layer>& layers, Rect local, Color4B color);
    void drawLayerGeometry(const Layer& layer, Rect local, Color4B color);
    void drawComposite(const std::vector<Layer>& layers, Rect local, Color4B color);
    // The picture with its quad's top-left corner at output pixel (x, y), held back in `copies_`.
    void copyComposite(const Composite& composite, int x, int y);
    // Hands SDL the held-back copies; called before anything else is drawn or the clip or target changes.
    void flushCopies();
    void drawColorRect(Rect local, Color4B color);
    // The software renderer fills an upright rectangle row by row, much faster than as geometry.
    void fillUpright(Rect local, Color4B color);
    void drawGeometry(SDL_Texture* texture, const Vec3 corners[4], const SDL_FPoint uv[4], Color4B color);
    // A design point of the drawn node's space in output pixels, y down.
    Vec2 toPixels(float x, float y) const;
    // The rectangle to hand SDL so that the software renderer, which truncates scaled coordinates,
    // lands on exactly these output pixels.
    SDL_FRect logicalRect(SDL_Rect pixels) const;
    // What this renderer draws of a texture, made on first use: an SDL texture, or for the software
    // renderer the pixels it composes from. Null, with a log line, when the image cannot be loaded.
    struct Upload;
    const Upload* upload(const Texture* texture);
    struct TextStyle {
        std::string fontFile;
        int size;
        Color4B color;
        Color4B outlineColor;
        int outlineSize;
    };
    // One line of text, rendered once and kept while it is shown; null for an empty line.
    const Texture* lineTexture(const TextStyle& style, const std::string& line);
    Color4B displayedColor(const Node& node) const;

    SDL_Renderer* renderer_;
    bool software_;
    std::shared_ptr<bool> alive_;  // false once this renderer is gone: its uploads went with it
    const Mat4* world_ = nullptr;  // world transform of the node being drawn
    Vec2 scale_{1, 1};             // output pixels per design unit, this frame
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    CompositeCache composites_;
    CopyBatch copies_;
    std::unordered_map<std::string, RefPtr<Texture>> textTextures_;
    SDL_Texture* offscreen_ = nullptr;  // design-sized target for clipped subtrees
    SDL_Texture* composed_ = nullptr;   // the masked result, uploaded for drawing
};

}  // namespace engine
