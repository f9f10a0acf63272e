/*
 * Keeps a tree of objects and drives their components through creation, frame steps and
 * destruction. A new object goes into the list of its parent, the roots or the templates, and
 * `adopt` files a component by class and, if it has steps, in the step list. The step loops go
 * through that list by index and test each handle, because a step may add, disable or destroy
 * components. Destruction is queued: `finishDestruction` runs `onDestroy` first, then unlinks and
 * deletes. Cloning builds the whole copy before it fills in any component's values.
 */
#include "engine/scene.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "engine/application.hpp"
#include "engine/log.hpp"
#include "engine/statics.hpp"
#include "engine/time.hpp"
#include "engine/type_info.hpp"

namespace velzar {
namespace {

/// Engine seconds in which a step's exception is written once: a fault that throws on every frame must not fill the
/// disk, nor hide how often it came.
constexpr float repeatedExceptionPause = 3;

/// Lines not written for this long are forgotten, once in as long, so that lines that differ each time stay few.
constexpr float forgetExceptionAfter = 60;

/// For each line of a step's exception, when it was last written and how often it came since.
struct StepExceptions {
    struct Seen {
        float writtenAt = 0;
        int since = 0;
    };
    std::map<std::string, Seen, std::less<>> lines;
    float forgottenAt = 0;
};

void reportException(const std::string& line) {
    auto& [lines, forgottenAt] = statics<StepExceptions>();
    const float now = Time::time();
    // Comes before the lookup, so that the entry found below cannot be one that the sweep erases.
    if (now - forgottenAt > forgetExceptionAfter) {
        std::erase_if(lines, [now](const auto& entry) { return now - entry.second.writtenAt > forgetExceptionAfter; });
        forgottenAt = now;
    }
    const auto [seen, isNew] = lines.try_emplace(line);
    ++seen->second.since;
    // A new entry has `writtenAt` 0, so without `isNew` a first exception within the first three
    // seconds would be held back.
    if (!isNew && now - seen->second.writtenAt <= repeatedExceptionPause) return;
    const int times = std::exchange(seen->second.since, 0);
    seen->second.writtenAt = now;
    Log::error(times > 1 ? fmt::format("(Repeated {} times) {}", times, line) : line);
}

void runStep(Component& component, void (Component::*step)()) {
    // Fetched before the step, so that the handler makes no call on the component.
    const std::string& typeName = component.typeName();
    try {
        (component.*step)();
    } catch (const std::exception& error) {
        reportException(fmt::format("{}: exception: {}", typeName, error.what()));
    }
}

// An object's own components come before its children, and an inactive object hides its whole
// subtree. A component's `enabled` flag is not looked at.
Component* findActiveIn(std::span<SceneObject* const> objects, bool (*test)(const Component&)) {
    for (const SceneObject* object : objects) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (test(*component)) return component.get();
        }
        if (Component* found = findActiveIn(object->children(), test)) return found;
    }
    return nullptr;
}

/// Takes the text up to the next "/" off the path.
std::string_view takeName(std::string_view& path) {
    // "Hud/Countdown" gives "Hud" and leaves "Countdown". The last name has no slash after it, so
    // the `min` below keeps the removal within the text and leaves the path empty.
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

}  // namespace

