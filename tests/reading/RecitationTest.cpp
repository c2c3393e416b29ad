/*
 * Drives the recitation controls of the reading screen against a scripted host and checks the
 * commands sent, the play button and the chosen range. SetUp ties the host's answers to two flags,
 * filesPresent and hostPlaying; playAudio and stopAudio flip the second one. Touches go straight
 * into the screen's button handler. Reports from the host come back through the bridge's exported
 * functions and a main-thread queue, so a test has to drain that queue before it looks at the
 * screen. Recorded calls pile up until clearCalls, which is why tests clear them just before the
 * action they measure.
 */
#include "reading/BacaQuranDataClassY.h"
#include "reading/ReadSceneFixture.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogUtils.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/bridge/HostBridge.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Label.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <functional>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The reading screen on surah 1 with a host that has every recitation file unless a test says
// otherwise, and the host's reports registered.
class RecitationTest : public ReadSceneFixture {
protected:
    // The base set-up runs first and the reports are registered last, once the host has its
    // answers. TearDown undoes this in reverse.
    void SetUp() override {
        ReadSceneFixture::SetUp();
        // Answered by a function and not by a fixed value, so a test can change filesPresent after
        // set-up and the next check sees it.
        environment.host.answerWith(
            host_classes::kHostActivity, "checkAudioAll", "(Ljava/lang/String;)Z",
            [this](const std::vector<engine::HostValue>&) { return engine::HostValue{filesPresent}; });
        // The host plays from playAudio until stopAudio; a step moves only while it plays.
        const auto playing = [this](bool now, engine::HostValue reply) {
            // Builds a handler that records the new playing state and then gives the fixed reply.
            // Both values are captured by copy, because the arguments are gone by the time the
            // host is called.
            return [this, now, reply](const std::vector<engine::HostValue>&) {
                hostPlaying = now;
                return reply;
            };
        };
        environment.host.answerWith(host_classes::kHostActivity, "playAudio", host_classes::kTakesString,
                                    playing(true, std::monostate{}));
        environment.host.answerWith(host_classes::kHostActivity, "stopAudio", "()I", playing(false, int32_t{0}));
        for (const char* step : {"forward", "backward"}) {
            environment.host.answerWith(host_classes::kHostActivity, step, "()I",
                                        [this](const std::vector<engine::HostValue>&) {
                                            // 0 means the step was taken, -1 that nothing was
                                            // playing to step through.
                                            return engine::HostValue{int32_t{hostPlaying ? 0 : -1}};
                                        });
        }
        environment.host.answerWith(
            "HostGlobals", "isAudioPlaying", "()Z",
            [this](const std::vector<engine::HostValue>&) { return engine::HostValue{hostPlaying}; });
        // A fixed answer that leaves hostPlaying alone, so a paused recitation still counts as
        // playing here until stopAudio comes.
        environment.host.answer(host_classes::kHostActivity, "playPaused", "(Z)I", int32_t{0});
        environment.host.answer(host_classes::kHostActivity, "areNotificationEnabled", "()Z", true);
        environment.host.answer(host_classes::kHostActivity, "startDownload", host_classes::kTakesString,
                                std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "goToNotification", host_classes::kNoArguments,
                                std::monostate{});
        environment.host.answer(host_classes::kEngineActivity, "requestPermission", host_classes::kTakesInt,
                                std::monostate{});
        reports = std::make_unique<HostReports>();
    }
    void TearDown() override {
        // The reports go before the base class takes down what they were registered on.
        reports.reset();
        ReadSceneFixture::TearDown();
    }
    std::unique_ptr<HostReports> reports;

