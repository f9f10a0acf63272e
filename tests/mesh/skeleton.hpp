// A hierarchy of bones for the tests of poses.
#pragma once

#include "engine/scene.hpp"

namespace velzar {

/// One child for each letter.
inline SceneObject& skeleton(std::string_view bones) {
    SceneObject& root = scene().create("Root");
    for (const char bone : bones) scene().create({bone}, &root);
    return root;
}

}  // namespace velzar
