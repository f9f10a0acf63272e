/*
 * Checks how text is split into lines, and how lines of the form key:value become a map. The plain
 * form takes lines one by one; the structured form adds blocks in braces, keywords with callbacks,
 * and parse errors. Maps are compared through dump, so the order of the entries and the spaces in
 * them count too.
 */
#include "core/line_map.hpp"

#include <gtest/gtest.h>

#include "core/dump.hpp"
#include "engine/asset.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

using namespace GUtils;

TEST(LineMap, KeysAreTrimmedAndValuesAreNot) {
    const std::pair<const char*, const char*> cases[] = {
        {" speed : 5:6 ", "{speed:  5:6 }"},
        {"speed\n:skipped\n \n", "{speed: }"},
        {"a:1\r\nb:2\ra:3\r\n", "{a: 3, b: 2}"},
        {"\uFEFFa:1", "{a: 1}"},
        {"tree(t):green", "{tree(t): green, tree: green, (t: tree}"},
        {"tree (t:green", "{tree (t: green, tree : green}"},
        {"(t):x", "{(t): x, : x, (t: }"},
    };
    for (const auto& [text, map] : cases) EXPECT_EQ(dump(serToMap(serFromText(text))), map);
}

TEST(LineMap, ALineIsCutAtItsFirstColon) {
    EXPECT_EQ(serKey("a :b:c"), "a ");
    EXPECT_EQ(serValue("a :b:c"), "b:c");
    EXPECT_EQ(serValue(MaybeText()), std::nullopt);
}

TEST(LineMap, AssetsKeepAnEntryInsideCrLfAndFilesDoNot) {
    const auto asset = std::make_shared<TextAsset>();
    EXPECT_EQ(serFromTextAsset(nullptr), Texts{});
    EXPECT_EQ(serFromTextAsset(asset), Texts{});
    asset->text = "a\r\nb\n";
    // An asset is cut at both \r and \n, which leaves an empty entry between them and another
    // after the last line end.
    EXPECT_EQ(serFromTextAsset(asset), (Texts{"a", "", "b", ""}));

    const TemporaryFolder folder;
    folder.write("lines.txt", "a\r\n\nb\rc\n");
    EXPECT_EQ(serFromFile(folder.path() / "lines.txt"), (Texts{"a", "", "b", "c"}));
    EXPECT_THROW(serFromFile(folder.path() / "absent.txt"), std::runtime_error);
}

TEST(StructuredLineMap, DottedKeysContinueTheirBlock) {
    const Texts lines{"car = {", ".wheel={", " .size= 2 ", "plain=1", "}", ".=red", "}", ".x=1", "open={"};
    // A leading dot adds the names of the open blocks, so .size becomes car.wheel.size, and a dot
    // alone means the block itself. Keys without a dot stay as they are. Values are trimmed here,
    // and a block left open at the end is no error.
    EXPECT_EQ(dump(serToMapEx(lines, {}, '=')), "{car.wheel.size: 2, plain: 1, car: red, .x: 1}");
}

TEST(StructuredLineMap, KeywordsGoToTheirCallbackInsteadOfTheMap) {
    const LogCapture captured;
    // A keyword with a null callback is dropped silently.
    const Exclusions keywords{{"use", std::make_shared<IncludeCallback>()}, {"note", nullptr}};
    EXPECT_EQ(dump(serToMapEx({"use: trees", "note:{", "a:1"}, keywords)), "{a: 1}");
    EXPECT_EQ(captured.lines, Texts{"include use:  trees"});
}

TEST(StructuredLineMap, ErrorsNameTheLineWhateverItsEnding) {
    const LogCapture captured;
    for (const char* text : {"a:1\nb:2\n\n}\nc:3", "a:1\r\nb:2\r\n\r\n}\r\nc:3"}) {
        TextMap map;
        EXPECT_EQ(addSerToMapEx(serFromText(text), map), nullptr);
        // The stray brace stops the parse with a null result, but entries read before it stay in
        // the map.
        EXPECT_EQ(dump(map), "{a: 1, b: 2}");
    }
    // Blocks may be nested 100 deep; the next one is an error.
    EXPECT_TRUE(serToMapEx(Texts(100, "a:{")));
    EXPECT_FALSE(serToMapEx(Texts(101, "a:{")));
    EXPECT_EQ(captured.errors,
              (Texts{"Parse error [2] near line 4", "Parse error [2] near line 4", "Parse error [1] near line 101"}));
}

}  // namespace
}  // namespace velzar
