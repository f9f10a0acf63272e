/*
 * Formats the components of vectors and rotations in the order x, y, z, w as one bracketed list,
 * with `fixedText` writing each number and `join` placing the commas.
 */
#include "core/vector_text.hpp"

#include "core/number_text.hpp"
#include "core/strings.hpp"

namespace velzar::GUtils {
namespace {

std::string bracketed(std::initializer_list<float> components) {
    Texts texts;
    for (const float component : components) texts.push_back(fixedText(component, 1));
    return "(" + join(texts, ", ") + ")";
}

}  // namespace

std::string vectorText(Vec2 v) {
    return bracketed({v.x, v.y});
}

std::string vectorText(Vec3 v) {
    return bracketed({v.x, v.y, v.z});
}

std::string vectorText(Quat q) {
    return bracketed({q.x, q.y, q.z, q.w});
}

}  // namespace velzar::GUtils
