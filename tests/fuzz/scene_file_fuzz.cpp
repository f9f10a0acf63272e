// Any text as a scene file gives a scene or a `DataError`.

#include "app/register_types.hpp"
#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/scene_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velzar;
    Engine engine;
    registerAllTypes();
    assets().folder = "/nonexistent";
    try {
        loadSceneText("fuzz.yaml", std::string(data, data + size));
    } catch (const DataError&) {
        // The expected end of most inputs.
    }
    return 0;
}
