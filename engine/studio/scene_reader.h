#pragma once
// Reads the text of one scene file into its document: the node entries, checked field by field, and
// the timeline. Nothing is built here; a bad file gives no document and one message saying what is
// wrong and where.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/studio/field_reader.h"
#include "engine/studio/scene_document.h"

namespace engine {

class SceneReader {
  public:
    // Gives the document of a nested file, or null with the reason in *error.
    using NestedLoader =
        std::function<std::shared_ptr<const SceneDocument>(const std::string& fileName, std::string* error)>;

    // Entries nested deeper than this are refused: no scene needs it, and it bounds the recursion.
    static constexpr int kMaxDepth = 64;

    SceneReader(std::string fileName, NestedLoader loadNested);

    // Null when the text is not a good scene file; error() then says why.
    std::shared_ptr<const SceneDocument> read(std::string_view text);
    const std::string& error() const { return error_; }
    const std::string& fileName() const { return fileName_; }

    // --- for the widget readers ---
    // Reads a node entry: a child, or one that is not (a clipping node's stencil); `path` names it.
    bool readNode(const nlohmann::json& entry, const std::string& path, NodeBlueprint* blueprint);
    // The document of a nested file; null, with the error kept, when it cannot be read.
    std::shared_ptr<const SceneDocument> loadNested(const std::string& fileName, FieldReader& fields);

  private:
    bool readEntry(const nlohmann::json& entry, const std::string& path, NodeBlueprint* blueprint);
    void readProperties(FieldReader& fields, NodeProperties* properties);
    void readChildren(const nlohmann::json& children, const std::string& parentPath,
                      NodeBlueprint* blueprint);

    std::string fileName_;
    NestedLoader loadNested_;
    std::string error_;
    int depth_ = 0;
};

}  // namespace engine
