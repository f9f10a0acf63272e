// Spawns the props of a slide's layers and poses them, running their commands on the way.

#include "core/wraps.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

/// The component of an offset that the curve reads, and the one that it replaces.
struct CurveAxes {
    // The values index the components of a Vec3, so x, y and z must stay 0, 1 and 2.
    enum Axis { x, y, z };

    Axis input;
    Axis output;
};

// A RandomUniform mode has the same axes as its plain one and differs only in how the offset is
// spread. Modes without a curve, such as legacy and disable, give nothing.
std::optional<CurveAxes> curveAxes(ApplyCurveTo mode) {
    using enum ApplyCurveTo;
    using enum CurveAxes::Axis;
    switch (mode) {
        case X_to_Y:
        case X_to_YRandomUniform: return CurveAxes{x, y};
        case X_to_Z:
        case X_to_ZRandomUniform: return CurveAxes{x, z};
        case Y_to_X:
        case Y_to_XRandomUniform: return CurveAxes{y, x};
        case Y_to_Z:
        case Y_to_ZRandomUniform: return CurveAxes{y, z};
        case Z_to_X:
        case Z_to_XRandomUniform: return CurveAxes{z, x};
        case Z_to_Y:
        case Z_to_YRandomUniform: return CurveAxes{z, y};
        default: return std::nullopt;
    }
}

// Relies on the RandomUniform modes standing next to each other in the enumeration; a mode
// inserted between them would count as uniform.
bool spreadsUniformly(ApplyCurveTo mode) {
    return mode >= ApplyCurveTo::X_to_YRandomUniform && mode <= ApplyCurveTo::Z_to_YRandomUniform;
}

/// Draws nothing for a zero amplitude, which leaves the sequence to the values that follow.
Vec3 spread(Vec3 amplitude, SlideRandom& random, bool uniform = true) {
    if (nearlyEqual(amplitude, Vec3())) return {};
    // One draw scales all three components, so the result lies on the amplitude's own line: (2, 0,
    // 4) with a draw of 0.5 gives (1, 0, 2).
    return amplitude * (uniform ? random.getFloat113f() : random.getGaussFloat113f());
}

// Bad offsets become 0 and bad scales 1, which leave a prop unchanged. It runs after loading and
// again after the commands that precede the transform.
void makeFinite(AreaPipeline& values) {
    for (Vec3* offset : {&values.inlocalposition_before, &values.inlocalposition_after, &values.inlocalrotation,
                         &values.inrandomposition, &values.inrandomrotation, &values.inrandomscale}) {
        *offset = finiteOr(*offset, 0);
    }
    for (Vec3* scale : {&values.inlocalscale_before, &values.inlocalscale_after}) *scale = finiteOr(*scale, 1);
}

// The cell must have a layer, a definition and a parent, as all three are dereferenced here.
void loadValues(AreaPipeline& values, const PropContext& cell) {
    const SlideLayer& layer = *cell.designInfo;
    const DesignDefinition& attr = *cell.attr;
    values.inworldposition = cell.parentTransform->position();
    values.inworldrotation = cell.parentTransform->rotation();
    values.inlocalposition_before = layer.basePosition;
    values.inlocalposition_after = attr.position;
    // Each part is made finite before the sum, so one bad rotation does not take the other with
    // it.
    values.inlocalrotation = finiteOr(layer.baseRotation, 0) + finiteOr(attr.rotation, 0);
    values.inlocalscale_before = layer.baseScale;
    values.inlocalscale_after = attr.scale;
    values.inrandomposition = layer.randomPosition;
    values.inrandomrotation = layer.randomRotation;
    values.inrandomscale = layer.randomScale;
    values.inlocalaabb = attr.collisionAABB != Rect() ? attr.collisionAABB : layer.collisionAABB;
    makeFinite(values);
}

void turnProp(const AreaPipeline& values, SceneObject& prop, SlideRandom& random) {
    const Quat turned = values.inworldrotation * prop.rotation() * fromEuler(values.inlocalrotation);
    prop.setRotation(turned * fromEuler(spread(values.inrandomrotation, random)));
}

