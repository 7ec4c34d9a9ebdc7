// One headless frame of a busy table: 1,000 nodes three levels deep, 300 of them animated the way the
// game animates cards and panels (moves, turns, fades and pulses, repeated). Goal: a median of at
// most 50 µs per frame in a release build.

#include <benchmark/benchmark.h>

#include "engine/core/action_manager.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.f;
constexpr int kPanels = 10, kGroupsPerPanel = 9, kLeavesPerGroup = 10;  // 10 + 90 + 900 nodes
constexpr int kAnimatedEvery = 3;                                       // 300 of the 900 leaves

RefPtr<Action> animation(int kind) {
    switch (kind % 4) {
        case 0:
            return RepeatForever::create(
                Sequence::create({MoveBy::create(0.4f, Vec2{30, 0}), MoveBy::create(0.4f, Vec2{-30, 0})}));
        case 1:
            return RepeatForever::create(RotateBy::create(1.3f, 90.0f));
        case 2:
            return RepeatForever::create(Sequence::create({FadeTo::create(0.5f, 80), FadeIn::create(0.5f)}));
        default:
            return RepeatForever::create(Sequence::create({EaseSineOut::create(ScaleTo::create(0.3f, 1.2f)),
                                                           EaseSineIn::create(ScaleTo::create(0.3f, 1))}));
    }
}

RefPtr<Scene> busyScene() {
    RefPtr<Scene> scene = Scene::create();
    int leaf = 0;
    for (int p = 0; p < kPanels; ++p) {
        RefPtr<Node> panel = Node::create();
        scene->addChild(panel);
        for (int g = 0; g < kGroupsPerPanel; ++g) {
            RefPtr<Node> group = Node::create();
            panel->addChild(group);
            for (int l = 0; l < kLeavesPerGroup; ++l, ++leaf) {
                RefPtr<Node> card = Node::create();
                card->setPosition(static_cast<float>(l * 20), static_cast<float>(g * 30));
                group->addChild(card);
                if (leaf % kAnimatedEvery == 0) card->runAction(animation(leaf / kAnimatedEvery));
            }
        }
    }
    return scene;
}

void BM_EngineFrame(benchmark::State& state) {
    Director::reset();
    Director* director = Director::getInstance();
    director->runWithScene(busyScene());
    for (int i = 0; i < 60; ++i) director->mainLoop(kFrame);  // past the first runs of every action

    for (auto _ : state) director->mainLoop(kFrame);

    state.counters["actions"] =
        static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    Director::reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
