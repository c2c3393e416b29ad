#include "engine/platform/Application.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Application;
using engine::GlContextAttributes;

// A delegate that asks for the context the app asks for and notes every handler call.
class RecordingApp : public Application {
public:
    explicit RecordingApp(bool launches = true) : launches_(launches) {}
    std::vector<std::string> events;

protected:
    void setUpGlContext() override {
        events.push_back("gl");
        setGlContextAttributes({8, 8, 8, 8, 24, 8, 0});
    }
    bool onLaunch() override {
        // The attributes are already recorded when launch runs.
        events.push_back("launch depth=" + std::to_string(glContextAttributes().depthBits));
        return launches_;
    }
    void onEnterBackground() override { events.push_back("background"); }
    void onEnterForeground() override { events.push_back("foreground"); }
    void onScreenSizeChanged(int width, int height) override {
        events.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }

private:
    bool launches_;
};

class SixteenBitApp : public RecordingApp {
protected:
    void setUpGlContext() override { setGlContextAttributes({5, 6, 5, 0, 16, 0, 4}); }
};

TEST(ApplicationTest, LifeCycleRunsHandlersInOrderAndIgnoresRepeats) {
    ASSERT_EQ(Application::getInstance(), nullptr);
    {
        RecordingApp app;
        EXPECT_EQ(Application::getInstance(), &app);
        app.changeScreenSize(10, 10);  // before launch: there is no view to resize
        app.enterBackground();         // nor a loop to stop
        ASSERT_TRUE(app.launch());
        EXPECT_EQ(app.state(), Application::State::Running);
        app.enterForeground();  // already in front
        app.enterBackground();
        app.enterBackground();
        EXPECT_EQ(app.state(), Application::State::Background);
        app.enterForeground();
        app.changeScreenSize(1024, 614);
        EXPECT_EQ(app.events,
                  (std::vector<std::string>{"gl", "launch depth=24", "background", "foreground", "size 1024x614"}));
        EXPECT_EQ(Application::glContextAttributes(), (GlContextAttributes{8, 8, 8, 8, 24, 8, 0}));
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(ApplicationTest, AttributesAreThoseTheDelegateAskedFor) {
    {
        SixteenBitApp app;
        ASSERT_TRUE(app.launch());
        const auto asked = Application::glContextAttributes();
        EXPECT_EQ(asked.redBits, 5);
        EXPECT_EQ(asked.greenBits, 6);
        EXPECT_EQ(asked.alphaBits, 0);
        EXPECT_EQ(asked.depthBits, 16);
        EXPECT_EQ(asked.stencilBits, 0);
        EXPECT_EQ(asked.multisamplingCount, 4);
    }
    // A delegate that asks for nothing gets the defaults, not what an earlier one asked for.
    class PlainApp : public Application {
        bool onLaunch() override { return true; }
    } plain;
    ASSERT_TRUE(plain.launch());
    EXPECT_EQ(Application::glContextAttributes(), GlContextAttributes{});
}

TEST(ApplicationTest, RefusedLaunchAndSecondDelegate) {
    RecordingApp refusing(false);
    EXPECT_FALSE(refusing.launch());
    EXPECT_EQ(refusing.state(), Application::State::Created);
    refusing.enterBackground();
    EXPECT_EQ(refusing.events, (std::vector<std::string>{"gl", "launch depth=24"}));

    engine::LogCapture capture;
    {
        RecordingApp second;
        EXPECT_EQ(Application::getInstance(), &refusing);
        EXPECT_EQ(capture.count("already exists"), 1);
    }
    EXPECT_EQ(Application::getInstance(), &refusing);
}

}  // namespace

#include "engine/base/Device.h"

#include <cstdlib>

namespace {

TEST(DeviceTest, LanguageCodeComesFromTheLocaleEnvironment) {
    const char* saved[] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    const std::string savedValues[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    const struct {
        const char* lcAll;
        const char* lang;
        const char* code;
    } cases[] = {{"", "id_ID.UTF-8", "id"}, {"en_GB.UTF-8", "id_ID.UTF-8", "en"}, {"C", "id_ID", "id"}, {"", "", "en"}};
    engine::Device::resetLanguageCode();
    for (const auto& c : cases) {
        setenv("LC_ALL", c.lcAll, 1);
        unsetenv("LC_MESSAGES");
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(engine::Device::languageCode(), c.code) << c.lcAll << " / " << c.lang;
    }
    engine::Device::setLanguageCode("id");
    EXPECT_EQ(engine::Device::languageCode(), "id");
    engine::Device::resetLanguageCode();
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i] != nullptr) {
            setenv(names[i], savedValues[i].c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

TEST(DeviceTest, VibrationRequestsAreRecordedAndGoToTheInstalledVibratorOrTheLog) {
    engine::Device::clearVibrations();
    {
        engine::LogCapture log;
        engine::Device::vibrate(0.03f);
        EXPECT_TRUE(log.contains("vibrate 0.03 s")) << "the desktop default logs the request";
    }
    std::vector<float> felt;
    engine::Device::setVibrator([&felt](float seconds) { felt.push_back(seconds); });
    {
        engine::LogCapture log;
        engine::Device::vibrate(0.8f);
        EXPECT_FALSE(log.contains("vibrate")) << "an installed vibrator replaces the log line";
    }
    engine::Device::setVibrator(nullptr);
    EXPECT_EQ(felt, (std::vector<float>{0.8f}));
    EXPECT_EQ(engine::Device::vibrations(), (std::vector<float>{0.03f, 0.8f}));

    // Only the latest requests are kept.
    for (size_t i = 0; i < engine::Device::kRecordedVibrations + 5; ++i) {
        engine::Device::vibrate(i == engine::Device::kRecordedVibrations + 4 ? 0.5f : 0.03f);
    }
    EXPECT_EQ(engine::Device::vibrations().size(), engine::Device::kRecordedVibrations);
    EXPECT_FLOAT_EQ(engine::Device::vibrations().back(), 0.5f);
    engine::Device::clearVibrations();
    EXPECT_TRUE(engine::Device::vibrations().empty());
}

}  // namespace
