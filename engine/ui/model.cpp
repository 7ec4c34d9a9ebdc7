/*
 * Turns a model file into shared, read-only data. getModel looks in the cache first; otherwise the
 * JSON is read and checked in full, then the images are loaded, and only a finished model is
 * stored. A malformed description fails the whole model, whereas a missing image only leaves its
 * texture null.
 */
#include "engine/ui/model.h"

#include <array>
#include <optional>

#include "engine/core/log.h"
#include "engine/ui/json_file.h"

namespace engine {

namespace {

// Missing images are told in one line per model, not one per mesh.
class MissingImages {
  public:
    RefPtr<Texture> load(const std::string& image) {
        // An empty name means that no image was asked for, so it does not count as missing.
        if (image.empty()) return nullptr;
        Texture* texture = TextureCache::getInstance()->addImage(image);
        // The count goes up only for a null texture, and the first such name is kept. With the
        // back and two meshes missing, the report says 3 and names the back, because the faces
        // load before the meshes.
        if (!texture && count_++ == 0) first_ = image;
        return texture;
    }
    void report(const std::string& modelFile) const {
        if (count_ > 0) {
            log("model \"%s\": %d images missing (first \"%s\")", modelFile.c_str(), count_, first_.c_str());
        }
    }

  private:
    int count_ = 0;
    std::string first_;
};

std::optional<MeshData> readMesh(const nlohmann::json& entry, std::string* problem) {
    const std::string* name = stringAt(entry, "name");
    const std::string* face = stringAt(entry, "face");
    const std::string* image = stringAt(entry, "image");
    if (!name || name->empty() || !image) {
        *problem = "a mesh needs \"name\" and \"image\"";
        return std::nullopt;
    }
    if (!face || (*face != "front" && *face != "back")) {
        *problem = "mesh \"" + *name + "\": \"face\" must be \"front\" or \"back\"";
        return std::nullopt;
    }
    // The texture stays null here; loadTextures fills it once the whole model has been accepted.
    return MeshData{*name, *face == "front" ? MeshFace::Front : MeshFace::Back, *image, nullptr};
}

std::optional<ModelData> readModel(const nlohmann::json& json, std::string* problem) {
    ModelData model;
    std::array<float, 2> size{};
    auto sizeValue = json.find("size");
    // Exactly two numbers, neither below zero: [200, 0] passes, while [200] and [200, -1] are
    // refused. JSON that is not an object has no "size" to find and is refused here as well.
    if (sizeValue == json.end() || !readNumbers(*sizeValue, size) || size[0] < 0 || size[1] < 0) {
        *problem = "needs \"size\": [w, h]";
        return std::nullopt;
    }
    model.size = {size[0], size[1]};
    if (const std::string* front = stringAt(json, "front")) model.frontImage = *front;
    if (const std::string* back = stringAt(json, "back")) model.backImage = *back;
    auto meshes = json.find("meshes");
    if (meshes == json.end()) return model;
    if (!meshes->is_array()) {
        *problem = "\"meshes\" must be a list";
        return std::nullopt;
    }
    for (const auto& entry : *meshes) {
        auto mesh = readMesh(entry, problem);
        // One bad mesh rejects the model; readMesh has already written the problem that getModel
        // logs.
        if (!mesh) return std::nullopt;
        model.meshes.push_back(std::move(*mesh));
    }
    return model;
}

void loadTextures(ModelData& model, const std::string& modelFile) {
    MissingImages missing;
    model.front = missing.load(model.frontImage);
    model.back = missing.load(model.backImage);
    for (auto& mesh : model.meshes) mesh.texture = missing.load(mesh.image);
    missing.report(modelFile);
}

}  // namespace

ModelCache* ModelCache::getInstance() {
    static ModelCache instance;
    return &instance;
}

std::shared_ptr<const ModelData> ModelCache::getModel(const std::string& modelFile) {
    if (auto it = models_.find(modelFile); it != models_.end()) return it->second;
    auto json = readJsonFile(modelFile, "model");
    if (!json) return nullptr;
    std::string problem;
    auto model = readModel(*json, &problem);
    if (!model) {
        log("model \"%s\": %s", modelFile.c_str(), problem.c_str());
        return nullptr;
    }
    loadTextures(*model, modelFile);
    // Shared ownership lets a holder keep its model after the cache is cleared, and const keeps
    // one holder from changing it for the others.
    auto shared = std::make_shared<const ModelData>(std::move(*model));
    models_.emplace(modelFile, shared);
    return shared;
}

}  // namespace engine
