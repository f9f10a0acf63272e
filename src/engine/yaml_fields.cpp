/*
 * Writes parsed YAML into memory whose layout is known only through run-time type descriptions.
 * `readValue` picks a reader by the target's kind, and the readers of records, lists, optionals
 * and dictionaries call it again for what they hold, so the recursion follows the document. Every
 * step into a child node passes through a wrapper that carries the file name and the depth, which
 * lets a failure at any level name its line. The owner is handed down unchanged and matters only
 * where a reference has a relative path.
 */
#include "engine/yaml_fields.hpp"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/assets.hpp"
#include "engine/scene.hpp"

namespace velzar {
namespace {

/// An alias can make a node its own descendant.
constexpr int deepestNesting = 64;

/// A message is one line, whatever the texts that it quotes.
std::string oneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// The value is written in place through the described field. An unknown name is reported at the
// key's own line, since the value may stand further down.
void readField(const YamlSource& key, const YamlSource& value, Value target, SceneObject* owner) {
    const Value field = target.type->field(target.data, key.text());
    if (!field) key.fail(fmt::format("{} has no field \"{}\"", target.type->name, key.text()));
    readValue(value, field, owner);
}

// The first mistake ends the loop by its exception, and the fields before it keep their new
// values. Fields that the source does not name are not touched.
void readFields(const YamlSource& source, Value target, SceneObject* owner) {
    for (const auto& [key, value] : source.entries()) readField(key, value, target, owner);
}

void readText(const YamlSource& source, Value target) {
    std::string text;
    if (source.isSequence()) {
        // A sequence becomes one text for the type's own parser: [1, 2, 3] is handed over as
        // "1,2,3".
        for (const YamlSource& item : source.items()) text += (text.empty() ? "" : ",") + item.text();
    } else {
        // `text()` gives "" for a null, so an asset gets the word "null" instead, and its parser
        // can tell the two apart.
        text = source.isNull() && target.type->kind == TypeInfo::Kind::asset ? "null" : source.text();
    }
    // The parser knows no file or line, so its error is thrown again from the source, which puts
    // the place before the message.
    try {
        target.type->parse(target.data, text);
    } catch (const std::runtime_error& error) {
        source.fail(error.what());
    }
}

void readReference(const YamlSource& source, Value target, SceneObject* owner) {
    auto& handle = *static_cast<AnyHandle*>(target.data);
    // Cleared first, so that a null or a failure further down leaves an empty handle and not the
    // former target.
    handle = {};
    if (source.isNull()) return;

    const std::string path = source.text();
    const bool relative = owner && (path == "." || path.starts_with("./"));
    // "./panel/title" leaves "panel/title". For "." the cut is limited to the one character there
    // is, because `substr` throws when it starts beyond the end; the empty rest then goes to
    // `findBelow`. The view points into `path`, which has to outlive it.
    const std::string_view names =
        relative ? std::string_view(path).substr(std::min<std::size_t>(2, path.size())) : path;
    SceneObject* object = relative ? findBelow(*owner, names) : scene().find(path);
    if (!object) failMissing(source, path, names, relative ? owner : nullptr);
    // The object exists by now, but may lack what this reference type asks for, which is a
    // different error from a missing path.
    handle = AnyHandle(target.type->targetIn(*object));
    if (!handle) source.fail(fmt::format("\"{}\" has no {}", path, target.type->name));
}

void readList(const YamlSource& source, Value target, SceneObject* owner) {
    const std::vector<YamlSource> items = source.items();
    // The target is sized before any element is read, since `element` addresses its places by
    // index. A false result means that it can't take that many.
    if (!target.type->reset(target.data, items.size())) source.fail("the list is too long");
    for (std::size_t i = 0; i < items.size(); ++i) readValue(items[i], target.type->element(target.data, i), owner);
}

void readOptional(const YamlSource& source, Value target, SceneObject* owner) {
    if (source.isNull()) {
        target.type->reset(target.data, 0);
        return;
    }
    // Content that is already there is kept, so a record inside changes only in the fields that
    // the source names. It is asked for again below because the reset has just created it.
    if (!target.type->content(target.data)) target.type->reset(target.data, 1);
    readValue(source, target.type->content(target.data), owner);
}

}  // namespace

YamlSource::YamlSource(std::string file, const YAML::Node& node, int depth)
    : file_(std::move(file)), node_(node), depth_(depth) {
    // Depth 64 still passes and 65 throws. `inner` builds each child one deeper, so a node that
    // contains itself ends in an error here instead of exhausting the stack.
    if (depth_ > deepestNesting) fail("nested too deeply");
}

std::string YamlSource::place() const {
    // The library counts lines from 0 and gives -1 for a node without a position: 40 is shown as
    // 41, and -1 as 1.
    return fmt::format("{}:{}", file_, std::max(node_.Mark().line, 0) + 1);
}

void YamlSource::fail(const std::string& message) const {
    throw DataError(oneLine(place() + ": " + message));
}

std::string YamlSource::text() const {
    if (!isNull() && !node_.IsScalar()) fail("expected a single value");
    return isNull() ? "" : node_.Scalar();
}

std::vector<YamlSource> YamlSource::items() const {
    if (!isNull() && !isSequence()) fail("expected a list");
    std::vector<YamlSource> result;
    for (const YAML::Node& item : node_) result.push_back(inner(item));
    return result;
}

std::vector<std::pair<YamlSource, YamlSource>> YamlSource::entries() const {
    if (!isNull() && !isMap()) fail("expected names with values");
    std::vector<std::pair<YamlSource, YamlSource>> result;
    // Only single-value keys are remembered. A key of another form passes here and fails once its
    // text is asked for.
    std::set<std::string, std::less<>> names;
    for (const auto& entry : node_) {
        const YamlSource key = inner(entry.first);
        // The later one would take the earlier one's place without a word, as when a line that began a list's entry is
        // lost and the next entry's values run on into it.
        if (entry.first.IsScalar() && !names.insert(entry.first.Scalar()).second) {
            key.fail(fmt::format("\"{}\" is given twice", entry.first.Scalar()));
        }
        result.emplace_back(key, inner(entry.second));
    }
    return result;
}

std::optional<YamlSource> YamlSource::find(std::string_view key) const {
    if (!isNull() && !isMap()) fail("expected names with values");
    // The first match wins; repeated keys are noticed in `entries` and not here.
    for (const auto& entry : node_) {
        if (entry.first.Scalar() == key) return inner(entry.second);
    }
    return std::nullopt;
}

void YamlSource::allowOnly(std::initializer_list<std::string_view> keys, std::string_view owner) const {
    // Going through `entries` means that a repeated key is refused here as well, even when it is
    // an allowed one.
    for (const auto& [key, value] : entries()) {
        const std::string name = key.text();
        if (std::ranges::count(keys, name) == 0) key.fail(fmt::format("{} has no \"{}\"", owner, name));
    }
}

MissingObject::MissingObject(const YamlSource& source, std::string_view objectPath, const SceneObject* lastReached,
                             std::string restOfPath)
    : DataError(oneLine(fmt::format("{}: there is no object \"{}\"", source.place(), objectPath))),
      reached(lastReached),
      rest(std::move(restOfPath)) {}

[[noreturn]] void failMissing(const YamlSource& source, const std::string& path, std::string_view names,
                              SceneObject* start) {
    // The last object that the names reach, one by one as `Scene::find` goes.
    std::string_view rest = names;
    SceneObject* reached = start;
    // If only "menu" exists, "menu/panel/title" ends with `reached` at menu and `rest` as
    // "panel/title".
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        SceneObject* next = reached ? reached->findDescendant(name) : scene().find(name);
        if (!next) break;
        reached = next;
        // The extra one takes the slash along. The last name has none, and removing more than is
        // left would be undefined behaviour.
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    }
    throw MissingObject(source, path, reached, std::string(rest));
}

void readEachField(const YamlSource& source, Value target, SceneObject* owner,
                   const std::function<void(const DataError&)>& report) {
    // The entries are collected outside the `try`, so a source that is no map, or that repeats a
    // key, throws to the caller and does not go to `report`.
    for (const auto& [key, value] : source.entries()) {
        try {
            readField(key, value, target, owner);
        } catch (const DataError& error) {
            report(error);
        }
    }
}

void readValue(const YamlSource& source, Value target, SceneObject* owner) {
    using enum TypeInfo::Kind;
    switch (target.type->kind) {
        // A scalar type may also be written as a map, and is then set field by field.
        case scalar: return source.isMap() ? readFields(source, target, owner) : readText(source, target);
        case asset: return readText(source, target);
        case reference: return readReference(source, target, owner);
        case record: return readFields(source, target, owner);
        case list: return readList(source, target, owner);
        case optional: return readOptional(source, target, owner);
        case dictionary:
            // Entries are added or overwritten by key; nothing here removes the ones that the
            // source leaves out.
            for (const auto& [key, value] : source.entries()) {
                readValue(value, target.type->entry(target.data, key.text()), owner);
            }
    }
}

}  // namespace velzar
