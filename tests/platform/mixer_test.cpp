#include "platform/sound/mixer.hpp"

#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

struct Heard {
    Vec2 peak;  ///< Left and right.
    float frequency = 0;

    bool silent() const { return length(peak) < 0.001f; }
};

/// The clip is half a second of 400 Hz.
class Sound : public testing::Test {
protected:
    Sound() { source.clip = assets().sound((sourceFolder() / "tests/platform/sounds/tone.ogg").string()); }

    /// Lets a tenth of a second pass, and then measures as much again.
    Heard listen() {
        pass(0.1f);
        Heard heard;
        float previous = 0;
        for (const Vec2& sample : pass(0.1f)) {
            heard.peak = glm::max(heard.peak, glm::abs(sample));
            if (previous < 0 && sample.x >= 0) heard.frequency += 10;
            previous = sample.x;
        }
        return heard;
    }

    std::vector<Vec2> pass(float seconds) {
        std::vector<Vec2> samples;
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
            engine.step();
            mixer.update();
            const std::vector<Vec2> more = mixer.render(sound::Mixer::loopbackRate / 60);
            samples.insert(samples.end(), more.begin(), more.end());
        }
        return samples;
    }

    Engine engine;
    sound::Mixer mixer{sound::Output::loopback};
    AudioSource& source = scene().create("Speaker").addComponent<AudioSource>();
};

TEST_F(Sound, PitchAndClampedVolumeAreHeard) {
    source.loop = true;
    source.play();
    const float full = listen().peak.x;
    ASSERT_GT(full, 0.2f);
    for (const float pitch : {0.18f, 1.0f, 12.5f}) {
        source.pitch = pitch;
        EXPECT_NEAR(listen().frequency, 400 * pitch, 15);
    }
    source.pitch = 1;
    for (const auto& [volume, share] : {std::pair(0.5f, 0.5f), {7.0f, 1.0f}, {-1.0f, 0.0f}, {notANumber, 0.0f}}) {
        source.volume = volume;
        EXPECT_NEAR(listen().peak.x / full, share, 0.06f) << volume;
    }
}

TEST_F(Sound, AClipWaitsForItsDelayEndsAndCanBeStartedAgain) {
    source.playDelayed(0.25f);
    EXPECT_TRUE(listen().silent());
    pass(0.2f);
    EXPECT_FALSE(listen().silent());
    source.play();
    pass(0.2f);
    EXPECT_FALSE(listen().silent());
    pass(0.1f);
    EXPECT_TRUE(listen().silent());

    source.play();
    pass(0.05f);
    source.stop();
    EXPECT_TRUE(listen().silent());
}

TEST_F(Sound, ACloneSoundsFromItsSideUntilItIsDestroyed) {
    scene().create("Ears").addComponent<Camera>();
    source.loop = source.playOnActivation = source.spatial = true;
    source.object().setActive(false);
    SceneObject& rival = scene().clone(source.object(), {4, 0, 0}, {});
    rival.setActive(true);
    const Heard beside = listen();
    EXPECT_GT(beside.peak.y, 2 * beside.peak.x);

    rival.setPosition({-20, 0, 0});
    const Heard away = listen();
    EXPECT_GT(away.peak.x, 2 * away.peak.y);
    EXPECT_LT(away.peak.x, beside.peak.y / 3);

    scene().destroy(&rival);
    EXPECT_TRUE(listen().silent());
}

TEST_F(Sound, DamagedMusicIsFoundBeforeItIsPlayed) {
    const TemporaryFolder folder;
    folder.write("music.ogg", assets().readFile(source.clip->file).replace(100, 200, 200, 'x'));
    assets().sound((folder.path() / "music.ogg").string())->length = 100;
    EXPECT_THROW(mixer.prepare(), DataError);
}

TEST_F(Sound, ASoundThatDoesNotDecodeWholeWarnsOnceAndPlaysOn) {
    const TemporaryFolder folder;
    std::string bytes = assets().readFile((sourceFolder() / "data/sounds/engine.ogg").string());
    bytes[bytes.find("OggS", bytes.size() / 2) + 100] ^= 1;  // The decoder leaves out the page that holds it.
    folder.write("clip.ogg", bytes);
    folder.write("music.ogg", bytes);
    const LogCapture log;
    source.clip = assets().sound((folder.path() / "clip.ogg").string());
    AudioSource& music = scene().create("Music").addComponent<AudioSource>();
    music.clip = assets().sound((folder.path() / "music.ogg").string());
    music.clip->length = 100;  // Streamed, a buffer at a time.
    source.loop = music.loop = true;
    source.play();
    music.play();
    EXPECT_FALSE(listen().silent());
    pass(4);
    music.stop();
    pass(0.1f);
    music.play();
    pass(4);

    EXPECT_EQ(log.warnings,
              (std::vector<std::string>{source.clip->name + ": damaged: what cannot be decoded is left out",
                                        music.clip->name + ": damaged: what cannot be decoded is left out"}));
}

TEST_F(Sound, AStreamLoopsWithoutAGapAndSurvivesAStall) {
    source.clip->length = 100;  // Long enough to count as music.
    source.loop = true;
    source.play();
    pass(0.1f);
    int quietSamples = 0;
    for (const Vec2& sample : pass(5)) {
        quietSamples = std::abs(sample.x) < 0.02f ? quietSamples + 1 : 0;
        ASSERT_LT(quietSamples, 20);
    }
    mixer.render(10 * sound::Mixer::loopbackRate);
    EXPECT_NEAR(listen().frequency, 400, 15);
}

}  // namespace
}  // namespace velzar
