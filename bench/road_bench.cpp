// What the road costs: a step forward, loading a track, reading a text that declares its characters many times, and
// objects and meshes over many laps.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/line_map.hpp"
#include "engine/engine.hpp"
#include "engine/renderers.hpp"
#include "engine/scene.hpp"
#include "engine/utf.hpp"
#include "road/area.hpp"
#include "road/asset_source.hpp"
#include "road/register_types.hpp"

namespace velzar {
namespace {

std::string repeatedTo(std::string_view pattern, std::size_t length) {
    std::string design;
    while (design.size() < length) design += pattern;
    return design.substr(0, length);
}

/// Generated slides with both rails, and three layers with a prop on every slide.
std::string trackText(std::size_t length) {
    std::string text = "slides.main:" + repeatedTo("iiiiirrrrriiiiisssss", length) + R"(
definition.i.block:
definition.i.generator:test
definition.i.include:i
definition.r.block:
definition.r.include:i
definition.r.rotation:0,0.3,0
definition.s.block:
definition.s.include:i
definition.s.rotation:0,-0.3,0
definition.t.block:
definition.t.prefab:Tree
definition.t.aabb:-0.5,0,1,2
definition.l.block:
definition.l.include:t
definition.l.after:10
definition.l.command:inpipelinestep 4;var delta.x;set 2
)";
    for (int layer = 0; layer < 3; ++layer) {
        text += fmt::format("slides.{0}:{1}\nslides.{0}.basePosition:10,0,0\nslides.{0}.randomPosition:3,0,1\n", layer,
                            repeatedTo("tttttttttl", length));
    }
    return text;
}

class Track {
public:
    explicit Track(std::size_t length) {
        registerRoadTypes();
        SceneObject& tree = scene().createTemplate("Tree");
        tree.addComponent<MeshFilter>().mesh = makeCubeMesh();
        tree.addComponent<MeshRenderer>().setMaterial(std::make_shared<Material>());
        road.defaultAssetSource = road.object().addComponent<GAssetSource>();
        road.defaultAssetSource->registerAssetInPath("Tree", tree);
        road.actionWhenPlayerStarts = FileAction::loadSlidesAndDefinitions;
        road.resourceWhenPlayerStarts = std::make_shared<TextAsset>();
        road.resourceWhenPlayerStarts->text = trackText(length);
        road.enableViewport = true;
        road.visibleDepth = 200;
        engine.step();
    }
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    ~Track() { Log::redirect(previousLog); }

    void stepForward() {
        road.position.z += 1;
        engine.step();
    }

    Log::Sink previousLog = Log::redirect([](Log::Level, std::string_view) {});
    Engine engine;
    GRoad& road = scene().create("Road").addComponent<GRoad>();
};

/// Target: 50 us, and the same within 20 % for both lengths.
void stepForward(benchmark::State& state) {
    Track track(state.range(0));
    for ([[maybe_unused]] auto _ : state) track.stepForward();
}
BENCHMARK(stepForward)->Arg(2'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

/// Target: 5 ms. All that grows with the track: its text, the live slots and the list of long props.
void loadTenThousandSlides(benchmark::State& state) {
    Track track(10'000);
    for ([[maybe_unused]] auto _ : state) {
        track.road.resetViewport();
        track.road.initViewport();
        track.road.initSlideContentsHooks(0, track.road.getViewportLen());
        scene().finishDestruction();
    }
}
BENCHMARK(loadTenThousandSlides)->Unit(benchmark::kMillisecond);

/// Target: in proportion to the text. 300,000 declarations of 50,000 characters (9 MB); each one compared with all the
/// earlier ones took a minute.
void readManyDeclarations(benchmark::State& state) {
    constexpr int characters = 50'000;
    constexpr int declarations = 300'000;
    std::string text;
    for (int i = 0; i < declarations; ++i) {
        text += fmt::format("definition.{}.block{}:\n", toUtf8(static_cast<char16_t>(0x100 + i % characters)), i);
    }
    const TextMap map = GUtils::serToMap(GUtils::serFromText(text));
    const Log::Sink previousLog = Log::redirect([](Log::Level, std::string_view) {});
    const Engine engine;
    auto& road = scene().create("Road").addComponent<GRoad>();
    for ([[maybe_unused]] auto _ : state) road.loadDefinitionsFromFileContents(map);
    Log::redirect(previousLog);
}
BENCHMARK(readManyDeclarations)->Unit(benchmark::kMillisecond);

/// Target: as many after 20 laps as after 2.
void twentyLaps(benchmark::State& state) {
    constexpr int lapLength = 2'000;
    for ([[maybe_unused]] auto _ : state) {
        Track track(lapLength);
        for (const int laps : {2, 20}) {
            while (track.road.position.z < static_cast<float>(laps * lapLength)) track.stepForward();
            state.counters[fmt::format("objects after {}", laps)] = static_cast<double>(scene().objectCount());
            state.counters[fmt::format("meshes after {}", laps)] = Mesh::liveCount();
        }
    }
}
BENCHMARK(twentyLaps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velzar
