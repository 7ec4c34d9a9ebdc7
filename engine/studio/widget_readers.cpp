/*
 * Maps each "type" word to a function that reads that widget's own fields and leaves closures in
 * the blueprint: a factory and, for some, an attacher and a set-up. Field errors are reported
 * while reading; the widgets are created later, when instantiate() runs the closures. The closures
 * therefore hold copies or shared pointers, not the readers or the JSON, which need not exist any
 * more by then. Fields common to all entries, such as the position, are read by SceneReader and
 * applied after the factory has run.
 */
#include "engine/studio/widget_readers.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/studio/scene_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/clipping_node.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/page_view.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/skeleton_animation.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite3d.h"
#include "engine/ui/text.h"
#include "engine/ui/text_atlas.h"

namespace engine {

namespace {

// A field whose value is one of a few words.
template <class T>
std::optional<T> choice(FieldReader& fields, std::string_view key,
                        std::initializer_list<std::pair<std::string_view, T>> words) {
    // Null without a new error when the field is left out; a field of the wrong type has been
    // reported by string().
    auto word = fields.string(key);
    if (!word) return std::nullopt;
    // The match is exact, so "Left" is not "left".
    for (const auto& [name, value] : words) {
        if (name == *word) return value;
    }
    // Built only for the message, in the order of the list: must be one of "left", "right".
    std::string allowed;
    for (const auto& [name, value] : words) {
        allowed += (allowed.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    fields.fail(fieldLabel(key), "must be one of " + allowed);
    return std::nullopt;
}

// Asks for no fields of its own, so anything beyond the common ones is reported by the finish() in
// readEntry().
void readPlainNode(FieldReader&, SceneReader&, NodeBlueprint& blueprint) {
    blueprint.create = [] { return Node::create(); };
}

// Another scene file in place of this entry: its root takes the entry's properties and children.
void readNestedFile(FieldReader& fields, SceneReader& scene, NodeBlueprint& blueprint) {
    std::string fileName = fields.requiredString("file");
    // ok() speaks for the whole file, so an error in an earlier entry also keeps the nested file
    // from being loaded. The factory then stays empty, which does no harm because read() gives no
    // document after an error.
    if (!fields.ok()) return;
    // Kept in the blueprint as well as in the factory, so that find() can follow a path into the
    // nested file.
    blueprint.nested = scene.loadNested(fileName, fields);
    if (!blueprint.nested) return;
    // The captured pointer keeps the nested document alive as long as the factory. Passing its own
    // file name makes log lines about its nodes name that file and not the outer one.
    blueprint.create = [document = blueprint.nested] {
        return instantiate(document->root, document->fileName);
    };
}

// An image file, a frame of a loaded sprite sheet, or (with neither) an empty sprite.
void readSprite(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    auto image = fields.string("image");
    auto frame = fields.string("spriteFrame");
    auto flipX = fields.boolean("flipX");
    auto flipY = fields.boolean("flipY");
    // No return is needed here or after the other checks below: the factory is still set, but with
    // an error kept the document is dropped and the factory is not run.
    if (image && frame) fields.fail(fieldLabel("spriteFrame"), "cannot go with field 'image'");
    blueprint.create = [image, frame, flipX, flipY]() -> RefPtr<Node> {
        RefPtr<Sprite> sprite = image   ? Sprite::create(*image)
                                : frame ? Sprite::createWithSpriteFrameName(*frame)
                                        : Sprite::create();
        // Tests whether the field was given, not its value: a given false is passed to the setter
        // too. The other optional fields in these factories work the same way.
        if (sprite && flipX) sprite->setFlippedX(*flipX);
        if (sprite && flipY) sprite->setFlippedY(*flipY);
        return sprite;
    };
}

void readSprite3D(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    // The check covers the field alone; whether the model can be loaded shows only when the
    // factory runs, and a null result makes instantiate() put a plain node in its place.
    std::string model = fields.requiredString("model");
    blueprint.create = [model] { return Sprite3D::create(model); };
}

void readText(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    auto text = fields.string("text").value_or("");
    auto font = fields.string("font").value_or("");
    auto fontSize = fields.positiveNumber("fontSize");
    auto textColor = fields.color4("textColor");
    // The area the text is laid out in, separate from the common "size", which applyTo() sets
    // later as the content size.
    auto area = fields.size("areaSize");
    auto hAlign = choice<Text::HAlign>(
        fields, "hAlign",
        {{"left", Text::HAlign::Left}, {"center", Text::HAlign::Center}, {"right", Text::HAlign::Right}});
    auto vAlign = choice<Text::VAlign>(
        fields, "vAlign",
        {{"top", Text::VAlign::Top}, {"center", Text::VAlign::Center}, {"bottom", Text::VAlign::Bottom}});
    std::optional<std::pair<Color4B, int>> outline;
    if (const auto* outlineEntry = fields.object("outline")) {
        // A reader of its own, because it keeps its own list of asked fields. Its messages read
        // like "node 'menu/title' outline: field 'size' ...", and they go into the same sink.
        FieldReader outlineFields(*outlineEntry, fields.where() + " outline", fields.errorSink());
        // An outline without a colour is opaque black; its size has no default and must be given.
        Color4B color = outlineFields.color4("color").value_or(Color4B{0, 0, 0, 255});
        outline.emplace(color, outlineFields.requiredInteger("size", 1, 64));
        // Reports unknown fields inside the outline. The result can be ignored, as the error stays
        // in the shared sink and the entry's own finish() sees it.
        outlineFields.finish();
    }
    blueprint.create = [=]() -> RefPtr<Node> {
        RefPtr<Text> label = Text::create(text, font);
        // Null is passed on, not replaced here, so that instantiate() can log the entry and build
        // its children under a plain node.
        if (!label) return nullptr;
        if (fontSize) label->setFontSize(*fontSize);
        if (textColor) label->setTextColor(*textColor);
        if (outline) label->enableOutline(outline->first, outline->second);
        if (hAlign) label->setTextHorizontalAlignment(*hAlign);
        if (vAlign) label->setTextVerticalAlignment(*vAlign);
        if (area) label->setTextAreaSize(*area);
        return label;
    };
}

// Digits and the like drawn from a character map image of equal cells.
void readTextAtlas(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    auto text = fields.string("text").value_or("");
    std::string charMap = fields.requiredString("charMap");
    int itemWidth = fields.requiredInteger("itemWidth", 1, 4096);
    int itemHeight = fields.requiredInteger("itemHeight", 1, 4096);
    auto startChar = fields.string("startChar").value_or("0");
    // Counts bytes, as JSON strings are UTF-8 here: "0" passes, while an empty string or a
    // character outside ASCII is refused.
    if (startChar.size() != 1) fields.fail(fieldLabel("startChar"), "must be one character");
    blueprint.create = [=] { return TextAtlas::create(text, charMap, itemWidth, itemHeight, startChar[0]); };
}

// What every touchable widget may say about touches.
struct WidgetFlags {
    std::optional<bool> enabled;
    std::optional<bool> touchEnabled;
    std::optional<bool> swallowTouches;

    static WidgetFlags read(FieldReader& fields) {
        // The three fields are asked for even when absent, which is what makes them known to
        // finish().
        return {fields.boolean("enabled"), fields.boolean("touchEnabled"), fields.boolean("swallowTouches")};
    }
    void applyTo(Widget& widget) const {
        if (enabled) widget.setEnabled(*enabled);
        if (touchEnabled) widget.setTouchEnabled(*touchEnabled);
        if (swallowTouches) widget.setSwallowTouches(*swallowTouches);
    }
};

// Images left out are passed to create() as empty strings, whereas title fields left out are not
// set at all.
void readButton(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    auto normal = fields.string("normal").value_or("");
    auto pressed = fields.string("pressed").value_or("");
    auto disabled = fields.string("disabled").value_or("");
    auto title = fields.string("title");
    auto titleFont = fields.string("titleFont");
    auto titleFontSize = fields.positiveNumber("titleFontSize");
    auto titleColor = fields.color4("titleColor");
    auto flags = WidgetFlags::read(fields);
    blueprint.create = [=]() -> RefPtr<Node> {
        RefPtr<Button> button = Button::create(normal, pressed, disabled);
        if (!button) return nullptr;
        if (title) button->setTitleText(*title);
        if (titleFont) button->setTitleFontName(*titleFont);
        if (titleFontSize) button->setTitleFontSize(*titleFontSize);
        if (titleColor) button->setTitleColor(*titleColor);
        flags.applyTo(*button);
        return button;
    };
}

void readLoadingBar(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    auto image = fields.string("image").value_or("");
    auto percent = fields.number("percent").value_or(0);
    auto direction = choice<LoadingBar::Direction>(
        fields, "direction",
        {{"left", LoadingBar::Direction::Left}, {"right", LoadingBar::Direction::Right}});
    // number() checks no range, so it is done here; 0 and 100 themselves are allowed. A left-out
    // percent is 0.
    if (percent < 0 || percent > 100) fields.fail(fieldLabel("percent"), "must be from 0 to 100");
    blueprint.create = [=]() -> RefPtr<Node> {
        RefPtr<LoadingBar> bar = LoadingBar::create(image, percent);
        if (bar && direction) bar->setDirection(*direction);
        return bar;
    };
}

// Its colour and opacity are the entry's "color" and "opacity"; left out, a clear black screen.
void readLayerColor(FieldReader&, SceneReader&, NodeBlueprint& blueprint) {
    blueprint.create = [] { return LayerColor::create(); };
}

void readScrollView(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    // Left out, the direction stays what the view itself starts with; "none" sets it explicitly.
    auto direction = choice<ScrollView::Direction>(fields, "direction",
                                                   {{"none", ScrollView::Direction::None},
                                                    {"vertical", ScrollView::Direction::Vertical},
                                                    {"horizontal", ScrollView::Direction::Horizontal},
                                                    {"both", ScrollView::Direction::Both}});
    auto innerSize = fields.size("innerSize");
    auto clipping = fields.boolean("clipping");
    auto scrollBar = fields.boolean("scrollBar");
    auto flags = WidgetFlags::read(fields);
    blueprint.create = [=]() -> RefPtr<Node> {
        RefPtr<ScrollView> view = ScrollView::create();
        if (!view) return nullptr;
        if (direction) view->setDirection(*direction);
        if (clipping) view->setClippingEnabled(*clipping);
        if (scrollBar) view->setScrollBarEnabled(*scrollBar);
        flags.applyTo(*view);
        return view;
    };
    // The children are the scrolled content.
    blueprint.attach = [](Node& parent, Node& child) {
        // The parent is a plain node when the scroll view could not be made; the child is then
        // added to it directly. An attacher is a bare function pointer, so this lambda cannot
        // capture anything and has to find the view from its argument.
        auto* view = dynamic_cast<ScrollView*>(&parent);
        (view ? view->getInnerContainer() : &parent)->addChild(&child);
    };
    // Without an inner size the set-up stays empty and instantiate() skips it. Otherwise it runs
    // after the common properties, so the view has its own size by then.
    if (innerSize) {
        blueprint.setUp = [size = *innerSize](Node& node) {
            if (auto* view = dynamic_cast<ScrollView*>(&node)) view->setInnerContainerSize(size);
        };
    }
}

void readPageView(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    // The number of pages is not known at this point, as readEntry() reads the children after the
    // widget's fields.
    auto currentPage = fields.integer("currentPage", 0, INT32_MAX);
    auto flags = WidgetFlags::read(fields);
    blueprint.create = [flags]() -> RefPtr<Node> {
        RefPtr<PageView> view = PageView::create();
        if (view) flags.applyTo(*view);
        return view;
    };
    // Each child is a page, in the file's order.
    blueprint.attach = [](Node& parent, Node& child) {
        if (auto* view = dynamic_cast<PageView*>(&parent)) {
            view->addPage(&child);
        } else {
            parent.addChild(&child);
        }
    };
    // Done in the set-up and not in the factory, because the pages are added only after the
    // factory has returned.
    if (currentPage) {
        blueprint.setUp = [page = *currentPage](Node& node) {
            if (auto* view = dynamic_cast<PageView*>(&node)) view->setCurrentPageIndex(page);
        };
    }
}

// The stencil is an entry of its own, not a child: only its shape counts.
void readClippingNode(FieldReader& fields, SceneReader& scene, NodeBlueprint& blueprint) {
    auto inverted = fields.boolean("inverted");
    auto alphaThreshold = fields.number("alphaThreshold");
    // Both ends are allowed; a left-out threshold is not checked and not set.
    if (alphaThreshold && (*alphaThreshold < 0 || *alphaThreshold > 1)) {
        fields.fail(fieldLabel("alphaThreshold"), "must be from 0 to 1");
    }
    // Shared, so that copies of the factory do not copy the stencil's whole blueprint. It is not
    // put among the children: find() does not reach it, and no timeline track can animate it.
    std::shared_ptr<NodeBlueprint> stencil;
    if (const auto* stencilEntry = fields.object("stencil")) {
        stencil = std::make_shared<NodeBlueprint>();
        // Gives "menu/mask/(stencil)" for a stencil of "menu/mask", or just "(stencil)" at the
        // root. Its own children get paths below that in messages.
        std::string path = (blueprint.path.empty() ? "" : blueprint.path + "/") + "(stencil)";
        // Goes through the same reading as a child, so a stencil may be of any type and have
        // children. After an error the factory stays empty and the file is refused.
        if (!scene.readNode(*stencilEntry, path, stencil.get())) return;
    }
    // The file name is copied, because the SceneReader need not exist any more when the tree is
    // built.
    blueprint.create = [=, fileName = scene.fileName()]() -> RefPtr<Node> {
        // Each built tree gets a stencil of its own. With no stencil entry, create() is called
        // with a null pointer.
        RefPtr<Node> stencilNode = stencil ? instantiate(*stencil, fileName) : nullptr;
        RefPtr<ClippingNode> clipper = ClippingNode::create(stencilNode.get());
        if (!clipper) return nullptr;
        if (inverted) clipper->setInverted(*inverted);
        if (alphaThreshold) clipper->setAlphaThreshold(*alphaThreshold);
        return clipper;
    };
}

void readParticleSystem(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    std::string file = fields.requiredString("file");
    // Read with number(), not positiveNumber(), so zero and negative durations are passed on too.
    auto duration = fields.number("duration");
    auto autoRemove = fields.boolean("autoRemove");
    blueprint.create = [=]() -> RefPtr<Node> {
        RefPtr<ParticleSystem> particles = ParticleSystem::create(file);
        if (particles && duration) particles->setDuration(*duration);
        if (particles && autoRemove) particles->setAutoRemoveOnFinish(*autoRemove);
        return particles;
    };
}

// A skeleton placed in a scene is mostly a decoration: the animation it names loops unless told not to.
void readSkeletonAnimation(FieldReader& fields, SceneReader&, NodeBlueprint& blueprint) {
    // The string of the field "json", not the JSON type of the parser.
    std::string json = fields.requiredString("json");
    std::string atlas = fields.requiredString("atlas");
    auto animation = fields.string("animation");
    // Asked for even when no animation is named, so that it is not reported as unknown; it then
    // has no effect.
    bool loop = fields.boolean("loop").value_or(true);
    blueprint.create = [=]() -> RefPtr<Node> {
        RefPtr<SkeletonAnimation> skeleton = SkeletonAnimation::create(json, atlas);
        if (skeleton && animation) skeleton->setAnimation(0, *animation, loop);
        return skeleton;
    };
}

// A new widget type needs its reader listed here to be found. The table is built on the first
// call, and its keys are views of string literals, which live as long as the program.
const std::unordered_map<std::string_view, WidgetReader>& widgetReaders() {
    static const std::unordered_map<std::string_view, WidgetReader> readers = {
        {"Node", readPlainNode},
        {"File", readNestedFile},
        {"Sprite", readSprite},
        {"Sprite3D", readSprite3D},
        {"Text", readText},
        {"TextAtlas", readTextAtlas},
        {"Button", readButton},
        {"LoadingBar", readLoadingBar},
        {"LayerColor", readLayerColor},
        {"ScrollView", readScrollView},
        {"PageView", readPageView},
        {"ClippingNode", readClippingNode},
        {"ParticleSystem", readParticleSystem},
        {"SkeletonAnimation", readSkeletonAnimation},
    };
    return readers;
}

}  // namespace

// The type must match exactly, capitals included. Null for an unknown one, which readEntry()
// reports with the entry's path.
WidgetReader findWidgetReader(std::string_view type) {
    auto found = widgetReaders().find(type);
    return found == widgetReaders().end() ? nullptr : found->second;
}

}  // namespace engine
