#include "engine/desktop/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/clipping_node.h"
#include "engine/ui/font_cache.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/skeleton_animation.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite3d.h"
#include "engine/ui/text.h"
#include "engine/ui/text_atlas.h"
#include "engine/ui/text_runs.h"
#include "engine/ui/texture.h"

namespace engine {

namespace {

constexpr float kDesignHeight = 720;
// Rendered text lines kept at most; a text that changes every frame (a counting score) must not grow
// the cache without end.
constexpr size_t kMaxTextLines = 512;
// Composed pictures the software renderer keeps: 150 turned cards take about 10 MB.
constexpr size_t kCompositeBudgetBytes = 64 << 20;
// Composed sizes and angles are kept to this fraction of a pixel, so that a resting card always finds
// its picture again whatever rounding its transform went through.
constexpr float kSnapSteps = 16;

Rect contentRect(const Node& node) {
    return {0, 0, node.getContentSize().width, node.getContentSize().height};
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

float snapped(float v) {
    return std::round(v * kSnapSteps) / kSnapSteps;
}
Vec2 snapped(Vec2 v) {
    return {snapped(v.x), snapped(v.y)};
}
Rect snapped(Rect r) {
    return {snapped(r.minX()), snapped(r.minY()), snapped(r.size.width), snapped(r.size.height)};
}

// The first pixel whose centre lies at or past `x`: a quad's edges cover pixels as geometry would.
int pixelEdge(float x) {
    return static_cast<int>(std::ceil(x - 0.5f));
}

Rect wholeIfEmpty(Rect source, const Texture& texture) {
    if (source.size.width != 0 || source.size.height != 0) return source;
    return {0, 0, static_cast<float>(texture.getPixelsWide()), static_cast<float>(texture.getPixelsHigh())};
}

// Straight-alpha RGBA bytes of any surface, rows packed; empty when SDL cannot convert it.
std::vector<uint8_t> rgbaBytes(SDL_Surface* surface) {
    std::vector<uint8_t> bytes;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return bytes;
    size_t row = static_cast<size_t>(rgba->w) * 4;
    bytes.resize(row * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row, bytes.data() + y * row);
    }
    SDL_FreeSurface(rgba);
    return bytes;
}

SourceImage loadSourceImage(const Texture& texture) {
    const std::vector<uint8_t>& pixels = texture.getPixels();
    if (!pixels.empty())
        return SourceImage::fromRgba(texture.getPixelsWide(), texture.getPixelsHigh(), pixels.data(),
                                     pixels.size());
    SDL_Surface* surface = IMG_Load(texture.getPath().c_str());
    if (!surface) return {};
    std::vector<uint8_t> bytes = rgbaBytes(surface);
    SourceImage image = SourceImage::fromRgba(surface->w, surface->h, bytes.data(), bytes.size());
    SDL_FreeSurface(surface);
    return image;
}

SDL_Texture* loadSdlTexture(SDL_Renderer* renderer, const Texture& texture) {
    if (texture.getPixels().empty()) return IMG_LoadTexture(renderer, texture.getPath().c_str());
    SDL_Texture* sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.getPixelsWide(), texture.getPixelsHigh());
    if (sdl) SDL_UpdateTexture(sdl, nullptr, texture.getPixels().data(), texture.getPixelsWide() * 4);
    return sdl;
}

}  // namespace

