// The key-value store for what outlasts the program: settings, best times and ghosts.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace velzar {

/// As it stands it lives in memory. A store with a file derives from it, fills `values_` and overrides `persist`.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~SettingsStore() = default;

    /// A value of another type reads as missing.
    std::optional<int> getInt(std::string_view key) const;
    std::optional<float> getFloat(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;
    bool hasKey(std::string_view key) const { return values_.contains(key); }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void deleteKey(std::string_view key);

    /// Makes all changes since the last save durable, as one.
    void save();

protected:
    using Keys = std::set<std::string, std::less<>>;

    /// Writes these keys; one that is not in `values_` was deleted. After false they are offered again at the next
    /// save.
    virtual bool persist(const Keys& /*changed*/) { return true; }

    std::map<std::string, Value, std::less<>> values_;

private:
    void set(std::string_view key, Value value);

    Keys changed_;
};

/// The store in use: an empty one in memory until `useSettings` names another.
SettingsStore& settings();
void useSettings(std::shared_ptr<SettingsStore> store);

}  // namespace velzar
