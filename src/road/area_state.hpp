// The fields of a road area, grouped by topic. The area derives from all the groups, so their names are flat.
#pragma once

#include <any>
#include <set>

#include "core/random.hpp"
#include "road/design_definition.hpp"
#include "road/slide_layer.hpp"
#include "road/slot_array.hpp"
#include "road/track_entry.hpp"

namespace velzar {

class GAssetSource;
class SlideContentHook;
struct GeneratedRows;
struct TextAsset;
namespace GUtilsMesh {
struct Appender;
}
namespace RoadCommands {
struct cmd_status;
}

enum class FileAction { none, loadSlides, loadDefinitions, loadSlidesAndDefinitions };
BOOST_DESCRIBE_ENUM(FileAction, none, loadSlides, loadDefinitions, loadSlidesAndDefinitions)

/// `replace` and `merge` both register the templates that are read or written in the asset source.
enum class AssetSourceAction { none, replace, merge };
BOOST_DESCRIBE_ENUM(AssetSourceAction, none, replace, merge)

/// A slide's own random source, so that its props come out the same whenever it is placed.
class SlideRandom : public GUtils::Random {
public:
    SlideRandom(int z, int len) : GUtils::Random(VEdevodov3DAreaRandomConstructor(z, len)) {}

    /// The seed. It is the unwrapped position, so every lap looks a little different.
    static constexpr int VEdevodov3DAreaRandomConstructor(int z, int /*len*/) { return z; }
};

using SceneObjects = std::vector<Handle<SceneObject>>;

// What `copyFrom` takes from a track's area

struct AreaTrack {
    FileAction actionWhenPlayerStarts = FileAction::none;
    std::shared_ptr<TextAsset> resourceWhenPlayerStarts;  ///< The track text.
    std::string slideLayersOrder = "M,0,1,...";           ///< The order in which the designs are written.

    std::u16string slideDesigns;      ///< The editable beginning of the main design: at most `MAX_LENGTH` characters.
    std::u16string old_slideDesigns;  ///< The whole main design, one character for each slide of a lap.
    std::vector<std::shared_ptr<SlideLayer>> moreSlideDesigns;
    bool useSuper8KBuffers = true;               ///< The whole designs are joined from the chunks.
    std::vector<std::u16string> super8KBuffers;  ///< Pairs of a layer's number (-1 for the main design) and a chunk.
    int slideDesignsLength = 0;                  ///< The length that the writer pads designs to.

    std::vector<DefinitionPtr> designDefinitions;
    std::shared_ptr<DefinitionMap> attributeMap;  ///< The last definition of each character; see `initViewport`.
    std::vector<Handle<VEdevodov3DArea>> externalDesignDefinitions;  ///< Asked for characters that are missing here.
    char16_t defaultDesignDefinition = u' ';                         ///< Stands in for an undefined main character.
    Handle<SceneObject> defaultPrefab;                               ///< For slides whose definition names none.
    Rect defaultTarmacRange;
    Rect defaultMovementRange;

    VELZAR_FIELDS(AreaTrack, (),
                  (actionWhenPlayerStarts, resourceWhenPlayerStarts, slideLayersOrder, slideDesigns, old_slideDesigns,
                   moreSlideDesigns, useSuper8KBuffers, super8KBuffers, slideDesignsLength, designDefinitions,
                   externalDesignDefinitions, defaultDesignDefinition, defaultPrefab, defaultTarmacRange,
                   defaultMovementRange),
                  ())
};

struct AreaViewport {
    bool initialized = false;  ///< While it is clear, the next update reloads the track.
    bool enableViewport = false;
    bool wrapViewport = true;                            ///< The road goes on before 0 and after the first lap.
    Vec3 position;                                       ///< In road space. The camera moves it; only z counts.
    int visibleDepth = std::numeric_limits<int>::max();  ///< Slides ahead.
    int visibleBehind = -5;                              ///< Slides behind, as a negative number.
    int anchorSlideIndex = 0;                            ///< The slide that lies at the area's own pose.

    float previousZPosition = notANumber;                 ///< At the last placement pass.
    int fartherSlideZ = std::numeric_limits<int>::min();  ///< The highest live position.

