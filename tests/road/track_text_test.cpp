/*
 * Track text is read into a road, written back and compared, and mistakes in it are checked by the
 * log lines they give. Two routes lead in. read() just parses, so a test sees what its own text
 * declares, while play() adds definitions for the blank and "-", reloads the road from a named
 * text and lays its slides out. The last tests ask areas which settings they lack for reading and
 * showing a track.
 */
#include "road/track_text.hpp"

#include <fmt/core.h>

#include "core/line_map.hpp"
#include "road_fixture.hpp"

namespace velzar {
namespace {

using GUtils::Texts;
using namespace std::string_literals;

// Adds a way in and a way out for track text that bypass the reload, so that a round trip needs no
// text asset.
class TrackTexts : public RoadFixture {
protected:
    // Unlike play(), this adds no definitions, so a test may take definition 0 to be the first of
    // its own text.
    void read(const std::string& text) {
        const TextMap map = GUtils::serToMap(GUtils::serFromText(text));
        road.loadSlidesFromFileContents(map);
        road.loadDefinitionsFromFileContents(map);
        road.super8KFill();
    }

    // Slides and definitions go into the same list, slides first, so the result is a whole track
    // that read() takes back.
    std::string written(bool blocks) {
        Texts lines;
        road.saveSlidesToFileContents(lines);
        return GUtils::join(
            blocks ? road.saveDefinitionsToFileContentsBlocks(lines) : road.saveDefinitionsToFileContents(lines), "\n");
    }

    // Repeats and list order are kept, so one comparison checks both. No entry of the list may be
    // null here.
    std::u16string definedCharacters() const {
        std::u16string names;
        for (const DefinitionPtr& definition : road.designDefinitions) names += definition->name;
        return names;
    }

    // The road gets a copy, so the caller's definition is still there to compare with after a
    // round trip.
    void define(const DesignDefinition& definition) {
        road.designDefinitions.push_back(std::make_shared<DesignDefinition>(definition));
    }

