#include "engine/studio/widget_readers.h"

#include <initializer_list>
#include <unordered_map>
#include <utility>

#include "engine/studio/scene_reader.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite3d.h"
#include "engine/ui/text.h"
#include "engine/ui/text_atlas.h"

namespace engine {

namespace {

void readPlainNode(FieldReader&, SceneReader&, NodeSpec& spec) {
    spec.create = [] { return Node::create(); };
}

// Another scene file in place of this entry: its root takes the entry's properties and children.
void readNestedFile(FieldReader& fields, SceneReader& scene, NodeSpec& spec) {
    std::string fileName = fields.requiredString("file");
    if (!fields.ok()) return;
    spec.nested = scene.loadNested(fileName, fields);
    if (!spec.nested) return;
    spec.create = [document = spec.nested] { return instantiate(document->root, document->fileName); };
}

// A field whose value is one of a few words.
template <class T>
std::optional<T> choice(FieldReader& fields, std::string_view key,
                        std::initializer_list<std::pair<std::string_view, T>> words) {
    auto word = fields.string(key);
    if (!word) return std::nullopt;
    for (const auto& [name, value] : words) {
        if (name == *word) return value;
    }
    std::string allowed;
    for (const auto& [name, value] : words)
        allowed += (allowed.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    fields.fail(fieldLabel(key), "must be one of " + allowed);
    return std::nullopt;
}

// An image file, a frame of a loaded sprite sheet, or (with neither) an empty sprite.
void readSprite(FieldReader& fields, SceneReader&, NodeSpec& spec) {
    auto image = fields.string("image");
    auto frame = fields.string("spriteFrame");
    auto flipX = fields.boolean("flipX");
    auto flipY = fields.boolean("flipY");
    if (image && frame) fields.fail(fieldLabel("spriteFrame"), "cannot go with field 'image'");
    spec.create = [image, frame, flipX, flipY]() -> RefPtr<Node> {
        RefPtr<Sprite> sprite = image   ? Sprite::create(*image)
                                : frame ? Sprite::createWithSpriteFrameName(*frame)
                                        : Sprite::create();
        if (sprite && flipX) sprite->setFlippedX(*flipX);
        if (sprite && flipY) sprite->setFlippedY(*flipY);
        return sprite;
    };
}

void readSprite3D(FieldReader& fields, SceneReader&, NodeSpec& spec) {
    std::string model = fields.requiredString("model");
    spec.create = [model] { return Sprite3D::create(model); };
}

void readText(FieldReader& fields, SceneReader&, NodeSpec& spec) {
    auto text = fields.string("text").value_or("");
    auto font = fields.string("font").value_or("");
    auto fontSize = fields.positiveNumber("fontSize");
    auto textColor = fields.color4("textColor");
    auto area = fields.size("areaSize");
    auto hAlign = choice<Text::HAlign>(
        fields, "hAlign",
        {{"left", Text::HAlign::Left}, {"center", Text::HAlign::Center}, {"right", Text::HAlign::Right}});
    auto vAlign = choice<Text::VAlign>(
        fields, "vAlign",
        {{"top", Text::VAlign::Top}, {"center", Text::VAlign::Center}, {"bottom", Text::VAlign::Bottom}});
    std::optional<std::pair<Color4B, int>> outline;
    if (const auto* outlineEntry = fields.object("outline")) {
        FieldReader outlineFields(*outlineEntry, fields.where() + " outline", fields.errorSink());
        Color4B color = outlineFields.color4("color").value_or(Color4B{0, 0, 0, 255});
        outline.emplace(color, outlineFields.requiredInteger("size", 1, 64));
        outlineFields.finish();
    }
    spec.create = [=]() -> RefPtr<Node> {
        RefPtr<Text> label = Text::create(text, font);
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
void readTextAtlas(FieldReader& fields, SceneReader&, NodeSpec& spec) {
    auto text = fields.string("text").value_or("");
    std::string charMap = fields.requiredString("charMap");
    int itemWidth = fields.requiredInteger("itemWidth", 1, 4096);
    int itemHeight = fields.requiredInteger("itemHeight", 1, 4096);
    auto startChar = fields.string("startChar").value_or("0");
    if (startChar.size() != 1) fields.fail(fieldLabel("startChar"), "must be one character");
    spec.create = [=] { return TextAtlas::create(text, charMap, itemWidth, itemHeight, startChar[0]); };
}

const std::unordered_map<std::string_view, WidgetReader>& widgetReaders() {
    static const std::unordered_map<std::string_view, WidgetReader> readers = {
        {"Node", readPlainNode},    {"File", readNestedFile}, {"Sprite", readSprite},
        {"Sprite3D", readSprite3D}, {"Text", readText},       {"TextAtlas", readTextAtlas},
    };
    return readers;
}

}  // namespace

WidgetReader findWidgetReader(std::string_view type) {
    auto found = widgetReaders().find(type);
    return found == widgetReaders().end() ? nullptr : found->second;
}

}  // namespace engine
