// Every value that a described object holds, as text by its path, so that two states of the game can be compared
// field by field.
#pragma once

#include <map>
#include <string>

#include "engine/type_info.hpp"

namespace velzar::drive {

/// One value, as text.
struct Leaf {
    std::string text;
    /// It may still be on its way when it is read, and is to be compared once it has arrived: a floating-point number,
    /// or a vector, colour or rotation of them, which eases; or whether an object is shown, which frames decide.
    bool settles = false;
};

/// Every value by its path, such as "VEdevodovGameController.cameraOffset".
using Fields = std::map<std::string, Leaf>;

/// Adds the leaves of `value` under `path`. A reference reads as the path of its object in the scene, and adds whether
/// that object is shown. A list or dictionary adds its size, and a list leaves out its empty elements.
void readFields(Value value, const std::string& path, Fields& fields);

/// Two texts of numbers, such as "1,2.5,0", within a thousandth of the greater, or of 1. False for a text that is not
/// all numbers.
bool nearlyEqual(const std::string& a, const std::string& b);

}  // namespace velzar::drive
