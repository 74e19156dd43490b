// Cost of one frame of the main loop with many running actions: 2,000 nodes in a scene, five
// actions each (10,000 in all), of the kinds screens run most (moves, scales, fades, a pulsing
// repeat-forever sequence and a delayed call-back).
#include <benchmark/benchmark.h>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

void BM_FrameWithRunningActions(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  const int perNode = static_cast<int>(state.range(1));
  Director& d = Director::instance();
  d.reset();
  Scene* scene = Scene::create();
  d.runWithScene(scene);
  Layer* layer = make<Layer>();
  scene->addChild(layer);
  // Long durations keep every action running for the whole measurement.
  constexpr float kLong = 1e6f;
  for (int i = 0; i < nodes; ++i) {
    Node* n = make<Node>();
    layer->addChild(n, i % 7);
    const ActionPtr kinds[] = {
        MoveBy::create(kLong, {100, 50}),
        ScaleTo::create(kLong, 2.0f),
        FadeTo::create(kLong, 10),
        RepeatForever::create(
            Sequence::create({ScaleTo::create(0.4f, 0.9f), ScaleTo::create(0.4f, 1.0f)})),
        Sequence::create({DelayTime::create(kLong), CallFunc::create([] {})}),
    };
    for (int k = 0; k < perNode; ++k) n->runAction(kinds[k % 5]);
  }
  d.mainLoop(1.0f / 60.0f);
  for (auto _ : state) d.mainLoop(1.0f / 60.0f);
  state.counters["actions"] = static_cast<double>(nodes * perNode);
  state.counters["ns_per_action"] = benchmark::Counter(
      static_cast<double>(nodes * perNode),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  d.reset();
}
BENCHMARK(BM_FrameWithRunningActions)->Args({2000, 5})->Unit(benchmark::kMicrosecond);

}  // namespace
