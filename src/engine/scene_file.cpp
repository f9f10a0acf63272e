#include "engine/scene_file.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>

#include "engine/application.hpp"
#include "engine/assets.hpp"
#include "engine/input.hpp"
#include "engine/lighting.hpp"
#include "engine/renderers.hpp"
#include "engine/scene.hpp"
#include "engine/screen.hpp"
#include "engine/type_of.hpp"
#include "engine/utf.hpp"
#include "engine/yaml_fields.hpp"

namespace velzar {
namespace {

constexpr int layerCount = 32;
constexpr int largestRenderTexture = 8192;
/// Aliases can make a few lines stand for billions of objects.
constexpr std::size_t mostObjects = 100'000;
/// Lines of one report: a file cut short can leave hundreds of fields without their objects.
constexpr std::size_t mostMistakes = 20;

/// Gives an asset's error the place that asked for the asset.
template <class Load>
decltype(auto) loadFor(const YamlSource& place, Load load) {
    try {
        return load();
    } catch (const DataError& error) {
        place.fail(error.what());
    }
}

template <class T>
std::optional<T> read(const YamlSource& map, std::string_view key) {
    const std::optional<YamlSource> source = map.find(key);
    if (!source) return std::nullopt;
    T value{};
    readValue(*source, describe(value));
    return value;
}

template <class Visit>
void forWholeTree(SceneObject& object, const Visit& visit) {
    visit(object);
    for (SceneObject* child : object.children()) forWholeTree(*child, visit);
}

void defineTexture(const YamlSource& name, const YamlSource& options) {
    const bool isTarget = read<bool>(options, "renderTarget").value_or(false);
    const auto texture = loadFor(
        name, [&] { return isTarget ? assets().defineRenderTexture(name.text()) : assets().texture(name.text()); });
    if (!isTarget) options.allowOnly({"filter", "wrap", "mipmaps"}, "a picture");
    readValue(options, describe(*texture));
    const auto fits = [](int side) { return side >= 1 && side <= largestRenderTexture; };
    if (isTarget && !(fits(texture->width) && fits(texture->height))) options.fail("the size is out of range");
}

void setPose(SceneObject& object, const YamlSource& source) {
    if (const auto position = read<Vec3>(source, "position")) object.setLocalPosition(*position);
    if (const auto rotation = read<Quat>(source, "rotation")) object.setLocalRotation(*rotation);
    if (const auto scale = read<Vec3>(source, "scale")) object.setLocalScale(*scale);
}

void setLayer(SceneObject& object, const YamlSource& source) {
    const std::optional<int> layer = read<int>(source, "layer");
    if (!layer) return;
    if (*layer < 0 || *layer >= layerCount) source.fail("the layer is not within 0..31");
    forWholeTree(object, [&](SceneObject& each) { each.layer = *layer; });
}

Component& componentNamed(const YamlSource& name, SceneObject& object) {
    const ComponentClass* wanted = findComponentClass(name.text());
    if (!wanted) name.fail(fmt::format("there is no component type \"{}\"", name.text()));
    for (const auto& component : object.components()) {
        if (&component->componentClass() == wanted) return *component;
    }
    return object.addComponent(*wanted);
}

/// The mistakes of one load, a line each, which name the file that should have given a missing object.
class Mistakes {
public:
    explicit Mistakes(std::string scene) : scene_(std::move(scene)) {}

    void add(std::string line) { lines_.push_back(std::move(line)); }
    void add(const DataError& error) {
        const auto* missing = dynamic_cast<const MissingObject*>(&error);
        add(missing ? explain(*missing) : std::string(error.what()));
    }
    /// Where the object was first mentioned.
    void declare(const SceneObject& object, std::string place) { declared_.try_emplace(&object, std::move(place)); }

    /// Where the object, or else the nearest of its ancestors, was given; a model's nodes come with their model.
    std::string placeOf(const SceneObject& object) const {
        for (const SceneObject* each = &object; each; each = each->parent()) {
            if (const auto found = declared_.find(each); found != declared_.end()) return found->second;
        }
        return scene_;
    }

