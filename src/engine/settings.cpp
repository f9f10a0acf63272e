#include "engine/settings.hpp"

#include "engine/statics.hpp"

namespace velzar {
namespace {

struct StoreInUse {
    std::shared_ptr<SettingsStore> store = std::make_shared<SettingsStore>();
};

template <class T, class Values>
std::optional<T> read(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

std::optional<int> SettingsStore::getInt(std::string_view key) const {
    return read<int>(values_, key);
}
std::optional<float> SettingsStore::getFloat(std::string_view key) const {
    return read<float>(values_, key);
}
std::optional<std::string> SettingsStore::getString(std::string_view key) const {
    return read<std::string>(values_, key);
}

void SettingsStore::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void SettingsStore::deleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void SettingsStore::save() {
    if (!changed_.empty() && persist(changed_)) changed_.clear();
}

SettingsStore& settings() {
    return *statics<StoreInUse>().store;
}

void useSettings(std::shared_ptr<SettingsStore> store) {
    statics<StoreInUse>().store = std::move(store);
}

}  // namespace velzar
