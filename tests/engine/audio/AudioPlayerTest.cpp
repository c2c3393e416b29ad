#include "engine/audio/AudioPlayer.h"

#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::AudioEvent;
using engine::AudioPlayer;

// An 8 kHz, 8-bit mono WAV of silence; long enough that it is still playing when the test looks.
void writeWav(const std::filesystem::path& path, int seconds) {
    const std::uint32_t rate = 8000, bytes = rate * static_cast<std::uint32_t>(seconds);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    out.write("data", 4);
    u32(bytes);
    const std::string silence(bytes, static_cast<char>(128));
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "makhrojSound");
        writeWav(dir_ / "makhrojSound/1 alif.wav", 30);
        writeWav(dir_ / "makhrojSound/2 ba.wav", 30);
        writeWav(dir_ / "tick.wav", 30);
        std::ofstream(dir_ / "broken.mp3") << "this is not a sound";
        engine::FileUtils::getInstance().setSearchPaths({dir_.string()});
        AudioPlayer::getInstance().useSilentDevice();
        AudioPlayer::getInstance().clearEvents();
    }
    void TearDown() override {
        AudioPlayer::getInstance().close();
        AudioPlayer::getInstance().clearEvents();
        engine::FileUtils::getInstance().reset();
    }
    TempFolder folder_;
    const std::filesystem::path& dir_ = folder_.path();
};

TEST_F(AudioPlayerTest, NewMusicCutsOffTheOneBefore) {
    AudioPlayer& player = AudioPlayer::getInstance();
    player.playBackgroundMusic("makhrojSound/1 alif.wav");
    EXPECT_TRUE(player.isSilent());
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    EXPECT_EQ(player.currentMusic(), "makhrojSound/1 alif.wav");

    player.playBackgroundMusic("makhrojSound/2 ba.wav");
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    EXPECT_EQ(player.currentMusic(), "makhrojSound/2 ba.wav");
    const auto& events = player.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, AudioEvent::Kind::MusicStarted);
    EXPECT_EQ(events[1].kind, AudioEvent::Kind::MusicStopped);
    EXPECT_EQ(events[1].file, "makhrojSound/1 alif.wav");
    EXPECT_EQ(events[2].kind, AudioEvent::Kind::MusicStarted);
    EXPECT_EQ(events[2].file, "makhrojSound/2 ba.wav");
    EXPECT_FALSE(events[2].loop);

    player.stopBackgroundMusic();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    EXPECT_EQ(player.currentMusic(), "");
    player.stopBackgroundMusic();  // stopping nothing records nothing
    EXPECT_EQ(player.events().size(), 4u);
}

TEST_F(AudioPlayerTest, MissingOrBrokenFileIsLoggedOnceAndPlaysNothing) {
    AudioPlayer& player = AudioPlayer::getInstance();
    engine::LogCapture log;
    for (const char* file : {"makhrojSound/29 ya.mp3", "broken.mp3"}) {
        SCOPED_TRACE(file);
        player.playBackgroundMusic("makhrojSound/1 alif.wav");
        player.playBackgroundMusic(file);
        player.playBackgroundMusic(file);
        EXPECT_EQ(player.playEffect(file), 0u);
        EXPECT_EQ(log.count(file), 1);
        // The old music was cut off all the same: the screen asked for a new sound.
        EXPECT_FALSE(player.isBackgroundMusicPlaying());
        EXPECT_EQ(player.currentMusic(), "");
    }
    for (const AudioEvent& event : player.events()) {
        EXPECT_NE(event.file, "broken.mp3");
        EXPECT_NE(event.file, "makhrojSound/29 ya.mp3");
    }
}

TEST_F(AudioPlayerTest, EffectsPlayBesideTheMusicWithTheirSettings) {
    AudioPlayer& player = AudioPlayer::getInstance();
    player.playBackgroundMusic("makhrojSound/1 alif.wav");
    const unsigned first = player.playEffect("tick.wav");
    const unsigned second = player.playEffect("tick.wav", false, 1.0f, -0.5f, 0.25f);
    EXPECT_GT(first, 0u);
    EXPECT_GT(second, 0u);
    EXPECT_NE(first, second);  // each effect gets its own channel
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    const auto& events = player.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, AudioEvent::Kind::EffectStarted);
    EXPECT_EQ(events[1].file, "tick.wav");
    EXPECT_FALSE(events[1].loop);
    EXPECT_EQ(events[1].pitch, 1.0f);
    EXPECT_EQ(events[1].pan, 0.0f);
    EXPECT_EQ(events[1].gain, 1.0f);
    EXPECT_EQ(events[2].pan, -0.5f);
    EXPECT_EQ(events[2].gain, 0.25f);
    // The mixer itself plays both, the second at a quarter of full volume.
    const int firstChannel = static_cast<int>(first) - 1;
    const int secondChannel = static_cast<int>(second) - 1;
    EXPECT_EQ(Mix_Playing(firstChannel), 1);
    EXPECT_EQ(Mix_Playing(secondChannel), 1);
    EXPECT_EQ(Mix_Volume(firstChannel, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(secondChannel, -1), MIX_MAX_VOLUME / 4);
    player.stopAllEffects();
    EXPECT_EQ(Mix_Playing(firstChannel), 0);
    EXPECT_EQ(Mix_Playing(secondChannel), 0);
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
}

TEST_F(AudioPlayerTest, ClosingStopsEverythingAndPlayingOpensAgain) {
    AudioPlayer& player = AudioPlayer::getInstance();
    player.playBackgroundMusic("makhrojSound/1 alif.wav", true);
    EXPECT_TRUE(player.events().back().loop);
    player.close();
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.playBackgroundMusic("makhrojSound/2 ba.wav");
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    EXPECT_EQ(player.currentMusic(), "makhrojSound/2 ba.wav");
}

}  // namespace