    // Opens the screen, asks for animation 2, which shows the audio panel, and gives it 0.7
    // seconds to finish. The calls made while opening are then cleared, so a test sees only its
    // own. Returns null when the screen did not open, which callers must check before using it.
    ReadScene* openWithPanel() {
        ReadScene* screen = open();
        if (screen == nullptr) return nullptr;
        screen->playAnimation(2);
        seconds(0.7f);
        environment.host.clearCalls();
        return screen;
    }
    // Calls the handler directly with the end of a touch, the phase that triggers a button. The
    // widget's own touch handling is bypassed.
    void press(ReadScene* screen, engine::ui::Widget* button) { screen->buttonCallback(button, TouchType::ENDED); }
    // The recitation calls since the last clearCalls, with their first argument.
    std::vector<std::string> recitationCalls() const {
        // Only commands are listed. Queries such as checkAudioAll or isAudioPlaying are left out,
        // so a change in how often the screen asks does not break the comparisons.
        static const std::set<std::string> names{"playAudio", "playPaused",    "stopAudio",         "forward",
                                                 "backward",  "startDownload", "requestPermission", "goToNotification"};
        std::vector<std::string> seen;
        for (const auto& call : environment.host.calls()) {
            if (names.count(call.methodName) == 0) continue;
            std::string text = call.methodName;
            if (!call.arguments.empty()) {
                // The argument is a variant holding one type at a time, so at most one of these
                // three tests adds text. A pause becomes "playPaused true", a call without
                // arguments just its name.
                if (const bool* flag = std::get_if<bool>(&call.arguments[0])) text += *flag ? " true" : " false";
                if (const auto* value = std::get_if<std::string>(&call.arguments[0])) text += " " + *value;
                if (const auto* number = std::get_if<int32_t>(&call.arguments[0]))
                    text += " " + std::to_string(*number);
            }
            seen.push_back(text);
        }
        return seen;
    }
    // The picture name tells what the button offers next: the pause picture while reciting, the
    // play picture otherwise.
    static std::string picture(const ReadScene* screen) { return screen->audioPlayButton->getNormalPicture().name; }
    // The exact text the screen sends with playAudio. It is compared as a string, so key order and
    // spaces count. The current position starts equal to the beginning of the range: request(1, 1,
    // 1, 7) asks for surah 1, ayat 1 to 7, with the position at 1:1.
    static std::string request(int fromSurah, int fromAyah, int toSurah, int toAyah, int reciter = 0) {
        const auto n = [](int v) { return std::to_string(v); };
        return "{\"surahAsal\": " + n(fromSurah) + ",\"ayyahAsal\": " + n(fromAyah) +
               ",\"currentSurah\": " + n(fromSurah) + ",\"currentAyyah\": " + n(fromAyah) +
               ",\"surahAkhir\": " + n(toSurah) + ",\"ayyahAkhir\": " + n(toAyah) +
               ",\"taskMode\": 0,\"reciterIndex\": " + n(reciter) + ",\"taskIndex\": 0}";
    }
    // Runs the queued work at once. Without it a report sent through the bridge might not have
    // reached the screen when the test looks.
    static void drainReports() { engine::MainThreadQueue::instance().drain(); }
    Dialog* shownDialog() const { return DialogUtils::getInstance()->dialog; }

    bool filesPresent = true;
    bool hostPlaying = false;
};

TEST_F(RecitationTest, PlayPausePlayDrivesTheHostAndTheButton) {
    ReadScene* screen = openWithPanel();
    ASSERT_NE(screen, nullptr);
    // The panel offers the whole surah by default, 1:1 to 1:7, and the request below is built from
    // that range.
    ASSERT_EQ(screen->audioFromSurah, 1);
    ASSERT_EQ(screen->audioToAyah, 7);

    press(screen, screen->audioPlayButton);
    EXPECT_EQ(recitationCalls(), std::vector<std::string>{"playAudio " + request(1, 1, 1, 7)});
    EXPECT_EQ(picture(screen), "button_audio_pause.png");
    // Tag 1 goes with the pause picture and tag 0 with the play picture. The tag decides what the
    // next press does, so both must change together.
    EXPECT_EQ(screen->audioPlayButton->getTag(), 1);
    EXPECT_TRUE(screen->audioDisablePanel->isVisible());

    environment.host.clearCalls();
    // The same button again: with tag 1 it pauses the running recitation and does not send a new
    // request.
    press(screen, screen->audioPlayButton);
    EXPECT_EQ(recitationCalls(), std::vector<std::string>{"playPaused true"});
    EXPECT_EQ(picture(screen), "button_audio_play.png");
    EXPECT_EQ(screen->audioPlayButton->getTag(), 0);
    EXPECT_TRUE(screen->isAudioPaused);

    environment.host.clearCalls();
    // After a pause the press resumes with "playPaused false". A second playAudio would start the
    // range over.
    press(screen, screen->audioPlayButton);
    EXPECT_EQ(recitationCalls(), std::vector<std::string>{"playPaused false"});
    EXPECT_EQ(picture(screen), "button_audio_pause.png");
    EXPECT_FALSE(screen->isAudioPaused);

    // The host's end puts the panel back.
    engine::HostBridge::getInstance().invokeExport("audioFinish", {});
    drainReports();
    EXPECT_EQ(picture(screen), "button_audio_play.png");
    EXPECT_EQ(screen->audioPlayButton->getTag(), 0);
    EXPECT_FALSE(screen->audioDisablePanel->isVisible());
}

