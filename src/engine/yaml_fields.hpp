// Sets described values from YAML. Private to the scene loader, so that nothing else sees the YAML library.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "engine/type_info.hpp"

namespace velzar {

/// A YAML node that knows its file.
class YamlSource {
public:
    YamlSource(std::string file, const YAML::Node& node, int depth = 0);

    /// Throws a `DataError` that begins with the file and the line.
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

/// Paths that begin with "." start at `owner`.
void readValue(const YamlSource& source, Value target, SceneObject* owner = nullptr);

}  // namespace velzar
