// The stored text of vectors, rectangles, curves and enumerations. An unreadable component reads as NaN.
#pragma once

#include <stdexcept>
#include <string>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/number_text.hpp"
#include "engine/curve.hpp"
#include "engine/geometry.hpp"

namespace velzar::GUtils {

/// "1,0.5,-2".
std::string v3ToSer(Vec3 v);
std::string v3ToSer(Vec3 v, int decimals);
inline std::string vector3ToSer(Vec3 v) {
    return v3ToSer(v);
}

/// A missing text gives zero, whereas the empty text gives three NaNs.
Vec3 serToV3(MaybeText s);
/// The whole of `iferror` unless all three components are numbers.
Vec3 serToV3(MaybeText s, Vec3 iferror);
/// A missing text counts as empty, here and below.
Vec3 serToVector3(MaybeText s);

/// "x,y,width,height".
std::string rectToSer(const Rect& r);
std::string rectToSer(const Rect& r, int decimals);
Rect serToRect(MaybeText s);

/// "time/value/inTangent/outTangent/inWeight/outWeight".
std::string curveNodeToSer(const Keyframe& k);
/// Six parts give a key weighted on both sides, four or five an unweighted one, and fewer the all-zero key.
Keyframe serToCurveNode(MaybeText s);

/// The keys joined by ",".
std::string curveToSer(const AnimationCurve& curve);
/// One key for each piece, so the empty text gives one all-zero key.
AnimationCurve serToCurve(MaybeText s);

/// The member's name, or the number of a value that names none. `Enum` needs `BOOST_DESCRIBE_ENUM`.
template <class Enum>
std::string enumToSer(Enum v) {
    const char* name = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
        if (!name && member.value == v) name = member.name;
    });
    return name ? name : std::to_string(static_cast<long long>(v));
}

/// Case-sensitive. Throws `std::invalid_argument` for a text that names no member.
template <class Enum>
Enum serToEnum(std::string_view s) {
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
        if (s == member.name) found = member.value;
    });
    if (!found) throw std::invalid_argument("no member \"" + std::string(s) + "\"");
    return *found;
}

}  // namespace velzar::GUtils
