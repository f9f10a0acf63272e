/*
 * Checks the country and subdivision lookups against known totals and samples. Countries come as
 * whole tables keyed by upper-case codes of two or three letters, whereas subdivisions are asked
 * for one two-letter code at a time, in either letter case. The subdivision tables cover more
 * codes than the country tables do.
 */
#include "regions/regions.hpp"

#include <gtest/gtest.h>

namespace velzar::GUtilsI18N {
namespace {

TEST(Countries, AreKnownByEitherUpperCaseCode) {
    const TextMap byTwo = getCountries();
    const TextMap byThree = getCountries3();
    EXPECT_EQ(byTwo.size(), 193U);
    EXPECT_EQ(byThree.size(), 193U);
    EXPECT_EQ(byTwo.at("TR"), "Türkiye");
    EXPECT_EQ(byTwo.at("BO"), "Bolivia (Plurinational State of)");
    EXPECT_EQ(byThree.at("PRK"), "Korea (Dem. People's Rep. of)");
    EXPECT_FALSE(byTwo.contains("de"));
    EXPECT_FALSE(byTwo.contains("PR"));
    EXPECT_TRUE(countriesData(4).empty());
}

TEST(Subdivisions, EveryCountryHasSomeAndNoCodeIsRepeated) {
    std::size_t rows = 0;
    int covered = 0;
    const TextMap countries = getCountries();
    for (char first = 'A'; first <= 'Z'; ++first) {
        for (char second = 'A'; second <= 'Z'; ++second) {
            const std::string code{first, second};
            const std::size_t count = getSubdivisionsForCountry(code).size();
            EXPECT_TRUE(count > 0 || !countries.contains(code)) << code;
            rows += count;
            covered += count > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(rows, 3606U);
    // The 193 countries are among these, which leaves 56 codes, such as PR, that have subdivisions
    // without being in the country table.
    EXPECT_EQ(covered, 249);
}

TEST(Subdivisions, AreFoundInAnyLetterCaseAndForTerritoriesToo) {
    const struct {
        const char* country;
        std::size_t count;
        const char* code;
        const char* name;
    } cases[]{
        {"de", 16, "DE-BW", "Baden-Wurttemberg"}, {"FR", 13, "FR-20R", "Corse"}, {"GR", 13, "GR-M", "Kriti"},
        {"RO", 42, "RO-BN", "Bistrița-Năsăud"},   {"AX", 8, "AX-XX-8", "Sund"},  {"PR", 76, "PR-XX-76", "Yauco"},
    };
    for (const auto& [country, count, code, name] : cases) {
        const TextMap found = getSubdivisionsForCountry(country);
        EXPECT_EQ(found.size(), count) << country;
        EXPECT_EQ(found.at(code), name);
    }
}

TEST(Subdivisions, AnythingButAKnownTwoLetterCodeGivesNone) {
    // The code is not trimmed or shortened to make it fit. XK has the right form but no
    // subdivisions, and an absent code gives an empty map just as an empty one does.
    for (const MaybeText code : {MaybeText("DEU"), MaybeText(" DE"), MaybeText("XK"), MaybeText(""), MaybeText()}) {
        EXPECT_TRUE(getSubdivisionsForCountry(code).empty()) << code.value_or("(missing)");
    }
}

TEST(RegionTables, RefuseARepeatedCode) {
    TextMap table = getCountries();
    // The table already holds DE, and lower-case "de" still counts as its repeat, so letter case
    // does not get a second entry in.
    EXPECT_THROW(countryData(table, 2, "de", "deu", "Germany"), std::invalid_argument);
}

}  // namespace
}  // namespace velzar::GUtilsI18N