TEST_F(RecitationTest, MissingFilesStopAndAskToDownloadTheRange) {
    filesPresent = false;
    ReadScene* screen = openWithPanel();
    ASSERT_NE(screen, nullptr);
    press(screen, screen->audioPlayButton);
    // The file check comes before playback, so playAudio is never sent. The only command is a
    // stop.
    EXPECT_EQ(recitationCalls(), std::vector<std::string>{"stopAudio"});
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->dialogId, ReadScene::kDialogDownloadRecitation);
    EXPECT_EQ(shownDialog()->titleLabel->getString(), "Recitation files are missing. Download now?");
    // The range is stored when the dialog opens, so that a later yes knows what to download.
    EXPECT_EQ((std::vector<int>{screen->pendingFromSurah, screen->pendingFromAyah, screen->pendingToSurah,
                                screen->pendingToAyah}),
              (std::vector<int>{1, 1, 1, 7}));
    EXPECT_EQ(screen->audioPlayButton->getTag(), 0);

    // No: the button offers play again and nothing is sent.
    environment.host.clearCalls();
    // Answer 2 is the "no" button. The call goes straight to the screen's handler, as if the
    // dialog had just closed.
    screen->dialogClosed(ReadScene::kDialogDownloadRecitation, 2);
    EXPECT_TRUE(recitationCalls().empty());
    EXPECT_EQ(picture(screen), "button_audio_play.png");
    EXPECT_FALSE(screen->isDialogShown);

    // The previous and next buttons check the content's range and leave the pending range alone.
    screen->pendingFromSurah = 0;
    press(screen, screen->audioNextButton);
    EXPECT_TRUE(recitationCalls().empty()) << "nothing moves without the files";
    EXPECT_EQ(shownDialog()->dialogId, ReadScene::kDialogDownloadRecitation);
    EXPECT_EQ(screen->pendingFromSurah, 0);
}

TEST_F(RecitationTest, ReportsOutsideTheContentAreDropped) {
    ReadScene* screen = openWithPanel();
    ASSERT_NE(screen, nullptr);
    const auto report = [](int first, int surah, int ayah) {
        // The three numbers travel in this order: a leading value, the surah, the ayah. The
        // leading one is checked too, as the row with -1 and the existing ayah 1:2 shows.
        engine::HostBridge::getInstance().invokeExport("nextAudioPlay",
                                                       {int32_t{first}, int32_t{surah}, int32_t{ayah}});
        drainReports();
    };
    struct Dropped {
        int first, surah, ayah;
    };
    // Surahs run from 1 to 114, so 115, 0 and -5 fail. Surah 1 has seven ayat, so 1:8 is the first
    // one past its end.
    for (const Dropped& bad : {Dropped{1, 115, 1}, Dropped{1, 0, 1}, Dropped{1, 1, 8}, Dropped{1, 1, -1},
                               Dropped{-1, 1, 2}, Dropped{1, -5, 3}}) {
        // A new capture for each row, so a message logged for an earlier row cannot satisfy this
        // one.
        engine::LogCapture capture;
        report(bad.first, bad.surah, bad.ayah);
        EXPECT_TRUE(capture.contains("not an ayah of the Quran, dropped")) << bad.surah << ":" << bad.ayah;
        EXPECT_TRUE(screen->isContentReady);
        EXPECT_EQ(screen->audioPlayButton->getTag(), 0) << "a dropped report does not touch the button";
    }
    // Still the starting surah: none of the dropped reports moved the reading position.
    EXPECT_EQ(g->currentSurah, 1);

    // An ayah on screen is selected and the button follows the host.
    report(1, 1, 3);
    // Rows count from 0 and the content starts at 1:1, so ayah 3 is row 2.
    EXPECT_EQ(screen->dataSource->selectedIndex, 2);
    EXPECT_EQ(screen->audioPlayButton->getTag(), 1);
    EXPECT_EQ(picture(screen), "button_audio_pause.png");

    // One outside the content turns to its page and generates there.
    report(1, 2, 5);
    // Checked before time moves on. The position changes at once, while the new rows are made over
    // the following frames.
    EXPECT_FALSE(screen->isContentReady);
    EXPECT_TRUE(screen->dimLayer->isVisible());
    EXPECT_EQ(g->currentSurah, 2);
    EXPECT_EQ(g->currentAyah, 5);
    // A report while the content is being made is ignored.
    report(1, 3, 1);
    // Surah 3 was reported in the middle of that work. Following it would have replaced the
    // position the content is being made for.
    EXPECT_EQ(g->currentSurah, 2);
    seconds(1.0f);
    ASSERT_TRUE(screen->isContentReady);
    EXPECT_EQ(screen->contentAyat.front()->surah, 2);
}