    VELZAR_FIELDS(AreaViewport, (),
                  (enableViewport, wrapViewport, position, visibleDepth, visibleBehind, anchorSlideIndex),
                  (initialized, previousZPosition, fartherSlideZ))
};

struct AreaLook {
    float visualRotationAngleMultiplier = 1;  ///< Scales the turns that are seen, but not those that riders feel.
    Vec3 rotationMultiplier{1};               ///< Scales both.
    bool zFightingEnable = true;              ///< Every second slide lies a little higher, as they overlap.
    float zFightingDelta = 0.001f;
    bool sideFogVisible = true;

    int baseRendererOrder = 100;  ///< The drawing order at z = 0.
    int deltaRendererOrder = 1;
    int minExclRendererOrder = 1;  ///< Orders in this range are neither given nor taken away.
    int maxExclRendererOrder = 20;

    // Carried with the track for tools. The road does not read them.
    float slideSeparation = 1;
    int old_slideDesignsLength = 0;
    bool useLastCharForExtendDesigns = false;
    Vec3 positionMultiplier{1};
    bool enableUpdateSlideContents = true;
    bool changeSpriteNormals = true;
    bool reorientPropsOnCurves = true;

    VELZAR_FIELDS(AreaLook, (),
                  (visualRotationAngleMultiplier, rotationMultiplier, zFightingEnable, zFightingDelta, sideFogVisible,
                   baseRendererOrder, deltaRendererOrder, minExclRendererOrder, maxExclRendererOrder, slideSeparation,
                   old_slideDesignsLength, useLastCharForExtendDesigns, positionMultiplier, enableUpdateSlideContents,
                   changeSpriteNormals, reorientPropsOnCurves),
                  ())
};

/// What is laid out now. Entries keep handles to destroyed props as a matter of course.
struct AreaLiveSlots {
    SlotArray<bool> liveSlideVisible;
    std::shared_ptr<std::set<int>> liveSlots;  ///< The same as a set, so that no pass depends on the track's length.
    SlotArray<int> liveSlideIndex;             ///< The unwrapped z of the slot's slide.
    SlotArray<Handle<SceneObject>> liveSlideDesignPrefabs;
    SlotArray<std::unique_ptr<SlideRandom>> liveRandomGenerators;
    SlotArray<std::shared_ptr<GeneratedRows>> liveSlideDesignXYZ;  ///< Where a generated slide's mesh ended.
    SlotArray<std::vector<Vec2>> liveSlideDesignUV;                ///< Free for a generator's use.

    std::vector<SlotArray<Handle<SceneObject>>> liveMoreSlideDesignPrefabs;  ///< By layer: a slot's single prop.
    std::vector<SlotArray<SceneObjects>> liveEvenMoreSlideDesignPrefabs;     ///< By layer: a slot's several props.
    SlotArray<std::vector<Rect>> liveMoreSlideDesignAABB;                    ///< The props' collision rectangles.

    Handle<SceneObject> from;  ///< These two carry the pose along a walk to a slide without a live neighbour.
    Handle<SceneObject> to;

    VELZAR_FIELDS(AreaLiveSlots, (), (),
                  (liveSlideVisible, liveSlideIndex, liveSlideDesignPrefabs, liveMoreSlideDesignPrefabs,
                   liveEvenMoreSlideDesignPrefabs, liveMoreSlideDesignAABB, from, to))
};

// What an area keeps through `copyFrom`

struct AreaSetup {
    bool enableCompiler = true;
    Handle<GAssetSource> defaultAssetSource;  ///< Resolves the template paths of every track that is played here.
    AssetSourceAction actionWhenLoad = AssetSourceAction::merge;
    std::optional<TrackMenuEntry> defaultTrackMenuEntry;  ///< Serves the hooks until a track is chosen.
    std::shared_ptr<Material> defaultGeneratorMaterial;
    std::shared_ptr<GUtilsMesh::Appender> meshAppender;  ///< Builds every generated slide.
    SlotArray<std::vector<Vec3>> liveSlideDesignValues;  ///< Free for a generator's use.

    // Requests to an editing tool. The road does not read them.
    bool spawnAllSlides = false;
    bool destroySpawnedSlides = false;
    bool compactDesignDefinitions = false;
    bool replaceSaveAllToFile = false;
    bool loadSlidesFromFile = false;
    bool loadDefinitionsFromFile = false;
    bool loadAllFromFile = false;