    /// A track's area waits for a race with no source of its own, and finds its templates in the road's.
    void expectATrackToFindItsTemplatesInTheRoads() {
        // No defaultAssetSource is set here, so Tree and Rock have to come from the road's source.
        // The text has a name of its own so that the count below leaves out what the road logged
        // for test.txt.
        auto& coast = scene().create("Coast").addComponent<VEdevodov3DArea>();
        setTrack(coast, oneTree + "definition.t.prefabNth.0:Rock\n");
        coast.resourceWhenPlayerStarts->name = "coast.txt";
        coast.resetViewport();
        EXPECT_EQ(log.count("coast.txt: "), 0) << GUtils::join(log.warnings, "\n");
        const auto trees = std::ranges::find_if(
            coast.designDefinitions, [](const DefinitionPtr& definition) { return definition->name == u't'; });
        // This has to stop the function, since the lines below would otherwise dereference the end
        // iterator.
        ASSERT_NE(trees, coast.designDefinitions.end());
        EXPECT_EQ((*trees)->prefab.get(), &tree);
        EXPECT_EQ((*trees)->prefabNth, SceneObjects{&rock});
    }
};

TEST_F(TrackTexts, DesignsAreCutOrPaddedAndThenDecoded) {
    // An escape gives one character and then blanks for the rest of its length, so later slides
    // keep their places: %41 becomes A and two blanks, U+00e9 becomes é and five. Cutting to
    // slides.len comes first: in the last case %41%4 loses its unfinished %4 before it is decoded,
    // where it would otherwise be an error. A U that starts no escape stays as it is.
    const std::pair<std::string, std::u16string> cases[] = {
        {"slides.main:a%41b", u"aA  b"},
        {"slides.main:xU+00e9yU", u"xé     yU"},
        {"slides.main:%25%00", u"%  \0  "s},
        {"slides.main(main):é\U0001F600", u"é\U0001F600"},
        {"slides.len:5\nslides.main:abc", u"abc  "},
        {"slides.len:3\nslides.main:%41%4", u"A  "},
    };
    for (const auto& [text, design] : cases) {
        read(text);
        EXPECT_EQ(road.old_slideDesigns, design) << text;
    }

    // filterEx() decodes a limited number of escapes: of these thousand, the last two stay as they
    // were written.
    std::u16string many;
    for (int i = 0; i < 1000; ++i) many += u"%41";
    EXPECT_TRUE(TrackText::filterEx(many).ends_with(u"A  %41%41"));
    // 0x4a is J. The same bare digits give 0 from fromExu().
    EXPECT_EQ(TrackText::fromEx(u"4a"), u'J');
    EXPECT_EQ(TrackText::fromExu(u"4a"), 0);
}

TEST_F(TrackTexts, LongDesignsAreWholeOnlyAtRunTime) {
    // The design has 9999 + 1 = 10000 slides, beyond the 8192 at which the editor's length stops.
    // Layer 2 is not read, because layers end at the first gap and there is no layer 1. The short
    // layer 0 is not padded to the length of the main design.
    read("slides.main:" + std::string(9999, 'a') + "z\nslides.0:b\nslides.2:c");
    EXPECT_EQ(road.getViewportEditorLen(), 8192);
    EXPECT_EQ(road.getViewportLen(), 10000);
    EXPECT_EQ(road.old_slideDesigns.back(), u'z');
    EXPECT_EQ(road.super8KBuffers.size(), 8u);
    ASSERT_EQ(road.moreSlideDesigns.size(), 1u);
    EXPECT_EQ(road.moreSlideDesigns[0]->old_slideDesigns, u"b");
}

TEST_F(TrackTexts, DefinitionsComeInThreeFormsAndTheLastOfACharacterCounts) {
    // Numbered names come first and end at the gap, so y is left out; an empty name is the blank.
    // Then come the keys, ordered by form: plain characters, % escapes, U+ escapes. U+0041
    // therefore lands after %41 although the text has it first, and its after:3 is what counts for
    // A. Two by number and seven by key make the 9 in the log.
    play(
        "definition.U+0041.block:\ndefinition.U+0041.after:3\ndefinition.%3A.block:\ndefinition.%41.block:\n"
        "definition.é.block:\ndefinition...block:\ndefinition.0.name:x\ndefinition.1.name:\ndefinition.3.name:y");
    EXPECT_EQ(definedCharacters(), u"x é. -:AA");
    EXPECT_EQ(road.getAttributesFor('A')->visibleAfter, 3);
    EXPECT_EQ(road.getAttributesFor('A')->tarmacRange, Rect());
    EXPECT_TRUE(log.contains("loaded 9 definitions from file, found keys: é;.; ;-;%3A (:);%41 (A);U+0041 (A);"));
}

// How long such a text takes to read is measured in the road bench.
TEST_F(TrackTexts, ATextThatDeclaresEachCharacterManyTimesGivesOneDefinitionEach) {
    constexpr int characters = 5000;
    constexpr int declarations = 30000;  // A longer key declares its character too.
    std::string text;
    for (int i = 0; i < declarations; ++i) {
        // 30000 declarations over 5000 characters are 6 for each. The number makes the keys
        // differ, as equal keys would already become one in the map.
        text += fmt::format("definition.{}.block{}:\n", toUtf8(static_cast<char16_t>(0x100 + i % characters)), i);
    }
    read(text);
    EXPECT_EQ(road.designDefinitions.size(), std::size_t{characters});
}

TEST_F(TrackTexts, TemplateListCountsFromZeroOrOne) {
    // Numbers may start at 0 or 1 and end at the first gap, so .3 without .2 is dropped. A count
    // given up front sets the length instead: 3 with a single name leaves two null entries, and a
    // negative count leaves the list empty.
    const std::pair<Texts, SceneObjects> cases[] = {
        {{".0:Tree", ".1:Rock", ".3:Rock"}, {&tree, &rock}},
        {{".1:Tree", ".2:Rock"}, {&tree, &rock}},
        {{":3", ".0:Tree"}, {&tree, nullptr, nullptr}},
        {{":1", ".1:Tree"}, {}},
        {{":-2147483648"}, {}},
    };
    for (const auto& [lines, list] : cases) {
        read("definition.a.block:\ndefinition.a.prefabNth" + GUtils::join(lines, "\ndefinition.a.prefabNth"));
        EXPECT_TRUE(road.designDefinitions.at(0)->prefabNth == list) << lines[0];
    }
}

TEST_F(TrackTexts, MalformedTrackGivesOneLineThatNamesTheKeyAndLeavesTheEarlierRoad) {
    play(oneTree);
    Texts commands(TrackText::maxCommands + 1, "fog.near 0.5");
    // Two designs padded to this length ask for more live slots than a track may have.
    const std::string tooLong = "slides.len:" + std::to_string(TrackText::maxSlideCells / 2 + 1);
    // Each line follows a good track, and a repeated key takes its later value, so
    // slides.main:ab%4 replaces aaa. The error has to begin with the file and the key of that very
    // line.
    for (const std::string& line :
         {"slides.main:ab%4"s, "slides.main:%+1"s, "slides.0:U+0x41"s, "slides.0.positionCurveTo:x_to_y"s,
          "slides.len:-2"s, "slides.len:40951809"s, tooLong, "definition.%zz.block:"s, "definition.a.prefabNth:8193"s,
          "definition.a.command:" + GUtils::join(commands, ";"),
          "definition.a.command:mux " + std::string(TrackText::maxCommandBytes, 'x')}) {
        log.clear();
        play("slides.main:aaa\nslides.0:aaa\ndefinition.a.block:\n" + line);
        ASSERT_EQ(log.errors.size(), 1u) << line;
        EXPECT_TRUE(log.errors[0].starts_with("test.txt: " + GUtils::serKey(line) + ": ")) << log.errors[0];
        // These are the 20 slides and the tree of oneTree. The three slides of the failed text
        // must not show, not even in part.
        EXPECT_EQ(road.getViewportLen(), 20) << line;
        EXPECT_EQ(propsAt(1).size(), 1u) << line;
    }

    log.clear();
    // A missing text counts as a failed read too: one error, and the earlier slides stay live.
    road.resourceWhenPlayerStarts.reset();
    road.reload();
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(slideAt(0));
}

TEST_F(TrackTexts, ATextWithoutSlidesIsNamedAsNoRoad) {
    // The s suffix keeps what follows the zero bytes; without it, the second text would end at the
    // first of them. The definitions that the fixture appends do not make a road by themselves.
    for (const std::string& text : {""s, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, "definition.a.block:"s, "slides.len:0"s}) {
        log.clear();
        play(text);
        EXPECT_EQ(road.getViewportLen(), 0) << text;
        EXPECT_EQ(log.count("test.txt: slides.main: there are no slides, so there is no road to ride"), 1) << text;
    }
}

TEST_F(TrackTexts, ARoadWhoseTextDoesNotReadNamesItsOwnMistakeOnceAndStillLendsItsTemplatesToTheTracks) {
    // The space after none belongs to the value, so it matches no member, and the message quotes
    // it with the space.
    const std::string curve = "test.txt: slides.0.positionCurveTo: no member \"none \"";
    // As the title's road is read when the game starts and again at its first frame.
    play(oneTree + "slides.0.positionCurveTo:none \n");
    road.reload();
    EXPECT_EQ(log.count(curve), 1);

    expectATrackToFindItsTemplatesInTheRoads();

    const std::string undefined = "test.txt: 1 design characters that no definition defines are used on 1 slides";
    // The fixture defines the blank and "-", which leaves x as the one undefined character.
    play("slides.main:-x\nslides.0:\n");
    road.reload();
    EXPECT_EQ(log.count(undefined), 1);
    // What another text of the same file says is new.
    play("slides.main:-\nslides.0:t\nslides.0.positionCurveTo:none \n");
    EXPECT_EQ(log.count(curve), 2);
}

TEST_F(TrackTexts, ARoadThatReadsNoTextStillLendsItsTemplatesToTheTracks) {
    // The reload then reads nothing, so lending the source must not depend on a text having been
    // read.
    road.actionWhenPlayerStarts = FileAction::none;
    road.reload();
    expectATrackToFindItsTemplatesInTheRoads();
}

TEST_F(TrackTexts, CharactersThatNoDefinitionDefinesAreNamedOnceAndTheirMissesDoNotFloodTheLog) {
    // a is on slides 2 and 5, c is twice in layer 0, and b, the tab of %09 and d occur once: 2 + 2
    // + 1 + 1 + 1 = 7. Higher counts are listed first, and equal counts by first use, from the
    // main design through the layers.
    play("slides.main:--ab-a%09---------\nslides.0: c  c\nslides.1:d");
    EXPECT_EQ(log.count("test.txt: "), 1);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(
        log.errors[0],
        "test.txt: 5 design characters that no definition defines are used on 7 slides: 'a' on 2, 'c' on 2, 'b' on "
        "1, U+0009 on 1, 'd' on 1");

    // Two laps, each of them asking for the same characters again.
    rideTo(40);
    EXPECT_EQ(log.count("cannot found attributes for 'a'"), 1);
    EXPECT_EQ(log.count("cannot found attributes for 'c'"), 1);

    // A character that an external area defines counts as defined, although the road's own list
    // stays the same.
    VEdevodov3DArea& other = scene().create("Other").addComponent<VEdevodov3DArea>();
    for (const char16_t name : std::u16string_view(u"abcd\t")) {
        other.designDefinitions.push_back(std::make_shared<DesignDefinition>(DesignDefinition{.name = name}));
    }
    road.externalDesignDefinitions = {&other};
    EXPECT_TRUE(road.undefinedDesignCharacters().empty());
}

TEST_F(TrackTexts, NamesThatLeadNowhereAndFieldsThatDoNotReadAreNamedOnceWithTheirKeys) {
    // The later prefab line replaces Tree by a name that no template has. For "-", a prefab of
    // null and an include of itself are accepted, so neither appears in the expected list.
    const std::string track = oneTree +
                              "definition.t.prefab:Tre\ndefinition.t.prefabNth.0:Rock\ndefinition.t.prefabNth.1:Rok\n"
                              "definition.t.generator:tset\ndefinition.t.include:q\ndefinition.t.rotation:0,0.4\n"
                              "definition.t.after:9x\ndefinition.-.prefab:null\ndefinition.-.include:-\n";
    // Other parts of the road may warn as well, so just the lines that name this text are
    // compared.
    const auto warnings = [&] {
        std::vector<std::string> lines;
        std::ranges::copy_if(log.warnings, std::back_inserter(lines),
                             [](const std::string& line) { return line.starts_with("test.txt: "); });
        return lines;
    };
    play(track);
    const std::vector<std::string> expected{
        "test.txt: definition.t.generator: there is no generator \"tset\"",
        "test.txt: definition.t.prefab: there is no template \"Tre\"",
        "test.txt: definition.t.prefabNth.1: there is no template \"Rok\"",
        "test.txt: definition.t.rotation: \"0,0.4\" is not 3 numbers",
        "test.txt: definition.t.after: \"9x\" is not a whole number",
        "test.txt: definition.t.include: no definition defines 'q'",
    };
    EXPECT_EQ(warnings(), expected);

    // The menu and the road read a track that is started, and a restart reads it again.
    play(track);
    EXPECT_EQ(warnings().size(), expected.size());
    // A changed text is reported afresh. With the prefab put right, five of the six mistakes are
    // left, so the total becomes 6 + 5 = 11.
    play(track + "definition.t.prefab:Tree\n");
    EXPECT_EQ(warnings().size(), expected.size() + 5);
}

TEST_F(TrackTexts, EntryKeepsItsHooksAndFallsBackToItsDefaults) {
    // The text gives neither hooks nor dayNightFactor, but they end differently: hooks keeps the
    // a:b set here, while dayNightFactor goes from 1 to its built-in 0.0004. The key f.prefix
    // belongs to another entry, so prefix stays empty.
    road.defaultTrackMenuEntry = {.hooks = "a:b", .dayNightFactor = 1};
    road.loadEntryFromFileContents("e", GUtils::serToMap({"e.name:Coast", "e.extraNitroSpeedMax:2", "f.prefix:x"}));
    const TrackMenuEntry& entry = *road.defaultTrackMenuEntry;
    EXPECT_EQ(std::tie(entry.name, entry.hooks, entry.prefix), std::tuple("Coast", "a:b", ""));
    EXPECT_EQ(std::tie(entry.extraNitroSpeedMax, entry.dayNightFactor, entry.updateSlideContents),
              std::tuple(2.0f, 0.0004f, -1));

    // copyFrom() fills in the hooks here but leaves the commands that current already has.
    TrackMenuEntry current{.commands = "own"};
    EXPECT_TRUE(current.copyFrom(&entry));
    EXPECT_EQ(std::tie(current.hooks, current.commands), std::tuple("a:b", "own"));
}

TEST_F(TrackTexts, EveryFieldReadsBackAsItWasWritten) {
    // The values differ from field to field, so two fields that trade places on the way through
    // the text would be noticed.
    const SlideLayer layer{"a:b",        u"t t",    u"t t",    {},        {1, 2, 3}, {4, 5, 6},    ApplyCurveTo::Y_to_Z,
                           {{{{1, 2}}}}, {7, 8, 9}, {1, 0, 1}, {2, 2, 1}, {0, 1, 1}, {1, 2, 3, 4}, {5, 6, 7, 8}};
    const DesignDefinition definition{.name = ':',
                                      .generatorName = "test",
                                      .include = 'i',
                                      .position = {1, 2, 3},
                                      .rotation = {4, 5, 6},
                                      .scale = {7, 8, 9},
                                      .prefab = rock,
                                      .prefabNth = {{nullptr, &tree, nullptr, &rock}},
                                      .collisionAABB = {1, 2, 3, 4},
                                      .visibleBefore = 2,
                                      .visibleAfter = 3,
                                      .command = "repeat 2;cancel",
                                      .notes = "see: here"};
    // Characters that need an escape have room behind them, so that writing it does not shift
    // later slides: two blanks after the percent sign for %25, and five after the lone surrogate
    // for U+D800.
    const std::u16string design = u"a%  U+  \n  \xD800     \U0001F600:";
    for (const bool blocks : {false, true}) {
        // The read that ended the first round filled these buffers, so they are emptied before the
        // design is set again.
        road.super8KBuffers.clear();
        road.slideDesigns = design;
        // The null layer still takes up number 0, so the filled one has to come back as layer 1.
        road.moreSlideDesigns = {nullptr, std::make_shared<SlideLayer>(layer)};
        road.designDefinitions = {nullptr};
        // a is defined again in the loop below, and the later definition counts, so its
        // visibleAfter reads back as 0 and not 9. The null entry is passed over. What is left are
        // five characters: a, the bracket, the line feed, the lone surrogate and the colon.
        define({.name = 'a', .visibleAfter = 9});
        for (const char16_t name : u"a(\n\xDC00"s) define({.name = name});
        define(definition);
        read(written(blocks));

        EXPECT_EQ(log.errors, Texts());
        EXPECT_EQ(road.old_slideDesigns, design);
        // std::tie holds references, so both layers must outlive the comparison. The curve is
        // compared by the value of its first key, since the two layers hold different curve
        // objects.
        const auto layerFields = [](const SlideLayer& l) {
            return std::tie(l.name, l.old_slideDesigns, l.basePosition, l.randomPosition, l.positionCurveTo,
                            l.positionCurve->keys.at(0).value, l.baseRotation, l.randomRotation, l.baseScale,
                            l.randomScale, l.collisionAABB, l.playerArea);
        };
        EXPECT_TRUE(layerFields(*road.moreSlideDesigns.at(1)) == layerFields(layer));

        const DefinitionMap found = lastDefinitions(road.designDefinitions);
        EXPECT_EQ(found.size(), 5u);
        EXPECT_EQ(found.at('a')->visibleAfter, 0);
        const auto otherFields = [](const DesignDefinition& d) {
            return std::tie(d.generatorName, d.collisionAABB, d.visibleBefore, d.visibleAfter, d.command, d.notes);
        };
        EXPECT_TRUE(GRoad::sameAttributes(*found.at(':'), definition));
        EXPECT_TRUE(otherFields(*found.at(':')) == otherFields(definition));
    }
}

TEST_F(TrackTexts, LinesFollowTheLayerOrderWithTheirDesignsInOneColumn) {
    read("slides.main:ab\nslides.0:c\nslides.0.name:undergrowth\nslides.1:d");
    // Layer 7 does not exist and is passed over. Layer 0, which the order does not mention, is
    // written last.
    road.slideLayersOrder = " 1,main,7";
    road.slideDesignsLength = 3;
    Texts lines;
    road.saveSlidesToFileContents(lines);
    // Three designs, a blank line, 11 fields of layer 1, a blank line and 11 fields of layer 0: 3
    // + 1 + 11 + 1 + 11 = 27. The labels are padded to the longest, slides.0(undergrowth), with 21
    // characters, and the designs to the length of 3.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(Texts(lines.begin(), lines.begin() + 5), (Texts{"slides.1()           :d  ", "slides.main(main)    :ab ",
                                                              "slides.0(undergrowth):c  ", "", "slides.1.name:"}));
    EXPECT_EQ(lines[15], "");
    EXPECT_EQ(lines[16], "slides.0.name:undergrowth");
}