TEST_F(RecitationTest, ChoosingAReciterStopsAndTheChooserStartsAtMostAtRowSix) {
    ReadScene* screen = openWithPanel();
    ASSERT_NE(screen, nullptr);
    // Makes sure that row 8, selected next, exists. With a shorter list the limit of 6 would not
    // be tested.
    ASSERT_GT(screen->reciterChoices.size(), 8u);
    g->selectedReciter = 8;
    press(screen, screen->reciterButton);
    DialogListView* picker = DialogUtils::getInstance()->dialogListView;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->dialogId, ReadScene::kPickerReciter);
    // The list would open at the selected row 8, but the start is capped at 6.
    EXPECT_EQ(picker->startIndex, 6);
    EXPECT_EQ(picker->titleText->getString(), "Choose a reciter");

    // Starts a recitation first, so that the choice below has something to stop. The calls are
    // cleared afterwards, which leaves only those the choice causes.
    press(screen, screen->audioPlayButton);
    environment.host.clearCalls();
    screen->dialogListViewItemChoosed(picker, 3);
    EXPECT_EQ(recitationCalls(), std::vector<std::string>{"stopAudio"});
    EXPECT_EQ(g->selectedReciter, 3);
    EXPECT_EQ(screen->reciterLabel->getString(), screen->reciterChoices[3]->label);
    // The stop also resets the button, so the next press sends a new request, with the new
    // reciter, and does not pause.
    EXPECT_EQ(screen->audioPlayButton->getTag(), 0);
    // A row past the list changes nothing.
    screen->dialogListViewItemChoosed(picker, 500);
    EXPECT_EQ(g->selectedReciter, 3);
}

TEST_F(RecitationTest, TheRangePickersSetTheRange) {
    ReadScene* screen = openWithPanel();
    ASSERT_NE(screen, nullptr);
    press(screen, screen->surahFromButton);
    DialogListView* picker = DialogUtils::getInstance()->dialogListView;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->dialogId, ReadScene::kPickerRangeStart);
    EXPECT_EQ(picker->entries.size(), 114u);
    screen->dialogListViewItemChoosed(picker, 35);  // Yasin
    // Rows count from 0, so row 35 is surah 36. Choosing a start moves the end along with it, to
    // 36:1, so the range never ends before it begins.
    EXPECT_EQ(
        (std::vector<int>{screen->audioFromSurah, screen->audioFromAyah, screen->audioToSurah, screen->audioToAyah}),
        (std::vector<int>{36, 1, 36, 1}));
    screen->dialogListViewShowed(picker);
    screen->dialogListViewClosed(picker);

    // The end picker lists the start surah and those after it.
    press(screen, screen->surahToButton);
    picker = DialogUtils::getInstance()->dialogListView;
    EXPECT_EQ(picker->dialogId, ReadScene::kPickerRangeEnd);
    // Surahs 36 to 114 make 114 - 36 + 1 = 79 entries.
    ASSERT_EQ(picker->entries.size(), 79u);
    EXPECT_EQ(picker->entries.front()->id, 36);
    // The row counts from the top of the shortened list: row 2 is surah 36 + 2 = 38, not surah 3.
    screen->dialogListViewItemChoosed(picker, 2);
    EXPECT_EQ((std::vector<int>{screen->audioFromSurah, screen->audioToSurah, screen->audioToAyah}),
              (std::vector<int>{36, 38, 1}));
    screen->dialogListViewClosed(picker);

    // The "to" ayah pad of a range inside one surah starts at the start ayah.
    screen->audioToSurah = 36;
    // The surah number and its entity are separate fields and have to be set together, or the pad
    // could take its limits from another surah.
    screen->audioToSurahEntity = screen->audioFromSurahEntity;
    screen->audioFromAyah = 12;
    press(screen, screen->ayahToButton);
    // Value 5 marks the pad as editing the end ayah; the start ayah uses 4. The lower limit 12 is
    // the start ayah, the upper limit 83 is the number of ayat in surah 36.
    EXPECT_EQ((std::vector<int>{screen->jumpDialog->mode, screen->jumpDialog->current, screen->jumpDialog->minValue,
                                screen->jumpDialog->maxValue}),
              (std::vector<int>{DialogJumpAyatJuz::kModeAyahRange, 5, 12, 83}));
}

