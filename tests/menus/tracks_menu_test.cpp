/*
 * Works the tracks menu that opens from the intro. The command word of an entry decides what a
 * press does: start a track, step a setting, open a page or quit. Tests add their entries before
 * startInTracksMenu(), mostly, and then read the menu lines, the store and the game fields.
 * Starting a track ends the intro, whereas changing a setting stays in the menu.
 */
#include "engine/application.hpp"
#include "menu_fixture.hpp"
#include "race/enemy_controller.hpp"

namespace velzar {
namespace {

using TracksMenu = MenuFixture;

TEST_F(TracksMenu, OpensAtTheDefaultAndLaterAtTheTrackLastRaced) {
    TrackMenuEntry& desert = addEntry("Desert", "laps");
    desert.prefix = "desert";
    desert.extraNitroSpeedMax = 2;
    // The default command makes the menu open here although the entry is second. It also has a
    // picture, which Desert lacks, so moving between the two shows the picture object being
    // switched off.
    addEntry("Coast", "default").image = std::make_shared<Texture>();
    game.tracksMenu.menuImage = make<Image>("Image");
    startInTracksMenu();
    EXPECT_EQ(currentLine(), "Coast");
    EXPECT_EQ(line(4).text, "");
    EXPECT_TRUE(game.tracksMenu.menuImage->sprite);

    // Coast is the last entry, so Down wraps to Desert.
    tap(Key::Down);
    EXPECT_FALSE(game.tracksMenu.menuImage->object().activeSelf());
    tap(Key::Return);
    EXPECT_FALSE(game.race.intro);
    EXPECT_FALSE(game.menu.menuVisible);
    EXPECT_EQ(trackStatics().currentTrackEntry->prefix, "desert");
    EXPECT_EQ(game.nitro.extraNitroSpeedMax, 2);

    // Back in the menu, the track raced last takes precedence over the entry marked as default.
    game.performStart();
    run(1);
    EXPECT_EQ(currentLine(), "Desert");
}

TEST_F(TracksMenu, ATrackCanMoveTheRivalsLanesAndTheNextOnePutsThemBack) {
    EnemyProperties& rival = *enemies.enemies.emplace_back(new EnemyProperties);
    // Kept for comparison, as selecting the first track overwrites the position.
    const Vec3 own = rival.position;
    TrackMenuEntry& narrow = addEntry("Narrow");
    narrow.enemyOverwriteCriteria = "all";
    narrow.enemyPositionOverwrite = {3, 0, 0};
    startInTracksMenu();
    game.selectedTracksMenu(0, &narrow, 0);
    EXPECT_EQ(rival.position.x, 3);
    // This entry asks for no other lanes, so the rival must return to its own position instead of
    // keeping the 3 from the track before.
    game.selectedTracksMenu(1, &addEntry("Wide"), 0);
    EXPECT_EQ(rival.position, own);
}

TEST_F(TracksMenu, ATrackWhoseAreaHasNoRoadLeavesTheMenuOpen) {
    auto& empty = make<VEdevodov3DArea>("Empty");
    // The area is inactive and has no road, so the selection must be refused before anything about
    // the race changes.
    empty.object().setActive(false);
    TrackMenuEntry& nowhere = addEntry("Nowhere");
    nowhere.area = empty;
    startInTracksMenu();
    // Drops the start-up messages, so that the comparison below sees the warnings of the selection
    // alone.
    log.clear();
    EXPECT_FALSE(game.selectedTracksMenu(0, &nowhere, 0));
    EXPECT_TRUE(game.menu.tracksMenuVisible);
    EXPECT_TRUE(game.race.intro);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Nowhere: the track has no road to ride"});
}

TEST_F(TracksMenu, TheOkThatOpenedItSelectsNothing) {
    addEntry("Coast");
    game.setup.debugModeDisableIntros = false;
    start();
    // One long press both opens the menu and lasts into it. Neither the held key nor its release
    // may start Coast; that takes a new press.
    hold(Key::Return);
    run(1);
    release(Key::Return);
    EXPECT_TRUE(game.menu.tracksMenuVisible);
    tap(Key::Return);
    EXPECT_FALSE(game.race.intro);
}

TEST_F(TracksMenu, EscapeGoesToExitBeforeItCloses) {
    addEntry("Coast");
    addEntry("Leave", "exit");
    startInTracksMenu();
    // Escape first moves to the entry with the exit command, and only from there does it close the
    // menu.
    tap(Key::Escape);
    EXPECT_EQ(currentLine(), "Leave");
    tap(Key::Escape);
    EXPECT_FALSE(game.menu.menuVisible);
    EXPECT_FALSE(game.toggleMenu(true)) << "the intro run has no options menu";

    tap(Key::Space);
    step();
    EXPECT_EQ(currentLine(), "Coast");
    // Up wraps from Coast to Leave. Landing on the entry must not quit; the press of Right does,
    // as it works like an OK.
    tap(Key::Up);
    EXPECT_FALSE(application().quitRequested);
    tap(Key::Right);
    EXPECT_TRUE(application().quitRequested);
}

TEST_F(TracksMenu, TheMenuButtonClosesItWhole) {
    addEntry("Coast").image = std::make_shared<Texture>();
    game.tracksMenu.menuImage = make<Image>("Image");
    startInTracksMenu();
    // The toggle has to hide the picture too, since it is an object of its own beside the text
    // lines.
    game.toggleMenu();
    EXPECT_FALSE(game.menu.tracksMenuVisible);
    EXPECT_FALSE(game.tracksMenu.menuImage->object().activeSelf());
}

TEST_F(TracksMenu, NoEntriesAndMissingOnesAreHarmless) {
    startInTracksMenu();
    // The first round presses the keys on an empty list, the second on a list with a single null
    // entry.
    for (int entries = 0; entries < 2; ++entries) {
        for (const Key key : {Key::Up, Key::Left, Key::Right, Key::Return, Key::Down}) tap(key);
        game.tracksMenu.trackMenuEntries.emplace_back();
    }
    EXPECT_TRUE(game.menu.tracksMenuVisible);
    // The first letter is left out so that both spellings, with a capital and without, are found.
    EXPECT_FALSE(log.contains("xception"));
}

TEST_F(TracksMenu, HoldingRightOpensThePrivacyPageOnceAndOnlyASafeOne) {
    int opened = 0;
    // Takes the place of the real browser and counts the calls.
    application().browser = [&](const std::string& /*url*/) { ++opened; };
    game.tracksMenu.privacyUrl = "https://example.org/privacy";
    addEntry("Privacy", "privacy");
    startInTracksMenu();
    hold(Key::Right);
    // Two seconds are long enough for a held key to repeat, yet the page may open only once.
    run(2);
    release(Key::Right);
    EXPECT_EQ(opened, 1);

    // A finger held at the right edge works like the Right key and must not repeat either.
    fingerAt(0.95f, 0.4f);
    run(2);
    fingerAt(0.95f, 0.4f, false);
    EXPECT_EQ(opened, 2);

    // An address of the file scheme is not handed to the browser, so the count stays at 2.
    game.tracksMenu.privacyUrl = "file:///etc/passwd";
    tap(Key::Return);
    EXPECT_EQ(opened, 2);
}

TEST_F(TracksMenu, SettingWordsStepApplyAndStore) {
    addEntry("", "graphics");
    addEntry("", "postprocess");
    addEntry("", "performance");
    addEntry("Arcade mode", "gamemode");
    startInTracksMenu();
    tap(Key::Left);
    tap(Key::Return);
    EXPECT_EQ(currentLine(), "Graphics Settings: ultra");
    EXPECT_EQ(quality().current, 4);
    // Ultra is stored as 1, the top of the scale, while the engine gets the index of the last of
    // its five levels.
    EXPECT_EQ(settings().getFloat("menu.gfxpreset"), 1);

    tap(Key::Down);
    tap(Key::Right);
    EXPECT_EQ(currentLine(), "Postprocess Settings: soft");
    EXPECT_EQ(game.postLook.gfxPost, 0.15f);

    tap(Key::Down);
    tap(Key::Right);
    EXPECT_EQ(currentLine(), "Performance Settings: 30fps (eco)");
    EXPECT_EQ(application().targetFrameRate, 30);
    EXPECT_EQ(settings().getFloat("menu.fps"), 30);

    tap(Key::Down);
    // Changes the mode, and the entry takes on the name of the new one. The intro goes on, because
    // this is no track to start.
    tap(Key::Left);
    EXPECT_EQ(currentLine(), "Race mode");
    EXPECT_FALSE(game.race.gameModeArcade);
    EXPECT_TRUE(game.race.intro);
}

TEST_F(TracksMenu, BikeSetupsScaleTheScenesValuesAndNeverCompound) {
    game.drive.verticalMultiplier = 50;
    addEntry("", "bike");
    startInTracksMenu();
    tap(Key::Right, 2);
    EXPECT_EQ(currentLine(), "Bike setup: more max. speed");
    // 50 times 1.2 gives 60.
    EXPECT_FLOAT_EQ(game.drive.verticalMultiplier, 60);
    EXPECT_EQ(game.drive.outOfTarmacVerticalFilterMultiplier, 2);

    // Three steps back from two steps ahead end one before the starting setup. Its factor 0.9
    // gives 45 from the scene's 50; applied to the 60 in force it would have given 54.
    tap(Key::Left, 3);
    EXPECT_FLOAT_EQ(game.drive.verticalMultiplier, 45);
    EXPECT_FLOAT_EQ(game.drive.verticalFilter, 6.3f);

    tap(Key::Right);
    tap(Key::Return);
    EXPECT_EQ(currentLine(), "Bike setup: balanced");
    // Compared exactly, since the balanced setup has to give back the scene's own value without
    // rounding.
    EXPECT_EQ(game.drive.verticalMultiplier, 50);
}

TEST_F(TracksMenu, CountriesCycleThroughNoneAndAChangeDropsTheRegion) {
    addEntry("", "country");
    // The menu rewrites the name of an entry as its value changes, so this reference shows the
    // region even while another row is current.
    const TrackMenuEntry& region = addEntry("", "subdivision");
    startInTracksMenu();
    EXPECT_EQ(currentLine(), "Country: -");
    // No country is a place in the cycle. Left from there goes to the last country; Right twice
    // passes none again and reaches the first, AD.
    tap(Key::Left);
    EXPECT_EQ(currentLine(), "Country: Zimbabwe (ZW)");
    tap(Key::Right, 2);
    tap(Key::Down);
    tap(Key::Return);
    EXPECT_EQ(region.name, "Region: Canillo (AD-02)");
    EXPECT_EQ(settings().getString("menu.country"), "AD");
    EXPECT_EQ(settings().getString("menu.country.subdivision"), "AD-02");

    tap(Key::Up);
    // Steps to another country. A region such as AD-02 belongs to one country only, so it has to
    // go.
    tap(Key::Return);
    EXPECT_EQ(region.name, "Region: -");
    EXPECT_EQ(settings().getString("menu.country.subdivision"), "");
}

TEST_F(TracksMenu, AStoredRegionSurvivesAnEntryThatPrecedesItsCountry) {
    // The codes are stored in small letters but shown in capitals, so they must be matched
    // regardless of case.
    settings().setString("menu.country", "fr");
    settings().setString("menu.country.subdivision", "fr-20r");
    // The region comes before its country here. Setting up the country later must not count as a
    // change, or the stored region would be dropped.
    addEntry("", "subdivision");
    addEntry("", "country");
    startInTracksMenu();
    EXPECT_EQ(currentLine(), "Region: Corse (FR-20R)");
    EXPECT_EQ(line(3).text, "Country: France (FR)");
}

}  // namespace
}  // namespace velzar
