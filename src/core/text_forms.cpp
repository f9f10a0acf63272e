/*
 * Writes numbers joined by a separator and reads them back through `Numbers`, which splits at the
 * same one. Vectors and rectangles use a comma. A curve puts the comma between its keys, so the
 * parts within a key are set apart by a slash, and the curve functions just loop over the key
 * functions.
 */
#include "core/text_forms.hpp"

#include "core/strings.hpp"

namespace velzar::GUtils {
namespace {

std::string joinNumbers(std::initializer_list<float> numbers, std::string_view separator,
                        std::optional<int> decimals = {}) {
    Texts texts;
    for (const float number : numbers) texts.push_back(decimals ? floatToSer(number, *decimals) : floatToSer(number));
    return join(texts, separator);
}

/// The numbers between the separators of a text. Those that it lacks are NaN.
class Numbers {
public:
    // A missing text becomes the empty one, which still splits into one piece. The views point
    // into the caller's text, which must outlive this object.
    Numbers(MaybeText text, char separator) : parts_(splitViews(text.value_or(""), separator)) {}

    std::size_t size() const { return parts_.size(); }
    float operator[](std::size_t i) const { return i < size() ? serToFloat(parts_[i]) : notANumber; }

private:
    std::vector<std::string_view> parts_;
};

}  // namespace

std::string v3ToSer(Vec3 v) {
    return joinNumbers({v.x, v.y, v.z}, ",");
}

std::string v3ToSer(Vec3 v, int decimals) {
    return joinNumbers({v.x, v.y, v.z}, ",", decimals);
}

Vec3 serToV3(MaybeText s) {
    return s ? serToVector3(s) : Vec3();
}

Vec3 serToV3(MaybeText s, Vec3 iferror) {
    const Vec3 v = serToVector3(s);
    // "1,2" lacks z, which makes it NaN, so x and y are dropped too.
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z) ? iferror : v;
}

Vec3 serToVector3(MaybeText s) {
    const Numbers parts(s, ',');
    return {parts[0], parts[1], parts[2]};
}

std::string rectToSer(const Rect& r) {
    return joinNumbers({r.x, r.y, r.width, r.height}, ",");
}

std::string rectToSer(const Rect& r, int decimals) {
    return joinNumbers({r.x, r.y, r.width, r.height}, ",", decimals);
}

Rect serToRect(MaybeText s) {
    const Numbers parts(s, ',');
    return {parts[0], parts[1], parts[2], parts[3]};
}

std::string curveNodeToSer(const Keyframe& k) {
    return joinNumbers({k.time, k.value, k.inTangent, k.outTangent, k.inWeight, k.outWeight}, "/");
}

Keyframe serToCurveNode(MaybeText s) {
    const Numbers parts(s, '/');
    // Pieces are counted, not checked: four unreadable ones give a key of NaNs, not the all-zero
    // key.
    if (parts.size() < 4) return {};
    // The text does not hold the weighted mode; the number of parts decides it. A fifth part
    // without a sixth is ignored.
    if (parts.size() < 6) return {parts[0], parts[1], parts[2], parts[3]};
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], WeightedMode::Both};
}

std::string curveToSer(const AnimationCurve& curve) {
    Texts keys;
    for (const Keyframe& key : curve.keys) keys.push_back(curveNodeToSer(key));
    return join(keys, ",");
}

AnimationCurve serToCurve(MaybeText s) {
    AnimationCurve curve;
    for (const std::string_view key : splitViews(s.value_or(""), ',')) curve.keys.push_back(serToCurveNode(key));
    return curve;
}

}  // namespace velzar::GUtils
