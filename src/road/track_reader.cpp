// Reads a track text: its designs and layers, its definitions and its entry.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <fmt/core.h>

#include "core/asset_references.hpp"
#include "core/line_map.hpp"
#include "core/text_forms.hpp"
#include "engine/asset.hpp"
#include "road/area.hpp"
#include "road/slide_generator.hpp"
#include "road/track_text.hpp"

namespace velzar {
namespace {

/// The keys of a track text that begin with one prefix.
class Section {
public:
    // Keeps a reference to the map, which must outlive the section; the prefix is its own copy.
    Section(const TextMap& map, std::string prefix) : map_(map), prefix_(std::move(prefix)) {}

    // An empty suffix gives the prefix itself, which is how a design is read from "slides.main".
    std::string key(std::string_view suffix) const { return std::string(prefix_).append(suffix); }

    MaybeText find(std::string_view suffix) const {
        const std::string* value = map_.find(key(suffix));
        return value ? MaybeText(*value) : std::nullopt;
    }
    // `absent` stands in for a missing key only; a key written with an empty value gives empty
    // text. The view points into the map or into `absent`, so copy it to keep it.
    std::string_view text(std::string_view suffix, std::string_view absent = "") const {
        return find(suffix).value_or(absent);
    }
    int integer(std::string_view suffix, int fallback) const { return GUtils::serToInt(find(suffix), fallback); }
    float number(std::string_view suffix, float fallback) const { return GUtils::serToFloat(find(suffix), fallback); }
    Vec3 vector(std::string_view suffix, std::string_view absent = "") const {
        return GUtils::serToV3(text(suffix, absent));
    }
    Rect rectangle(std::string_view suffix, std::string_view absent = "") const {
        return GUtils::serToRect(text(suffix, absent));
    }
    // A missing or empty value gives a space. Of a longer value only the first UTF-16 unit counts.
    char16_t character(std::string_view suffix) const {
        const std::u16string value = toUtf16(text(suffix));
        return value.empty() ? u' ' : value.front();
    }

