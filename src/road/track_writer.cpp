// Turns an area's road back into a track text that reads back the same. What the format cannot hold is reported.

#include <algorithm>

#include "core/asset_references.hpp"
#include "core/dictionary.hpp"
#include "core/text_forms.hpp"
#include "road/area.hpp"
#include "road/slide_generator.hpp"
#include "road/track_text.hpp"

namespace velzar {
namespace {

using GUtils::Texts;

bool isLineBreak(char16_t character) {
    return character == u'\n' || character == u'\r';
}

bool isSurrogate(char16_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

bool isSurrogatePair(std::u16string_view text) {
    return text.size() >= 2 && isSurrogate(text[0]) && text[0] < 0xDC00 && isSurrogate(text[1]) && text[1] >= 0xDC00;
}

// A line break would end the line of the value, and a surrogate on its own has no UTF-8 form.
bool standsInValue(char16_t character) {
    return !isLineBreak(character) && !isSurrogate(character);
}

/// Appends the lines of the keys that begin with one prefix.
class SectionWriter {
public:
    SectionWriter(const VEdevodov3DArea& area, Texts& lines, std::string prefix)
        : area_(area), lines_(lines), prefix_(std::move(prefix)) {}

    // Design keys are brought to a common width before they become the prefix, so it is trimmed
    // for the message.
    void report(std::string_view suffix, std::string_view what) const {
        Log::error(GUtils::typeNamePref(area_) + GUtils::trim(prefix_).append(suffix) + ": cannot write " +
                   std::string(what));
    }

    // Each line is the prefix, the suffix, a colon and the value. A line break inside the value
    // would begin a line of its own, so it is reported and becomes a blank.
    void text(std::string_view suffix, std::string value) const {
        if (std::ranges::any_of(value, isLineBreak)) {
            report(suffix, "a line break");
            std::ranges::replace_if(value, isLineBreak, ' ');
        }
        lines_.push_back(std::string(prefix_).append(suffix).append(":").append(value));
    }
    void integer(std::string_view suffix, int value) const { text(suffix, GUtils::intToSer(value)); }
    void vector(std::string_view suffix, Vec3 value) const { text(suffix, GUtils::v3ToSer(value)); }
    void rectangle(std::string_view suffix, const Rect& value) const { text(suffix, GUtils::rectToSer(value)); }
    void character(std::string_view suffix, char16_t value) const {
        if (standsInValue(value)) {
            text(suffix, toUtf8(value));
        } else {
            // The whole line is left out here, while `text` still writes a value that it had to
            // change.
            report(suffix, "the character " + toUtf8(TrackText::codeEscape.write(value)));
        }
    }
    // The path is entered in the area's source exactly as it was written, so that the text and the
    // source name the template alike.
    void prefab(std::string_view suffix, Handle<SceneObject> value) const {
        const std::string path = GUtils::assetToSer(value);
        text(suffix, path);
        TrackText::registerTemplate(area_, path, value);
    }

private:
    // Held by reference: the area and the lines must outlive the writer, which is why it is made
    // just for one call or one section.
    const VEdevodov3DArea& area_;
    Texts& lines_;
    std::string prefix_;
};

// Designs and layers

constexpr int mainLine = -1;

/// An escape also takes the columns after its character, so it fits only where those are blank.
bool escapeInPlace(std::u16string& design, std::size_t at) {
    // The shorter escape comes first, as it needs two blanks after the character and the longer
    // one five. A '%' before two blanks becomes "%25"; before a single blank and a letter neither
    // fits.
    for (const TrackText::Escape& escape : TrackText::escapes) {
        const std::u16string blanks(escape.length() - 1, u' ');
        // Near the end of the design fewer columns remain than the blanks asked for, so the
        // comparison fails and the design never grows.
        if (!escape.canWrite(design[at]) || design.compare(at + 1, blanks.size(), blanks) != 0) continue;
        design.replace(at, escape.length(), escape.write(design[at]));
        return true;
    }
    return false;
}

/// The positions of the characters that would not read back as themselves.
std::vector<std::size_t> unwritableSlides(std::u16string_view design) {
    std::vector<std::size_t> found;
    for (std::size_t at = 0; at < design.size(); ++at) {
        // A '+' after a 'U' would be read as the mark of a code escape. Only the '+' is listed, so
        // the 'U' can stay as it is.
        const bool endsCodeMark = design[at] == u'+' && at > 0 && design[at - 1] == u'U';
        // Both halves of a pair are skipped together, since they have a joint UTF-8 form. A half
        // without its partner is listed below.
        if (isSurrogatePair(design.substr(at))) {
            ++at;
        } else if (!standsInValue(design[at]) || design[at] == u'%' || endsCodeMark) {
            found.push_back(at);
        }
    }
    return found;
}

void writeDesign(const SectionWriter& line, std::u16string design) {
    int escaped = 0;
    std::vector<std::size_t> lost;
    // The positions are found before the first change. They stay right because an escape replaces
    // as many columns as it fills, and the columns it covers are blank, so none of them is in the
    // list.
    for (const std::size_t at : unwritableSlides(design)) {
        // `filterEx` decodes no more than this many, so a further escape would be read as plain
        // characters.
        if (escaped < TrackText::maxEscapes && escapeInPlace(design, at)) {
            ++escaped;
        } else {
            lost.push_back(at);
        }
    }
    for (const std::size_t at : lost) {
        line.report("", "the character of slide " + std::to_string(at));
        // A blank keeps the later slides in their columns.
        design[at] = u' ';
    }
    line.text("", toUtf8(design));
}

void writeLayerSettings(const SectionWriter& lines, const SlideLayer& layer) {
    lines.text(".name", layer.name);
    lines.vector(".basePosition", layer.basePosition);
    lines.vector(".randomPosition", layer.randomPosition);
    lines.text(".positionCurveTo", GUtils::enumToSer(layer.positionCurveTo));
    // A layer without a curve still gets the line, with an empty value.
    lines.text(".positionCurve", layer.positionCurve ? GUtils::curveToSer(*layer.positionCurve) : "");
    lines.vector(".baseRotation", layer.baseRotation);
    lines.vector(".randomRotation", layer.randomRotation);
    lines.vector(".baseScale", layer.baseScale);
    lines.vector(".randomScale", layer.randomScale);
    lines.rectangle(".collisionAABB", layer.collisionAABB);
    lines.rectangle(".playerArea", layer.playerArea);
}

/// One design line. The main design borrows a layer's record.
struct DesignLine {
    int index;
    std::string key;
    SlideLayer layer;
};

std::vector<DesignLine> designLines(const AreaTrack& track) {
    std::vector<DesignLine> lines;
    lines.push_back({mainLine,
                     "slides.main(main)",
                     {.slideDesigns = track.slideDesigns, .old_slideDesigns = track.old_slideDesigns}});
    for (const auto& stored : track.moreSlideDesigns) {
        // The main design is already in the list, so the first layer gets 0, the second 1.
        const int index = static_cast<int>(lines.size()) - 1;
        // An empty entry is written as a default layer, so that the layers after it keep their
        // numbers.
        SlideLayer layer = stored ? *stored : SlideLayer();
        // The label is part of the key: a colon in it would come before the one that ends the key,
        // and a line break would split the line. Such a name appears only in the `.name` setting.
        const bool labelled = layer.name.find_first_of(":\r\n") == std::string::npos;
        const std::string label = labelled ? "(" + layer.name + ")" : "";
        lines.push_back({index, "slides." + std::to_string(index) + label, std::move(layer)});
    }
    return lines;
}

/// The line that a part of `slideLayersOrder` names.
std::optional<int> lineNamedBy(const std::string& part) {
    const std::string word = GUtils::toUpper(part);
    if (word == "M" || word == "MAIN") return mainLine;
    const std::optional<int> layer = GUtils::readInt(part);
    // Negative numbers name nothing; otherwise "-1" would be taken for the main design, whose
    // index is `mainLine`.
    return layer && *layer >= 0 ? layer : std::nullopt;
}

/// Calls `write` once for each line: first as the parts of `order` name them, with `beforePart`, and then the rest.
template <class BeforePart, class Write>
void inOrder(const std::vector<DesignLine>& lines, std::string_view order, BeforePart beforePart, Write write) {
    // Lines leave this list as they are written, which is what keeps each to one call. With the
    // main design and layers 0 and 1, the order "1,M,1" gives layer 1, the main design and then
    // layer 0.
    std::vector<const DesignLine*> pending;
    for (const DesignLine& line : lines) pending.push_back(&line);
    for (const std::string& part : GUtils::split(order, ',')) {
        const std::optional<int> named = lineNamedBy(part);
        // Called for each part, even one that names no line or repeats an earlier one.
        beforePart(named);
        // An empty `named` equals no index, so an unreadable part finds nothing.
        const auto found = std::ranges::find_if(pending, [&](const DesignLine* line) { return line->index == named; });
        if (found == pending.end()) continue;
        write(**found);
        pending.erase(found);
    }
    for (const DesignLine* line : pending) write(*line);
}

// Definitions

enum class Form { indexed, block };

// The label stands in the key, so a colon is escaped too, as "%3A". Codes up to 0xFF take the
// short escape; a lone surrogate such as 0xD800 becomes "U+D800".
std::string blockLabel(char16_t name) {
    if (standsInValue(name) && name != u':') return toUtf8(name);
    const auto& escape = TrackText::percentEscape.canWrite(name) ? TrackText::percentEscape : TrackText::codeEscape;
    return toUtf8(escape.write(name));
}

// The size goes first and counts the empty entries, which mostly get no line of their own: a list
// of nothing, a template and nothing gives the size 3 and the entries 0 and 1.
void writeTemplateList(const SectionWriter& lines, const SceneObjects& list) {
    lines.integer(".prefabNth", static_cast<int>(list.size()));
    for (std::size_t j = 0; j < list.size(); ++j) {
        // Without entry 0 the reader would count from 1.
        if (list[j] || j == 0) lines.prefab(".prefabNth." + std::to_string(j), list[j]);
    }
}

void writeDefinition(const SectionWriter& lines, const DesignDefinition& attr, Form form) {
    // A block carries its character in the key, while an indexed definition needs a line for it.
    if (form == Form::block) {
        lines.text(".block", "");
    } else {
        lines.character(".name", attr.name);
    }
    // A name stored with the definition wins over the one looked up from the generator, and is
    // written even when it is empty.
    const std::string generator = attr.generatorName.value_or(GUtils::getKey(generators(), attr.generator, ""));
    if (attr.generatorName || !generator.empty()) lines.text(".generator", generator);
    if (attr.include != u' ') lines.character(".include", attr.include);
    lines.vector(".position", attr.position);
    lines.vector(".rotation", attr.rotation);
    lines.vector(".scale", attr.scale);
    lines.prefab(".prefab", attr.prefab);
    writeTemplateList(lines, attr.prefabNth.value_or(SceneObjects()));

    // Blocks list their rectangles even when these are empty; the indexed form leaves out those
    // that equal a default `Rect`.
    const auto rectangle = [&](std::string_view suffix, const Rect& value) {
        if (form == Form::block || value != Rect()) lines.rectangle(suffix, value);
    };
    rectangle(".tarmacRange", attr.tarmacRange);
    rectangle(".movementRange", attr.movementRange);
    rectangle(".aabb", attr.collisionAABB);
    if (attr.visibleBefore != 0) lines.integer(".before", attr.visibleBefore);
    if (attr.visibleAfter != 0) lines.integer(".after", attr.visibleAfter);
    lines.text(".command", attr.command);
    lines.text(".notes", attr.notes);
}

Texts& writeDefinitions(const VEdevodov3DArea& area, Texts& lines, Form preferred) {
    // Before any template is written, as one that no provider knows would get the path "notfound".
    TrackText::useAssetSource(area);
    const DefinitionMap last = lastDefinitions(area.designDefinitions);
    int index = 0;
    for (const DefinitionPtr& attr : area.designDefinitions) {
        if (!attr) continue;
        // A character that cannot stand in a `.name` line can still be escaped in a block's key,
        // so it becomes a block even among indexed definitions.
        const Form form = standsInValue(attr->name) ? preferred : Form::block;
        // Two blocks of one character would have the same keys, and be read as a mixture.
        if (form == Form::block && last.at(attr->name) != attr) continue;
        // The index grows only for indexed definitions, so their numbers have no gaps where
        // entries are empty or become blocks.
        const std::string label = form == Form::block ? blockLabel(attr->name) : std::to_string(index++);
        lines.emplace_back();
        writeDefinition({area, lines, std::string(TrackText::definitionPrefix) + label}, *attr, form);
    }
    return lines;
}

}  // namespace

Texts& VEdevodov3DArea::saveSlidesToFileContents(Texts& filecontents) {
    // Called before `designLines` copies the strings, so that the copies hold what this call
    // leaves in them.
    const auto runLength = static_cast<std::size_t>(super8KFill());
    const std::vector<DesignLine> lines = designLines(*this);
    int keyWidth = 0;
    std::size_t editLength = 0;
    for (const DesignLine& line : lines) {
        keyWidth = std::max(keyWidth, GUtils::len(line.key));
        editLength = std::max(editLength, line.layer.slideDesigns.size());
    }
    // True when the road runs on past the longest edited design. With 8192 slides and edits of
    // 4096, each design takes its columns from 4096 on from its run-time string.
    const bool whole = runLength > editLength;
    const std::size_t width = whole ? runLength : std::max(slideDesignsLength, 0);

    const auto writeDesignLine = [&](const DesignLine& line) {
        // Edits reach only the beginning of a design, and its rest is only in the run-time string.
        std::u16string design = line.layer.slideDesigns;
        const std::u16string& runTime = line.layer.old_slideDesigns;
        if (whole && runTime.size() > design.size()) design += runTime.substr(design.size());
        // Shorter designs are filled with blanks to the common width, and the maximum keeps a
        // longer one from being cut.
        design.resize(std::max(design.size(), width), u' ');
        writeDesign({*this, filecontents, GUtils::adjust(line.key, keyWidth)}, std::move(design));
    };
    const auto separate = [&](std::optional<int> named) {
        // A blank line goes before the settings of each ordered layer; the main design has no
        // settings to set apart.
        if (named != mainLine) filecontents.emplace_back();
    };
    const auto writeSettings = [&](const DesignLine& line) {
        if (line.index == mainLine) return;
        writeLayerSettings({*this, filecontents, "slides." + std::to_string(line.index)}, line.layer);
    };
    // Two passes in the same order put all design lines together, with their columns aligned,
    // before any settings.
    inOrder(
        lines, slideLayersOrder, [](std::optional<int>) {}, writeDesignLine);
    inOrder(lines, slideLayersOrder, separate, writeSettings);
    return filecontents;
}

Texts& VEdevodov3DArea::saveDefinitionsToFileContents(Texts& filecontents) {
    return writeDefinitions(*this, filecontents, Form::indexed);
}

Texts& VEdevodov3DArea::saveDefinitionsToFileContentsBlocks(Texts& filecontents) {
    return writeDefinitions(*this, filecontents, Form::block);
}

}  // namespace velzar
