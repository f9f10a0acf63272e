// What one character of a design string stands for.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.hpp"
#include "core/script.hpp"
#include "engine/geometry.hpp"
#include "engine/scene_object.hpp"

namespace velzar {

class SlideGenerator;

inline constexpr Rect DEFAULT_TARMAC_RANGE{-2, -200, 4, 400};
inline constexpr Rect DEFAULT_MOVEMENT_RANGE{-2.5f, -250, 5, 500};

/// Include chains are followed through this many definitions, so one that loops still ends.
inline constexpr int maxIncludeDepth = 9;

/// Known to callers as `VEdevodov3DArea::Attributes`.
struct DesignDefinition {
    char16_t name = u' ';
    std::optional<std::string> generatorName;  ///< Resolved into `generator` on first use, or cleared.
    std::shared_ptr<SlideGenerator> generator;
    char16_t include = u' ';  ///< Supplies the generator, template and ranges that this one lacks. Blank for none.

    Vec3 position;  ///< Added to a prop's offset.
    Vec3 rotation;  ///< Degrees: a slide's turn from the one before it, or a prop's own rotation.
    Vec3 scale{1};  ///< Of a prop.

    Handle<SceneObject> prefab;
    std::optional<std::vector<Handle<SceneObject>>> prefabNth;  ///< Taken in turn along the road; gaps use `prefab`.

    Rect tarmacRange = DEFAULT_TARMAC_RANGE;      ///< x and width bound the tarmac. All zero means inherited.
    Rect movementRange = DEFAULT_MOVEMENT_RANGE;  ///< The same for where a rider can go.
    Rect collisionAABB;                           ///< Of a prop. All zero means the layer's.

    int visibleBefore = 0;  ///< Only logged.
    int visibleAfter = 0;   ///< A long prop stays until the slide this many further on is removed.

    std::string command;
    GUtilsScript::Script compiledCommand;  ///< Shared by the road's and the controller's interpreter.
    std::string notes;
    std::string lastChange;  ///< When it was last edited.

    /// Where it was read, for the lines that report its mistakes: the track text's file and the key of the definition,
    /// "tracks/forest.txt" and "definition.s". Both are empty for one that was not read from a track text.
    std::string file;
    std::string key;

    bool includesAnother() const { return include != u' ' && include != name; }

    VELZAR_FIELDS(DesignDefinition, (),
                  (name, generatorName, include, position, rotation, scale, prefab, prefabNth, tarmacRange,
                   movementRange, collisionAABB, visibleBefore, visibleAfter, command, notes, lastChange),
                  ())
};

using DefinitionPtr = std::shared_ptr<DesignDefinition>;
using DefinitionMap = OrderedMap<char16_t, DefinitionPtr>;

/// The last definition of each character, in the order in which the characters first appear.
DefinitionMap lastDefinitions(const std::vector<DefinitionPtr>& definitions);

/// The most mistakes in the commands of one track that `reportMistake` reports. One more line says that there are more.
inline constexpr std::size_t mostReportedMistakes = 100;

/// Reports a mistake in the field `suffix` (".command") of a definition that was read from a track, as its file and key
/// followed by `line()`: once while the game runs, however often the track is read again or the mistake is met on the
/// road. `what` is the line without the place on the road that changes from one occurrence to the next. For a
/// definition that was not read from a track, or none at all, `line()` goes through the repetition filter under `what`.
void reportMistake(const DesignDefinition* definition, std::string_view suffix, int level, std::string_view what,
                   const std::function<std::string()>& line);

}  // namespace velzar
