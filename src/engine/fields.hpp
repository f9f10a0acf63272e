// Declares a type's fields once, for the scene loader, cloning, the options menu and the drive tool.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// Stands last in the body of a struct or a component:
///
///     VELZAR_FIELDS(Wheel, (Component), (radius, axle), (angle))
///
/// `saved` fields are copied to a clone, with references into the cloned tree re-pointed. `unsaved` ones start at their
/// defaults in a clone, as do members that are not listed at all. Both can be set and read by name. A list holds at
/// most 52 names. Every registered component needs the macro, even with empty lists.
///
/// A listed member can be a bool, a number, an enum (by name after BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM),
/// a string, `char16_t` or `std::u16string`, a vector, rotation, colour, rectangle or curve, a `Handle`, a `shared_ptr`
/// to an asset, a struct with fields, or an indexed list, `optional`, `shared_ptr` or string-keyed map of those.
///
/// A component can add to what is reachable under its name:
/// - `using StaticFields = StaticsOf<A, B>;` adds the fields of `statics<A>()` and `statics<B>()`.
/// - `static constexpr bool groupsFields = true;` replaces each of its struct members by that struct's fields.
#define VELZAR_FIELDS(Type, bases, saved, unsaved) BOOST_DESCRIBE_CLASS(Type, bases, saved, (), unsaved)

namespace velzar {

template <class... States>
struct StaticsOf {};

}  // namespace velzar
