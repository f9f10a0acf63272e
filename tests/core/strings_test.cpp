/*
 * Checks the text helpers: splitting and joining, trimming, conversion between UTF-8 and UTF-16,
 * number grouping, ordinals, repetition and the SHA-256 digest. Texts are held as UTF-8, but
 * lengths are counted in UTF-16 units. A missing text is kept apart from an empty one.
 */
#include "core/strings.hpp"

#include <climits>

#include <gtest/gtest.h>

#include "core/digest.hpp"

namespace velzar {
namespace {

using namespace GUtils;

TEST(Strings, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(split("", ';'), Texts{""});
    // A text with n separators gives n + 1 pieces, which is why join can restore it exactly.
    EXPECT_EQ(split(";a;;b;", ';'), (Texts{"", "a", "", "b", ""}));
    EXPECT_EQ(join(split(";a;;b;", ';'), ";"), ";a;;b;");
    EXPECT_EQ(tagsToArray("a, b,,c", ',', true), (Texts{"a", "b", "", "c"}));
    EXPECT_EQ(tagsToArray("a, b", ',', false), (Texts{"a", " b"}));
    EXPECT_EQ(tagsToArray(std::nullopt, ',', true), Texts{});
    // The search goes on behind the inserted text; looking at it again would find "XX" without
    // end.
    EXPECT_EQ(replaceAll("aXXbXX", "XX", "XXX"), "aXXXbXXX");
}

TEST(Strings, TrimmingKnowsUnicodeWhiteSpaceAndKeepsMissingApartFromEmpty) {
    EXPECT_EQ(trim("\t\u00A0a b\u3000\r\n"), "a b");
    // The letter is the bytes C3 A0 in UTF-8, so trimming must go by whole characters and not by
    // bytes.
    EXPECT_EQ(trim("voil\u00E0"), "voil\u00E0") << "its last byte is that of a no-break space";
    EXPECT_EQ(trim("a \xA0"), "a \xA0");
    EXPECT_EQ(trim(MaybeText("  ")), "");
    EXPECT_EQ(trim(MaybeText()), std::nullopt);
}

TEST(Strings, LengthsCountUtf16Units) {
    const std::string text = "a\u00E9\u20AC\U0001F3CD";
    EXPECT_EQ(toUtf16(text), u"a\u00E9\u20AC\U0001F3CD");
    EXPECT_EQ(toUtf8(toUtf16(text)), text);
    EXPECT_EQ(bytes2str(str2bytes(text)), text);
    // The last character lies outside the basic plane and takes two units: 1 + 1 + 1 + 2.
    EXPECT_EQ(len(text), 5);
    EXPECT_EQ(len(MaybeText()), -1);
    EXPECT_EQ(adjust(text, 2), "a\u00E9");
    EXPECT_EQ(adjust("\u20AC", 3), "\u20AC  ");
}

TEST(Strings, MalformedCharactersAreReplaced) {
    // A byte that starts nothing, a cut-off sequence, an overlong form, a surrogate and a value
    // above U+10FFFF. Each becomes a single replacement mark, and the "z" behind it survives.
    for (const char* bytes : {"\xFF", "\xE2\x82", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(toUtf16(bytes + std::string("z")), u"\uFFFDz") << testing::PrintToString(bytes);
    }
    EXPECT_EQ(toUtf8(char16_t{0xD800}), "\uFFFD");
}

TEST(Strings, DigitsAreGroupedBehindTheSign) {
    const std::pair<int, const char*> cases[] = {
        {999, "999"},          {123456, "123.456"}, {1234567, "1.234.567"},
        {-123456, "-123.456"}, {-12345, "-12.345"}, {INT_MIN, "-2.147.483.648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(numericSeparator(value, 3, "."), text);
    EXPECT_EQ(numericSeparator(-1234, 0, "."), "-1234");
}

TEST(Strings, OrdinalsFollowTheLastDigitExceptInTheTeens) {
    for (const char* text : {"0", "1st", "-2nd", "3rd", "4th", "10th", "11th", "13th", "21st", "22nd", "112th"}) {
        // stoi reads the digits and stops at the suffix, so each text is both input and expected
        // result.
        EXPECT_EQ(ordinal(std::stoi(text)), text);
    }
}

TEST(Strings, RepeatingSparesTheException) {
    EXPECT_EQ(repeat(2, {"a", ""}), (Texts{"a", "a", "", ""}));
    EXPECT_EQ(repeatExcept("", 2, {"x", "", "y"}), (Texts{"x", "x", "", "y", "y"}));
    EXPECT_THROW(repeat(-1, {"a"}), std::invalid_argument);
}

TEST(Digest, CoversTheUtf8Bytes) {
    EXPECT_EQ(sha256({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256("\u00E9\u20AC"), "f0165711145fd4315008feb1f589eb75f63fb382417be0782a1c1cab418bc0c4");
}

}  // namespace
}  // namespace velzar