Vec3 offsetAlongCurve(AreaPipeline& values, const SceneObject& prop, const SlideLayer& layer, SlideRandom& random) {
    Vec3 offset = prop.localPosition() + values.inlocalposition_before;
    offset += spread(values.inrandomposition, random, spreadsUniformly(layer.positionCurveTo));
    if (const auto axes = curveAxes(layer.positionCurveTo); axes && layer.positionCurve) {
        // In mode X_to_Y an offset of (3, 9, 0) becomes (3, curve(3), 0): the output component,
        // spread included, is replaced. The definition's position is added later and so never
        // reaches the curve.
        offset[axes->output] = layer.positionCurve->evaluate(offset[axes->input]);
    }
    values.inlocalposition = finiteOr(offset, 0);
    return values.inlocalposition + values.inlocalposition_after;
}

// Unlike the curve modes, this starts from the prop's world position, adds the definition's
// position at once and draws a Gaussian spread.
Vec3 legacyOffset(AreaPipeline& values, const SceneObject& prop, SlideRandom& random) {
    values.inlocalposition = values.inlocalposition_before + values.inlocalposition_after;
    return prop.position() + values.inlocalposition + spread(values.inrandomposition, random, false);
}

/// Scaled about its centre and moved with the prop, but never turned.
void addCollisionRectangle(AreaPipeline& values, Vec3 scale, std::vector<Rect>& aabbs) {
    // The reference makes the final rectangle overwrite the loaded one. A box centred at (0, 1)
    // with size (2, 2), moved by (3, 0) and scaled by 2, ends as x = 1, y = -1, width 4 and height
    // 4.
    Rect& box = values.inlocalaabb;
    if (box == Rect()) return;
    const Vec2 centre = box.center() + Vec2(values.inlocalposition) + Vec2(values.inlocalposition_after);
    const Vec2 size = box.size() * Vec2(scale);
    box = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    // A centre or size that is not finite carries through to the far edges, so testing those two
    // covers the whole rectangle.
    if (std::isfinite(box.xMax()) && std::isfinite(box.yMax())) aabbs.push_back(box);
}

}  // namespace

void VEdevodov3DArea::placeProps(int z, int len, SceneObject& slide) {
    const int slot = GUtils::wrapi(z, len);
    liveMoreSlideDesignAABB.ensure(len);
    std::vector<Rect>& aabbs = liveMoreSlideDesignAABB[slot];
    // Cleared even if no prop follows, so that rectangles from the slot's previous lap do not
    // stay.
    aabbs.clear();

    // Layers that were added since the viewport was initialised have no live slots yet.
    for (int line = 0; line < std::ssize(liveMoreSlideDesignPrefabs); ++line) {
        const MoreDesigns* layer = layerAt(line);
        // A design shorter than the track leaves the slots past its end without props.
        if (!layer || slot >= std::ssize(layer->old_slideDesigns)) continue;
        PropContext cell{.z = z,
                         .len = len,
                         .designLine = line,
                         .designInfo = layer,
                         .parentTransform = &slide,
                         .attr = getAttributesFor(layer->old_slideDesigns[slot]),
                         .generator = liveRandomGenerators[slot].get()};
        placeCell(cell, aabbs);
    }
}

void VEdevodov3DArea::placeCell(PropContext& cell, std::vector<Rect>& aabbs) {
    cell.sceneObjects = getGameObjectsFor(cell.attr, cell.z, cell.len, 1, cell.designInfo);
    // Reset for each cell, so a mask changed while one cell is handled does not carry over to the
    // next.
    inpipelinemask = default_inpipelinemask;
    runPipelineStep(PipelineStep::spawned, cell);
    // Taken after the spawned step, so the list is used as that step left it. From here on the
    // cell carries one prop at a time.
    const std::optional<SceneObjects> props = std::exchange(cell.sceneObjects, std::nullopt);
    if (!props || props->empty()) return;

    const int slot = GUtils::wrapi(cell.z, cell.len);
    const bool single = props->size() == 1;
    if (single) {
        liveMoreSlideDesignPrefabs[cell.designLine][slot] = props->front();
    } else {
        liveEvenMoreSlideDesignPrefabs[cell.designLine][slot] = *props;
    }
    for (int k = 0; k < std::ssize(*props); ++k) {
        cell.sceneObject = (*props)[k].get();
        // A null entry is skipped but still counts in k, so the others keep their place in the
        // list as their index.
        if (!cell.sceneObject) continue;
        if (single ? placeMorePropsAt(cell, aabbs) : placeEvenMorePropsAt(cell, k, aabbs)) {
            updateSlideContentsFor(cell.z, cell.len, cell.designLine, k, *cell.sceneObject, sideFogVisible, cell.attr);
        }
    }
}

