// What the scene costs: cloning, an idle frame, and memory over many clones.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/renderers.hpp"
#include "engine/scene.hpp"

namespace velzar {
namespace {

/// Ten objects, each with a mesh and a renderer.
const SceneObject& makeProp() {
    SceneObject& root = scene().createTemplate("prop");
    for (int i = 0; i < 9; ++i) scene().create("part", &root);
    const auto dress = [mesh = makeCubeMesh(), material = std::make_shared<Material>()](SceneObject& object) {
        object.addComponent<MeshFilter>().mesh = mesh;
        object.addComponent<MeshRenderer>().setMaterial(material);
    };
    dress(root);
    for (SceneObject* part : root.children()) dress(*part);
    return root;
}

/// Target: 10 us, and no growth.
void cloneAndDestroyTenObjects(benchmark::State& state) {
    const Engine engine;
    const SceneObject& prop = makeProp();
    const auto cycle = [&] {
        scene().destroy(&scene().clone(prop));
        scene().finishDestruction();
    };
    for (int i = 0; i < 100; ++i) cycle();

    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks); };
    const double before = heapInUse();
    for ([[maybe_unused]] auto iteration : state) cycle();
    const double growth = heapInUse() - before;
    state.counters["heap_growth_bytes"] = growth;
}
BENCHMARK(cloneAndDestroyTenObjects)->Iterations(1'000'000)->Unit(benchmark::kMicrosecond);

/// Target: 30 us.
void frameOver5000StillObjects(benchmark::State& state) {
    Engine engine;
    const SceneObject& prop = makeProp();
    for (int i = 0; i < 500; ++i) scene().clone(prop);
    for ([[maybe_unused]] auto iteration : state) engine.step();
}
BENCHMARK(frameOver5000StillObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velzar