TEST_F(RecitationTest, RepeatButtonsCycleAndSave) {
    ReadScene* screen = openWithPanel();
    ASSERT_NE(screen, nullptr);
    auto* label = engine::seekWidgetByPath<engine::ui::TextWidget>(screen->repeatAllButton, "LabelRepeat");
    ASSERT_NE(label, nullptr);
    g->repeatAllCount = 1;
    // From 1 the count climbs to 5, then goes to -1, shown as the infinity sign, and back to 1.
    // The last pair shows that the round starts again.
    const std::vector<std::pair<int, std::string>> cycle{{2, "2"},       {3, "3"}, {4, "4"}, {5, "5"},
                                                         {-1, "\u221E"}, {1, "1"}, {2, "2"}};
    for (const auto& [count, text] : cycle) {
        press(screen, screen->repeatAllButton);
        EXPECT_EQ(g->repeatAllCount, count);
        EXPECT_EQ(label->getString(), text);
        // 99 is returned when nothing was stored. It is no step of the cycle, so a missing save
        // cannot pass unnoticed.
        EXPECT_EQ(engine::PreferenceStore::getInstance().getInt("repeatAllCount", 99), count);
    }
    g->repeatAllCount = 0;  // repetition off, as set-up shows "X"
    press(screen, screen->repeatAllButton);
    EXPECT_EQ(g->repeatAllCount, 1);

    struct Case {
        int before, after;
        const char* picture;
    };
    // Puts a known picture on the button, so the first row can show that mode 1 leaves it alone.
    screen->repeatButton->loadTextureNormal("button_audio_play.png", engine::ui::TextureResType::PLIST);
    // Modes 2 and 0 swap, each with its own picture, while other values stay as they are. The row
    // order matters: mode 7 keeps the picture that the row before it loaded.
    for (const Case& c : {Case{1, 1, "button_audio_play.png"}, Case{2, 0, "image_read_3.png"},
                          Case{0, 2, "image_read_5.png"}, Case{7, 7, "image_read_5.png"}}) {
        g->repeatmode = c.before;
        press(screen, screen->repeatButton);
        EXPECT_EQ(g->repeatmode, c.after) << c.before;
        EXPECT_EQ(screen->repeatButton->getNormalPicture().name, c.picture) << c.before;
        // An unchanged mode is saved as well: the last row expects 7 although the row before it
        // stored 2.
        EXPECT_EQ(engine::PreferenceStore::getInstance().getInt("repeatmode", 99), c.after) << c.before;
    }
}