    bool empty() const { return lines_.empty(); }
    std::string summary() const {
        std::string text;
        // A line can quote the bytes of a damaged file.
        for (std::size_t i = 0; i < std::min(lines_.size(), mostMistakes); ++i)
            text += (i == 0 ? "" : "\n") + printable(lines_[i]);
        if (lines_.size() > mostMistakes) text += fmt::format("\n{} more mistakes", lines_.size() - mostMistakes);
        return text;
    }

private:
    /// Names the file that should have given the object: the one that gave the last object on the way to it, or else
    /// the scene's own.
    std::string explain(const MissingObject& missing) const {
        const std::string line = missing.what();
        if (!missing.reached) return fmt::format("{} in {} or the files that it includes", line, scene_);
        const std::string_view next = std::string_view(missing.rest).substr(0, missing.rest.find('/'));
        return fmt::format("{}: \"{}\" ({}) has no \"{}\" below it", line, missing.reached->name,
                           placeOf(*missing.reached), next);
    }

    std::string scene_;  ///< The file that was asked for.
    std::map<const SceneObject*, std::string> declared_;
    std::vector<std::string> lines_;
};

class SceneLoader {
public:
    explicit SceneLoader(const std::string& path) : path_(path), mistakes_(path) {}

    /// Mistakes in fields, and what components miss, are gathered and reported together.
    void load(const std::string& text) {
        try {
            addFile(path_, text);

            readSettings("application", describe(application()));
            readSettings("environment", describe(environment()));
            readSettings("quality", describe(quality()));
            readSettings("input", describe(Input::bindings()));
            readAssets();
            buildObjects();
            // Only now does everything exist that a field can refer to.
            for (const auto& [component, fields] : components_) {
                // The last that sets it decides, as with every field.
                if (fields.isMap()) {
                    if (const auto enabled = fields.find("enabled")) enabledPlaces_[component] = enabled->place();
                }
                readEachField(fields, valueOf(*component), &component->object(),
                              [this](const DataError& error) { mistakes_.add(error); });
            }
            askWhatIsMissing();
        } catch (const DataError& error) {
            mistakes_.add(error);
        }
        if (!mistakes_.empty()) throw DataError(mistakes_.summary());
        scene().orderStepsByTree();
    }

private:
    void addFile(const std::string& path, const std::string& text) {
        if (!seen_.insert(std::filesystem::path(path).lexically_normal()).second) return;
        const YAML::Node root = parse(path, text);
        // What a failed copy leaves behind. Passing it over would only blame the files that refer to its contents.
        if (root.IsNull()) throw DataError(path + ": is empty");
        // A file that was cut short mostly still reads, and only lacks what came after the cut.
        if (!text.ends_with('\n')) {
            mistakes_.add(fmt::format("{}:{}: the last line has no line break: the file looks cut short", path,
                                      std::ranges::count(text, '\n') + 1));
        }
        const YamlSource file(path, root);
        file.allowOnly({"include", "application", "environment", "quality", "input", "textures", "materials",
                        "templates", "objects", "extend"},
                       "a scene file");
        if (const auto includes = file.find("include")) {
            for (const YamlSource& name : includes->items()) {
                const std::string included = "scene/" + name.text();
                addFile(included, loadFor(name, [&] { return assets().readFile(included); }));
            }
        }
        files_.push_back(file);
    }

