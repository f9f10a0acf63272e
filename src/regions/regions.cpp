/*
 * Builds tables of country and subdivision names, keyed by upper-case codes, from two constant
 * arrays. Each request walks a whole array and hands its rows to a filter, which passes the
 * fitting ones on to be added. Nothing is cached, so every call returns a new table.
 */
#include "regions/regions.hpp"

#include <stdexcept>

#include "core/strings.hpp"

namespace velzar::GUtilsI18N {
namespace {

// Arrays in place of pointers: the tables then need no relocation when the program loads.
struct Country {
    char iso2[3];
    char iso3[4];
    // Room for 32 bytes and the terminator. A longer name in the list doesn't compile, so the size
    // has to grow with it.
    char name[33];
};

struct Subdivision {
    char code[9];  ///< Begins with its country's.
    char name[43];
};

constexpr Country countries[]{
#include "regions/countries.inc"
};

constexpr Subdivision subdivisions[]{
#include "regions/subdivisions.inc"
};

void addRow(TextMap& table, std::string_view code, std::string_view name) {
    const std::string key = GUtils::toUpper(code);
    // A code that appears twice throws, so that no row silently replaces another.
    if (table.contains(key)) throw std::invalid_argument("the code " + key + " is in the dictionary already");
    table.put(key, std::string(name));
}

}  // namespace

TextMap getCountries() {
    return countriesData(2);
}

TextMap getCountries3() {
    return countriesData(3);
}

TextMap getSubdivisionsForCountry(MaybeText countryIso2) {
    return subdivisionsData(countryIso2);
}

// Only 2 and 3 select a code. Any other number gives an empty table.
TextMap countriesData(int letters) {
    TextMap table;
    for (const Country& row : countries) countryData(table, letters, row.iso2, row.iso3, row.name);
    return table;
}

TextMap subdivisionsData(MaybeText country) {
    TextMap table;
    // The first two characters of the code name the country, so "XX-01" would belong to "XX".
    for (const Subdivision& row : subdivisions) subdivisionData(table, country, {row.code, 2}, row.code, row.name);
    return table;
}

void countryData(TextMap& d, int mode, std::string_view iso2, std::string_view iso3, std::string_view name) {
    if (mode == 2) addRow(d, iso2, name);
    if (mode == 3) addRow(d, iso3, name);
}

void subdivisionData(TextMap& d, MaybeText countryIso2, std::string_view dataCountryIso2,
                     std::string_view dataSubdivisionId, std::string_view dataSubdivisionName) {
    // Without a country no row fits, and the table stays empty.
    if (!countryIso2 || countryIso2->empty()) return;
    if (GUtils::toUpper(*countryIso2) == GUtils::toUpper(dataCountryIso2)) {
        addRow(d, dataSubdivisionId, dataSubdivisionName);
    }
}

}  // namespace velzar::GUtilsI18N
