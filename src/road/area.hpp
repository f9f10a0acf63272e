// The road: one track's data, the slides that are laid out around the viewport, and the questions that riders ask.
//
// This header is a table of contents. The fields are in area_state.hpp, and each heading names its source file.
#pragma once

#include "core/script_processor.hpp"
#include "road/area_state.hpp"
#include "road/road_space.hpp"

namespace velzar {

class TestGenerator;

/// A design character that no definition defines, and how many slides of all the designs use it.
struct UndefinedCharacter {
    char16_t character;
    int slides;
};

class GArea : public Component {
    VELZAR_FIELDS(GArea, (Component), (), ())
};

class VEdevodov3DArea : public GArea,
                        public AreaTrack,
                        public AreaViewport,
                        public AreaLook,
                        public AreaLiveSlots,
                        public AreaSetup,
                        public AreaContents,
                        public AreaPipeline,
                        public GUtilsScript::IProcessor {
public:
    using Attributes = DesignDefinition;
    using MoreDesigns = SlideLayer;
    using Random = SlideRandom;
    using Generator = SlideGenerator;
    using TestGenerator = velzar::TestGenerator;
    using SlideContentHook = velzar::SlideContentHook;
    using FileAction = velzar::FileAction;
    using AssetSourceAction = velzar::AssetSourceAction;
    using ApplyCurveTo = velzar::ApplyCurveTo;
    using cmd_status = RoadCommands::cmd_status;
    using VEdevodov3DAreaCommandProcessorContext = PropContext;
    using StaticFields = StaticsOf<TrackStatics>;

    static constexpr int MAX_LENGTH = 8192;  ///< Of an editable design string.

    // area.cpp

    /// The plain area that was stepped last, or the area that built its command table last.
    static Handle<VEdevodov3DArea>& instance();

    void onCreate() override;
    void onFrame() override;
    /// The track text that its `actionWhenPlayerStarts` reads, and where an area in play finds the text's templates.
    std::vector<std::string> missingFromScene() const override;

    /// Takes over the other's track, sharing its definitions, layers and live slots. False for no area.
    bool copyFrom(const VEdevodov3DArea* other);

    /// From this area or its external ones; null, after an error line, when none has it. Valid until the next load.
    Attributes* getAttributesFor(char16_t index) const;
    /// Slides and props alike.
    bool isSlide(const SceneObject* candidate) const;
    static bool removeGameObject(SceneObject& doomed);
    static bool removeSlide(SceneObject& doomed) { return removeGameObject(doomed); }

    // queries.cpp

    /// The world pose of a road position, and the road's turn there in degrees for each slide. False, with
    /// `hidePosition`, unless the two slides around it are live.
    bool calculateActorTransform(Vec3 roadPosition, Vec3& transformedPosition, Quat& transformedRotation,
                                 Vec3& eulerRotation) const;
    /// x and width bound the tarmac at a road position.
    Rect getTarmacArea(Vec3 roadPosition) const;
    /// The same for where a rider can go.
    Rect getMovementArea(Vec3 roadPosition) const;
    /// Along the include chain. The forms without a depth keep the answer in the definition while playing.
    Rect getTarmacRangeFor(const Attributes* attr, int z, int maxdepth) const;
    Rect getTarmacRangeFor(Attributes* attr, int z) const;
    Rect getMovementRangeFor(const Attributes* attr, int z, int maxdepth) const;
    Rect getMovementRangeFor(Attributes* attr, int z) const;

    /// The design character of a slot, or of a road position; layer -1 is the main design. Blank where there is none.
    /// Only the `float` forms, here and below, wrap round the lap.
    char16_t getSlideFor(int index, int layer) const;
    char16_t getSlideFor(float z, int layer) const;
    /// The collision rectangles of the props in a slot, or at a road position.
    std::span<const Rect> getAABBsFor(int index) const;
    std::span<const Rect> getAABBsFor(float z) const;

    bool isSelectedMoreSlideDesignFromPosition(int index, float x, float y) const;
    /// The first layer, from `currentIndex` on and round, whose player area holds the point; or -1.
    int selectMoreSlideDesignFromPosition(int currentIndex, float x, float y) const;
    /// The ground's height in that layer. 0 without a layer or a curve.
    float getYFromPositionCurve(int index, float x) const;

    /// Slides in a lap.
    int getViewportLen() const { return static_cast<int>(old_slideDesigns.size()); }
    int getViewportEditorLen() const { return static_cast<int>(slideDesigns.size()); }
    /// The farthest live slide, or null.
    SceneObject* fartherTransform() const;

    // viewport.cpp

    /// Removes everything that is laid out, and reads the track text.
    void resetViewport();
    /// Makes the live slots, maps the definitions and compiles their commands.
    void initViewport();
    void updateViewport();
    void reload();
    void placeAndRemoveSlides(bool placeAll);
    /// True when a slide was placed. Without a live neighbour that takes a walk, which only `forceLookup` allows.
    bool replaceSlide(int z, int len, int preferedLookup, bool forceLookup);
    /// The window never holds more than `len` positions, so no two of them share a slot.
    int clampBehind(int len) const;
    int clampDepth(int behind, int len) const;
    bool removeSlide(int z, int len);
    int removeAllSlides(int len);
    bool removeFartherSlide(int z, int len);

    // slide_placement.cpp

    bool placeSlideAt(int z, int len, SceneObject* slide, Vec3 worldPosition, Quat worldRotation, Generator* generator,
                      Attributes* generatorattr);
    /// Joins the slide to `reference`, its neighbour at `zfrom`.
    bool placeSlideFromReference(int zfrom, const Attributes* attrFrom, const SceneObject* reference, int zto,
                                 const Attributes* attrTo, SceneObject* slide, int len, Generator* generator,
                                 Attributes* generatorattr);
    /// Registers a slide that is in place, and gives it its contents and props.
    bool placeSlideAt(int z, int len, SceneObject& slide, Generator* generator, Attributes* generatorattr);
    void nameSlide(SceneObject& slide, int i, const Attributes* attr) const;

    float zfightingwrap(int z) const;
    /// How far a slide of this definition is seen to turn from the one before it.
    Quat turnOf(const Attributes& attr) const;
    Quat rotateSlideFromTo(int zfrom, const Attributes* attrFrom, int zto, const Attributes* attrTo) const;
    /// `tempTo` must have its rotation already.
    static Vec3 positionSlideFromTo(int zfrom, const Attributes* attrFrom, const SceneObject& tempFrom, int zto,
                                    const Attributes* attrTo, const SceneObject& tempTo);
    int findNearestDefinedSlide(int z, int len, int preferedLookup) const;
    /// Walks to z from the nearest live slide or the anchor. Returns `tmpFrom`, at the pose of that slide, or null.
    SceneObject* findSlideTransform(int z, int len, int preferedLookup, SceneObject* tmpFrom, SceneObject* tmpTo);
    void restoreFromToTransforms(bool force);

    // slide_sources.cpp: what a slide or prop is made of, along its definition's include chain

    Generator* getGeneratorFor(Attributes* attr, int z, int maxdepth = maxIncludeDepth) const;
    SceneObject* getPrefabFor(const Attributes* attr, int z, int maxdepth) const;
    /// Falls back to `defaultPrefab`, which it makes when there is none.
    SceneObject& getPrefabFor(const Attributes* attr, int z);
    /// One template, which may be empty, or none when the chain names none.
    SceneObjects getPrefabsFor(const Attributes* attr, int z) const;
    /// Spawns the props of one cell.
    SceneObjects getGameObjectsFor(Attributes* attr, int z, int len, int m, const MoreDesigns* moreDesigns);
    static SceneObject& allocSlide(const SceneObject* prefab);
    static SceneObject& allocProp(const SceneObject* prefab, int /*i*/, int /*len*/) { return allocSlide(prefab); }

    // prop_placement.cpp: each places `cell.sceneObject`, adds its rectangle, and tells whether the prop stays

    bool placeMorePropsAt(PropContext& cell, std::vector<Rect>& aabbs);
    /// For prop `k` of several.
    bool placeEvenMorePropsAt(PropContext& cell, int k, std::vector<Rect>& aabbs);
    bool transformMorePropsAt(PropContext& cell, std::vector<Rect>& aabbs);

    // prop_lifetime.cpp

    void namePropsMore(SceneObject& prop, int i, int j, MaybeText jname, const Attributes* attr) const;
    void namePropsEvenMore(SceneObject& prop, int i, int j, MaybeText jname, int k, MaybeText kname,
                           const Attributes* attr) const;
    /// Makes a prop with `visibleAfter` wait for the removal of a later slot.
    void bindProp(SceneObject& prop, int z, int len, const Attributes* attr);
    /// Slot `i` lets go of the prop, which is destroyed unless another holds it. True when it was waiting for `i`.
    bool removeProp(SceneObject* prop, int i, int len);

    // slide_contents.cpp

    void initSlideContentsHooks(int z, int len);
    /// Sets the side fog of a new slide (`designLine` -1) or prop, and runs the hooks of its direct children.
    void updateSlideContentsFor(int z, int len, int designLine, int slidei, SceneObject& slide, bool fogVisible,
                                const Attributes* attr);
    static void changeFogVisibleFor(SceneObject& slide, bool visible);
    /// For the live slides, and for everything that is placed from now on.
    void changeSideFogVisible(bool visible);
    /// The chosen track's entry, else this area's own, else null.
    const TrackMenuEntry* trackEntry() const;

    // command_processor.cpp

    /// Compiles the definitions that are not compiled yet. Returns the number of commands.
    int compile();
    /// The number of handlers, or -1 when the table is unsound.
    int initCommands();
    static cmd_status& initCommand(cmd_status& status, std::string_view command,
                                   std::shared_ptr<GUtilsScript::Handler> handler);
    /// Runs the commands of `cell.attr` at the current step. They may cancel or multiply the cell's objects.
    void performCommandsFor(PropContext& cell);
    void performCompiledCommandsForImpl(PropContext& cell);
    void performCommandsForImpl(PropContext& cell);

    bool onCommandProcessorCommand(std::string_view command, MaybeText arg_string, float arg_numeric,
                                   const std::any& context) override;
    bool onCommandProcessorVariable(bool getvalue, bool setvalue, GUtilsScript::Variable& variable,
                                    const std::any& context) override;
    bool onCommandCheck(std::string_view command) override;

    // command_variables.cpp: each works on the run's current variable

    /// False for an unknown name, and for a write to "slides.name".
    bool performCommandsVarProcess(bool get, bool set, cmd_status& run);
    void performCommandsVarExist(MaybeText input, cmd_status& run);
    void performCommandsVarGet(MaybeText input, cmd_status& run);
    void performCommandsVarSet(MaybeText input, cmd_status& run);

    // track_reader.cpp. The readers throw `TrackText::Error` and then leave the track as it was.

    /// Returns the number of layers.
    int loadSlidesFromFileContents(const TextMap& m);
    /// Returns the number of definitions.
    int loadDefinitionsFromFileContents(const TextMap& m);
    /// Fills `defaultTrackMenuEntry` from the keys that begin with `prefix`. Returns 0.
    int loadEntryFromFileContents(std::string_view prefix, const TextMap& m);
    static bool actionWhenLoadIsEnabled(AssetSourceAction action) { return action != AssetSourceAction::none; }

    // undefined_characters.cpp

    /// Those of the run-time designs, main and layers, that neither this area nor its external ones define. Most used
    /// first. A track that has any lacks slides or props there, and asks for them again and again.
    std::vector<UndefinedCharacter> undefinedDesignCharacters() const;
    /// One error line that names the track text.
    void reportUndefinedCharacters() const;
    /// By character code: those that this area or, in turn, one of its external ones defines.
    std::vector<bool> definedCharacters() const;
    /// The file of the track text, for the lines that report its mistakes; else the area's name.
    std::string trackName() const;

    // design_chunks.cpp

    /// Returns the number of entries: two for each chunk.
    int super8KResize(int keys);
    /// Returns the entry after the last one written.
    int super8KInsert(int offset, int key, std::u16string_view value);
    /// Joins the whole designs from the chunks. Returns the length of the longest.
    int super8KFill();

    // track_writer.cpp: each appends lines of track text

    GUtils::Texts& saveSlidesToFileContents(GUtils::Texts& filecontents);
    GUtils::Texts& saveDefinitionsToFileContents(GUtils::Texts& filecontents);
    GUtils::Texts& saveDefinitionsToFileContentsBlocks(GUtils::Texts& filecontents);

    // track_editing.cpp

    /// Compares what the slide editor edits: name, include, pose, templates and ranges.
    static bool sameAttributes(const Attributes& dst, const Attributes& src);
    /// Copies those fields, and renews or copies the change stamp, unless they are the same already.
    static Attributes& copyAttributes(Attributes& dst, const Attributes& src, bool updateTimestamp = true);
    static DefinitionPtr cloneAttributes(const Attributes* attr, bool updateTimestamp = true);
    static std::string asStringAttributes(const Attributes* attr);
    DefinitionPtr appendAttributes(DefinitionPtr attr);
    /// Edits this area's definition, or with `updateOriginalAlways` an external one, or adds one. `safeEdit` appends
    /// the edited definition and leaves the earlier one in the list. True when something changed.
    bool setAttributesFor(char16_t index, const Attributes* attr, bool updateOriginalAlways, bool safeEdit);
    bool updateAttr(const Attributes* attr, bool updateOriginalAlways, bool safeEdit);
    /// Changes one character of `slideDesigns`.
    bool updateSlide(int z, char16_t slide);
    /// Keeps the last definition of each character, in the place of its first.
    void performCompactDesignDefinitions();
    /// Adds copies of the definitions along the include chain of `attr`.
    DefinitionMap& slidesAddIncludes(DefinitionMap& included, const Attributes* attr) const;
    static std::vector<DefinitionPtr> slidesAsArray(const DefinitionMap& included);

private:
    // area.cpp

    /// The design that is laid out: the editable one outside play mode.
    const std::u16string& mainDesign() const;
    int roadLength() const { return static_cast<int>(mainDesign().size()); }
    /// With `defaultDesignDefinition` standing in for an undefined character. Null beyond the design's end.
    Attributes* slideDefinition(const std::u16string& design, int slot) const;
    /// What `attr` includes, or null at the end of the chain.
    Attributes* includedBy(const Attributes& attr) const;
    Attributes* findAttributes(char16_t index, std::vector<const VEdevodov3DArea*>& asked) const;
    const MoreDesigns* layerAt(int index) const;
    /// The slot is live, with the slide of that very position and not that of another lap.
    bool shows(int slot, int z) const;
    SceneObject* slideIn(int slot) const;
    /// "GRoadSlide_12".
    std::string slideName(int z) const;
    /// "__a" for a letter or a digit, and nothing for any other character.
    static std::string nameSuffix(const Attributes* attr);

    // queries.cpp
    struct RangeKind;
    Rect resolveRange(const RangeKind& kind, const Attributes* attr, int maxdepth) const;
    Rect cachedRange(const RangeKind& kind, Attributes* attr) const;
    Rect rangeAt(const RangeKind& kind, Vec3 roadPosition) const;

    // viewport.cpp
    void allocateLiveSlots(int len);
    void dropSlideSlots();
    void mapDefinitions();
    SceneObject* makeSlide(Attributes& attr, Generator* generator, int z, int len);
    // slide_placement.cpp
    void joinSlide(int zfrom, const Attributes& attrFrom, const SceneObject& reference, int zto,
                   const Attributes& attrTo, SceneObject& slide);
    // slide_sources.cpp
    std::optional<Handle<SceneObject>> choosePrefab(const Attributes* attr, int z, int maxdepth) const;

    // prop_placement.cpp
    void placeProps(int z, int len, SceneObject& slide);
    void placeCell(PropContext& cell, std::vector<Rect>& aabbs);
    bool adoptProp(PropContext& cell, std::vector<Rect>& aabbs);
    void runPipelineStep(int step, PropContext& cell);
    // prop_lifetime.cpp
    void removePropsOf(int slot, int len);
    void initWaitingProps(int len);

    void loadTrackText();                                  // track_reader.cpp
    void attachSlideEditor(SceneObject& slide, int slot);  // slide_editor.cpp

    VELZAR_FIELDS(VEdevodov3DArea,
                  (GArea, AreaTrack, AreaViewport, AreaLook, AreaLiveSlots, AreaSetup, AreaContents, AreaPipeline), (),
                  ())
};

/// The road that is raced on, into which the chosen track's area is copied. Its steps leave `instance` alone.
class GRoad : public VEdevodov3DArea {
public:
    void onCreate() override;
    void onFrame() override;

    VELZAR_FIELDS(GRoad, (VEdevodov3DArea), (), ())
};

class GRoadLane : public VEdevodov3DArea {
    VELZAR_FIELDS(GRoadLane, (VEdevodov3DArea), (), ())
};

}  // namespace velzar
