#pragma once
// 3D models: a flat, two-faced body (a card, a coin, a shadow) with named sub-meshes, each an image
// that covers the whole of one face. The description is parsed once per file and shared by every
// sprite made from it: the table holds over a hundred card sprites of one model.
//
// Model file (".c3b", JSON of ours):
//   {"size": [w, h],                      the footprint, in design units (required)
//    "front": "card/front.png",           base image of each face (optional)
//    "back": "card/back_1.png",
//    "meshes": [{"name": "a1", "face": "front", "image": "card/face_1.png"}, ...]}   (optional)

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/texture.h"

namespace engine {

enum class MeshFace { Front, Back };

struct MeshData {
    std::string name;
    MeshFace face = MeshFace::Front;
    std::string image;
    RefPtr<Texture> texture;  // null when the image is missing: the mesh then draws nothing
};

struct ModelData {
    Size size;
    std::string frontImage;
    std::string backImage;
    RefPtr<Texture> front;
    RefPtr<Texture> back;
    std::vector<MeshData> meshes;
};

class ModelCache {
  public:
    static ModelCache* getInstance();
    // The parsed model, loaded on first use; null, with a log line, when the file is missing or
    // malformed (a failure is not remembered: a later call reads the file again).
    std::shared_ptr<const ModelData> getModel(const std::string& modelFile);
    // Forgets every model read; sprites made from one keep theirs.
    void removeAll() { models_.clear(); }

  private:
    std::unordered_map<std::string, std::shared_ptr<const ModelData>> models_;
};

}  // namespace engine
