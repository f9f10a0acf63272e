// Sets described values from YAML. Private to the scene loader, so that nothing else sees the YAML library.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "engine/assets.hpp"
#include "engine/type_info.hpp"

namespace velzar {

/// A YAML node that knows its file.
class YamlSource {
public:
    YamlSource(std::string file, const YAML::Node& node, int depth = 0);

    /// "scene/hud.yaml:41".
    std::string place() const;
    /// Throws a `DataError` that begins with the place.
    [[noreturn]] void fail(const std::string& message) const;

    bool isNull() const { return node_.IsNull(); }
    bool isMap() const { return node_.IsMap(); }
    bool isSequence() const { return node_.IsSequence(); }

    /// These fail on a node of another form. A null counts as empty.
    std::string text() const;
    std::vector<YamlSource> items() const;
    std::vector<std::pair<YamlSource, YamlSource>> entries() const;

    /// The value of that key in a map.
    std::optional<YamlSource> find(std::string_view key) const;

    /// Fails at a key that is not among these.
    void allowOnly(std::initializer_list<std::string_view> keys, std::string_view owner) const;

private:
    YamlSource inner(const YAML::Node& node) const { return {file_, node, depth_ + 1}; }

    std::string file_;
    YAML::Node node_;
    int depth_;
};

/// A reference or an extension whose path leads to no object. The loader knows where the objects on the way were given.
class MissingObject : public DataError {
public:
    MissingObject(const YamlSource& source, std::string_view objectPath, const SceneObject* lastReached,
                  std::string restOfPath);

    const SceneObject* reached;  ///< The last object on the path, or null when not even its first name is found.
    std::string rest;            ///< The path beyond it.
};

/// For `path` as written, whose `names` lead to no object when they are followed from `start`, or from the top of the
/// scene when that is null.
[[noreturn]] void failMissing(const YamlSource& source, const std::string& path, std::string_view names,
                              SceneObject* start);

/// Paths that begin with "." start at `owner`.
void readValue(const YamlSource& source, Value target, SceneObject* owner = nullptr);

/// The fields of a record, each on its own: a mistake in one goes to `report`, and the others are still read.
void readEachField(const YamlSource& source, Value target, SceneObject* owner,
                   const std::function<void(const DataError&)>& report);

}  // namespace velzar
