// velzar-drive: plays the game from a script.

#include <fstream>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "drive/script.hpp"
#include "drive/script_error.hpp"
#include "examples/register_types.hpp"
#include "platform/process.hpp"

namespace velzar::drive {
namespace {

constexpr int failure = 1;
constexpr int badUsage = 2;

/// Asked before the game opens a file, which would otherwise take the number of a closed standard input and be read as
/// the script. A read that fails later is found by the script's reader.
bool readableInput() {
    struct stat status {};
    // The call fails on a closed descriptor. A directory can be open as one and still not be
    // readable.
    return fstat(STDIN_FILENO, &status) == 0 && !S_ISDIR(status.st_mode);
}

int run(int argc, char** argv) {
    Options options;
    std::string size = "1280x720";
    std::string script;

    CLI::App app("Plays Velzar from a script, at a fixed time step, with no window and no sound.", "velzar-drive");
    app.add_option("--data", options.dataFolder, "The data folder (default: the shipped data)")->type_name("DIR");
    app.add_option("--settings", options.settingsFolder, "The folder of the settings file (default: in memory)")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of the random source (default: 1)");
    app.add_option("--fps", options.framesPerSecond, "Frames a second (default: 60)");
    app.add_option("--size", size, "The size of the screen (default: 1280x720)")->type_name("WxH");
    // A list option would otherwise take the words after it too: in "--set a.b=1 race.txt" the
    // script would become a second override. Several overrides need several --set.
    app.add_option("--set", options.overrides, "Sets a field before the game starts")
        ->type_name("PATH=VALUE")
        ->allow_extra_args(false);
    app.add_flag("--render", options.render, "Draws every frame, off screen");
    app.add_option("script", script, "The script, or - for standard input")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but with exit code 0. The library's other
        // codes all become one status.
        return app.exit(error) == 0 ? 0 : badUsage;
    }
    // Written as a negation so that not-a-number fails too. The driver divides by this rate to get
    // its time step.
    if (!(options.framesPerSecond > 0 && std::isfinite(options.framesPerSecond))) {
        throw BadScript("--fps: expected a number above 0");
    }
    const std::optional<WindowSize> window = parseWindowSize(size);
    if (!window) throw BadScript("--size: expected a size such as 1280x720");
    options.size = *window;

    const bool fromInput = script == "-";
    std::ifstream file(fromInput ? "" : script);
    // Opening a directory as a file can succeed on Linux, so that is asked separately. All of this
    // happens before the Driver is built, so a wrong name is reported without loading the scene.
    if (fromInput ? !readableInput() : !file || std::filesystem::is_directory(script)) {
        throw BadScript((fromInput ? "stdin" : script) + ": cannot be read");
    }

    // Comes before the Driver, whose constructor already loads the scene and applies overrides
    // that may name these types.
    registerExampleTypes();
    Driver driver(std::move(options));
    runScript(driver, fromInput ? "stdin" : script, fromInput ? std::cin : file, std::cout);
    return 0;
}

}  // namespace
}  // namespace velzar::drive

int main(int argc, char** argv) {
    using namespace velzar::drive;
    velzar::passOverWriteSignals();
    std::ios::sync_with_stdio(false);  // Or std::cin cannot tell whether more lines are waiting.
    try {
        // BadScript is caught first because it is also a std::exception and would otherwise end
        // with the general failure status. FailedCheck and errors from the game take the second
        // branch.
        return run(argc, argv);
    } catch (const BadScript& error) {
        std::cerr << error.what() << '\n';
        return badUsage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return failure;
    }
}