TEST_F(TrackTexts, EditsToALongTrackAreWritten) {
    read("slides.main:" + std::string(9999, 'a') + "z");
    // 10001 wraps to slide 1 on a lap of 10000, but a negative position is refused. The edit is
    // checked in the written text, since the road has to write what was changed and not what it
    // once read.
    EXPECT_TRUE(road.updateSlide(10001, 'b'));
    EXPECT_FALSE(road.updateSlide(-1, 'b'));
    read(written(false));
    EXPECT_EQ(road.old_slideDesigns, u"ab" + std::u16string(9997, 'a') + u"z");
}

TEST_F(TrackTexts, WhatCannotBeWrittenIsReportedAndHarmsNothingElse) {
    // The escape of % needs two blanks behind it, but b follows, so a blank is written in its
    // place. The second line of the note must not become a line of the track: slides.len:1 would
    // cut the road to one slide, and three are read back.
    road.slideDesigns = u"a%b";
    define({.name = 'a', .prefab = scene().createTemplate("Unlisted"), .notes = "x\nslides.len:1"});
    read(written(true));
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(road.old_slideDesigns, u"a b");
    EXPECT_FALSE(road.designDefinitions.at(0)->prefab);
}

TEST_F(TrackTexts, AssetSourceKeepsItsEntriesAndItsLookupsInStep) {
    // This goes straight into the list, past registerAssetInPath(), and both lookups still have to
    // see it. The later entry counts, so rock is now known as Tree and no longer as Rock.
    source.assetEntries->push_back({"Tree", rock});
    EXPECT_EQ(source.getAssetFromPath("Tree").get(), &rock);
    EXPECT_EQ(source.getAssetPath(rock), "Tree");
    source.registerAssetInPath("Tree", slide);
    EXPECT_EQ(source.getAssetFromPath("Tree").get(), &slide);

    // An entry is removed just when the object matches the one found at that path. After that, no
    // earlier entry for Tree may come back into view.
    EXPECT_FALSE(source.unregisterAssetInPath("Tree", rock));
    EXPECT_TRUE(source.unregisterAssetInPath("Tree", slide));
    EXPECT_FALSE(source.getAssetFromPath("Tree"));
    EXPECT_FALSE(source.getAssetPath(tree));
}

