// The whole utility library in one header, with each specialised class also under the core's name: `GUtils::Script` is
// `GUtilsScript`. The game's own code includes only the topics that it needs.
#pragma once

#include "core/asset_references.hpp"
#include "core/axis_swaps.hpp"
#include "core/clock.hpp"
#include "core/constants.hpp"
#include "core/counted_array.hpp"
#include "core/crash_angle.hpp"
#include "core/device.hpp"
#include "core/dictionary.hpp"
#include "core/digest.hpp"
#include "core/dump.hpp"
#include "core/filters.hpp"
#include "core/grid.hpp"
#include "core/interpolation.hpp"
#include "core/line_map.hpp"
#include "core/logging.hpp"
#include "core/minor_classes.hpp"
#include "core/mixing.hpp"
#include "core/number_text.hpp"
#include "core/ordered_map.hpp"
#include "core/random.hpp"
#include "core/sample_tables.hpp"
#include "core/scene_search.hpp"
#include "core/script.hpp"
#include "core/script_arguments.hpp"
#include "core/script_processor.hpp"
#include "core/strings.hpp"
#include "core/text_forms.hpp"
#include "core/type_names.hpp"
#include "core/ui_elements.hpp"
#include "core/vector_text.hpp"
#include "core/wraps.hpp"
#include "input/input.hpp"
#include "input/menu/menu.hpp"
#include "input/pick_nearest.hpp"
#include "input/ui_builders.hpp"
#include "mesh/animation_import.hpp"
#include "mesh/band.hpp"
#include "mesh/camera_rig.hpp"
#include "mesh/editor_bases.hpp"
#include "mesh/extrusion.hpp"
#include "mesh/face_search.hpp"
#include "mesh/face_visitor.hpp"
#include "mesh/flat_shapes.hpp"
#include "mesh/inverse_kinematics.hpp"
#include "mesh/materials.hpp"
#include "mesh/pose_easing.hpp"
#include "mesh/rings.hpp"
#include "mesh/solids.hpp"
#include "mesh/texture_editing.hpp"
#include "mesh/triangles.hpp"
#include "regions/regions.hpp"
#include "world/map.hpp"
#include "world/phys.hpp"
#include "world/planet_generator.hpp"
#include "world/pools.hpp"
#include "world/scene_grid.hpp"
#include "world/sector_tree.hpp"

namespace velzar::GUtils {

namespace Anim = GUtilsAnim;
namespace Data = GUtilsData;
namespace Def = GUtilsDef;
namespace I18N = GUtilsI18N;
namespace Input = GUtilsInput;
namespace Map = GUtilsMap;
namespace Material = GUtilsMaterial;
namespace Menu = GUtilsMenu;
namespace Mesh = GUtilsMesh;
namespace Phys = GUtilsPhys;
namespace Pool = GUtilsPool;
namespace Scene = GUtilsScene;
namespace Script = GUtilsScript;
namespace Texture = GUtilsTexture;
namespace UI = GUtilsUI;

}  // namespace velzar::GUtils
