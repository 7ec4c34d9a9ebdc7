// Touch dispatch orders the listeners by walking the running scene on every touch (touches are rare,
// frames are not): this measures what one tap costs on a scene the size of a level.
#include <benchmark/benchmark.h>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// 1,000 nodes in groups of ten, every tenth with a listener that refuses the touch, so that each tap
// visits all of them.
void BM_TouchTap(benchmark::State& state) {
    Director::reset();
    Director* director = Director::getInstance();
    RefPtr<Scene> scene = Scene::create();
    for (int group = 0; group < 100; ++group) {
        RefPtr<Node> parent = Node::create();
        parent->setLocalZOrder(group % 7);
        for (int i = 0; i < 9; ++i) parent->addChild(Node::create(), i % 3 - 1);
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](const Touch&) { return false; };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, parent);
        scene->addChild(parent);
    }
    director->runWithScene(scene);

    EventDispatcher* events = director->getEventDispatcher();
    int id = 0;
    for (auto _ : state) {
        Touch touch(id++, {640, 360});
        benchmark::DoNotOptimize(events->dispatchTouch(TouchPhase::Began, touch));
        events->dispatchTouch(TouchPhase::Ended, touch);
    }
    Director::reset();
}
BENCHMARK(BM_TouchTap);

}  // namespace
}  // namespace engine