// Runs no `onDestroy`. The trees need no unlinking, since both lists go away with the scene.
Scene::~Scene() {
    for (SceneObject* object : roots_) deleteTree(*object);
    for (SceneObject* object : templates_) deleteTree(*object);
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    ++objectCount_;
    if (parent) {
        // Set before `siblingsOf` is asked, which chooses the list by the parent.
        object->parent_ = parent;
        object->layer = parent->layer;
        object->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    siblingsOf(*object).push_back(object);
    return *object;
}

SceneObject& Scene::createTemplate(std::string name) {
    SceneObject& object = create(std::move(name));
    // Must come before `isTemplate_` is set: `siblingsOf` would then pick the templates, where the
    // object is not yet listed, and `unlink` would erase at an invalid position.
    unlink(object);
    object.isTemplate_ = true;
    // Children created below inherit this, so the whole template stays inactive. `activeSelf_` is
    // left alone, and that is the flag a clone takes over.
    object.activeInHierarchy_ = false;
    templates_.push_back(&object);
    return object;
}

SceneObject& Scene::clone(const SceneObject& source, SceneObject* parent) {
    copies_.clear();
    // Built as a root, so that a parent within the source does not get the copy copied again.
    SceneObject& copy = copyTree(source, nullptr);

    // A target outside the source's tree is not among the pairs and stays as it is, so the copy
    // shares it with the source.
    const std::function<Entity*(Entity*)> repoint = [this](Entity* target) {
        const auto found = std::ranges::find(copies_, target, &Copy::source);
        return found == copies_.end() ? target : found->copy;
    };
    // A second pass, because a field may refer to an object or component that comes later in the
    // tree and had no copy until now.
    for (const Copy& pair : copies_) {
        if (!pair.isComponent) continue;
        // The cast to `const void*` gives the address of the complete component, whatever the
        // position of its `Entity` base within it.
        copyValue(valueOf(static_cast<Component&>(*pair.copy)), dynamic_cast<const void*>(pair.source), repoint);
    }
    copy.setParent(parent, Keep::localPose);
    return copy;
}

SceneObject& Scene::clone(const SceneObject& source, Vec3 position, Quat rotation) {
    SceneObject& copy = clone(source);
    copy.setPose(position, rotation);
    return copy;
}

SceneObject& Scene::copyTree(const SceneObject& source, SceneObject* parent) {
    SceneObject& copy = create(source.name, parent);
    copy.layer = source.layer;
    copy.localPosition_ = source.localPosition_;
    copy.localRotation_ = source.localRotation_;
    copy.localScale_ = source.localScale_;
    copy.setActive(source.activeSelf_);
    copies_.push_back({&source, &copy, false});

    copy.components_.reserve(source.components_.size());
    for (const auto& component : source.components_) {
        // Adds the component with its initial values only; `clone` copies the fields once all
        // pairs are known.
        copies_.push_back({component.get(), &copy.addComponent(component->componentClass()), true});
    }
    copy.children_.reserve(source.children_.size());
    for (const SceneObject* child : source.children_) copyTree(*child, &copy);
    return copy;
}

void Scene::destroy(SceneObject* object) {
    if (!object) return;
    doomed_.emplace_back(object);
    if (!application().isPlaying) finishDestruction();
}

void Scene::destroy(Component* component) {
    if (!component) return;
    doomed_.emplace_back(component);
    if (!application().isPlaying) finishDestruction();
}

void Scene::finishDestruction() {
    // What an `onDestroy` destroys joins the list that is being worked off.
    if (destroying_) return;
    destroying_ = true;
    // When a parent and its child are both queued, the child is deleted with the parent, and its
    // own entry then has no entity and is skipped.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {  // NOLINT(modernize-loop-convert): it can grow
        if (Entity* entity = doomed_[i].entity()) destroyNow(*entity);
    }
    doomed_.clear();
    destroying_ = false;
}

