// Each stage's best time and ghost in the settings store, and the text in which a recording is kept there:
// "time;x,y,z;pitch,yaw,roll;flags" for each point, joined by "/".
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "commands/ghost_store.hpp"
#include "core/logging.hpp"
#include "core/text_forms.hpp"
#include "engine/settings.hpp"
#include "race/game_controller.hpp"
#include "road/track_entry.hpp"

namespace velzar {
namespace {

constexpr int decimals = 2;

bool isSound(const GhostPoint& point) {
    return std::isfinite(point.time) && isFinite(point.position) && isFinite(point.rotation);
}

/// The points of a stored ghost, unless there are none or some cannot be ridden against.
std::optional<Recording> readGhost(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Recording points = VEdevodovGameController::str2recording(text);
    if (!std::ranges::all_of(points, isSound)) return std::nullopt;
    return points;
}

std::string stageKey(int stage) {
    const auto& track = trackStatics().currentTrackEntry;
    return (track && !track->prefix.empty() ? track->prefix : "stage") + std::to_string(stage);
}

/// The stored values of one stage of the current track. They count only while they carry the store's stamp, so raising
/// that forgets the ghosts of all tracks at once. They are read from the store in use, or from what a guard is shown;
/// they are written to the store in use.
class StoredStage {
public:
    explicit StoredStage(int stage) : StoredStage(stageKey(stage), settings()) {}
    StoredStage(std::string key, const SettingsView& values) : key_(std::move(key)), values_(values) {}

    const std::string& key() const { return key_; }

    float time() const {
        const float stored = isCurrent() ? values_.getFloat(timeKey()).value_or(noTime) : noTime;
        return std::isfinite(stored) && stored >= 0 ? stored : noTime;
    }

    std::string recording() const { return isCurrent() ? values_.getString(recordingKey()).value_or("") : ""; }

    /// Slides along the road; 0 without a ghost.
    float reach() const {
        const std::optional<Recording> points = readGhost(recording());
        return points ? points->back().position.z : 0;
    }

    int stamp() const { return values_.getInt("ghost.local.version").value_or(0); }

    void setTime(float time) const {
        mark();
        settings().setFloat(timeKey(), time);
    }

    void setRecording(std::string text) const {
        mark();
        settings().setString(recordingKey(), std::move(text));
    }

private:
    std::string timeKey() const { return key_ + ".ghost.time"; }
    std::string recordingKey() const { return key_ + ".ghost.recording"; }
    std::string versionKey() const { return key_ + ".ghost.version"; }

    bool isCurrent() const { return values_.getInt(versionKey()).value_or(0) == stamp(); }

    /// The two values share one stamp, so a forgotten one must go before the other is written.
    void mark() const {
        if (!isCurrent()) {
            settings().setString(recordingKey(), "");
            settings().setFloat(timeKey(), noTime);
        }
        settings().setInt(versionKey(), stamp());
    }