TEST_F(RecitationTest, LeavingStopsOnlyAPausedRecitationAndARotationKeepsIt) {
    // The rotated screen asks the host what it plays.
    environment.host.answer("HostGlobals", "getAudioTask", host_classes::kReturnsString, request(1, 1, 1, 7));
    engine::PreferenceStore::getInstance().setBool("LAST_DONT_SHOW", true);

    const auto back = [](ReadScene* s) { s->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr); };
    const auto close = [this](ReadScene* s) { press(s, s->closeButton); };
    // Replaces the scene from outside, without any button, so the stop of a paused recitation has
    // to come from the screen's own departure.
    const auto replace = [this](ReadScene*) { director()->replaceScene(namedScene("menu")); };
    struct Case {
        const char* name;
        bool pause;
        std::function<void(ReadScene*)> leave;  // from the open panel
        const char* screenAfter;                // "" for the rotated twin
        bool stopped;
    };
    // A playing recitation goes on after the screen has gone; a paused one is stopped.
    const Case cases[] = {
        {"back key", false, back, "below", false},
        {"close button", false, close, "below", false},
        {"scene replaced", false, replace, "menu", false},
        {"paused, then back", true, back, "below", true},
        {"paused, then close", true, close, "below", true},
        {"paused, scene replaced", true, replace, "menu", true},
        {"rotation", false, [this](ReadScene* s) { press(s, s->rotateButton); }, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a plain scene underneath, because leaving the reading screen returns to
        // it and its name is checked at the end.
        director()->replaceScene(below = namedScene("below"));
        seconds(0.5f);
        g->isScreenLandScape = false;
        // Unpaused cases end with the host still playing. Without this reset the check after the
        // play button could pass on the state left by the case before.
        hostPlaying = false;
        ReadScene* screen = openWithPanel();
        ASSERT_NE(screen, nullptr);
        press(screen, screen->audioPlayButton);
        ASSERT_TRUE(hostPlaying);
        // The second press pauses. The host's flag stays true, so only a real stopAudio turns it
        // off.
        if (c.pause) press(screen, screen->audioPlayButton);
        environment.host.clearCalls();
        // The first back closes the audio panel; the second leaves.
        c.leave(screen);
        seconds(1.0f);
        // The same instance is still there when the first step only closed the panel, and then it
        // takes a second one to leave. After a replacement or a rotation the instance has changed
        // and this is skipped.
        if (ReadScene::readInstance == screen) {
            EXPECT_EQ(hostPlaying, !c.pause) << "closing the panel stops only a paused recitation";
            c.leave(screen);
        }
        seconds(1.5f);
        const std::vector<std::string> calls = recitationCalls();
        // The calls cover both steps, so a paused recitation must be stopped exactly once and not
        // again when the screen goes.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopAudio"), c.stopped ? 1 : 0);
        EXPECT_EQ(hostPlaying, !c.stopped);
        if (*c.screenAfter != '\0') {
            EXPECT_EQ(runningName(), c.screenAfter);
            EXPECT_EQ(ReadScene::readInstance, nullptr);
        } else {
            ASSERT_NE(ReadScene::readInstance, nullptr);
            // Rotation builds a new screen. The old pointer is only compared, never followed,
            // since its object may be gone by now.
            EXPECT_NE(ReadScene::readInstance, screen);
            EXPECT_TRUE(ReadScene::readInstance->isContentReady);
        }
    }
    // The orientation is a shared setting, and the rotation case has changed it.
    g->isScreenLandScape = false;
}

TEST_F(RecitationTest, SingleHostCallsAndTheScreensOwnReport) {
    ReadScene* screen = openWithPanel();
    ASSERT_NE(screen, nullptr);
    // These methods pass the request on to the host and touch nothing on the screen. The button
    // handler is what changes picture and tag.
    screen->doPlayPauseVerse(true);
    screen->doPlayPauseVerse(false);
    EXPECT_EQ(recitationCalls(), (std::vector<std::string>{"playPaused true", "playPaused false"}));
    EXPECT_EQ(screen->audioPlayButton->getTag(), 0) << "only the host hears it";

    // The scripted host answers -1 until hostPlaying is set, and the method hands that answer back
    // unchanged.
    EXPECT_EQ(screen->doForwardVerse(), -1) << "nothing plays";
    hostPlaying = true;
    EXPECT_EQ(screen->doForwardVerse(), 0);
    EXPECT_EQ(screen->doBackwardVerse(), 0);
    // A host without the step: -1, and the next button leaves the play button as it was.
    environment.host.markAbsent(host_classes::kHostActivity, "forward", "()I");
    EXPECT_EQ(screen->doForwardVerse(), -1);
    press(screen, screen->audioNextButton);
    EXPECT_EQ(screen->audioPlayButton->getTag(), 0);
    EXPECT_EQ(picture(screen), "button_audio_play.png");

    EXPECT_EQ(screen->getReciterFileName(3, 2, 255), "reciter3/2-255");
    // The name comes from the shared download service, and without one the result is an empty
    // string. The fixture's service is put back right after this check.
    ZRK_DownloaderService::setShared(nullptr);
    EXPECT_EQ(screen->getReciterFileName(3, 2, 255), "");
    ZRK_DownloaderService::setShared(&downloads);

    // The screen's own report: 0:0 only turns the button to pause; an ayah is followed as the
    // host's report is; one outside the Quran is dropped.
    screen->dataSource->selectedIndex = 4;
    screen->nextAudioPlay(0, 0);
    EXPECT_EQ(screen->audioPlayButton->getTag(), 1);
    EXPECT_EQ(picture(screen), "button_audio_pause.png");
    EXPECT_EQ(screen->dataSource->selectedIndex, 4);
    screen->nextAudioPlay(1, 3);
    EXPECT_EQ(screen->dataSource->selectedIndex, 2);
    {
        engine::LogCapture capture;
        screen->nextAudioPlay(115, 1);
        EXPECT_TRUE(capture.contains("not an ayah of the Quran, dropped"));
    }
    EXPECT_EQ(screen->dataSource->selectedIndex, 2);
    EXPECT_TRUE(screen->isContentReady);
}

