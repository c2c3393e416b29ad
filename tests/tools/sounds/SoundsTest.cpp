/*
 * Checks the app's sound files and the script that makes them. The first test decodes each listed
 * file through SDL_mixer on a dummy audio driver and measures its length and loudness. The second
 * plays one file as music through the engine's own player, and the third runs the shell script on
 * small tables and compares the bytes of two runs. The audio tests take files from kRes, while the
 * script test works in a temporary folder.
 */
#include "support/TempFolder.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::filesystem::path kRes = SARVONI_RES_DIR;

// Every sound the lessons and the counter play, spelled as the screens spell them.
const char* const kSounds[] = {"makhrojSound/1 alif.mp3",   "makhrojSound/2 ba.mp3",
                               "makhrojSound/3 ta.mp3",     "makhrojSound/4 tsa.mp3",
                               "makhrojSound/5 jim.mp3",    "makhrojSound/6 Ha.mp3",
                               "makhrojSound/7 kho.mp3",    "makhrojSound/8 dal.mp3",
                               "makhrojSound/9 dzal.mp3",   "makhrojSound/10 ro.mp3",
                               "makhrojSound/11 jay.mp3",   "makhrojSound/12 sin.mp3",
                               "makhrojSound/13 syin.mp3",  "makhrojSound/14 shod.mp3",
                               "makhrojSound/15 dhod.mp3",  "makhrojSound/16 tho.mp3",
                               "makhrojSound/17 zho.mp3",   "makhrojSound/18 ain.mp3",
                               "makhrojSound/19 ghin.mp3",  "makhrojSound/20 fa.mp3",
                               "makhrojSound/21 qof.mp3",   "makhrojSound/22 kaf.mp3",
                               "makhrojSound/23 lam.mp3",   "makhrojSound/24 mim.mp3",
                               "makhrojSound/25 nun.mp3",   "makhrojSound/26 waw.mp3",
                               "makhrojSound/27 haa.mp3",   "makhrojSound/28 hamzah.mp3",
                               "makhrojSound/29 ya.mp3",    "makhrojSound/mad_246.mp3",
                               "makhrojSound/mad_5.mp3",    "makhrojSound/mad_6.mp3",
                               "makhrojSound/gunnah.mp3",   "makhrojSound/bilagunnah.mp3",
                               "makhrojSound/ikhfa.mp3",    "makhrojSound/iqlab.mp3",
                               "makhrojSound/qalqalah.mp3", "sfx/tasbih_0.mp3",
                               "sfx/tasbih_1.mp3",          "sfx/tasbih_2.mp3",
                               "sfx/laa_ilaa.mp3",          "sfx/Istighfar.mp3"};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// callers that compare two files must also check that one is not empty.
std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST(Sounds, EveryNamedSoundExistsAndDecodesToSound) {
    // SDL chooses its driver during initialisation, so the hint has to come first. The dummy
    // driver needs no sound hardware.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    // Mix_LoadWAV converts each file to the format of the open device. The length and loudness
    // sums below depend on this rate, on 16-bit samples and on the single channel.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = kRes / name;
        ASSERT_TRUE(std::filesystem::exists(path));
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        // 16-bit mono at 22.05 kHz: between a tenth of a second and ten seconds of sound.
        const double seconds = chunk->alen / 2.0 / 22050.0;
        // alen counts bytes and a sample takes two: 44100 bytes are 22050 samples, which is one
        // second.
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 10.0);
        // Counts samples beyond about 9 percent of full scale, which is 32767. A hundred of them
        // last under 5 milliseconds, so this rules out silence, not a quiet recording.
        int loud = 0;
        // The buffer is declared as bytes; AUDIO_S16SYS stores samples in the machine's own byte
        // order, so they can be read as Sint16 directly.
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        for (Uint32 i = 0; i < chunk->alen / 2; ++i)
            loud += std::abs(samples[i]) > 3000;
        EXPECT_GT(loud, 100) << "nothing audible";
        // Chunks are freed while the mixer is still open. After the loop the audio is shut down in
        // the reverse order of its start.
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The player and FileUtils are shared by the whole process, so the search path and the silent
// device are set before playing, and both objects are put back afterwards for later tests.
TEST(Sounds, TheEnginePlaysAnMp3AsMusic) {
    engine::FileUtils::getInstance().setSearchPaths({kRes.string()});
    engine::AudioPlayer& player = engine::AudioPlayer::getInstance();
    player.useSilentDevice();
    player.playBackgroundMusic("makhrojSound/mad_246.mp3");
    EXPECT_EQ(player.currentMusic(), "makhrojSound/mad_246.mp3");
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.close();
    engine::FileUtils::getInstance().reset();
}

// Each run has its own output and cache folder, so the second cannot reuse results of the first
// and equal bytes mean the script itself is repeatable.
TEST(Sounds, TheMakerGivesTheSameBytesTwiceAndRefusesBadRows) {
    TempFolder folder;
    const std::filesystem::path& dir = folder.path();
    {
        // The enclosing block closes the stream, so the table is fully on disk before the script
        // reads it.
        std::ofstream table(dir / "table.tsv");
        table << "# two rows\nsfx/a.mp3\ttone\tsynth 0.2 sine 440\nspoken/b b.mp3\tspeak\tبَاء\n";
    }
    for (const char* run : {"one", "two"}) {
        // The script path is relative, so the test has to run from the folder that holds tools.
        // The quotes keep paths with spaces as single arguments.
        const std::string command = "bash tools/sounds/make-sounds.sh '" + (dir / "table.tsv").string() + "' '" +
                                    (dir / run).string() + "' '" + (dir / run / "cache").string() + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << run;
    }
    for (const char* file : {"sfx/a.mp3", "spoken/b b.mp3"}) {
        const std::string one = read(dir / "one" / file);
        // Two missing files would both read as empty and compare equal, so emptiness is checked
        // first.
        EXPECT_FALSE(one.empty()) << file;
        EXPECT_EQ(one, read(dir / "two" / file)) << file;
    }
    // The first row has a kind the script does not know, and the second a name that climbs out of
    // the output folder. The script must exit with a nonzero status for both; its error output is
    // expected and discarded.
    for (const char* row : {"sfx/c.mp3\tsing\tla\n", "../c.mp3\ttone\tsynth 0.1 sine 440\n"}) {
        {
            std::ofstream table(dir / "bad.tsv");
            table << row;
        }
        const std::string command = "bash tools/sounds/make-sounds.sh '" + (dir / "bad.tsv").string() + "' '" +
                                    (dir / "bad").string() + "' '" + (dir / "bad/cache").string() + "' 2>/dev/null";
        EXPECT_NE(std::system(command.c_str()), 0) << row;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "bad/c.mp3"));
}

}  // namespace