    VELZAR_FIELDS(AreaSetup, (),
                  (enableCompiler, defaultAssetSource, actionWhenLoad, defaultTrackMenuEntry, defaultGeneratorMaterial,
                   spawnAllSlides, destroySpawnedSlides, compactDesignDefinitions, replaceSaveAllToFile,
                   loadSlidesFromFile, loadDefinitionsFromFile, loadAllFromFile),
                  ())
};

using HookTable = OrderedMap<std::string, std::shared_ptr<SlideContentHook>>;

/// Built when the first slide of a fresh viewport is placed.
struct AreaContents {
    std::optional<HookTable> updateSlideContentsHooks;             ///< By the name of a slide's or prop's child.
    SlotArray<std::vector<int>> updateSlideBeforeAfterReferences;  ///< The cells whose props will wait for the slot.
    SlotArray<SceneObjects> updateSlideBeforeAfterPrefabs;         ///< The props that are waiting for it.
    OrderedMap<std::string, std::vector<int>> updateSlideMultiSlideReferences;  ///< The slots that hold a named prop.

    VELZAR_FIELDS(AreaContents, (), (),
                  (updateSlideBeforeAfterReferences, updateSlideBeforeAfterPrefabs, updateSlideMultiSlideReferences))
};

/// The moments of a prop's placement at which its commands can run. Each is a bit of the masks.
namespace PipelineStep {
inline constexpr int spawned = 2;
inline constexpr int beforeTransform = 4;
inline constexpr int afterLegacyTransform = 8;
inline constexpr int afterTransform = 16;
}  // namespace PipelineStep

/// The values from which a prop is placed. They are fields so that its commands can change them on the way.
struct AreaPipeline {
    bool inenable = true;  ///< Commands run at all.
    int inpipelinestep = 0;
    int default_inpipelinemask = PipelineStep::spawned | PipelineStep::beforeTransform;
    int inpipelinemask = default_inpipelinemask;  ///< Starts again from the default for every layer of every slide.
    bool inpipelinestatsEnabled = false;
    OrderedMap<std::string, int> inpipelinestats;  ///< Commands run, by "cmd.<word>", "line.<layer>" and "attr.<c>".
    OrderedMap<std::string, std::any> invars;      ///< Free for hooks and generators.
    std::shared_ptr<RoadCommands::cmd_status> commandsStatus;

    Vec3 inworldposition;  ///< The slide's pose.
    Quat inworldrotation;
    Vec3 inlocalposition;         ///< The offset as placed.
    Vec3 inlocalposition_before;  ///< "position": counts before the random spread and the curve.
    Vec3 inlocalposition_after;   ///< "delta": counts after them.
    Vec3 inlocalrotation;         ///< "rotation", in degrees.
    Vec3 inlocalscale_before{1};  ///< "scale".
    Vec3 inlocalscale_after{1};
    Vec3 inrandomposition;
    Vec3 inrandomrotation;
    Vec3 inrandomscale;
    Rect inlocalaabb;

    VELZAR_FIELDS(AreaPipeline, (), (inenable, default_inpipelinemask, inpipelinestatsEnabled),
                  (inpipelinestep, inpipelinemask, inpipelinestats, inworldposition, inworldrotation, inlocalposition,
                   inlocalposition_before, inlocalposition_after, inlocalrotation, inlocalscale_before,
                   inlocalscale_after, inrandomposition, inrandomrotation, inrandomscale, inlocalaabb))
};

/// One cell of a layer while its props are placed: what the placement steps and the commands work on.
struct PropContext {
    int z = -1;
    int len = -1;
    int designLine = -1;  ///< The layer's index.
    const SlideLayer* designInfo = nullptr;
    SceneObject* parentTransform = nullptr;  ///< The slide.
    DesignDefinition* attr = nullptr;
    SlideRandom* generator = nullptr;
    SceneObject* sceneObject = nullptr;        ///< The prop being transformed; null once it is cancelled.
    std::optional<SceneObjects> sceneObjects;  ///< At the `spawned` step: the cell's props, unless cancelled.
};

}  // namespace velzar
