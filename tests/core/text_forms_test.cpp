/*
 * Checks how numbers, vectors, curves, enumerations and asset references are written as text and
 * read back. Stored forms use a dot and drop needless zeros, while text for people follows the
 * device's decimal mark. Most readers answer bad input with a fallback or NaN; the unhandled forms
 * and serToEnum throw. Asset references go through registered providers, which are asked in the
 * order they were added.
 */
#include "core/text_forms.hpp"

#include <gtest/gtest.h>

#include "core/asset_references.hpp"
#include "core/dump.hpp"
#include "engine/application.hpp"
#include "engine/scene.hpp"

namespace velzar {
namespace {

using namespace GUtils;

TEST(NumberText, FloatsHaveSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},          {-12.25f, "-12.25"},      {-0.0f, "0"},
        {0.0001f, "0.0001"},    {0.00001f, "1E-05"},      {1.0f / 3, "0.3333333"},
        {1234567.f, "1234567"}, {1000000.f, "1000000"},   {12345678.f, "1.234568E+07"},
        {1e7f, "1E+07"},        {1234566.5f, "1234567"},  {largestFloat, "3.402823E+38"},
        {notANumber, "NaN"},    {-infinity, "-Infinity"}, {1.4e-45f, "1.401298E-45"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(floatToSer(value), text);
        // The text survives the round trip, not the value: seven digits bring 12345678 back as
        // 12345680.
        EXPECT_EQ(floatToSer(serToFloatUnhandled(text)), text);
    }
}

TEST(NumberText, StoredDecimalsRoundHalvesToEven) {
    // A tie goes to the even digit: 2.5 gives 2 and 3.5 gives 4. Negative decimals round to the
    // left of the point, and 3e38 must come through although a hundred times as much exceeds a
    // float.
    const std::tuple<float, int, const char*> cases[] = {
        {2.5f, 0, "2"},      {3.5f, 0, "4"},    {-2.5f, 0, "-2"},     {1.25f, 1, "1.2"},   {1.35f, 1, "1.4"},
        {0.125f, 2, "0.12"}, {-0.004f, 2, "0"}, {1260.f, -2, "1300"}, {3e38f, 2, "3E+38"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(floatToSer(value, decimals), text);
        EXPECT_EQ(dump(value, decimals), text);
    }
}

TEST(NumberText, FixedDecimalsKeepTheirZeros) {
    EXPECT_EQ(fixedText(1.5f, 2), "1.50");
    // The float nearest to 2.675 lies just below it, as does the one for 1.005, yet both round up:
    // the short decimal form is rounded, not the binary value. Ties go away from zero here, so
    // -2.5 gives -3.
    EXPECT_EQ(fixedText(2.675f, 2), "2.68");
    EXPECT_EQ(fixedText(1.005f, 2), "1.01");
    EXPECT_EQ(fixedText(-2.5f, 0), "-3");
    EXPECT_EQ(fixedText(-0.001f, 1), "0.0");
}

TEST(NumberText, VectorsInLogLinesHaveOneDecimalAndNoNegativeZero) {
    EXPECT_EQ(textOf(Vec3(0.25f, -1e-7f, notANumber)), "(0.3, 0.0, NaN)");
    EXPECT_EQ(textOf(Quat()), "(0.0, 0.0, 0.0, 1.0)");
}

TEST(NumberText, OnlyTextForPeopleUsesTheDevicesDecimalMark) {
    application().decimalMark = u',';
    EXPECT_EQ(floatText(1.5f), "1,5");
    EXPECT_EQ(dump(Vec2(0.25f, 1)), "(0,25, 1)");
    EXPECT_EQ(vectorText(Vec2(0.5f, 1)), "(0,5, 1,0)");
    // Stored text keeps the dot whatever the device's mark, as a comma already separates the
    // parts.
    EXPECT_EQ(v3ToSer({1, 0.5f, -2}), "1,0.5,-2");
    EXPECT_EQ(serToFloat("1.5"), 1.5f);
}

TEST(NumberText, ReadersTakeWholeNumbersOrNothing) {
    // Blanks around the number are allowed. Too small a value becomes 0, but one too large, like
    // 1e60, is refused, as are infinity and hexadecimal.
    const std::pair<const char*, float> floats[] = {{" +1.5\t", 1.5f}, {"-.5", -0.5f}, {"2.", 2}, {"1e-60", 0}};
    for (const auto& [text, value] : floats) EXPECT_EQ(readFloat(text), value) << text;
    for (const char* text : {"", ".", "1e", "1.5x", "1 2", "1,5", "+-1", "inf", "0x10", "1e60"}) {
        EXPECT_EQ(readFloat(text), std::nullopt) << text;
    }

    EXPECT_EQ(parseInt(" +12 ", 7), 12);
    EXPECT_EQ(parseInt("-2147483648", 7), std::numeric_limits<int>::min());
    for (const char* text : {"", "-", "12.5", "1e2", "2147483648"}) EXPECT_EQ(parseInt(text, 7), 7) << text;

    const Texts parts{"1", "x"};
    EXPECT_EQ(serToFloat(parts, 0), 1);
    // -1 and 2 lie outside the list and 1 holds no number; all three count as unreadable.
    for (const int i : {-1, 1, 2}) {
        EXPECT_EQ(serToFloat(parts, i, 7), 7);
        EXPECT_THROW(serToFloatUnhandled(parts, i), std::invalid_argument);
    }
}

// Only 1, -1, 0 and the two words are understood; anything else gives the fallback, which is false
// unless passed.
TEST(NumberText, TruthValuesIgnoreCaseAndBlanks) {
    for (const char* text : {"1", " -1 ", "tRue"}) EXPECT_TRUE(parseBool(text)) << text;
    for (const char* text : {"0", "False "}) EXPECT_FALSE(parseBool(text, true)) << text;
    EXPECT_TRUE(parseBool("yes", true));
    EXPECT_FALSE(parseBool("2"));
}

TEST(TextForms, UnreadableComponentsAreNaN) {
    // The two readers differ on a missing text: this one gives zeros, serToVector3 gives NaN.
    EXPECT_EQ(v3ToSer(serToV3(std::nullopt)), "0,0,0");
    EXPECT_EQ(v3ToSer(serToV3("")), "NaN,NaN,NaN");
    EXPECT_EQ(v3ToSer(serToVector3(std::nullopt)), "NaN,NaN,NaN");
    EXPECT_EQ(v3ToSer(serToV3("1,2")), "1,2,NaN");
    // A fourth part is ignored.
    EXPECT_EQ(v3ToSer(serToV3("1.256, 2,3,4"), 2), "1.26,2,3");
    EXPECT_EQ(rectToSer(serToRect("1,x,3,1.5")), "1,NaN,3,1.5");
    EXPECT_EQ(rectToSer(serToRect(std::nullopt), 1), "NaN,NaN,NaN,NaN");
}

TEST(TextForms, AVectorFallsBackAsAWhole) {
    const Vec3 fallback(7, 8, 9);
    // One bad or missing component discards the good ones too, and a written NaN counts as bad.
    for (const MaybeText text : {MaybeText(), MaybeText("1,x,3"), MaybeText("1,2"), MaybeText("1,NaN,3")}) {
        EXPECT_EQ(serToV3(text, fallback), fallback);
    }
    EXPECT_EQ(serToV3("1,2,3", fallback), Vec3(1, 2, 3));
}

TEST(TextForms, TheNumberOfPartsDecidesACurveKeysKind) {
    // Six parts make a weighted key; five give a plain key from the first four; three are too few
    // and give a default key. Writing puts out six parts for each key, so a plain key read back
    // becomes a weighted one.
    const AnimationCurve curve = serToCurve("1/2/3/4/0.5/0.25,5/6/7/8/9,1/2/3");
    EXPECT_EQ(curve.keys, (std::vector<Keyframe>{{1, 2, 3, 4, 0.5f, 0.25f, WeightedMode::Both}, {5, 6, 7, 8}, {}}));
    EXPECT_EQ(curveToSer(curve), "1/2/3/4/0.5/0.25,5/6/7/8/0/0,0/0/0/0/0/0");
    EXPECT_EQ(curveToSer({}), "");
    EXPECT_EQ(serToCurve(std::nullopt).keys, std::vector<Keyframe>(1));
}

TEST(TextForms, EnumerationsGoByExactName) {
    EXPECT_EQ(enumToSer(WeightedMode::Out), "Out");
    // A value without a name is written as its number.
    EXPECT_EQ(enumToSer(static_cast<WeightedMode>(9)), "9");
    EXPECT_EQ(serToEnum<WeightedMode>("Both"), WeightedMode::Both);
    EXPECT_THROW(serToEnum<WeightedMode>("both"), std::invalid_argument);
}

/// Knows one object.
struct OneAsset final : AssetProvider {
    std::optional<std::string> getAssetPath(Handle<SceneObject> asked) override {
        return asked == asset ? std::optional(path) : std::nullopt;
    }
    Handle<SceneObject> getAssetFromPath(std::string_view asked) override { return asked == path ? asset : nullptr; }

    std::string path;
    Handle<SceneObject> asset;
};

// Puts a provider on an object of its own and registers it. The order of these calls is the order
// in which providers are asked.
OneAsset& provide(std::string path, SceneObject& asset) {
    auto& provider = scene().create("Provider").addComponent<OneAsset>();
    provider.path = std::move(path);
    provider.asset = asset;
    EXPECT_TRUE(addAssetSource(provider));
    return provider;
}

TEST(AssetReferences, TheFirstProviderThatKnowsTheObjectNamesIt) {
    SceneObject& tree = scene().create("Tree");
    EXPECT_EQ(assetToSer(nullptr), "null");
    EXPECT_EQ(assetToSer(tree), "notfound");

    // Does not know the tree and is passed over, so "pine" answers first, and "fir" once that
    // provider is removed.
    provide("rock", scene().create("Rock"));
    OneAsset& first = provide("pine", tree);
    provide("fir", tree);
    EXPECT_FALSE(addAssetSource(first));
    EXPECT_EQ(assetToSer(tree), "pine");
    EXPECT_TRUE(removeAssetSource(first));
    EXPECT_FALSE(removeAssetSource(first));
    EXPECT_EQ(assetToSer(tree), "fir");
}

TEST(AssetReferences, DestroyedObjectsAndProvidersArePassedOver) {
    SceneObject& felled = scene().create("Felled");
    SceneObject& standing = scene().create("Standing");
    // Three providers answer to "tree": one is destroyed itself, one has lost its object, and only
    // the last can still deliver.
    scene().destroy(&provide("tree", scene().create("Orphan")).object());
    provide("tree", felled);
    provide("tree", standing);
    scene().destroy(&felled);
    scene().finishDestruction();

    EXPECT_EQ(serToAsset("tree").get(), &standing);
    // The word that assetToSer writes for an unknown object reads back as an empty handle.
    EXPECT_FALSE(serToAsset("notfound"));
    EXPECT_FALSE(serToAsset(std::nullopt));
}

}  // namespace
}  // namespace velzar