void Scene::destroyNow(Entity& entity) {
    if (auto* object = dynamic_cast<SceneObject*>(&entity)) {
        // The whole tree hears of its end before any of it is deleted, so an `onDestroy` can still
        // reach its relatives. Unlinking follows while the parent can still be read.
        announceDestruction(*object);
        unlink(*object);
        deleteTree(*object);
        return;
    }
    auto& component = static_cast<Component&>(entity);
    runStep(component, &Component::onDestroy);
    // Needs the component's class and index, so it precedes the erase, which deletes the
    // component.
    release(component);
    std::erase_if(component.object().components_, [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::announceDestruction(SceneObject& object) {
    // NOLINTBEGIN(modernize-loop-convert): a step can change the lists
    for (std::size_t i = 0; i < object.components_.size(); ++i) runStep(*object.components_[i], &Component::onDestroy);
    for (std::size_t i = 0; i < object.children_.size(); ++i) announceDestruction(*object.children_[i]);
    // NOLINTEND(modernize-loop-convert)
}

// Does not take the object out of its siblings' list: the caller unlinks the top one first, or
// drops the list. Children are not unlinked, which keeps the loop over them valid.
void Scene::deleteTree(SceneObject& object) {
    for (SceneObject* child : object.children_) deleteTree(*child);
    for (const auto& component : object.components_) release(*component);
    --objectCount_;
    delete &object;
}

// The parent decides first, so a child within a template is in its parent's list and not in
// `templates_`.
std::vector<SceneObject*>& Scene::siblingsOf(const SceneObject& object) {
    return object.parent_ ? object.parent_->children_ : object.isTemplate_ ? templates_ : roots_;
}

void Scene::unlink(const SceneObject& object) {
    // From the back, where fresh clones are.
    std::vector<SceneObject*>& siblings = siblingsOf(object);
    // The object must be in the list. `base()` points one past the element found: for b in [a, b,
    // c] it points to c, and one less is b.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
}

void Scene::adopt(Component& component) {
    const ComponentClass& componentClass = component.componentClass();
    if (componentClass.index >= instances_.size()) instances_.resize(componentClass.index + 1);
    std::vector<Component*>& instances = instances_[componentClass.index];
    // The position that the component is about to take; `release` relies on it to find the entry
    // without a search.
    component.instanceIndex_ = static_cast<std::uint32_t>(instances.size());
    instances.push_back(&component);
    if (componentClass.hasSteps) stepped_.emplace_back(component);
}

// Fills the gap with the last entry: releasing a from [a, b, c] gives c the index 0 and leaves [c,
// b]. If the component is itself the last, it is written onto itself and popped.
void Scene::release(Component& component) {
    std::vector<Component*>& instances = instances_[component.componentClass().index];
    instances.back()->instanceIndex_ = component.instanceIndex_;
    instances[component.instanceIndex_] = instances.back();
    instances.pop_back();
}

std::span<Component* const> Scene::instancesOf(const ComponentClass& componentClass) const {
    if (componentClass.index >= instances_.size()) return {};
    return instances_[componentClass.index];
}

// The first top-level match is final: if nothing below it fits the rest of the path, the result is
// null, even if a template has the same name.
SceneObject* Scene::find(std::string_view path) const {
    const std::string_view first = takeName(path);
    for (const auto* list : {&roots_, &templates_}) {
        const auto found = std::ranges::find(*list, first, &SceneObject::name);
        if (found != list->end()) return findBelow(**found, path);
    }
    return nullptr;
}

// An empty path gives `start` itself, and the first name not found ends the walk with null.
SceneObject* findBelow(SceneObject& start, std::string_view path) {
    SceneObject* object = &start;
    while (object && !path.empty()) object = object->findDescendant(takeName(path));
    return object;
}

Component* Scene::findActive(bool (*test)(const Component&)) const {
    return findActiveIn(roots_, test);
}

// Only the order is rebuilt. `created_` stays with each component, so none gets a second
// `onCreate`. Templates are listed too, but `readyToStep` turns them away while they are inactive.
void Scene::orderStepsByTree() {
    stepped_.clear();
    for (const SceneObject* object : roots_) appendSteps(*object);
    for (const SceneObject* object : templates_) appendSteps(*object);
}

void Scene::appendSteps(const SceneObject& object) {
    for (const auto& component : object.components_) {
        if (component->componentClass().hasSteps) stepped_.emplace_back(*component);
    }
    for (const SceneObject* child : object.children_) appendSteps(*child);
}

// Takes the handle by value: `onCreate` may add components, which can reallocate `stepped_` and
// would leave a reference into it dangling.
bool Scene::readyToStep(Handle<Component> handle) {
    const auto running = [handle] { return handle && handle->isActiveAndEnabled(); };
    if (!running()) return false;
    if (handle->created_) return true;
    // Set before the step, so that an `onCreate` that throws is not run again on the next frame.
    handle->created_ = true;
    runStep(*handle, &Component::onCreate);
    // Asked again, since `onCreate` may have disabled or destroyed the component.
    return running();
}

// NOLINTBEGIN(modernize-loop-convert): a step can add to the list

void Scene::runCreateSteps() {
    // Empty handles are dropped here, before the loops, and not within them, where the entries
    // after them would shift under the index.
    std::erase(stepped_, nullptr);
    for (std::size_t i = 0; i < stepped_.size(); ++i) readyToStep(stepped_[i]);
}

void Scene::runFrameSteps() {
    for (std::size_t i = 0; i < stepped_.size(); ++i) {
        // A component that was added or enabled after the create steps gets its `onCreate` here,
        // just before its first `onFrame`.
        if (readyToStep(stepped_[i])) runStep(*stepped_[i], &Component::onFrame);
    }
}

void Scene::runLateFrameSteps() {
    for (std::size_t i = 0; i < stepped_.size(); ++i) {
        // Likewise, one first enabled during `onFrame` at a place already passed is created here,
        // and its first step is the late one.
        if (readyToStep(stepped_[i])) runStep(*stepped_[i], &Component::onLateFrame);
    }
}

// NOLINTEND(modernize-loop-convert)

}  // namespace velzar
