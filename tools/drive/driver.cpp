/*
 * Steps the engine one fixed frame at a time and, when asked, draws into a display off screen. The
 * constructor fixes the order of the setup, from the screen's size to the engine's start. After
 * that, events collect in one FrameInput, go into the next step and are then dropped, while the
 * frame times pile up until takeTimings hands them over. The display is made at the first need.
 */
#include "drive/driver.hpp"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

#include "app/register_types.hpp"
#include "drive/field_path.hpp"
#include "drive/script_error.hpp"
#include "engine/application.hpp"
#include "engine/log.hpp"
#include "engine/screen.hpp"
#include "platform/folders.hpp"
#include "platform/offscreen_display.hpp"
#include "platform/settings_file.hpp"

namespace velzar::drive {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void applyOverride(const std::string& assignment) {
    const std::size_t sign = assignment.find('=');
    try {
        if (sign == std::string::npos) throw BadScript("expected PATH=VALUE");
        writePath(assignment.substr(0, sign), assignment.substr(sign + 1));
    } catch (const BadScript& error) {
        throw BadScript("--set " + assignment + ": " + error.what());
    }
}

}  // namespace

double mean(const std::vector<double>& samples) {
    return samples.empty() ? 0
                           : std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// Takes a copy of the samples, since nth_element reorders them. The share picks the nearest index:
// 0.99 of 101 samples is place 99, and 0.5 of 5 is place 2. A share outside 0 to 1 would point
// outside the samples.
double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto place = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, place);
    return *place;
}

Driver::Driver(Options options) : options_(std::move(options)), engine_(options_.seed) {
    input_.duration = 1 / options_.framesPerSecond;
    screen().resizeWindow(options_.size.width, options_.size.height);
    if (!options_.settingsFolder.empty()) useSettings(openSettingsFile(options_.settingsFolder));

    registerAllTypes();
    engine_.loadScene(options_.dataFolder.empty() ? defaultDataFolder() : options_.dataFolder);
    // The overrides look up component types and active objects, so they come after the types and
    // the scene, and before the start so that its steps see them.
    for (const std::string& assignment : options_.overrides) applyOverride(assignment);
    engine_.start();
    if (options_.render) prepareForScreenshots();
}

Driver::~Driver() = default;

void Driver::send(const InputEvent& event) {
    input_.events.push_back(event);
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
}

void Driver::runFrame() {
    if (autopilot_) autopilot_->ride(input_);

    const Clock::time_point start = Clock::now();
    engine_.step(input_);
    timings_.logic.push_back(millisecondsSince(start));
    // Only the events go. The duration stays, as it is the same for each frame.
    input_.events.clear();

    if (options_.render) {
        timings_.lastDrawn = display_->draw();
        timings_.whole.push_back(millisecondsSince(start));
    } else if (display_) {
        display_->drawPersistentTargets();
    }
    // The script goes on, or the checks that follow would pass without having run.
    if (std::exchange(application().quitRequested, false)) Log::info("The game asked to quit.");
}

void Driver::setAutopilot(bool on) {
    // Also when one autopilot replaces another, because the new one does not know that the axes
    // are held.
    if (autopilot_) autopilot_->letGo(input_);
    autopilot_ = on ? std::optional(Autopilot()) : std::nullopt;
}

void Driver::prepareForScreenshots() {
    if (display_) return;
    display_ = std::make_unique<OffscreenDisplay>(options_.size.width, options_.size.height);
    display_->prepare();
}

void Driver::saveScreenshot(const std::filesystem::path& file) {
    prepareForScreenshots();
    // When every frame is drawn, the last picture is still there. Before the first frame, or right
    // after takeTimings, the list is empty and it is drawn anew.
    if (!options_.render || timings_.whole.empty()) display_->draw();
    display_->savePng(file);
}

Timings Driver::takeTimings() {
    return std::exchange(timings_, {});
}

}  // namespace velzar::drive
