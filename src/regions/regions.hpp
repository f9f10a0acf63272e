// The built-in tables of countries (ISO 3166-1) and of their subdivisions (ISO 3166-2). Every call makes a new
// dictionary from upper-case code to name.
#pragma once

#include "core/nullable.hpp"
#include "core/ordered_map.hpp"

namespace velzar::GUtilsI18N {

/// By alpha-2 code.
TextMap getCountries();
/// By alpha-3 code.
TextMap getCountries3();

/// For an alpha-2 code in any letter case; empty for any other text. It also knows territories that are no countries.
TextMap getSubdivisionsForCountry(MaybeText countryIso2);

/// Empty unless `letters` is 2 or 3.
TextMap countriesData(int letters);
TextMap subdivisionsData(MaybeText country);

/// Each adds one row when it is asked for, and throws `std::invalid_argument` when its key is there already.
void countryData(TextMap& d, int mode, std::string_view iso2, std::string_view iso3, std::string_view name);
void subdivisionData(TextMap& d, MaybeText countryIso2, std::string_view dataCountryIso2,
                     std::string_view dataSubdivisionId, std::string_view dataSubdivisionName);

}  // namespace velzar::GUtilsI18N