    static YAML::Node parse(const std::string& path, const std::string& text) {
        // The parser breaks lines only at a line feed: after a carriage return alone, the rest of the line would run on
        // into the one before, or be lost in its comment.
        for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
            if (at + 1 == text.size() || text[at + 1] != '\n') {
                throw DataError(fmt::format(
                    "{}:{}: a carriage return stands alone in this line, and is no line break "
                    "to the reader: what follows it would be read as part of this line",
                    path, std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1));
            }
        }
        try {
            std::vector<YAML::Node> documents;
            try {
                documents = YAML::LoadAll(text);
            } catch (const YAML::Exception&) {
                refuseASecondDocument(path, text);  // The mistake may lie in what would not have been read.
                throw;
            }
            if (documents.size() > 1) refuseASecondDocument(path, text);
            return documents.empty() ? YAML::Node() : documents.front();
        } catch (const YAML::Exception& error) {
            throw DataError(fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg));
        }
    }

    /// The parser ends a document at a "---", after a "...", and at a line that stands left of the first key: what
    /// follows would be dropped without a word. Only the second pass, for a text of more than one or one that does not
    /// parse, finds where.
    static void refuseASecondDocument(const std::string& path, const std::string& text) {
        const std::vector<YAML::Mark> starts = documentStarts(text);
        if (starts.size() < 2) return;
        const std::vector<std::string_view> lines = linesOf(text);
        const auto lineAt = [&](int index) {
            return index >= 0 && std::cmp_less(index, lines.size()) ? lines[index] : std::string_view();
        };
        const int second = starts[1].line;
        for (int line = second - 1; line >= starts[0].line; --line) {
            if (lineAt(line).starts_with("...")) {
                throw DataError(
                    fmt::format("{}:{}: the document ends here, and what follows (from line {}) would "
                                "not be read",
                                path, line + 1, second + 1));
            }
        }
        if (lineAt(second).starts_with("---")) {
            throw DataError(
                fmt::format("{}:{}: a second document begins here, and a scene file is read as one: "
                            "nothing from here on would be read",
                            path, second + 1));
        }
        if (starts[1].column < starts[0].column) {
            throw DataError(
                fmt::format("{}:{}: this line stands left of the first key ({}:{}, indented by {}), "
                            "which ends the file above it: nothing from here on would be read",
                            path, second + 1, path, starts[0].line + 1, starts[0].column));
        }
        throw DataError(
            fmt::format("{}:{}: the document above ends before this line: nothing from here on would be "
                        "read",
                        path, second + 1));
    }