TEST_F(TrackTexts, AnAreaNeedsTheTextThatItReadsAWayToReadItsTextAndInPlayASourceOfTemplates) {
    const std::string noText = "needs a resourceWhenPlayerStarts: its actionWhenPlayerStarts reads the track from it";
    const std::string noSource =
        "needs a defaultAssetSource: the templates that its track texts name are found there (a track's area is "
        "inactive, and uses the road's)";
    const std::string noAction =
        "needs an actionWhenPlayerStarts: nothing reads its resourceWhenPlayerStarts, and it has no slides or "
        "definitions of its own";
    // What an area has set, and the lines that missingFromScene() gives for it, in that order.
    struct Case {
        FileAction action;
        bool text;
        bool source;
        bool active;
        std::vector<std::string> needs;
    };
    // Slides alone name no templates, so loadSlides does without a source, while reading
    // definitions needs one. A text without an action is a lack too, because nothing would read
    // it.
    const Case cases[] = {
        {FileAction::none, false, false, true, {}},
        {FileAction::none, true, true, false, {noAction}},
        {FileAction::loadSlides, true, false, true, {}},
        {FileAction::loadSlides, false, true, true, {noText}},
        {FileAction::loadDefinitions, true, false, true, {noSource}},
        {FileAction::loadSlidesAndDefinitions, false, false, true, {noText, noSource}},
        {FileAction::loadSlidesAndDefinitions, true, true, true, {}},
        // A track's area that waits to be copied into the road, which has the source.
        {FileAction::loadSlidesAndDefinitions, true, false, false, {}},
        {FileAction::loadSlidesAndDefinitions, false, false, false, {noText}},
    };
    for (const Case& each : cases) {
        auto& area = scene().create("Area").addComponent<VEdevodov3DArea>();
        area.object().setActive(each.active);
        area.actionWhenPlayerStarts = each.action;
        if (each.text) area.resourceWhenPlayerStarts = std::make_shared<TextAsset>();
        if (each.source) area.defaultAssetSource = source;
        // With the viewport and both ranges set, the complaints of the next test stay out of these
        // lists.
        area.enableViewport = true;
        area.defaultTarmacRange = area.defaultMovementRange = {-5, -200, 10, 400};
        EXPECT_EQ(area.missingFromScene(), each.needs)
            << "actionWhenPlayerStarts " << static_cast<int>(each.action) << ", text " << each.text << ", source "
            << each.source << ", active " << each.active;
    }
    // The text is of no use to one whose track is in the scene.
    auto& own = scene().create("Own").addComponent<VEdevodov3DArea>();
    own.resourceWhenPlayerStarts = std::make_shared<TextAsset>();
    own.old_slideDesigns = u"--";
    EXPECT_EQ(own.missingFromScene(), std::vector<std::string>());
}