// Textures outlive renderers (the texture cache is process-wide; tests open several windows), and SDL
// frees a renderer's textures with it. So an upload remembers which renderer made it, and only a live
// renderer's upload is used or destroyed.
struct SdlRenderer::Upload : Texture::BackendData {
    explicit Upload(std::shared_ptr<bool> owner) : rendererAlive(std::move(owner)) {}
    ~Upload() override {
        if (texture && *rendererAlive) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture = nullptr;  // what an accelerated renderer draws
    SourceImage image;               // what the software renderer composes from
    std::shared_ptr<bool> rendererAlive;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      software_(isSoftware(renderer)),
      alive_(std::make_shared<bool>(true)),
      composites_(renderer, kCompositeBudgetBytes) {}

SdlRenderer::~SdlRenderer() {
    textTextures_.clear();  // their uploads go while this renderer is still alive
    *alive_ = false;
    if (offscreen_) SDL_DestroyTexture(offscreen_);
    if (composed_) SDL_DestroyTexture(composed_);
}

// --- order ------------------------------------------------------------------------------------------

void SdlRenderer::render(Node* scene, uint8_t fadeAlpha) {
    SDL_RenderGetScale(renderer_, &scale_.x, &scale_.y);
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Untextured quads (colour layers) blend by the draw blend mode: translucent layers must blend.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (scene) {
        std::vector<Item> items;
        collect(scene, items);
        sortItems(items);
        drawItems(items);
        flushCopies();
    }
    if (fadeAlpha > 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, fadeAlpha);
        SDL_FRect all{0, 0, 1280, kDesignHeight};
        SDL_RenderFillRectF(renderer_, &all);
    }
}

void SdlRenderer::collect(Node* node, std::vector<Item>& out) {
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    auto firstNonNegative = std::find_if(children.begin(), children.end(),
                                         [](const RefPtr<Node>& c) { return c->getLocalZOrder() >= 0; });
    Item self{node, node->getGlobalZOrder(), false, 0, {}};
    self.is3D = isThreeD(*node);
    if (self.is3D) self.height = node->getNodeToWorldTransform().m[14];
    if (clips(*node)) {
        // The whole subtree is drawn inside the clip, ordered among itself.
        for (auto it = children.begin(); it != children.end(); ++it) collect(it->get(), self.group);
        sortItems(self.group);
        out.push_back(std::move(self));
        return;
    }
    for (auto it = children.begin(); it != firstNonNegative; ++it) collect(it->get(), out);
    out.push_back(std::move(self));
    for (auto it = firstNonNegative; it != children.end(); ++it) collect(it->get(), out);
}

void SdlRenderer::sortItems(std::vector<Item>& items) const {
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.globalZ < b.globalZ; });
    // Within one global depth, the 3D sprites trade places among themselves by height; everything
    // else keeps its tree order.
    for (size_t begin = 0; begin < items.size();) {
        size_t end = begin;
        std::vector<size_t> slots;
        while (end < items.size() && items[end].globalZ == items[begin].globalZ) {
            if (items[end].is3D) slots.push_back(end);
            ++end;
        }
        if (slots.size() > 1) {
            std::vector<Item> sprites;
            for (size_t slot : slots) sprites.push_back(std::move(items[slot]));
            std::stable_sort(sprites.begin(), sprites.end(),
                             [](const Item& a, const Item& b) { return a.height < b.height; });
            for (size_t i = 0; i < slots.size(); ++i) items[slots[i]] = std::move(sprites[i]);
        }
        begin = end;
    }
}

void SdlRenderer::drawItems(const std::vector<Item>& items, const Mat4* base) {
    for (const Item& item : items) {
        if (clips(*item.node)) {
            drawClipped(item, base);
            continue;
        }
        Mat4 world =
            base ? *base * item.node->getNodeToWorldTransform() : item.node->getNodeToWorldTransform();
        world_ = &world;
        item.node->acceptDraw(*this);
        world_ = nullptr;
    }
}

// --- primitives -------------------------------------------------------------------------------------

Color4B SdlRenderer::displayedColor(const Node& node) const {
    Color3B c = node.getDisplayedColor();
    return {c.r, c.g, c.b, node.getDisplayedOpacity()};
}

const SdlRenderer::Upload* SdlRenderer::upload(const Texture* texture) {
    if (!texture) return nullptr;
    auto* data = static_cast<const Upload*>(texture->getBackendData());
    if (data && data->rendererAlive == alive_) return data;
    auto fresh = std::make_unique<Upload>(alive_);
    if (software_) {
        fresh->image = loadSourceImage(*texture);
    } else if ((fresh->texture = loadSdlTexture(renderer_, *texture))) {
        SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
    }
    if (!fresh->texture && fresh->image.levels.empty()) {
        log("renderer: cannot load %s: %s", texture->getName().c_str(), SDL_GetError());
        return nullptr;
    }
    data = fresh.get();
    texture->setBackendData(std::move(fresh));
    return data;
}

