// The key-value store for what outlasts the program: settings, best times and ghosts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velzar {

using SettingsValue = std::variant<int, float, std::string>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

/// Reads a set of values by type. A value of another type reads as missing.
class SettingsView {
public:
    std::optional<int> getInt(std::string_view key) const;
    std::optional<float> getFloat(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;
    bool hasKey(std::string_view key) const { return find(key) != nullptr; }

protected:
    SettingsView() = default;
    SettingsView(const SettingsView&) = default;
    SettingsView& operator=(const SettingsView&) = default;
    ~SettingsView() = default;

    virtual const SettingsValue* find(std::string_view key) const = 0;
};

/// As it stands it lives in memory. A store with a file derives from it, starts from what the file holds and overrides
/// `persist`. Another program may change the same file: every save first takes in what it changed.
class SettingsStore : public SettingsView {
public:
    using Value = SettingsValue;
    /// Says, from the values as they are stored at the moment of saving, whether the changes of a save still stand.
    using Guard = std::function<bool(const SettingsView& stored)>;

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    virtual ~SettingsStore() = default;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void deleteKey(std::string_view key);

    /// Makes all changes since the last save durable, as one. Between programs the last save wins. After a save that
    /// could not be made, later ones wait with it until its pause is over.
    void save();

    /// For progress, which must be neither lost nor replaced by less: the changes since the last save are made only if
    /// `guard` holds for what is stored when they are written, decided in the transaction that writes them, which also
    /// survives a power cut. Otherwise the stored values stand, here too, and the result is false. A save that has to
    /// wait keeps its guard, which is then decided when the save is made.
    bool saveIf(Guard guard);

    /// Moves whenever values here change other than through the calls above: because another program saved, or because
    /// a guard kept the stored values. What is kept in front of the store is good for as long as this stays.
    unsigned revision() const { return revision_; }

    /// Makes the saves that wait, once the pause after one that could not be made is over. Cheap when none waits; the
    /// engine calls it each frame.
    void retryFailedSave();

protected:
    /// Per key, the new value, or nothing for a deleted key.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;
    /// Called with the values as stored, or with nothing where they are as this store last read or wrote them; gives
    /// the changes to write.
    using Settle = std::function<const Changes&(std::optional<SettingsValues> stored)>;

    /// For a store kept elsewhere. In one transaction it calls `settle` once and writes what that gives; `mustLast`
    /// asks for a commit that survives a power cut. After false nothing was written, and the save is made again later.
    virtual bool persist(bool mustLast, const Settle& settle);

    /// What is stored, for a store that has read it.
    void startFrom(SettingsValues stored);
    void set(std::string_view key, Value value);

    /// Makes the saves that wait, now. False when some still wait.
    bool makeWaitingSaves();

private:
    /// The changes of one save, and its condition when it has one.
    struct Batch {
        Changes changes;
        Guard guard;
    };

    const SettingsValue* find(std::string_view key) const override;
    void change(std::string_view key, std::optional<Value> value);
    /// Makes the saves that wait, unless the last attempt failed less than a pause ago. False when a guard refused
    /// the newest.
    bool attemptWhenDue();
    bool attempt();
    bool settle(std::optional<SettingsValues> stored);
    void layChanges();

    SettingsValues stored_;
    std::vector<Batch> waiting_;  ///< Saved by the program, and not yet written.
    Changes unsaved_;
    Changes laid_;  ///< Of the two above, the latest for each key: what this program sees in front of `stored_`.
    Changes toWrite_;
    unsigned revision_ = 0;
    float retryTime_ = 0;  ///< Engine time.
};

/// The store in use: an empty one in memory until `useSettings` names another.
SettingsStore& settings();
void useSettings(std::shared_ptr<SettingsStore> store);

}  // namespace velzar
