// Hooks let a track adapt the children of its slides and props, by name, without templates of its own.
#pragma once

#include <span>

#include "road/area_state.hpp"

namespace velzar {

/// A slide or a prop that has just been placed.
struct PlacedSlide {
    int z;
    int len;
    int designLine;  ///< A prop's layer, or -1 for a slide.
    int slidei;      ///< A prop's index in its cell.
    SceneObject& slide;
    bool visible;  ///< The side fog.
    VEdevodov3DArea& area;
    const DesignDefinition* attr;  ///< Of a prop.
};

class SlideContentHook {
public:
    static constexpr int OP_INIT = 0;        ///< A hook list has created the hook.
    static constexpr int OP_REUSED = 1;      ///< It binds the hook to one more key.
    static constexpr int OP_USERBASE = 128;  ///< The first number that is free for a hook's own operations.

    virtual ~SlideContentHook() = default;

    /// A hook that it returns is bound in its place.
    virtual std::shared_ptr<SlideContentHook> op(int /*op*/, std::span<const std::string> /*args*/) { return nullptr; }
    /// `tc` is the child that the hook is bound to.
    virtual void update(const PlacedSlide& placed, SceneObject& tc) = 0;
};

/// Draws further slides later.
class ChangeSlidesRendererOrder final : public SlideContentHook {
public:
    void update(const PlacedSlide& placed, SceneObject& tc) override;
};

/// Sinks the rail in look 2.
class QuadGuardarail final : public SlideContentHook {
public:
    void update(const PlacedSlide& placed, SceneObject& tc) override;
};

/// Gives the child the track's slide material, after posing it in look 1.
class PaintedQuad : public SlideContentHook {
public:
    void update(const PlacedSlide& placed, SceneObject& tc) final;

private:
    virtual void pose(int /*z*/, SceneObject& /*tc*/) const {}
};

/// Rolls the child by a degree for each slide, to the left or to the right, and starts again every `period` slides.
template <int direction, int period, int pitch>
class RollingQuad final : public PaintedQuad {
    void pose(int z, SceneObject& tc) const override {
        tc.setLocalRotation(fromEuler(0, 0, static_cast<float>(direction * (z % period))) * fromEuler(pitch, 0, 0));
    }
};

class QuadCenterP final : public PaintedQuad {};
using QuadLeftP1 = RollingQuad<1, 50, -11>;
using QuadLeftP21 = RollingQuad<1, 70, -12>;
using QuadLeftP22 = RollingQuad<1, 90, -13>;
using QuadRightP1 = RollingQuad<-1, 50, -11>;
using QuadRightP21 = RollingQuad<-1, 70, -12>;

class QuadRightP22 final : public PaintedQuad {
    void pose(int z, SceneObject& tc) const override;
};

/// From entries "key:constructor word or earlier key:arguments..." separated by ";". Other entries are passed over.
/// The empty list gives the built-in table.
HookTable makeHookTable(std::string_view list);

}  // namespace velzar
