#pragma once
// A sprite of a 3D model: the model's two faces with their sub-meshes, placed and turned like any
// node (3D position and rotation). Its content size is the model's footprint and it is anchored at
// its centre, so that it turns about its middle. Each sprite shows and hides its own meshes, tints
// with its colour and may carry another back image than the model's (the card back designs).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/draw_visitor.h"
#include "engine/core/node.h"
#include "engine/ui/model.h"

namespace engine {

// One sub-mesh of one sprite. Visible at first.
class Mesh {
  public:
    explicit Mesh(const MeshData& data) : data_(&data) {}

    const std::string& getName() const { return data_->name; }
    MeshFace getFace() const { return data_->face; }
    Texture* getTexture() const { return data_->texture.get(); }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

  private:
    const MeshData* data_;  // owned by the model, which the sprite keeps
    bool visible_ = true;
};

class Sprite3D : public Node {
  public:
    // Null, with a log line, when the model file is missing or malformed.
    static RefPtr<Sprite3D> create(const std::string& modelFile);
    bool init(const std::string& modelFile);

    const std::string& getModelFile() const { return modelFile_; }
    // Null when the model has no mesh of that name.
    Mesh* getMeshByName(std::string_view name);
    std::vector<Mesh>& getMeshes() { return meshes_; }
    const std::vector<Mesh>& getMeshes() const { return meshes_; }

    // Base images of the faces, below the meshes; null when the model has none (or it is missing).
    Texture* getFrontTexture() const { return model_->front.get(); }
    Texture* getBackTexture() const { return back_.get(); }
    // Another back image for this sprite; keeps the current one, with a log line, when it is missing.
    void setBackImage(const std::string& imageFile);

    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Node::init;

    std::string modelFile_;
    std::shared_ptr<const ModelData> model_;
    std::vector<Mesh> meshes_;
    RefPtr<Texture> back_;
};

}  // namespace engine
