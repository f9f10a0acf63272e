// What the scene costs: cloning, an idle frame, and memory over many clones.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/renderers.hpp"
#include "engine/scene.hpp"
#include "engine/type_of.hpp"

namespace velzar {
namespace {

/// Ten objects, each with a mesh and a renderer.
SceneObject& makeProp() {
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

/// Has a frame step, as the game's own components do, but never moves its object.
class Watcher final : public Component {
public:
    void onFrame() override { benchmark::DoNotOptimize(object().position()); }

    VELZAR_FIELDS(Watcher, (Component), (), ())
};

/// Target: 30 us for objects of plain data. With `stepped` each also runs an idle frame step, which shows what a step
/// costs.
void frameOver5000StillObjects(benchmark::State& state) {
    Engine engine;
    registerComponents<Watcher>();
    SceneObject& prop = makeProp();
    if (state.range(0) != 0) {
        prop.addComponent<Watcher>();
        for (SceneObject* part : prop.children()) part->addComponent<Watcher>();
    }
    for (int i = 0; i < 500; ++i) scene().clone(prop);
    for ([[maybe_unused]] auto iteration : state) engine.step();
}
BENCHMARK(frameOver5000StillObjects)->ArgName("stepped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velzar