// Ayah 1 of surahs 1 and 9 is played without a separate opening formula: in surah 1 the formula is
// itself the first ayah, and surah 9 has none. In other surahs, and on later rows, the flag is
// false.
TEST_F(RecitationTest, PlayClampsTheRowAndKnowsTheAyatWithoutTheOpeningFormula) {
    struct Case {
        int surah, selected, clamped;
        bool withoutOpening;
    };
    for (const Case& c : {Case{1, -3, 0, true}, Case{1, 2, 2, false}, Case{9, 0, 0, true}, Case{2, 0, 0, false},
                          Case{9, 1, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.surah) + " row " + std::to_string(c.selected));
        director()->replaceScene(below = namedScene("below"));
        seconds(0.5f);
        g->currentSurah = c.surah;
        g->currentAyah = 1;
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        // Row 0 must belong to the surah under test, or the selected rows in the table would mean
        // other ayat.
        ASSERT_EQ(screen->contentAyat.front()->surah, c.surah);
        // A selection of -3, before the first row, is raised to 0 and then treated as the first
        // ayah.
        screen->dataSource->selectedIndex = c.selected;
        // Starts as the opposite of the expected value, so the check passes only if doPlay really
        // writes the flag.
        screen->isSelectedWithoutOpening = !c.withoutOpening;
        screen->doPlay();
        EXPECT_EQ(screen->dataSource->selectedIndex, c.clamped);
        EXPECT_EQ(screen->isSelectedWithoutOpening, c.withoutOpening);
    }
}