void SdlRenderer::drawGeometry(SDL_Texture* texture, const Vec3 corners[4], const SDL_FPoint uv[4],
                               Color4B color) {
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        // Design y grows upwards, SDL's downwards.
        vertices[i].position = {corners[i].x, kDesignHeight - corners[i].y};
        vertices[i].color = {color.r, color.g, color.b, color.a};
        vertices[i].tex_coord = uv[i];
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    flushCopies();
    // Untextured geometry blends by the draw mode, which a fill may have left otherwise.
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

void SdlRenderer::drawTexture(const Texture* texture, Rect source, Rect local, Color4B color) {
    if (texture) drawLayers({{texture, source}}, local, color);
}

void SdlRenderer::drawLayers(const std::vector<Layer>& layers, Rect local, Color4B color) {
    if (color.a == 0) return;
    if (software_) {
        drawComposite(layers, local, color);
        return;
    }
    for (const Layer& layer : layers) drawLayerGeometry(layer, local, color);
}

void SdlRenderer::drawLayerGeometry(const Layer& layer, Rect local, Color4B color) {
    const Upload* uploaded = upload(layer.texture);
    if (!uploaded) return;
    float tw = static_cast<float>(layer.texture->getPixelsWide());
    float th = static_cast<float>(layer.texture->getPixelsHigh());
    Rect source = wholeIfEmpty(layer.source, *layer.texture);
    Vec3 corners[4] = {{local.minX(), local.minY(), 0},
                       {local.maxX(), local.minY(), 0},
                       {local.maxX(), local.maxY(), 0},
                       {local.minX(), local.maxY(), 0}};
    for (auto& c : corners) c = world_->transformPoint(c);
    // Texture rows run top to bottom; local y runs bottom to top.
    float u0 = source.minX() / tw, u1 = source.maxX() / tw;
    float v0 = source.minY() / th, v1 = source.maxY() / th;
    SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    drawGeometry(uploaded->texture, corners, uv, color);
}

Vec2 SdlRenderer::toPixels(float x, float y) const {
    Vec3 p = world_->transformPoint({x, y, 0});
    return {p.x * scale_.x, (kDesignHeight - p.y) * scale_.y};
}

SDL_FRect SdlRenderer::logicalRect(SDL_Rect pixels) const {
    // Half a pixel inside each edge survives the truncation, whichever way it rounds negative values.
    auto inside = [](int edge) { return static_cast<float>(edge) + (edge >= 0 ? 0.5f : -0.5f); };
    return {inside(pixels.x) / scale_.x, inside(pixels.y) / scale_.y, (pixels.w + 0.5f) / scale_.x,
            (pixels.h + 0.5f) / scale_.y};
}

void SdlRenderer::drawComposite(const std::vector<Layer>& layers, Rect local, Color4B color) {
    Vec2 topLeft = toPixels(local.minX(), local.maxY());
    QuadAxes axes{snapped(toPixels(local.maxX(), local.maxY()) - topLeft),
                  snapped(toPixels(local.minX(), local.minY()) - topLeft)};
    int x = pixelEdge(topLeft.x), y = pixelEdge(topLeft.y);
    // Only what shows is composed: nothing for a quad off screen, the visible part of a huge one.
    PixelBounds shown = boundsOf(axes).intersection({-x, -y, outputWidth_ - x, outputHeight_ - y});
    if (shown.empty()) return;
    std::vector<ImageLayer> images;
    for (const Layer& layer : layers) {
        if (const Upload* uploaded = upload(layer.texture)) {
            images.push_back({&uploaded->image, snapped(wholeIfEmpty(layer.source, *layer.texture))});
        }
    }
    if (images.empty()) return;
    CompositeKey key(images, axes, color, shown);
    const Composite* composite = composites_.find(key);
    if (!composite) composite = composites_.insert(key, composeLayers(images, axes, color, shown));
    if (composite) copyComposite(*composite, x, y);  // null: edge-on, or SDL could not keep it
}

void SdlRenderer::copyComposite(const Composite& composite, int x, int y) {
    for (const PictureBand& band : composite.bands) {
        // Blended left of the opaque columns, copied as is within them, blended right of them.
        const int columns[4] = {band.visibleLeft, band.opaqueLeft, band.opaqueRight, band.visibleRight};
        for (int part = 0; part < 3; ++part) {
            if (columns[part + 1] <= columns[part]) continue;
            SDL_Rect source{columns[part], band.top, columns[part + 1] - columns[part], band.height};
            SDL_Rect target{x + composite.left + source.x, y + composite.top + source.y, source.w, source.h};
            copies_.add({composite.texture, source, target, part == 1});
        }
    }
}

void SdlRenderer::flushCopies() {
    if (copies_.empty()) return;
    for (const CopyBatch::Copy& copy : copies_.takeVisible(outputWidth_, outputHeight_)) {
        SDL_SetTextureBlendMode(copy.texture, copy.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_FRect at = logicalRect(copy.target);
        SDL_RenderCopyF(renderer_, copy.texture, &copy.source, &at);
    }
}

void SdlRenderer::drawColorRect(Rect local, Color4B color) {
    if (color.a == 0) return;
    Vec3 corners[4] = {{local.minX(), local.minY(), 0},
                       {local.maxX(), local.minY(), 0},
                       {local.maxX(), local.maxY(), 0},
                       {local.minX(), local.maxY(), 0}};
    for (auto& c : corners) c = world_->transformPoint(c);
    bool upright =
        std::fabs(corners[0].y - corners[1].y) < 1e-3f && std::fabs(corners[0].x - corners[3].x) < 1e-3f;
    if (software_ && upright) {
        fillUpright(local, color);
        return;
    }
    SDL_FPoint uv[4] = {};
    drawGeometry(nullptr, corners, uv, color);
}

void SdlRenderer::fillUpright(Rect local, Color4B color) {
    Vec2 a = toPixels(local.minX(), local.minY()), b = toPixels(local.maxX(), local.maxY());
    int left = pixelEdge(std::min(a.x, b.x)), right = pixelEdge(std::max(a.x, b.x));
    int top = pixelEdge(std::min(a.y, b.y)), bottom = pixelEdge(std::max(a.y, b.y));
    if (right <= left || bottom <= top) return;
    flushCopies();
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_FRect rect = logicalRect({left, top, right - left, bottom - top});
    SDL_RenderFillRectF(renderer_, &rect);
}

// --- widgets ----------------------------------------------------------------------------------------

bool SdlRenderer::isThreeD(const Node& node) {
    return dynamic_cast<const Sprite3D*>(&node) != nullptr;
}

bool SdlRenderer::clips(const Node& node) {
    if (auto* view = dynamic_cast<const ScrollView*>(&node)) return view->isClippingEnabled();
    return dynamic_cast<const ClippingNode*>(&node) != nullptr;
}

void SdlRenderer::drawClipped(const Item& item, const Mat4* base) {
    if (dynamic_cast<const ScrollView*>(item.node)) {
        drawScrollClipped(item, base);
    } else {
        drawStencilClipped(item, base);
    }
}

void SdlRenderer::drawScrollClipped(const Item& item, const Mat4* base) {
    Mat4 world = base ? *base * item.node->getNodeToWorldTransform() : item.node->getNodeToWorldTransform();
    Size size = item.node->getContentSize();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec3 corner :
         {Vec3{0, 0, 0}, Vec3{size.width, 0, 0}, Vec3{0, size.height, 0}, Vec3{size.width, size.height, 0}}) {
        Vec3 p = world.transformPoint(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Clip rectangles nest: the view shows only what its outer clip shows too.
    SDL_Rect outer;
    bool hadClip = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &outer);
    SDL_Rect view{static_cast<int>(minX), static_cast<int>(kDesignHeight - maxY),
                  static_cast<int>(maxX - minX + 0.5f), static_cast<int>(maxY - minY + 0.5f)};
    SDL_Rect clip = view;
    if (hadClip && !SDL_IntersectRect(&outer, &view, &clip)) return;
    flushCopies();  // what came before is not clipped
    SDL_RenderSetClipRect(renderer_, &clip);
    drawItems(item.group, base);
    flushCopies();
    SDL_RenderSetClipRect(renderer_, hadClip ? &outer : nullptr);
}

std::vector<uint8_t> SdlRenderer::renderOffscreen(const std::vector<Item>& items, const Mat4* base) {
    flushCopies();  // onto the target they were meant for
    SDL_SetRenderTarget(renderer_, offscreen_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    drawItems(items, base);
    flushCopies();
    std::vector<uint8_t> pixels(1280 * 720 * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 1280 * 4);
    return pixels;
}

void SdlRenderer::drawStencilClipped(const Item& item, const Mat4* base) {
    auto& clipper = static_cast<ClippingNode&>(*item.node);
    if (!offscreen_) {
        offscreen_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1280, 720);
        composed_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, 1280, 720);
        if (!offscreen_ || !composed_) {
            log("renderer: no off-screen target for clipping: %s", SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(offscreen_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(composed_, SDL_BLENDMODE_BLEND);
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    std::vector<uint8_t> content = renderOffscreen(item.group, base);
    std::vector<uint8_t> mask;
    if (Node* stencil = clipper.getStencil()) {
        Mat4 place = base ? *base * clipper.getNodeToWorldTransform() : clipper.getNodeToWorldTransform();
        std::vector<Item> stencilItems;
        collect(stencil, stencilItems);
        sortItems(stencilItems);
        mask = renderOffscreen(stencilItems, &place);
    }
    SDL_SetRenderTarget(renderer_, screen);

    // A stencil pixel counts where its alpha passes the threshold (a threshold of 1 or more: wherever
    // the stencil drew at all). Inverted, the content shows outside the stencil instead.
    float threshold = clipper.getAlphaThreshold();
    int limit = threshold >= 1 ? 0 : static_cast<int>(threshold * 255);
    for (size_t i = 3; i < content.size(); i += 4) {
        bool inStencil = !mask.empty() && mask[i] > limit;
        if (inStencil == clipper.isInverted()) content[i] = 0;
    }
    SDL_UpdateTexture(composed_, nullptr, content.data(), 1280 * 4);
    SDL_FRect all{0, 0, 1280, kDesignHeight};
    SDL_RenderCopyF(renderer_, composed_, nullptr, &all);
}

void SdlRenderer::draw(Sprite& sprite) {
    Rect source = sprite.getTextureRect();
    Rect local = contentRect(sprite);
    // Flipping swaps the texture edges; a negative source size says so to drawTexture.
    if (sprite.isFlippedX()) source = {source.maxX(), source.minY(), -source.size.width, source.size.height};
    if (sprite.isFlippedY()) source = {source.minX(), source.maxY(), source.size.width, -source.size.height};
    drawTexture(sprite.getTexture(), source, local, displayedColor(sprite));
}

void SdlRenderer::draw(Sprite3D& sprite) {
    // Orthographic: the face whose normal points at the viewer is seen. Seen from behind, the local
    // x axis runs the other way on screen, so the back's images are mirrored back in u.
    Vec3 origin = world_->transformPoint({0, 0, 0});
    bool frontSeen = world_->transformPoint({0, 0, 1}).z - origin.z >= 0;
    MeshFace face = frontSeen ? MeshFace::Front : MeshFace::Back;
    std::vector<Layer> layers;
    auto addFaceImage = [&](const Texture* texture) {
        if (!texture) return;
        float w = static_cast<float>(texture->getPixelsWide()),
              h = static_cast<float>(texture->getPixelsHigh());
        layers.push_back({texture, frontSeen ? Rect{0, 0, w, h} : Rect{w, 0, -w, h}});
    };
    addFaceImage(frontSeen ? sprite.getFrontTexture() : sprite.getBackTexture());
    for (const Mesh& mesh : sprite.getMeshes()) {
        if (mesh.isVisible() && mesh.getFace() == face) addFaceImage(mesh.getTexture());
    }
    // One stack, so that the software renderer copies a whole card at once.
    drawLayers(layers, contentRect(sprite), displayedColor(sprite));
}

namespace {

// The runs of a line side by side, each shaped in its own direction. An outlined run is wider by the
// outline on both sides, so outlined runs overlap by that much to keep the plain runs' spacing.
SDL_Surface* renderRun(TTF_Font* lineFont, const DrawnRun& piece, SDL_Color color, int outline) {
    RunShaping shaping(piece.font, piece.run);
    // The outline is set on the line's font; a stand-in wears it for as long as it draws.
    const bool standIn = piece.font != lineFont;
    if (standIn) TTF_SetFontOutline(piece.font, outline);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(piece.font, piece.run.text.c_str(), color);
    if (standIn) TTF_SetFontOutline(piece.font, 0);
    return surface;
}

// The pieces of a line side by side, each shaped in its own direction and font, on one baseline: a
// stand-in font sits as high or as low as its own ascent asks. An outlined piece is wider by the
// outline on both sides, so outlined pieces overlap by that much to keep the spacing.
SDL_Surface* renderLine(TTF_Font* font, const std::vector<DrawnRun>& pieces, Color4B color, int outline) {
    const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
    if (pieces.size() == 1) return renderRun(font, pieces.front(), sdlColor, outline);
    struct Part {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Part> parts;
    int width = 2 * outline, ascent = 0;
    for (const DrawnRun& piece : pieces) {
        if (SDL_Surface* surface = renderRun(font, piece, sdlColor, outline)) {
            parts.push_back({surface, TTF_FontAscent(piece.font)});
            width += surface->w - 2 * outline;
            ascent = std::max(ascent, parts.back().ascent);
        }
    }
    int height = 0;
    for (const Part& part : parts) height = std::max(height, ascent - part.ascent + part.surface->h);
    SDL_Surface* line = parts.empty()
                            ? nullptr
                            : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (const Part& part : parts) {
        if (line) {
            SDL_SetSurfaceBlendMode(part.surface, outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_Rect at{x, ascent - part.ascent, part.surface->w, part.surface->h};
            SDL_BlitSurface(part.surface, nullptr, line, &at);
        }
        x += part.surface->w - 2 * outline;
        SDL_FreeSurface(part.surface);
    }
    return line;
}

}  // namespace

const Texture* SdlRenderer::lineTexture(const TextStyle& style, const std::string& line) {
    if (line.empty() || style.fontFile.empty()) return nullptr;
    int size = style.size;
    Color4B c = style.color;
    Color4B o = style.outlineColor;
    int outline = style.outlineSize;
    std::string key = style.fontFile + '|' + std::to_string(size) + '|' + std::to_string(outline) + '|' +
                      std::to_string(c.r << 24 | c.g << 16 | c.b << 8 | c.a) + '|' +
                      std::to_string(o.r << 24 | o.g << 16 | o.b << 8 | o.a) + '|' + line;
    auto it = textTextures_.find(key);
    if (it == textTextures_.end()) {
        TTF_Font* font = FontCache::getInstance()->getFont(style.fontFile, size);
        if (!font) return nullptr;
        const std::vector<DrawnRun> pieces = drawnRuns(font, size, line);
        SDL_Surface* surface = renderLine(font, pieces, c, 0);
        if (surface && outline > 0) {
            // The outline is the same line drawn fattened underneath, the plain line centred on it.
            TTF_SetFontOutline(font, outline);
            SDL_Surface* under = renderLine(font, pieces, o, outline);
            TTF_SetFontOutline(font, 0);
            if (under) {
                SDL_Rect at{outline, outline, surface->w, surface->h};
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(surface, nullptr, under, &at);
                SDL_FreeSurface(surface);
                surface = under;
            }
        }
        if (!surface) return nullptr;
        if (textTextures_.size() >= kMaxTextLines) textTextures_.clear();
        RefPtr<Texture> texture = Texture::createFromPixels(key, surface->w, surface->h, rgbaBytes(surface));
        SDL_FreeSurface(surface);
        if (!texture) return nullptr;
        it = textTextures_.emplace(key, std::move(texture)).first;
    }
    return it->second.get();
}

void SdlRenderer::draw(Text& text) {
    TextStyle style{text.getFontFile(), static_cast<int>(text.getFontSize() + 0.5f), text.getTextColor(),
                    text.getOutlineColor(), text.getOutlineSize()};
    Size box = text.getContentSize();
    const auto& lines = text.getLines();
    float blockHeight = static_cast<float>(lines.size()) * text.getLineHeight();
    float top = box.height;
    if (text.getTextVerticalAlignment() == Text::VAlign::Center) top = (box.height + blockHeight) / 2;
    if (text.getTextVerticalAlignment() == Text::VAlign::Bottom) top = blockHeight;
    Color4B tint = displayedColor(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Texture* texture = lineTexture(style, lines[i]);
        if (!texture) continue;
        float w = static_cast<float>(texture->getPixelsWide()),
              h = static_cast<float>(texture->getPixelsHigh());
        float x = 0;
        if (text.getTextHorizontalAlignment() == Text::HAlign::Center) x = (box.width - w) / 2;
        if (text.getTextHorizontalAlignment() == Text::HAlign::Right) x = box.width - w;
        float y = top - static_cast<float>(i) * text.getLineHeight() - h;
        drawTexture(texture, {}, {x, y, w, h}, tint);
    }
}

void SdlRenderer::draw(TextAtlas& text) {
    float w = static_cast<float>(text.getItemWidth()), h = static_cast<float>(text.getItemHeight());
    Color4B color = displayedColor(text);
    float x = 0;
    for (char c : text.getString()) {
        if (auto glyph = text.getGlyphRect(c)) drawTexture(text.getTexture(), *glyph, {x, 0, w, h}, color);
        x += w;
    }
}

void SdlRenderer::draw(Button& button) {
    drawTexture(button.getCurrentTexture(), {}, contentRect(button), displayedColor(button));
}

void SdlRenderer::draw(LoadingBar& bar) {
    const Texture* texture = bar.getTexture();
    if (!texture) return;
    float part = bar.getPercent() / 100;
    Size size = bar.getContentSize();
    float tw = static_cast<float>(texture->getPixelsWide()),
          th = static_cast<float>(texture->getPixelsHigh());
    // The bar fills from its left edge, or from its right edge for Direction::Right.
    bool fromLeft = bar.getDirection() == LoadingBar::Direction::Left;
    Rect local{fromLeft ? 0 : size.width * (1 - part), 0, size.width * part, size.height};
    Rect source{fromLeft ? 0 : tw * (1 - part), 0, tw * part, th};
    if (part > 0) drawTexture(texture, source, local, displayedColor(bar));
}

void SdlRenderer::draw(LayerColor& layer) {
    drawColorRect(contentRect(layer), displayedColor(layer));
}

void SdlRenderer::draw(ParticleSystem& particles) {
    Size size = particles.getContentSize();
    Vec2 anchor{particles.getAnchorPoint().x * size.width, particles.getAnchorPoint().y * size.height};
    Color4B tint = displayedColor(particles);
    for (const Particle& p : particles.getParticles()) {
        float half = p.size / 2;
        Rect local{anchor.x + p.position.x - half, anchor.y + p.position.y - half, p.size, p.size};
        Color4B color{
            static_cast<uint8_t>(p.color.r * tint.r / 255), static_cast<uint8_t>(p.color.g * tint.g / 255),
            static_cast<uint8_t>(p.color.b * tint.b / 255), static_cast<uint8_t>(p.color.a * tint.a / 255)};
        if (particles.getTexture()) {
            drawTexture(particles.getTexture(), {}, local, color);
        } else {
            drawColorRect(local, color);
        }
    }
}

void SdlRenderer::draw(SkeletonAnimation& skeleton) {
    const Mat4* nodeWorld = world_;
    Color4B tint = displayedColor(skeleton);
    for (const SkeletonAnimation::PosedImage& image : skeleton.getPosedImages()) {
        const SkeletonSlot& slot = *image.slot;
        Mat4 world = *nodeWorld * image.transform;
        world_ = &world;
        Color4B color = tint;
        color.a = static_cast<uint8_t>(tint.a * image.opacity / 255);
        Rect local{-slot.size.width / 2, -slot.size.height / 2, slot.size.width, slot.size.height};
        drawTexture(slot.texture.get(), slot.source, local, color);
    }
    world_ = nodeWorld;
}

}  // namespace engine
