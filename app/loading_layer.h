#pragma once
// The first scene of a run: the sea background, a progress bar and a percent count while the card
// cache prepares its 124 models, one per frame. When the last model is ready the loading screen
// fades out into the scene that follows it.

#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text_atlas.h"

namespace app {

class LoadingLayer : public engine::Node {
  public:
    using SceneFactory = std::function<engine::RefPtr<engine::Scene>()>;

    static constexpr const char* kSceneFile = "layer_loading.csb";
    static constexpr float kFadeSeconds = 1.0f;

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<LoadingLayer> create() { return engine::makeRef<LoadingLayer>(); }
    // False when the loading scene cannot be loaded or lacks its bar or its percent text.
    bool init() override;

    // The scene the loading screen hands over to, made when loading ends. Without one, an empty
    // scene stands in (with a log line).
    static void setNextScene(SceneFactory factory);

    // The card back whose models are being prepared ("cardbacktype" as it was at creation).
    int getCardBackType() const { return cardBackType_; }

  private:
    void loadOneCard();
    void showProgress(int percent);
    void showNextScene();

    engine::LoadingBar* bar_ = nullptr;
    engine::TextAtlas* percentText_ = nullptr;
    int cardBackType_ = 1;
};

}  // namespace app
