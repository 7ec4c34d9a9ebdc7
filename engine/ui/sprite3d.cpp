/*
 * Builds a node from a cached model that stays read-only: what a sprite may change, mesh
 * visibility and the back image, is held in its own meshes_ and back_.
 */
#include "engine/ui/sprite3d.h"

#include "engine/core/log.h"

namespace engine {

RefPtr<Sprite3D> Sprite3D::create(const std::string& modelFile) {
    return makeRef<Sprite3D>(modelFile);
}

bool Sprite3D::init(const std::string& modelFile) {
    model_ = ModelCache::getInstance()->getModel(modelFile);
    if (!model_) return false;
    modelFile_ = modelFile;
    meshes_.reserve(model_->meshes.size());
    // Mesh keeps the address of its data, so the loop variable must be a reference into the model;
    // a copy would leave it dangling.
    for (const auto& mesh : model_->meshes) meshes_.emplace_back(mesh);
    back_ = model_->back;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(model_->size);
    return true;
}

Mesh* Sprite3D::getMeshByName(std::string_view name) {
    for (auto& mesh : meshes_) {
        if (mesh.getName() == name) return &mesh;
    }
    return nullptr;
}

void Sprite3D::setBackImage(const std::string& imageFile) {
    if (Texture* texture = TextureCache::getInstance()->addImage(imageFile)) {
        back_ = texture;
    } else {
        log("model \"%s\": back image \"%s\" missing", modelFile_.c_str(), imageFile.c_str());
    }
}

}  // namespace engine