bool VEdevodov3DArea::placeMorePropsAt(PropContext& cell, std::vector<Rect>& aabbs) {
    namePropsMore(*cell.sceneObject, cell.z, cell.designLine, cell.designInfo->name, cell.attr);
    return adoptProp(cell, aabbs);
}

bool VEdevodov3DArea::placeEvenMorePropsAt(PropContext& cell, int k, std::vector<Rect>& aabbs) {
    // The index k keeps the names of a cell's props apart; with equal names they would share one
    // holder entry.
    namePropsEvenMore(*cell.sceneObject, cell.z, cell.designLine, cell.designInfo->name, k, toUtf8(cell.attr->name),
                      cell.attr);
    return adoptProp(cell, aabbs);
}

bool VEdevodov3DArea::adoptProp(PropContext& cell, std::vector<Rect>& aabbs) {
    cell.sceneObject->setParent(&object());
    if (!transformMorePropsAt(cell, aabbs)) return false;
    bindProp(*cell.sceneObject, cell.z, cell.len, cell.attr);
    return true;
}

// Returns false when the prop is given up, and the caller then neither binds it nor runs the
// content hooks on it.
bool VEdevodov3DArea::transformMorePropsAt(PropContext& cell, std::vector<Rect>& aabbs) {
    loadValues(*this, cell);
    runPipelineStep(PipelineStep::beforeTransform, cell);
    if (!cell.sceneObject) return false;
    makeFinite(*this);

    SceneObject& prop = *cell.sceneObject;
    const MoreDesigns& layer = *cell.designInfo;
    // Tested after the step above, so the commands of a disabled layer still run before its prop
    // is removed.
    if (layer.positionCurveTo == ApplyCurveTo::disable) {
        removeGameObject(*std::exchange(cell.sceneObject, nullptr));
        return false;
    }

    Random& random = *cell.generator;
    const bool legacy = layer.positionCurveTo == ApplyCurveTo::legacy;
    // Rotation, position and scale draw from one generator in this order, so moving a step or
    // adding a draw changes the values that follow. The turn also has to precede transformVector,
    // which reads the prop's transform.
    turnProp(*this, prop, random);
    const Vec3 offset = legacy ? legacyOffset(*this, prop, random) : offsetAlongCurve(*this, prop, layer, random);
    prop.setPosition(inworldposition + prop.transformVector(offset));
    // The spread is added to the layer's scale before the definition multiplies it: 1 with a
    // spread of 0.5 and a definition scale of 2 gives 3.
    prop.setLocalScale((inlocalscale_before + spread(inrandomscale, random)) * inlocalscale_after);

    // Runs before the collision rectangle is built, which therefore uses the scale and offsets as
    // the commands leave them.
    runPipelineStep(legacy ? PipelineStep::afterLegacyTransform : PipelineStep::afterTransform, cell);
    addCollisionRectangle(*this, prop.localScale(), aabbs);
    return true;
}

// The mask is tested bitwise: a mask of 5 lets step 4 run its commands and holds back step 2. The
// step is recorded even when no command runs.
void VEdevodov3DArea::runPipelineStep(int step, PropContext& cell) {
    inpipelinestep = step;
    if (cell.attr && inenable && (inpipelinemask & step) != 0) performCommandsFor(cell);
}

}  // namespace velzar
