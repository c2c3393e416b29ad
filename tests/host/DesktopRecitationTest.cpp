/*
 * Plays ranges of recitation through the desktop host and checks what the engine side hears. Each
 * test sends a JSON request over the static bridge calls, then advances the engine clock by hand.
 * The exports registered by the fixture turn the host's callbacks into short strings in one list,
 * so order, repeats and errors can be compared together. The bridge, audio player, file paths,
 * preferences and main-thread queue are process-wide, so the fixture sets them up before a test
 * and puts them back afterwards.
 */
#include "host/DesktopHost.h"
#include "support/TempFolder.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using host::DesktopHost;

// The current position is set to the start of the range. The pause test compares the host's task
// text with a literal of this same key order and spacing, so changing the format here affects that
// comparison.
std::string request(int fromSurah, int fromAyah, int toSurah, int toAyah, int reciter = 0) {
    const auto n = [](int v) { return std::to_string(v); };
    return "{\"surahAsal\": " + n(fromSurah) + ",\"ayyahAsal\": " + n(fromAyah) + ",\"currentSurah\": " + n(fromSurah) +
           ",\"currentAyyah\": " + n(fromAyah) + ",\"surahAkhir\": " + n(toSurah) + ",\"ayyahAkhir\": " + n(toAyah) +
           ",\"taskMode\": 0,\"reciterIndex\": " + n(reciter) + ",\"taskIndex\": 0}";
}

// The desktop host's player on the silent device (an ayah lasts 1 s of the engine clock), with the
// files of a reciter "qari_a".
class DesktopRecitationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThreadQueue::instance().discard();
        // The writable path is switched before the preferences are reloaded, and TearDown keeps
        // the same order when it goes back.
        engine::FileUtils::getInstance().setWritablePath(folder.path().string() + "/");
        engine::PreferenceStore::getInstance().reload();
        engine::AudioPlayer::getInstance().useSilentDevice();
        DesktopHost::Options options{folder.path().string(), "id.example.desktop"};
        // Index 0 is the one reciter with a folder; a request for another index, such as 4, gets
        // an empty name.
        options.reciterFolder = [](int index) { return index == 0 ? std::string("qari_a") : std::string(); };
        // Surah 1 ends at ayah 7, so a range from 1:6 to 2:1 runs 1:6, 1:7, 2:1.
        options.ayahCount = [](int surah) { return surah == 1 ? 7 : 5; };
        host = std::make_unique<DesktopHost>(std::move(options));
        host->install();
        std::filesystem::create_directories(reciterFolder());
        // A short sound the build makes stands for each recitation file.
        const std::filesystem::path sound = std::filesystem::path(SARVONI_RES_DIR) / "makhrojSound" / "1 alif.mp3";
        // File names are three digits of surah and three of ayah: 002001 is 2:1. Ayahs 1:2 to 1:5
        // are left out, which gives the file check something to miss.
        for (const char* name : {"001001", "001006", "001007", "002001", "002002"}) {
            std::filesystem::copy_file(sound, reciterFolder() + name + ".mp3");
        }
        auto& bridge = engine::HostBridge::getInstance();
        // Arguments 1 and 2 carry surah and ayah, so playing 1:6 adds "1:6" to the list.
        bridge.registerExport("nextAudioPlay", [this](const std::vector<engine::HostValue>& arguments) {
            heard.push_back(std::to_string(std::get<int32_t>(arguments.at(1))) + ":" +
                            std::to_string(std::get<int32_t>(arguments.at(2))));
        });
        bridge.registerExport("audioFinish", [this](const auto&) { heard.push_back("finish"); });
        bridge.registerExport("audioError", [this](const std::vector<engine::HostValue>& arguments) {
            heard.push_back("error " + std::get<std::string>(arguments.at(0)));
        });
    }
    void TearDown() override {
        host.reset();
        // These callbacks capture the fixture, so they must leave the bridge before it is
        // destroyed.
        for (const char* name : {"nextAudioPlay", "audioFinish", "audioError"}) {
            engine::HostBridge::getInstance().unregisterExport(name);
        }
        engine::AudioPlayer::getInstance().close();
        engine::MainThreadQueue::instance().discard();
        engine::FileUtils::getInstance().reset();
        engine::PreferenceStore::getInstance().reload();
    }
    std::string reciterFolder() const { return folder.path().string() + "/external/Sarvoni/reciter/qari_a/"; }
    // Frames of a quarter second of the engine clock.
    void run(float seconds) {
        // A quarter is exact in binary floating point, so the steps don't drift: run(5) makes 20
        // frames. The queue is drained after each update, so work posted to the main thread runs
        // within the same frame.
        for (float t = 0; t < seconds; t += 0.25f) {
            engine::Director::getInstance()->getScheduler()->update(0.25f);
            engine::MainThreadQueue::instance().drain();
        }
    }
    bool call(const char* method, const std::string& text) {
        return engine::callStaticBool("HostActivity", method, "(Ljava/lang/String;)Z", text);
    }

    TempFolder folder;
    std::unique_ptr<DesktopHost> host;
    std::vector<std::string> heard;
};

