// Enums that are described print as their names in a failure, not as their bytes.
#pragma once

#include <ostream>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace velzar {

template <class Enum>
    requires boost::describe::has_describe_enumerators<Enum>::value
std::ostream& operator<<(std::ostream& out, Enum value) {
    return out << boost::describe::enum_to_string(value, "(no name)");
}

}  // namespace velzar