// Off or empty unless the scene sets them: a road of no slides, or a rider held at the start.
TEST_F(TrackTexts, AnAreaThatReadsATrackLaysItOutWithRangesToRideAndMoveIn) {
    const std::string noViewport = "needs enableViewport: without it, not one slide of its track is laid out";
    const std::string noTarmac =
        "needs a defaultTarmacRange of some width and length: the rider rides on it where a slide gives none";
    const std::string noMovement =
        "needs a defaultMovementRange of some width and length: the rider moves within it where a slide gives none";
    struct Case {
        bool viewport;
        Rect tarmac;
        Rect movement;
        std::vector<std::string> needs;
    };
    const Rect range{-5, -200, 10, 400};
    // Both width and length have to be above zero: 10 by 0, 0 by 400 and -10 by 400 are refused.
    // Complaints come in the order viewport, tarmac, movement.
    const Case cases[] = {
        {true, range, range, {}},
        {false, range, range, {noViewport}},
        {true, {}, range, {noTarmac}},
        {true, {-5, -200, 10, 0}, {-5, -200, 0, 400}, {noTarmac, noMovement}},
        {true, range, {-5, -200, -10, 400}, {noMovement}},
        {false, {}, {}, {noViewport, noTarmac, noMovement}},
    };
    for (const Case& each : cases) {
        auto& area = scene().create("Area").addComponent<VEdevodov3DArea>();
        area.actionWhenPlayerStarts = FileAction::loadSlidesAndDefinitions;
        area.resourceWhenPlayerStarts = std::make_shared<TextAsset>();
        area.defaultAssetSource = source;
        area.enableViewport = each.viewport;
        area.defaultTarmacRange = each.tarmac;
        area.defaultMovementRange = each.movement;
        EXPECT_EQ(area.missingFromScene(), each.needs) << "enableViewport " << each.viewport;
    }
    // One that reads no track has nothing to lay out.
    EXPECT_EQ(scene().create("Empty").addComponent<VEdevodov3DArea>().missingFromScene(), std::vector<std::string>());
}

}  // namespace
}  // namespace velzar