    /// Puts the key into the message of a reader that refuses its value.
    template <class Read>
    auto checked(std::string_view suffix, Read read) const {
        try {
            return read();
        } catch (const std::invalid_argument& error) {
            throw TrackText::Error(key(suffix), error.what());
        }
    }

private:
    const TextMap& map_;
    std::string prefix_;
};

// Designs and layers

constexpr int ownLength = -1;

// Accepts -1, which lets each design keep its own length, and 0, which empties them all. Anything
// else outside the range refuses the track.
int readDesignLength(const Section& slides) {
    const int len = slides.integer(".len", ownLength);
    if (len < ownLength || len > TrackText::maxDesignLength) {
        throw TrackText::Error(slides.key(".len"),
                               fmt::format("{} is not within -1..{}", len, TrackText::maxDesignLength));
    }
    return len;
}

/// Also before a design is read, so that a track which asks for too much is refused before it takes it.
void checkCells(std::string_view key, std::size_t designs, std::size_t longest) {
    // Counts every design as if it were as long as the longest: designs of 500, 20 and 20 slides
    // count as 3 * 500 = 1500, not 540.
    if (designs * longest <= TrackText::maxSlideCells) return;
    throw TrackText::Error(key, fmt::format("{} designs of up to {} slides are more than {} slides in all", designs,
                                            longest, TrackText::maxSlideCells));
}

std::u16string readDesign(const Section& section, int len) {
    std::u16string design = toUtf16(section.text(""));
    // A given length pads with spaces or cuts: with 5, "ab" gains three spaces and "abcdefg"
    // becomes "abcde". This comes before the filter, which thus sees the final length.
    if (len != ownLength) design.resize(len, u' ');
    return section.checked("", [&] { return TrackText::filterEx(std::move(design)); });
}

SlideLayer readLayer(const Section& layer, const std::u16string& design) {
    // Run through `checked`, so that a mode that cannot be read is reported under its own key. A
    // missing key means "none".
    const auto readMode = [&] { return GUtils::serToEnum<ApplyCurveTo>(layer.text(".positionCurveTo", "none")); };
    return {.name = std::string(layer.text(".name")),
            .slideDesigns = design.substr(0, VEdevodov3DArea::MAX_LENGTH),
            .basePosition = layer.vector(".basePosition"),
            .randomPosition = layer.vector(".randomPosition"),
            .positionCurveTo = layer.checked(".positionCurveTo", readMode),
            .positionCurve = GUtils::serToCurve(layer.text(".positionCurve")),
            .baseRotation = layer.vector(".baseRotation"),
            .randomRotation = layer.vector(".randomRotation"),
            .baseScale = layer.vector(".baseScale"),
            .randomScale = layer.vector(".randomScale"),
            .collisionAABB = layer.rectangle(".collisionAABB"),
            .playerArea = layer.rectangle(".playerArea")};
}

// Definitions

constexpr int maxTemplateListEnd = 8192;

/// What a track's definitions name that does not exist, or hold that cannot be read: "definition.M.prefab: there is no
/// template "Pine9"". The track runs without it.
using Mistakes = std::vector<std::string>;

// A mistake is only collected and the reading goes on, whereas a `TrackText::Error` gives up the
// whole load.
void addMistake(Mistakes& mistakes, const Section& section, std::string_view suffix, std::string_view problem) {
    mistakes.push_back(section.key(suffix) + ": " + std::string(problem));
}

/// Checks that a field that is written reads as the numbers in `read`, each NaN where it does not.
void checkNumbers(Mistakes& mistakes, const Section& section, std::string_view suffix,
                  std::initializer_list<float> read) {
    const MaybeText text = section.find(suffix);
    // A missing key is no mistake, since its default was read instead. One NaN is enough: "1,x,3"
    // gives 1, NaN and 3, and is reported as not being 3 numbers.
    if (!text || std::ranges::none_of(read, [](float value) { return std::isnan(value); })) return;
    addMistake(mistakes, section, suffix, fmt::format("\"{}\" is not {} numbers", *text, read.size()));
}

// Reads the text once more, because an integer, unlike a float, has no NaN to show that its
// reading failed.
void checkInteger(Mistakes& mistakes, const Section& section, std::string_view suffix) {
    const MaybeText text = section.find(suffix);
    if (text && !GUtils::readInt(text)) {
        addMistake(mistakes, section, suffix, fmt::format("\"{}\" is not a whole number", *text));
    }
}

struct Declaration {
    std::string label;  ///< What follows "definition." in its keys: "3", "a" or "%3A".
    char16_t name;
};

/// The labels of the keys "definition.<label>.block" that have `length` characters and begin with `mark`, each once.
std::vector<std::u16string> blockLabels(const TextMap& map, std::u16string_view mark, std::size_t length) {
    // Counted in bytes but used below as an offset in UTF-16 units, which agree because the prefix
    // is plain ASCII.
    constexpr std::size_t start = TrackText::definitionPrefix.size();
    std::vector<std::u16string> labels;
    std::unordered_set<std::u16string> seen;  // A text may declare every character, and each many times.
    for (const auto& [key, value] : map) {
        // A cheap test on the raw key, so that only likely keys are converted to UTF-16.
        if (!key.starts_with(TrackText::definitionPrefix) || key.find(".block") == std::string::npos) continue;
        const std::u16string units = toUtf16(key);
        // The first ".block" must follow the label directly. In "definition.a.block" the label
        // starts at 11 and ".block" at 12, so it matches a length of 1; "definition.%3A.block" has
        // it at 14 and matches a length of 3.
        if (units.find(u".block") != start + length) continue;
        const std::u16string label = units.substr(start, length);
        // `insert` tells whether the label is new, so repeats are dropped and the labels keep the
        // order of the map.
        if (label.starts_with(mark) && seen.insert(label).second) labels.push_back(label);
    }
    return labels;
}

Section definitionSection(const TextMap& map, std::string_view label) {
    return {map, std::string(TrackText::definitionPrefix).append(label)};
}

/// Indexed definitions, then blocks, then escaped blocks. `foundKeys` lists the blocks, for the log.
std::vector<Declaration> findDeclarations(const TextMap& map, std::string& foundKeys) {
    std::vector<Declaration> found;
    // Ends at the first index without a name: with names for 0, 1 and 3, only 0 and 1 are declared
    // here.
    for (int index = 0;; ++index) {
        const Section section = definitionSection(map, std::to_string(index));
        if (!section.find(".name")) break;
        found.push_back({std::to_string(index), section.character(".name")});
    }
    // A label of one unit is itself the character. So "definition.3.block" defines the character
    // 3, while "definition.3.name" gives the name of the definition with index 3.
    for (const std::u16string& label : blockLabels(map, u"", 1)) {
        found.push_back({toUtf8(label), label.front()});
        foundKeys += found.back().label + ";";
    }
    for (const TrackText::Escape& escape : TrackText::escapes) {
        for (const std::u16string& label : blockLabels(map, escape.mark, escape.length())) {
            const std::string text = toUtf8(label);
            const std::optional<char16_t> name = escape.read(label);
            // Not a mistake to be collected: without a name the block cannot be declared, so the
            // whole track is refused.
            if (!name) throw TrackText::Error(definitionSection(map, text).key(".block"), "malformed escape");
            found.push_back({text, *name});
            foundKeys += text + " (" + toUtf8(*name) + ");";
        }
    }
    return found;
}

Handle<SceneObject> readTemplate(const AreaSetup& area, const Section& section, std::string_view suffix,
                                 Mistakes& mistakes) {
    // A missing key reads as "null", and a written "null" means the same: no template, and no
    // mistake. An empty value is not excused in this way.
    const std::string_view path = section.text(suffix, "null");
    const Handle<SceneObject> prefab = GUtils::serToAsset(path);
    if (prefab) {
        TrackText::registerTemplate(area, path, prefab);
    } else if (path != "null") {
        addMistake(mistakes, section, suffix, fmt::format("there is no template \"{}\"", path));
    }
    return prefab;
}

/// The entries count from 0 or from 1, up to the end index or else to the first gap.
SceneObjects readTemplateList(const AreaSetup& area, const Section& section, Mistakes& mistakes) {
    const auto entry = [](int index) { return ".prefabNth." + std::to_string(index); };
    // Entry 0 decides. If it is missing, the list starts at 1, even if there is no entry 1 either.
    const int first = section.find(entry(0)) ? 0 : 1;
    int end = section.integer(".prefabNth", -1);
    // Checked before the list is filled, so that a huge end index cannot make it grow without
    // bound.
    if (end > maxTemplateListEnd) {
        throw TrackText::Error(section.key(".prefabNth"), fmt::format("{} is above {}", end, maxTemplateListEnd));
    }
    // A missing end index and a written -1 both mean counting. Entries 1, 2 and 3 move `end` from
    // 1 to 4, and the three are read.
    if (end == -1) {
        for (end = first; section.find(entry(end));) ++end;
    }

    SceneObjects list;
    checkInteger(mistakes, section, ".prefabNth");
    // `end` itself is left out: an end of 3 with a first entry of 1 reads entries 1 and 2. A gap
    // before the end becomes a null entry, so the others keep their turn, and `choosePrefab` uses
    // `prefab` in its place. An end at or below the first entry gives an empty list.
    for (int index = first; index < end; ++index) list.push_back(readTemplate(area, section, entry(index), mistakes));
    return list;
}

std::string readCommand(const Section& section) {
    const std::string_view command = section.text(".command");
    // Counts separators, so a trailing one adds a command: "a;b" is 2 and "a;b;" is 3.
    const std::size_t commands = command.empty() ? 0 : std::ranges::count(command, ';') + 1;
    if (commands > TrackText::maxCommands) {
        throw TrackText::Error(section.key(".command"),
                               fmt::format("{} commands are more than {}", commands, TrackText::maxCommands));
    }
    if (command.size() > TrackText::maxCommandBytes) {
        throw TrackText::Error(section.key(".command"),
                               fmt::format("{} bytes are more than {}", command.size(), TrackText::maxCommandBytes));
    }
    return std::string(command);
}

// An unregistered name is reported but still returned; `ownGenerator` drops it when the definition
// is first used.
std::optional<std::string> readGenerator(const Section& section, Mistakes& mistakes) {
    const MaybeText name = section.find(".generator");
    // An empty one is as none.
    if (name && !name->empty() && !generators().find(*name)) {
        addMistake(mistakes, section, ".generator", fmt::format("there is no generator \"{}\"", *name));
    }
    return std::optional<std::string>(name);
}

/// Of the fields that hold numbers.
void checkNumbers(Mistakes& mistakes, const Section& section, const DesignDefinition& read) {
    // Works on the values already read, so it must follow `readDefinition`; a field counts as
    // wrong when it was written and one of its numbers is NaN.
    for (const auto& [suffix, value] :
         {std::pair{".position", read.position}, {".rotation", read.rotation}, {".scale", read.scale}}) {
        checkNumbers(mistakes, section, suffix, {value.x, value.y, value.z});
    }
    for (const auto& [suffix, value] : {std::pair{".tarmacRange", read.tarmacRange},
                                        {".movementRange", read.movementRange},
                                        {".aabb", read.collisionAABB}}) {
        checkNumbers(mistakes, section, suffix, {value.x, value.y, value.width, value.height});
    }
    checkInteger(mistakes, section, ".before");
    checkInteger(mistakes, section, ".after");
}

// Members are initialised in the order written, so mistakes are listed in that order too. The
// generator is kept by name only and resolved on first use, and the caller fills in `file` and
// `key`.
DesignDefinition readDefinition(const AreaSetup& area, const Section& section, char16_t name, Mistakes& mistakes) {
    constexpr std::string_view noRectangle = "0,0,0,0";
    return {.name = name,
            .generatorName = readGenerator(section, mistakes),
            .include = section.character(".include"),
            .position = section.vector(".position", "0,0,0"),
            .rotation = section.vector(".rotation", "0,0,0"),
            .scale = section.vector(".scale", "1,1,1"),
            .prefab = readTemplate(area, section, ".prefab", mistakes),
            .prefabNth = readTemplateList(area, section, mistakes),
            .tarmacRange = section.rectangle(".tarmacRange", noRectangle),
            .movementRange = section.rectangle(".movementRange", noRectangle),
            .collisionAABB = section.rectangle(".aabb", noRectangle),
            .visibleBefore = section.integer(".before", 0),
            .visibleAfter = section.integer(".after", 0),
            .command = readCommand(section),
            .notes = std::string(section.text(".notes"))};
}

}  // namespace

// Loads what `actionWhenPlayerStarts` asks for. A `TrackText::Error` from either half puts back
// the slides and the definitions together, so a refused track never leaves half of itself behind.
void VEdevodov3DArea::loadTrackText() {
    const std::string prefix = GUtils::typeNamePref(*this) + "resetViewport: ";
    if (!resourceWhenPlayerStarts) {
        Log::error(prefix + "there is no resourceWhenPlayerStarts to load.");
        return;
    }
    const TextAsset& track = *resourceWhenPlayerStarts;
    Log::info(prefix + "loading resourceWhenPlayerStarts from " + track.name + "...");
    const GUtils::Texts lines = GUtils::serFromText(track.text);
    Log::info(fmt::format("{}loaded {} chars.", prefix, GUtils::len(track.text)));

    const TextMap map = GUtils::serToMap(lines);
    AreaTrack earlier = *this;  // New slides with the earlier definitions would be no track at all.
    try {
        // Each test excludes the one action that wants only the other half, so any further action
        // loads both.
        if (actionWhenPlayerStarts != FileAction::loadDefinitions) loadSlidesFromFileContents(map);
        if (actionWhenPlayerStarts != FileAction::loadSlides) loadDefinitionsFromFileContents(map);
        // So reads a text that was emptied, or one that is no track text at all; the road's misses never name it.
        if (actionWhenPlayerStarts != FileAction::loadDefinitions && slideDesigns.empty()) {
            TrackText::reportError(track.name, track.text,
                                   "slides.main: there are no slides, so there is no road to ride");
        }
    } catch (const TrackText::Error& error) {
        // Assigns through the base class, so only the `AreaTrack` part goes back; the rest of the
        // area stays as it is.
        static_cast<AreaTrack&>(*this) = std::move(earlier);
        TrackText::reportError(track.name, track.text, error.what());
    }
}

// Reads and checks every design in local variables before it changes the road, so a refusal on the
// way leaves the present slides alone. Returns the number of layers, without the main design.
int VEdevodov3DArea::loadSlidesFromFileContents(const TextMap& m) {
    const Section slides(m, "slides");
    const int len = readDesignLength(slides);
    // The padding to `len` is what makes a short text ask for many slides; else the design that is being read.
    const auto blamed = [&](const Section& design) { return len == ownLength ? design.key("") : slides.key(".len"); };
    const Section main(m, "slides.main");
    std::vector<std::u16string> designs{readDesign(main, len)};
    std::size_t longest = designs.front().size();
    checkCells(blamed(main), 1, longest);
    std::vector<std::shared_ptr<MoreDesigns>> layers;
    for (int index = 0;; ++index) {
        const Section section(m, "slides." + std::to_string(index));
        // Layers count from 0 up to the first missing key. A key with an empty value still makes a
        // layer.
        if (!section.find("")) break;
        // Checked before reading, with the longest design so far, and again afterwards, when the
        // new one may be longer. After two designs of up to 500 slides, the third is first counted
        // as 3 * 500 and, if it turns out to have 800, as 3 * 800.
        checkCells(blamed(section), designs.size() + 1, longest);
        designs.push_back(readDesign(section, len));
        layers.push_back(std::make_shared<MoreDesigns>(readLayer(section, designs.back())));
        longest = std::max(longest, designs.back().size());
        checkCells(blamed(section), designs.size(), longest);
    }

    std::size_t chunks = 0;
    for (const std::u16string& design : designs) {
        // Rounds up for each design by itself, since no two share a chunk. With chunks of 10,
        // designs of 25 and 10 slides take 3 + 1 = 4; an empty design takes none.
        chunks += (design.size() + TrackText::chunkLength - 1) / TrackText::chunkLength;
    }
    super8KResize(static_cast<int>(chunks));
    int offset = 0;
    // The main design gets key -1, so that each layer's key equals its number in "slides.0",
    // "slides.1" and so on.
    int key = -1;
    // Each call returns the offset for the next design, so the order of the designs matters. They
    // are passed in full here, while `slideDesigns` and the layers hold at most `MAX_LENGTH`
    // slides.
    for (const std::u16string& design : designs) offset = super8KInsert(offset, key++, design);
    slideDesigns = designs.front().substr(0, MAX_LENGTH);
    moreSlideDesigns = std::move(layers);

    Log::info(fmt::format("{}loadSlidesFromFileContents: loaded {} slides layers from file with {} slides each.",
                          GUtils::typeNamePref(*this), moreSlideDesigns.size(), longest));
    return static_cast<int>(moreSlideDesigns.size());
}

// Replaces all definitions at once, after every one has been read. Mistakes are gathered along the
// way and reported together at the end; they do not stop the load.
int VEdevodov3DArea::loadDefinitionsFromFileContents(const TextMap& m) {
    std::string foundKeys;
    const std::vector<Declaration> declarations = findDeclarations(m, foundKeys);
    TrackText::useAssetSource(*this);
    const std::string file = trackName();
    Mistakes mistakes;
    std::vector<DefinitionPtr> definitions;
    for (const auto& [label, name] : declarations) {
        const Section section = definitionSection(m, label);
        // The reference is good only until the next `emplace_back`, which may move the vector's
        // elements.
        auto& definition =
            definitions.emplace_back(std::make_shared<Attributes>(readDefinition(*this, section, name, mistakes)));
        checkNumbers(mistakes, section, *definition);
        definition->file = file;
        definition->key = section.key("");
    }
    // Waits until nothing in the loop can throw any more, so that a refused definition leaves the
    // earlier list whole.
    designDefinitions = std::move(definitions);
    // Now that all of them are known.
    const std::vector<bool> defined = definedCharacters();
    // One index serves both lists, because the loop above added exactly one definition for each
    // declaration, in the same order.
    for (std::size_t i = 0; i < declarations.size(); ++i) {
        const char16_t include = designDefinitions[i]->include;
        if (designDefinitions[i]->includesAnother() && !defined[include]) {
            addMistake(mistakes, definitionSection(m, declarations[i].label), ".include",
                       "no definition defines " + TrackText::characterText(include));
        }
    }
    TrackText::reportReading(file, mistakes);

    Log::info(fmt::format("{}loadDefinitionsFromFileContents: loaded {} definitions from file, found keys: {}",
                          GUtils::typeNamePref(*this), designDefinitions.size(), foundKeys));
    return static_cast<int>(designDefinitions.size());
}

// Fills an existing entry in place or creates one. Fields that are not read here, such as `hooks`,
// `image`, `area` and `defaultRaceStartHour`, keep what the entry held. The result is 0 whatever
// was read.
int VEdevodov3DArea::loadEntryFromFileContents(std::string_view prefix, const TextMap& m) {
    const Section section(m, std::string(prefix));
    const TrackMenuEntry defaults;
    TrackMenuEntry& entry = defaultTrackMenuEntry ? *defaultTrackMenuEntry : defaultTrackMenuEntry.emplace();
    entry.name = section.text(".name");
    entry.commands = section.text(".commands");
    // A missing key gives -1 rather than the 0 of a new entry; neither is one of the looks 1 and
    // 2.
    entry.updateSlideContents = section.integer(".updateSlideContents", -1);
    // A missing number goes back to the default of a new entry, here 0.0004, and not to what the
    // entry held before.
    entry.dayNightFactor = section.number(".dayNightFactor", defaults.dayNightFactor);
    entry.prefix = section.text(".prefix");
    entry.extraNitroSpeedMax = section.number(".extraNitroSpeedMax", defaults.extraNitroSpeedMax);
    entry.extraNitroSpeedMaxTime = section.number(".extraNitroSpeedMaxTime", defaults.extraNitroSpeedMaxTime);
    entry.enemyOverwriteCriteria = section.text(".enemyOverwriteCriteria");
    entry.enemyPositionOverwrite = section.vector(".enemyPositionOverwrite");
    entry.enemyPositionXrandOverwrite = section.number(".enemyPositionXrandOverwrite", 0);
    return 0;
}

}  // namespace velzar
