/*
 * Builds a scene with the objects the menus write to and works it through simulated input. The
 * constructor fills the scene before any frame runs, so a test can still change objects or stored
 * settings until it calls start(). After that, stepWith() and fingerAt() send their events and run
 * a frame, so the outcome can be checked as soon as they return.
 */
#include "menu_fixture.hpp"

#include "engine/input.hpp"
#include "menus/options_table.hpp"

namespace velzar {

MenuFixture::MenuFixture() {
    Input::bindings().axes = {{"Horizontal", {{Key::Left}, {Key::Right}}}, {"Vertical", {{Key::Down}, {Key::Up}}}};
    // Five levels give the indices 0 to 4. Tests expect the ultra preset to select 4 and a reset
    // to come back to the 3 set here.
    quality().levels.resize(5);
    quality().current = 3;

    // The current row is drawn on the line with index 2; currentLine() reads it from there.
    for (int count = 0; count < 8; ++count) game.menu.menuLines.emplace_back(make<Text>("Text").object());
    game.music.musicSound = make<AudioSource>("AudioSource");
    const auto clip = std::make_shared<AudioClip>();
    clip->length = 60;
    // The three tracks share a single clip.
    game.music.musicTracks.assign(3, {"Tune", clip});
    game.titles.logoTimeVisible = 0;
    game.titles.backgroundTimeVisible = 0;
    game.autoPreset.debugFps = 40;  // Inside the band, so that the graphics change only when a test asks.
}

void MenuFixture::start() {
    RaceRig::start();
    step();
}

void MenuFixture::startInTracksMenu() {
    game.setup.debugModeDisableIntros = false;
    start();
    tap(Key::Space);
    step();
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(game.menu.tracksMenuVisible);
}

void MenuFixture::stepWith(const std::vector<InputEvent>& events) {
    // Events sent together fall into the same frame, so a press and its release need two calls.
    for (const InputEvent& event : events) send(event);
    step();
}

void MenuFixture::tap(Key key, int times) {
    for (int count = 0; count < times; ++count) press(key);
}

void MenuFixture::fingerAt(float x, float y, bool down) {
    touch({x, y}, down);
    step();
}

void MenuFixture::tapAt(float x, float y) {
    fingerAt(x, y);
    fingerAt(x, y, false);
}

void MenuFixture::goToRow(std::string_view title) {
    if (!game.menu.menuVisible) tap(Key::Escape);
    // The limit allows one more step than the last row's index, which is a full round from any
    // starting row. Titles match by their beginning, so a short title stops at the first row that
    // starts with it.
    for (int tries = 0; tries <= lastMenuRow() && !currentLine().starts_with(title); ++tries) tap(Key::Down);
    ASSERT_TRUE(currentLine().starts_with(title)) << "no row " << title;
}

void MenuFixture::apply(int number, float value) {
    // Each stage receives the number that the stage before it returned, so the order matters.
    number = game.performUpdateSettingFromMenu(true, number, value, false, 0);
    number = game.performUpdateSettingFromUpdate(true, number, value, false, false, 0);
    game.performUpdateSettingFromUpdate2(true, number, value, false, false, 0, 0);
}

TrackMenuEntry& MenuFixture::addEntry(std::string name, std::string commands) {
    // The entry is held by a shared pointer, so the returned reference survives later growth of
    // the list.
    TrackMenuEntry& entry = *game.tracksMenu.trackMenuEntries.emplace_back(std::make_shared<TrackMenuEntry>());
    entry.name = std::move(name);
    entry.commands = std::move(commands);
    return entry;
}

}  // namespace velzar
