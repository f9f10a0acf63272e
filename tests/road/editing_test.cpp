/*
 * Edits slides as the editor does and checks what reaches the road's definitions. An edit is made
 * on the GRoadSlide component of a slide, and commitChanges followed by an engine step carries it
 * to the road. A commit adds new definitions and leaves the old ones in the list until it is
 * compacted.
 */
#include "engine/application.hpp"
#include "road/slide_editor.hpp"
#include "road_fixture.hpp"

namespace velzar {
namespace {

class Editing : public RoadFixture {
protected:
    Editing() {
        // This comes before play, so that the track is built in edit mode.
        application().isPlaying = false;
        play(R"(slides.main:-a--------
definition.a.block:
definition.a.include:b
definition.a.command:checkpoint 30
definition.a.after:4
definition.b.block:)");
    }

    GRoadSlide& editorOf(int z) const { return *slideAt(z)->getComponent<GRoadSlide>(); }
    void commit(GRoadSlide& editor) {
        editor.commitChanges = true;
        engine.step();
    }
};

TEST_F(Editing, CommitAppliesTheMovedSlideAndKeepsWhatTheEditorDoesNotShow) {
    const DesignDefinition* earlier = road.getAttributesFor('a');
    GRoadSlide& editor = editorOf(1);
    // The pose is in the world, but the definition's position is relative to its slide: z 3 on
    // slide 1 becomes 2.
    editor.object().setPose({1, 0, 3}, fromEuler(0, 20, 0));
    editor.includedAttrs.at(0)->scale = Vec3(2);
    editor.totalRoadLength = 10000;
    commit(editor);
    // A second step must not commit again, or the count below would pass six.
    engine.step();

    const DesignDefinition& edited = *road.getAttributesFor('a');
    EXPECT_TRUE(isNear(edited.position, {1, 0, 2}));
    EXPECT_TRUE(isNear(fromEuler(edited.rotation), fromEuler(0, 20, 0)));
    EXPECT_EQ(std::tie(edited.command, edited.visibleAfter), std::tuple("checkpoint 30", 4));
    EXPECT_EQ(edited.lastChange, application().dateTime());
    EXPECT_EQ(earlier->position, Vec3());
    EXPECT_EQ(road.getAttributesFor('b')->scale, Vec3(2));
    EXPECT_EQ(road.slideDesignsLength, 8192);
    EXPECT_TRUE(road.spawnAllSlides);

    // Four definitions plus new ones for a and the included b make six. Compaction drops the two
    // that were replaced, so `earlier` has to be read before it.
    EXPECT_EQ(road.designDefinitions.size(), 6u);
    road.performCompactDesignDefinitions();
    EXPECT_EQ(road.designDefinitions.size(), 4u);
    EXPECT_EQ(road.designDefinitions.front().get(), &edited);
}

TEST_F(Editing, RenamingGivesTheSlotAnotherDefinedCharacter) {
    GRoadSlide& editor = editorOf(2);
    editor.onlyChangeName = true;
    // b is defined and takes slot 2; the question mark is not, so the slot keeps b.
    for (const char16_t name : {u'b', u'?'}) {
        editor.attr->name = name;
        commit(editor);
        EXPECT_EQ(road.slideDesigns, u"-ab-------");
    }
    EXPECT_EQ(road.designDefinitions.size(), 4u);

    editor.setAttr(nullptr);
    commit(editor);
    road.initViewport();
    road.removeAllSlides(10);
    moveTo(0);
    EXPECT_EQ(slideAt(3)->name, "GRoadSlide_3__b");
}

TEST_F(Editing, EditReachesAnExternalDefinitionOnlyOnRequest) {
    auto& library = scene().createTemplate("Library").addComponent<VEdevodov3DArea>();
    DesignDefinition edit{.name = 'x'};
    EXPECT_TRUE(library.updateAttr(&edit, true, true));
    road.externalDesignDefinitions = {&library};

    // A move of a millionth counts as no change. After that the second argument decides where an
    // edit lands: true changes the library's definition to 1, false gives the road its own with 2,
    // which wins over the library's.
    edit.position.x = 1e-6f;
    EXPECT_FALSE(road.updateAttr(&edit, true, false));
    edit.position.x = 1;
    EXPECT_TRUE(road.updateAttr(&edit, true, false));
    edit.position.x = 2;
    EXPECT_TRUE(road.updateAttr(&edit, false, false));
    EXPECT_EQ(library.designDefinitions.size(), 1u);
    EXPECT_EQ(library.getAttributesFor('x')->position.x, 1);
    EXPECT_EQ(road.getAttributesFor('x')->position.x, 2);
    EXPECT_FALSE(road.setAttributesFor('a', nullptr, true, true));
}

TEST_F(Editing, DefinitionIsDescribedOnOneLine) {
    const DesignDefinition definition{.name = 'a', .include = 'b', .position = {1, 2, 3}, .prefabNth = {{&tree}}};
    EXPECT_EQ(GRoad::asStringAttributes(&definition),
              "{a; b; (1.0, 2.0, 3.0); (0.0, 0.0, 0.0); (1.0, 1.0, 1.0); ; Tree (SceneObject); }");
}

}  // namespace
}  // namespace velzar