TEST_F(RecitationTest, GatesAndDispatchAsOneTable) {
    using Button = engine::ui::Button* ReadScene::*;
    struct Case {
        const char* name;
        // A pointer to member, because the table is built before any screen exists. Each case
        // applies it to its own new screen.
        Button button;
        std::function<void(ReadScene*)> before;  // the gate or state the touch meets
        std::string effect;
        // Most rows are finished touches, so only those for a touch that began or moved name a
        // type.
        TouchType type = TouchType::ENDED;
    };
    const auto none = [](ReadScene*) {};
    const auto hostPlays = [this](ReadScene*) { hostPlaying = true; };
    // Shows the bar by hand: tag 1 marks it as visible, and the user data holds the ayah its
    // buttons act on.
    const auto showBar = [](ReadScene* s) {
        s->actionBar->setTag(1);
        s->actionBar->setUserData(s->contentAyat.front());
    };
    // What a touch did, read from the screen: the animation asked for, the host's recitation calls,
    // the picker or keypad shown, a page change, a dialog, the action bar and the first ayah's mark.
    const auto effectOf = [this](ReadScene* s) {
        // The parts are joined in a fixed order, which the expected strings must follow. Paging
        // comes before dialog, for example. A state that is off adds nothing, so an unexpected one
        // shows up as extra text.
        std::string out = "anim " + std::to_string(s->animState);
        // Only the command's name is kept. "playAudio" with its long request becomes one word, and
        // a call without arguments has no space and stays whole.
        for (const std::string& call : recitationCalls())
            out += " " + call.substr(0, call.find(' '));
        DialogListView* picker = DialogUtils::getInstance()->dialogListView;
        // The dialog helper is shared and may still hold a picker from an earlier case. Only one
        // attached to this screen counts.
        if (picker != nullptr && picker->getParent() == s) out += " picker " + std::to_string(picker->dialogId);
        if (s->jumpDialog->isVisible()) {
            out += " pad " + std::to_string(s->jumpDialog->mode) + "/" + std::to_string(s->jumpDialog->current);
        }
        if (s->audioPlayButton->getTag() == 1) out += " playing";
        if (s->isPageChanging) out += " paging";
        if (s->isDialogShown) out += " dialog";
        if (s->actionBar->getTag() == 1) out += " bar";
        if (s->contentAyat.front()->bookmarked) out += " bookmarked";
        return out;
    };
    // The panel is open (animation 2) when each touch comes.
    const std::vector<Case> cases{
        {"dialog shown", &ReadScene::settingButton, [](ReadScene* s) { s->isDialogShown = true; }, "anim 2 dialog"},
        {"sajdah dialog", &ReadScene::settingButton, [](ReadScene* s) { s->isSajdahDialogShown = true; }, "anim 2"},
        {"touch began", &ReadScene::settingButton, none, "anim 2", TouchType::BEGAN},
        {"touch moved", &ReadScene::audioStopButton, none, "anim 2", TouchType::MOVED},
        {"page changing", &ReadScene::settingButton, [](ReadScene* s) { s->isPageChanging = true; }, "anim 2 paging"},
        {"bar: other button hides it", &ReadScene::settingButton, showBar, "anim 2"},
        {"setting", &ReadScene::settingButton, none, "anim 4"},
        {"info", &ReadScene::infoButton, none, "anim 7"},
        {"audio toggles the open panel", &ReadScene::audioButton, none, "anim 3"},
        {"audio closed panel", &ReadScene::audioButton, [](ReadScene* s) { s->animState = 3; }, "anim 2"},
        {"audio over settings", &ReadScene::audioButton, [](ReadScene* s) { s->panelState = 7; }, "anim 15"},
        {"audio over details", &ReadScene::audioButton, [](ReadScene* s) { s->panelState = 8; }, "anim 16"},
        {"next surah", &ReadScene::surahNextButton, none, "anim 2 paging"},
        {"next surah of the panel", &ReadScene::audioSurahNextButton, none, "anim 2 paging"},
        {"play", &ReadScene::audioPlayButton, none, "anim 2 playAudio playing"},
        // The steps move only while the host plays (a start waits for its first report with tag 0).
        {"previous while nothing plays", &ReadScene::audioPrevButton, none, "anim 2 backward"},
        {"next while nothing plays", &ReadScene::audioNextButton, none, "anim 2 forward"},
        {"previous while playing", &ReadScene::audioPrevButton, hostPlays, "anim 2 backward playing"},
        {"next while playing", &ReadScene::audioNextButton, hostPlays, "anim 2 forward playing"},
        {"stop", &ReadScene::audioStopButton, none, "anim 2 stopAudio"},
        {"close panel", &ReadScene::audioCloseButton, none, "anim 3"},
        {"reciter", &ReadScene::reciterButton, none, "anim 2 picker 1"},
        {"from surah", &ReadScene::surahFromButton, none, "anim 2 picker 2"},
        {"to surah", &ReadScene::surahToButton, none, "anim 2 picker 3"},
        {"from ayah", &ReadScene::ayahFromButton, none, "anim 2 pad 3/4"},
        {"to ayah", &ReadScene::ayahToButton, none, "anim 2 pad 3/5"},
        {"ayah repeats", &ReadScene::repeatAyahButton, none, "anim 2 pad 7/7"},
        {"cancel download asks", &ReadScene::downloadCancelButton, none, "anim 2 dialog"},
    };
    // A closed gate shows as an unchanged "anim 2". The gate rows mostly use the setting button,
    // which otherwise gives "anim 4", so a touch that slips through is visible.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadScene* screen = openWithPanel();
        ASSERT_NE(screen, nullptr);
        // The expected strings start from this animation. If the panel had not opened, a row
        // expecting "anim 2" would prove nothing.
        ASSERT_EQ(screen->animState, 2);
        // Runs after the panel has opened and the calls were cleared, so the state it sets is the
        // one the touch meets.
        c.before(screen);
        screen->buttonCallback(screen->*c.button, c.type);
        EXPECT_EQ(effectOf(screen), c.effect);
        // Takes the used screen away and lets the change finish, so flags set by one case do not
        // stay on the next case's screen.
        director()->replaceScene(below = namedScene("below"));
        seconds(0.5f);
    }

    // The action bar's own buttons: the first one marks the bar's ayah, and again clears the mark.
    ReadScene* screen = openWithPanel();
    ASSERT_NE(screen, nullptr);
    showBar(screen);
    // The bookmark button is found by its place as the bar's first child, so reordering the bar's
    // children breaks this.
    auto* bookmark = static_cast<engine::ui::Widget*>(screen->actionBar->getChildren().at(0));
    screen->buttonCallback(bookmark, TouchType::ENDED);
    // The bar stays up for its own button, unlike the table row where another button hides it.
    EXPECT_EQ(effectOf(screen), "anim 2 bar bookmarked");
    screen->buttonCallback(bookmark, TouchType::ENDED);
    // The second press finds the ayah marked and clears it, so the same button works both ways.
    EXPECT_EQ(effectOf(screen), "anim 2 bar");
}

}  // namespace