    std::string key_;
    const SettingsView& values_;
};

/// The caches hold what the store held when they were filled, which another copy of the game or a refused save may
/// have changed since.
void followStore(StageState& stages) {
    const unsigned revision = settings().revision();
    if (stages.ghostStoreRevision == revision) return;
    stages.ghostRecordings.clear();
    stages.ghostRecordingsTimes.clear();
    stages.ghostStoreRevision = revision;
}

/// Asks `holds` of the stage as it is stored at the moment of saving, while the store's stamp is still the one under
/// which `current` was read: under a raised one, what is written here would count for nothing.
SettingsStore::Guard onStoredStage(const StoredStage& current, auto holds) {
    return [key = current.key(), stamp = current.stamp(), holds](const SettingsView& values) {
        const StoredStage stored(key, values);
        return stored.stamp() == stamp && holds(stored);
    };
}

/// For mending a stage whose ghost is missing or damaged: it still is, and no ghost that another copy of the game
/// stored since is wiped out.
SettingsStore::Guard isStillWithoutAGhost(const StoredStage& current) {
    return onStoredStage(current, [](const StoredStage& stored) { return !readGhost(stored.recording()); });
}

/// The store's two-decimal text of a number, as `GUtils::floatToSer` gives it. A ride has thousands of them, and the
/// general form would hold up the frame that stores it, so one of the usual size is written here digit by digit.
void appendNumber(std::string& text, float v) {
    const float hundredths = std::nearbyint(v * 100);
    // Below a million hundredths, seven significant digits hold all of them and nothing more.
    if (!(std::abs(hundredths) < 1e6f)) {
        text += GUtils::floatToSer(v, decimals);
        return;
    }
    const int whole = toInt(hundredths);
    if (whole < 0) text += '-';
    const int magnitude = std::abs(whole);
    text += std::to_string(magnitude / 100);
    const int cents = magnitude % 100;
    if (cents == 0) return;
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
}

void appendVector(std::string& text, Vec3 v) {
    appendNumber(text, v.x);
    text += ',';
    appendNumber(text, v.y);
    text += ',';
    appendNumber(text, v.z);
}

}  // namespace

std::string VEdevodovGameController::recording2str(const Recording& recording) {
    std::string text;
    for (const GhostPoint& point : recording) {
        if (!text.empty()) text += '/';
        appendNumber(text, point.time);
        text += ';';
        appendVector(text, point.position);
        text += ';';
        appendVector(text, point.rotation);
        text += ';';
        text.append(GUtils::intToSer(point.flags));
    }
    return text;
}

Recording VEdevodovGameController::str2recording(std::string_view recordingstr) {
    Recording recording;
    for (const std::string_view point : GUtils::splitViews(recordingstr, '/')) {
        recording.push_back(str2recordingnode(point));
    }
    return recording;
}

GhostPoint VEdevodovGameController::str2recordingnode(std::string_view recordingstr) {
    const std::vector<std::string_view> fields = GUtils::splitViews(recordingstr, ';');
    const auto field = [&](std::size_t index) {
        return index < fields.size() ? MaybeText(fields[index]) : std::nullopt;
    };
    return {GUtils::serToFloat(field(0)), GUtils::serToV3(field(1)), GUtils::serToV3(field(2)),
            GUtils::serToInt(field(3), 0)};
}

SettingsStore::Guard isBetterThanStoredTime(int stage, float time) {
    return onStoredStage(StoredStage(stage), [time](const StoredStage& stored) { return time < stored.time(); });
}

SettingsStore::Guard isFartherThanStoredGhost(int stage, float reach) {
    return onStoredStage(StoredStage(stage), [reach](const StoredStage& stored) {
        return stored.time() == noTime && stored.reach() <= reach;
    });
}

float VEdevodovGameController::getGhostTime(int stage) {
    followStore(stages);
    const StoredStage stored(stage);
    const auto cached = stages.ghostRecordingsTimes.find(stored.key());
    float time = cached == stages.ghostRecordingsTimes.end() ? noTime : cached->second;
    if (time == noTime) {
        time = stored.time();
        if (time != noTime) stages.ghostRecordingsTimes[stored.key()] = time;
    }
    log("getGhostTime: recovered ghost time: " + GUtils::floatText(time), "getGhostTime: recovered ghost time: ");
    return time;
}

void VEdevodovGameController::setGhostTime(int stage, float time) {
    followStore(stages);
    const StoredStage stored(stage);
    stages.ghostRecordingsTimes[stored.key()] = time;
    stored.setTime(time);
}

std::shared_ptr<Recording> VEdevodovGameController::getGhostRecording(int stage) {
    followStore(stages);
    const StoredStage stored(stage);
    const auto cached = stages.ghostRecordings.find(stored.key());
    if (cached != stages.ghostRecordings.end() && cached->second) return cached->second;

    const std::string text = stored.recording();
    std::optional<Recording> points = readGhost(text);
    if (!points) {
        // Every stage that was never ridden comes here as it opens, and a track can open one at every slide.
        const std::string prefix = GUtils::typeNamePref(*this);
        GUtils::logRepeating(
            GUtils::ERROR,
            fmt::format("{}getGhostRecording: removing time record from stage {} because recording is "
                        "corrupted... recovered with -1 nodes, {} bytes. Data: , removing time record!",
                        prefix, stage, text.size()),
            prefix + "getGhostRecording: removing time record because recording is corrupted");
        // Where nothing is stored, writing that would only wipe out what another copy of the game stores later.
        if (!text.empty() || stored.time() != noTime) {
            const SettingsStore::Guard stillWithoutAGhost = isStillWithoutAGhost(stored);
            if (!text.empty()) stored.setRecording("");
            setGhostTime(stage, noTime);
            settings().saveIf(stillWithoutAGhost);
        }
        return nullptr;
    }

    log(fmt::format("getGhostRecording: recovered ghost recording for stage {} with {} nodes, {} bytes. Data: {} s",
                    stage, points->size(), text.size(), GUtils::floatText(points->back().time)),
        "getGhostRecording: recovered ghost recording for stage");
    return stages.ghostRecordings[stored.key()] = std::make_shared<Recording>(std::move(*points));
}

void VEdevodovGameController::setGhostRecording(int stage, std::shared_ptr<Recording> recording) {
    followStore(stages);
    const StoredStage stored(stage);
    stored.setRecording(recording ? recording2str(*recording) : "");
    stages.ghostRecordings[stored.key()] = std::move(recording);
}

void VEdevodovGameController::commitGhostValues(int /*stage*/) {
    settings().save();
}

}  // namespace velzar