TEST_F(DesktopRecitationTest, PlaysTheRangeWithBothRepeatCounts) {
    engine::PreferenceStore::getInstance().setInt("repeatAyyahCount", 2);
    engine::PreferenceStore::getInstance().setInt("repeatAllCount", 2);
    engine::callStaticVoid("HostActivity", "playAudio", "(Ljava/lang/String;)V", request(1, 6, 2, 1));
    EXPECT_TRUE(engine::callStaticBool("HostGlobals", "isAudioPlaying", "()Z"));
    // Three ayahs, each played twice, in a range played twice, make 12 plays of one second; 20
    // seconds leave room for the finish.
    run(20);
    EXPECT_EQ(heard, (std::vector<std::string>{"1:6", "1:6", "1:7", "1:7", "2:1", "2:1", "1:6", "1:6", "1:7", "1:7",
                                               "2:1", "2:1", "finish"}));
    EXPECT_FALSE(engine::callStaticBool("HostGlobals", "isAudioPlaying", "()Z"));
    EXPECT_EQ(engine::callStaticString("HostGlobals", "getAudioTask", "()Ljava/lang/String;"), "");
}

TEST_F(DesktopRecitationTest, AFileThatDoesNotDecodeIsReportedAndSkipped) {
    // Opening the stream truncates the copied sound, and the temporary closes at the end of the
    // statement, so the bad content is on disk before playback starts.
    std::ofstream(reciterFolder() + "002001.mp3") << "not a sound";
    engine::callStaticVoid("HostActivity", "playAudio", "(Ljava/lang/String;)V", request(1, 7, 2, 2));
    run(5);
    // The ayah is announced before its error arrives, and the range then goes on to 2:2. With no
    // repeat counts set, each ayah is announced once.
    EXPECT_EQ(heard, (std::vector<std::string>{"1:7", "2:1", "error cannot play 002001.mp3", "2:2", "finish"}));
}

TEST_F(DesktopRecitationTest, PauseStepAndStopActOnThePlayingRange) {
    engine::callStaticVoid("HostActivity", "playAudio", "(Ljava/lang/String;)V", request(1, 6, 2, 2));
    // Half a second is less than one ayah, so the range is still on 1:6.
    run(0.5f);
    EXPECT_EQ(engine::callStaticString("HostGlobals", "getAudioTask", "()Ljava/lang/String;"),
              "{\"surahAsal\": 1,\"ayyahAsal\": 6,\"currentSurah\": 1,\"currentAyyah\": 6,\"surahAkhir\": 2,"
              "\"ayyahAkhir\": 2,\"taskMode\": 0,\"reciterIndex\": 0,\"taskIndex\": 0}");
    engine::callStaticInt("HostActivity", "playPaused", "(Z)I", true);
    // Five seconds would carry an unpaused range past 1:6.
    run(5);
    EXPECT_EQ(heard, std::vector<std::string>{"1:6"}) << "a paused recitation stays on its ayah";
    engine::callStaticInt("HostActivity", "playPaused", "(Z)I", false);
    // The results match an offset from the start of the range: 1 for 1:7, 0 for 1:6, and -1 when
    // there is no step to take.
    EXPECT_EQ(engine::callStaticInt("HostActivity", "forward", "()I"), 1);
    EXPECT_EQ(engine::callStaticInt("HostActivity", "backward", "()I"), 0);
    EXPECT_EQ(engine::callStaticInt("HostActivity", "backward", "()I"), -1) << "nothing before the first ayah";
    engine::callStaticInt("HostActivity", "stopAudio", "()I");
    run(3);
    // The refused backward step adds no entry, and stopping the range doesn't report a finish.
    EXPECT_EQ(heard, (std::vector<std::string>{"1:6", "1:7", "1:6"}));
    EXPECT_EQ(engine::callStaticInt("HostActivity", "forward", "()I"), -1);
}

TEST_F(DesktopRecitationTest, ChecksFilesAndRefusesBadRequests) {
    EXPECT_TRUE(call("checkAudioAll", request(1, 6, 1, 7)));
    EXPECT_FALSE(call("checkAudioAll", request(1, 5, 1, 7))) << "001005 is missing";
    std::filesystem::remove(reciterFolder() + "001001.mp3");
    // The files for 1:6 and 1:7 are still there; 001001 is required although the range doesn't
    // include it.
    EXPECT_FALSE(call("checkAudioAll", request(1, 6, 1, 7))) << "the basmala is missing";
    // In turn: a surah past the 114 of the Quran, an end before its start, a reciter without a
    // folder, valid JSON that isn't an object, and text that isn't JSON.
    for (const std::string& bad : {request(115, 1, 115, 1), request(1, 7, 1, 6), request(1, 1, 1, 7, 4),
                                   std::string("[]"), std::string("not json")}) {
        EXPECT_FALSE(call("checkAudioAll", bad)) << bad;
        engine::callStaticVoid("HostActivity", "playAudio", "(Ljava/lang/String;)V", bad);
        EXPECT_FALSE(engine::callStaticBool("HostGlobals", "isAudioPlaying", "()Z")) << bad;
    }
    // Gives late callbacks time to arrive; a refused request reports neither an error nor a
    // finish.
    run(2);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
