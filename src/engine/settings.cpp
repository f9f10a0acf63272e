/*
 * Layers settings: the stored values, batches of changes waiting to be saved, and changes not yet
 * saved. `laid_` merges the last two, so reads see a change at once. Saving moves the unsaved
 * changes into a batch and calls `persist`, which calls back into `settle` to apply the batches
 * over the stored values and learn what to write. After a failure the batches that still stand are
 * kept for another attempt.
 */
#include "engine/settings.hpp"

#include <algorithm>

#include "engine/statics.hpp"
#include "engine/time.hpp"

namespace velzar {
namespace {

/// Engine seconds from a save that could not be made to the next attempt.
constexpr float retryPause = 2;

struct StoreInUse {
    std::shared_ptr<SettingsStore> store = std::make_shared<SettingsStore>();
};

template <class T>
std::optional<T> as(const SettingsValue* value) {
    // Types are not converted: an int read as a float counts as absent.
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? std::optional(*typed) : std::nullopt;
}

const SettingsValue* findIn(const SettingsValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

/// What a guard is shown.
class StoredValues final : public SettingsView {
public:
    explicit StoredValues(const SettingsValues& values) : values_(values) {}

private:
    const SettingsValue* find(std::string_view key) const override { return findIn(values_, key); }

    const SettingsValues& values_;
};

}  // namespace

std::optional<int> SettingsView::getInt(std::string_view key) const {
    return as<int>(find(key));
}
std::optional<float> SettingsView::getFloat(std::string_view key) const {
    return as<float>(find(key));
}
std::optional<std::string> SettingsView::getString(std::string_view key) const {
    return as<std::string>(find(key));
}

const SettingsValue* SettingsStore::find(std::string_view key) const {
    // An empty optional here marks a deletion and hides the stored value.
    if (const auto laid = laid_.find(key); laid != laid_.end()) return laid->second ? &*laid->second : nullptr;
    return findIn(stored_, key);
}

void SettingsStore::set(std::string_view key, Value value) {
    change(key, std::move(value));
}

// Another program may have stored the key since this one read the file, so even a key that is not here is deleted.
void SettingsStore::deleteKey(std::string_view key) {
    change(key, std::nullopt);
}

void SettingsStore::change(std::string_view key, std::optional<Value> value) {
    laid_.insert_or_assign(std::string(key), value);
    unsaved_.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::save() {
    if (!unsaved_.empty()) {
        // Joins the last batch unless that one has a guard; otherwise these changes would be
        // dropped if that guard refused.
        if (waiting_.empty() || waiting_.back().guard) waiting_.emplace_back();
        for (auto& [key, value] : unsaved_) waiting_.back().changes.insert_or_assign(key, std::move(value));
        unsaved_.clear();
    }
    attemptWhenDue();
}

// False only when the guard refused this batch. True does not mean written: the attempt may have
// failed or been put off by the pause.
bool SettingsStore::saveIf(Guard guard) {
    if (unsaved_.empty()) return true;
    waiting_.push_back({std::move(unsaved_), std::move(guard)});
    // A moved-from map has unspecified contents, so it is cleared explicitly.
    unsaved_.clear();
    return attemptWhenDue();
}

void SettingsStore::retryFailedSave() {
    attemptWhenDue();
}

bool SettingsStore::makeWaitingSaves() {
    // Ignores the retry pause.
    if (!waiting_.empty()) attempt();
    return waiting_.empty();
}

bool SettingsStore::persist(bool /*mustLast*/, const Settle& settle) {
    // Storage in memory only: settling applies the batches to `stored_`, and there is nothing
    // further to write.
    settle(std::nullopt);
    return true;
}

void SettingsStore::startFrom(SettingsValues stored) {
    stored_ = std::move(stored);
}

// Every attempt may wait for a lock, so one frame that saves many times must not make each of them.
bool SettingsStore::attemptWhenDue() {
    return waiting_.empty() || Time::time() < retryTime_ || attempt();
}

bool SettingsStore::attempt() {
    const bool mustLast = std::ranges::any_of(waiting_, [](const Batch& batch) { return bool(batch.guard); });
    // Stays true if `persist` fails before it settles anything.
    bool newestStands = true;
    const bool made = persist(mustLast, [&](std::optional<SettingsValues> stored) -> const Changes& {
        newestStands = settle(std::move(stored));
        return toWrite_;
    });
    toWrite_.clear();
    if (made) {
        // `stored_` already holds these changes, so the batches can go and `laid_` shrinks to the
        // unsaved ones.
        waiting_.clear();
        layChanges();
    } else {
        retryTime_ = Time::time() + retryPause;
    }
    return newestStands;
}

/// Lays the waiting batches over the values as stored, in order, each one only where its guard holds.
bool SettingsStore::settle(std::optional<SettingsValues> stored) {
    bool changedElsewhere = stored.has_value();
    if (stored) stored_ = std::move(*stored);
    toWrite_.clear();
    bool newestStands = true;
    for (auto batch = waiting_.begin(); batch != waiting_.end();) {
        // The guard sees the stored values with the earlier standing batches applied.
        if (batch->guard && !batch->guard(StoredValues(stored_))) {
            // Only the last batch decides the result: of two, refusing the first leaves it true,
            // refusing the second makes it false.
            newestStands = std::next(batch) != waiting_.end();
            changedElsewhere = true;
            batch = waiting_.erase(batch);
            continue;
        }
        for (const auto& [key, value] : batch->changes) {
            if (value) {
                stored_.insert_or_assign(key, *value);
            } else if (const auto found = stored_.find(key); found != stored_.end()) {
                stored_.erase(found);
            }
            toWrite_.insert_or_assign(key, value);
        }
        ++batch;
    }
    // The store's own changes were laid when made, so the revision rises only when fresh values
    // were passed in or a batch was dropped.
    if (changedElsewhere) {
        ++revision_;
        layChanges();
    }
    return newestStands;
}

// Goes from oldest to newest so that later changes win: 3 in a waiting batch and 5 unsaved for one
// key reads as 5.
void SettingsStore::layChanges() {
    laid_.clear();
    for (const Batch& batch : waiting_) {
        for (const auto& [key, value] : batch.changes) laid_.insert_or_assign(key, value);
    }
    for (const auto& [key, value] : unsaved_) laid_.insert_or_assign(key, value);
}

SettingsStore& settings() {
    return *statics<StoreInUse>().store;
}

void useSettings(std::shared_ptr<SettingsStore> store) {
    statics<StoreInUse>().store = std::move(store);
}

}  // namespace velzar