    /// Where each document of the text begins, up to the second: a syntax error after that is passed over, since the
    /// split is the mistake to name.
    static std::vector<YAML::Mark> documentStarts(const std::string& text) {
        struct Starts : YAML::EventHandler {
            std::vector<YAML::Mark> marks;
            void OnDocumentStart(const YAML::Mark& mark) override { marks.push_back(mark); }
            void OnDocumentEnd() override {}
            void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
            void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
            void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
            void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                                 YAML::EmitterStyle::value) override {}
            void OnSequenceEnd() override {}
            void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
            }
            void OnMapEnd() override {}
        } starts;
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        try {
            while (starts.marks.size() < 2 && parser.HandleNextDocument(starts)) {
            }
        } catch (const YAML::Exception&) {
            if (starts.marks.size() < 2) throw;
        }
        return starts.marks;
    }

    static std::vector<std::string_view> linesOf(std::string_view text) {
        std::vector<std::string_view> lines;
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }

    /// That section of every file that has it.
    std::vector<YamlSource> sections(std::string_view name) const {
        std::vector<YamlSource> found;
        for (const YamlSource& file : files_) {
            if (const auto section = file.find(name)) found.push_back(*section);
        }
        return found;
    }

    void readSettings(std::string_view name, Value target) const {
        for (const YamlSource& section : sections(name)) readValue(section, target);
    }

    void readAssets() const {
        for (const YamlSource& section : sections("textures")) {
            for (const auto& [name, options] : section.entries()) defineTexture(name, options);
        }
        for (const YamlSource& section : sections("materials")) {
            for (const auto& [name, fields] : section.entries()) defineMaterial(name, fields);
        }
    }

    static void defineMaterial(const YamlSource& name, const YamlSource& fields) {
        Material& material = *assets().defineMaterial(name.text());
        readValue(fields, describe(material));
        Material::Origin& origin = material.origin;
        if (origin.place.empty()) origin.place = name.place();
        if (const auto shader = fields.find("shader")) {
            // Left out, it is `lit`; given without a name, it would name no file at all.
            if (shader->text().empty()) name.fail(fmt::format("the material \"{}\" names no shader", name.text()));
            origin.shaderPlace = shader->place();
        }
        for (const std::string_view kind : {"colors", "floats", "vectors", "textures"}) {
            const auto slots = fields.find(kind);
            if (!slots) continue;
            Material::Slots<std::string>& places = origin.slotPlaces[std::string(kind)];
            for (const auto& [slot, value] : slots->entries()) places[slot.text()] = slot.place();
        }
    }

    void buildObjects() {
        for (const YamlSource& section : sections("templates")) {
            for (const YamlSource& item : section.items()) build(scene().createTemplate(topLevelName(item)), item);
        }
        for (const YamlSource& section : sections("objects")) {
            for (const YamlSource& item : section.items()) build(scene().create(topLevelName(item)), item);
        }
        for (const YamlSource& section : sections("extend")) extend(section, nullptr);
    }

    static std::string nameOf(const YamlSource& object) {
        const std::optional<std::string> name = read<std::string>(object, "name");
        if (!name) object.fail("the object has no name");
        return *name;
    }

    static std::string topLevelName(const YamlSource& object) {
        std::string name = nameOf(object);
        if (scene().find(name)) object.fail(fmt::format("there already is an object \"{}\"", name));
        return name;
    }

    void build(SceneObject& object, const YamlSource& source) {
        source.allowOnly(
            {"name", "active", "layer", "position", "rotation", "scale", "model", "components", "children", "extend"},
            "an object");
        if (scene().objectCount() > mostObjects) source.fail("there are too many objects");
        if (const auto name = read<std::string>(source, "name")) object.name = *name;
        if (const auto active = read<bool>(source, "active")) {
            object.setActive(*active);
            activePlaces_[&object] = source.find("active")->place();
        }
        setPose(object, source);
        if (const auto model = source.find("model")) {
            const std::string path = model->text();
            instantiate(*loadFor(*model, [&] { return &assets().modelNode(path); }), object);
        }
        mistakes_.declare(object, source.place());
        if (const auto components = source.find("components")) {
            for (const auto& [type, fields] : components->entries()) {
                Component& component = componentNamed(type, object);
                components_.emplace_back(&component, fields);
                if (mentioned_.insert(&component).second) componentPlaces_.emplace_back(&component, type.place());
            }
        }
        setLayer(object, source);
        if (const auto children = source.find("children")) {
            for (const YamlSource& child : children->items()) build(scene().create(nameOf(child), &object), child);
        }
        if (const auto changes = source.find("extend")) extend(*changes, &object);
    }

    void extend(const YamlSource& changes, SceneObject* within) {
        for (const auto& [path, change] : changes.entries()) {
            const std::string names = path.text();
            SceneObject* object = within ? findBelow(*within, names) : scene().find(names);
            // Like a reference, it names the file that should have given the object.
            if (!object) failMissing(path, names, names, within);
            build(*object, change);
        }
    }

    void askWhatIsMissing() {
        for (const auto& [component, place] : componentPlaces_) {
            // A template's components run only in its clones, which the game completes itself.
            const bool inTemplate = std::ranges::count(scene().templates(), &component->object().root()) > 0;
            if (!component->enabled || inTemplate) continue;
            for (const std::string& missing : component->missingFromScene())
                mistakes_.add(fmt::format("{}: {} {}", place, component->typeName(), missing));
            std::set<std::string> named;  // One line for each line that stops something that it shows.
            for (const Component::Reliance& relied : component->reliesOn()) {
                if (runs(relied)) continue;
                const Idle idle =
                    idleCause(*relied.component, relied.switched == Component::Reliance::Switched::component);
                if (relied.switched != Component::Reliance::Switched::nothing && !named.insert(idle.place).second)
                    continue;
                mistakes_.add(fmt::format("{}: the {} of \"{}\" {}, and {} ({}) needs its {} {}", idle.place,
                                          relied.component->typeName(), relied.component->object().name,
                                          idle.disabled ? "is disabled" : "is idle, since " + idle.why,
                                          component->typeName(), place, relied.field, relied.purpose));
            }
        }
        askWhatNeverRuns();
    }

    /// From the start, or once the game switches on what it may.
    static bool runs(const Component::Reliance& relied) {
        using Switched = Component::Reliance::Switched;
        const Component& component = *relied.component;
        const SceneObject& object = component.object();
        const bool inTemplate = std::ranges::count(scene().templates(), &object.root()) > 0;
        switch (relied.switched) {
            case Switched::nothing: return component.isActiveAndEnabled();
            case Switched::component: return !inTemplate && object.activeInHierarchy();
            case Switched::object:
                return !inTemplate && component.enabled && (!object.parent() || object.parent()->activeInHierarchy());
        }
        return false;
    }

    /// A line deleted or indented wrongly can turn an object into a template, or into a part of an inactive one.
    void askWhatNeverRuns() {
        std::set<const ComponentClass*> running;
        for (const auto& [component, place] : componentPlaces_) {
            if (component->isActiveAndEnabled()) running.insert(&component->componentClass());
        }
        std::set<const ComponentClass*> named;
        for (const auto& [component, place] : componentPlaces_) {
            const ComponentClass& type = component->componentClass();
            if (!component->neededRunning() || running.contains(&type) || !named.insert(&type).second) continue;
            const Idle idle = idleCause(*component);
            mistakes_.add(
                fmt::format("{}: {} ({}) never runs, since {}, and the scene does nothing without one that does",
                            idle.place, component->typeName(), place, idle.why));
        }
    }

    struct Idle {
        std::string place;  ///< Of the line that keeps it from running.
        std::string why;    ///< Such as "\"Player\" is a template".
        bool disabled = false;
    };

    /// Of a component that does not run.
    Idle idleCause(const Component& component, bool switchedOnByTheGame = false) const {
        if (!component.enabled && !switchedOnByTheGame) {
            const auto given = enabledPlaces_.find(&component);
            const auto mentioned = std::ranges::find(componentPlaces_, &component, &ComponentPlace::first);
            return {given != enabledPlaces_.end()         ? given->second
                    : mentioned != componentPlaces_.end() ? mentioned->second
                                                          : path_,
                    "it is disabled", true};
        }
        const SceneObject* top = &component.object();
        const SceneObject* inactive = nullptr;
        for (const SceneObject* each = top; each; each = each->parent()) {
            if (!each->activeSelf()) inactive = each;
            top = each;
        }
        if (!inactive) return {mistakes_.placeOf(*top), fmt::format("\"{}\" is a template", top->name)};
        const auto given = activePlaces_.find(inactive);
        return {given != activePlaces_.end() ? given->second : mistakes_.placeOf(*inactive),
                fmt::format("\"{}\" is inactive", inactive->name)};
    }

    std::string path_;
    std::set<std::string> seen_;
    std::vector<YamlSource> files_;  ///< Included ones before the file that includes them.
    std::vector<std::pair<Component*, YamlSource>> components_;
    using ComponentPlace = std::pair<Component*, std::string>;
    std::vector<ComponentPlace> componentPlaces_;  ///< Each at its first mention.
    std::map<const Component*, std::string> enabledPlaces_;
    std::map<const SceneObject*, std::string> activePlaces_;
    std::set<const Component*> mentioned_;
    Mistakes mistakes_;
};

}  // namespace

void loadSceneFile(const std::string& name) {
    const std::string path = "scene/" + name;
    loadSceneText(path, assets().readFile(path));
}

void loadSceneText(const std::string& path, const std::string& text) {
    SceneLoader(path).load(text);
}

}  // namespace velzar
