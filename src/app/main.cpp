// velzar: the game.

#include <iostream>
#include <random>
#include <sstream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/register_types.hpp"
#include "platform/desktop.hpp"
#include "platform/folders.hpp"
#include "platform/process.hpp"
#include "platform/settings_file.hpp"

namespace velzar {
namespace {

constexpr int failure = 1;
constexpr int badUsage = 2;

struct Options {
    std::filesystem::path dataFolder = defaultDataFolder();
    std::filesystem::path settingsFolder = defaultSettingsFolder();
    WindowSize size;
    bool fullScreen = false;
};

// Binds each option to a field of `options`, which parsing fills in later, so the object must
// outlive the parse. Fields whose option is not given keep their defaults.
void declareOptions(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::string& text) {
        const std::optional<WindowSize> size = parseWindowSize(text);
        // A ValidationError is also a ParseError, so a size that cannot be read ends in `run` as
        // bad usage.
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        options.size = *size;
    };
    app.add_option("--data", options.dataFolder, "The data folder (default: the shipped data)")->type_name("DIR");
    app.add_option("--settings", options.settingsFolder,
                   "The folder for settings and best times (default: ~/.local/share/velzar)")
        ->type_name("DIR");
    app.add_option_function<std::string>("--size", setSize, "The size of the window (default: 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullScreen, "Starts in full screen; Alt+Enter switches");
    app.set_version_flag("--version", "Velzar " VELZAR_VERSION);
}

void play(const Options& options) {
    // The types come first because the scene that loads next names its components.
    registerAllTypes();
    Engine engine(std::random_device{}());
    engine.loadScene(options.dataFolder);
    useSettings(openSettingsFile(options.settingsFolder));
    runOnDesktop(engine, options.size, options.fullScreen);
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("An arcade motorbike racer.", "velzar");
    declareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 raises help and version as ParseErrors too; `exit` prints their text and gives 0.
        // Its various codes for real mistakes all become 2.
        return app.exit(error) == 0 ? 0 : badUsage;
    }
    play(options);
    return 0;
}

}  // namespace
}  // namespace velzar

int main(int argc, char** argv) {
    velzar::passOverWriteSignals();
    try {
        // The default folders are worked out inside `run`, so a failure there is caught here too
        // and ends with status 1.
        return velzar::run(argc, argv);
    } catch (const std::exception& error) {
        // Damaged data can give a line for each mistake.
        std::istringstream lines(error.what());
        // Each line gets the program's name in front, and an empty message prints nothing.
        for (std::string line; std::getline(lines, line);) std::cerr << "velzar: " << line << '\n';
        return velzar::failure;
    }
}
