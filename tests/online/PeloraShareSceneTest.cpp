/*
 * Covers the share view of the prayer wall: how large the text is set, whom the credit line names,
 * and how the picture gets to the host. Each test opens the wall, enters the share view from the
 * random prayer or from the own list, and reads the preview's labels. The view has to finish its
 * animation before the next tap, because taps are dropped while it plays. Sharing takes several
 * frames, since the preview is moved for the picture and put back afterwards.
 */
#include "PeloraSceneFixture.h"

#include "engine/base/Utf8.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextWidgets.h"

#include <filesystem>

namespace {

using namespace pelora_state;

class PeloraShareSceneTest : public PeloraSceneFixture {
protected:
    // The base set-up runs first, and the two host methods get their answers on top of it. Both
    // return nothing, so an empty std::monostate is the answer.
    void SetUp() override {
        PeloraSceneFixture::SetUp();
        environment.host.answer(host_classes::kHostActivity, "showReportDialog", kShareSignature, std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "setStringFbs", host_classes::kTakesTwoStrings,
                                std::monostate{});
    }
    static std::string shareText(PeloraScene* screen, const std::string& path) {
        return widget<engine::ui::TextWidget>(screen, "Panel_50/Panel_2/Panel_Share/" + path)->getString();
    }
    // A JNI signature: two strings and a boolean as arguments, no return value. It has to match
    // the call the scene makes.
    static constexpr const char* kShareSignature = "(Ljava/lang/String;Ljava/lang/String;Z)V";
};

// Builds a text of the given number of lines. The first line is there before the loop, so count -
// 1 line breaks are added: 3 gives two breaks, and 0 still gives one line.
std::string lines(int count) {
    std::string text = "Ya Allah";
    for (int i = 1; i < count; ++i) {
        text += "\nbaris";
    }
    return text;
}

TEST_F(PeloraShareSceneTest, TheTextSizeFollowsTheLineCountAndTheSlider) {
    PeloraScene* screen = openAndSettle();
    const struct {
        int lines;
        const char* size;
    } cases[] = {{8, "55"}, {9, "50"}, {12, "47"}, {20, "40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // The text is put straight into the label, so the line count can be chosen without the
        // server. The stored prayer stays as it was, which is why the credit line further down
        // still names its author.
        screen->randomLabel()->setString(lines(c.lines));
        // Guards the case itself: if a line were wrapped, the label would report more lines and
        // another size would be right.
        ASSERT_EQ(screen->randomLabel()->getStringNumLines(), c.lines);
        tap(screen, "Panel_Utama/Button_Share_Mode");
        EXPECT_EQ(screen->wall().state, kShareRandomIn);
        frames(kAnimationFrames);
        EXPECT_EQ(shareText(screen, "Panel_Tools/Size_Doa"), c.size);
        const float scale = std::stof(c.size) / 100;
        EXPECT_FLOAT_EQ(screen->shareLabel()->getScale(), scale);
        // The width is divided by the scale so that the scaled label always covers 550. At 55 the
        // scale is 0.55 and the width 1000.
        EXPECT_FLOAT_EQ(screen->shareLabel()->getDimensions().width, 550 / scale);
        EXPECT_FLOAT_EQ(screen->shareLabel()->getDimensions().height, 0);
        EXPECT_EQ(screen->shareLabel()->getString(), lines(c.lines));
        tap(screen, "Panel_Share/Button_Back");
        EXPECT_EQ(screen->wall().state, kShareRandomOut);
        // The way back is an animation too, and without waiting for it the next round's tap on the
        // share button would be dropped.
        frames(kAnimationFrames);
    }
    // The credit line names the author and the amens of the shown prayer.
    const PeloraEntity& shown = *screen->wall().random;
    EXPECT_EQ(shareText(screen, "Panel_Preview/Panel_Konten/Label_From"),
              "oleh " + shown.user_name + ", diaminkan " + std::to_string(shown.amin_count) + " kali");

    // The slider: a drag to its right end shows 70, the release fits the label to 550 x 500.
    tap(screen, "Panel_Utama/Button_Share_Mode");
    frames(kAnimationFrames);
    auto* slider = widget<engine::ui::Slider>(screen, "Panel_50/Panel_2/Panel_Share/Panel_Tools/Slider_Doa");
    // Touches are given in world coordinates, so both points are converted from the slider's own
    // space.
    const engine::Vec2 middle = slider->convertToWorldSpace(
        engine::Vec2(slider->getContentSize().width / 2, slider->getContentSize().height / 2));
    const engine::Vec2 end =
        slider->convertToWorldSpace(engine::Vec2(slider->getContentSize().width, slider->getContentSize().height / 2));
    view->touchInput().began(0, middle);
    view->touchInput().moved(0, end);
    // The number already follows the finger during the drag. The label's box is checked only after
    // the release, when it is about 786 wide and 714 high, which the scale of 0.7 brings back to
    // 550 x 500.
    EXPECT_EQ(shareText(screen, "Panel_Tools/Size_Doa"), "70");
    view->touchInput().ended(0, end);
    EXPECT_FLOAT_EQ(screen->shareLabel()->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(screen->shareLabel()->getDimensions().width, 550 / 0.7f);
    EXPECT_FLOAT_EQ(screen->shareLabel()->getDimensions().height, 500 / 0.7f);
}

TEST_F(PeloraShareSceneTest, AnOwnPrayerIsCreditedToTheStoredNameCutOnACharacter) {
    std::string name;
    for (int i = 0; i < 60; ++i) {
        name += "\xD8\xB9";  // 120 bytes
    }
    PeloraScene* screen = openAndSettle();
    // Stored after the screen has settled, so a name remembered from the opening would fail the
    // check on the credit line.
    environment.store().setString("user_name", name);
    tap(screen, "Panel_Header/Button_Tambah");
    frames(kAnimationFrames);
    screen->composeBox()->insertText("Semoga lulus ujian");
    tap(screen, "Panel_tambah_doa/Panel_button_baca/Button_2");
    ASSERT_TRUE(framesUntil([&] { return screen->wall().mine.size() == 1 && idle(screen); }));
    frames(kAnimationFrames);
    tap(screen, "Panel_Pelora/Button_Share_Mode");
    EXPECT_EQ(screen->wall().state, kShareMineIn);
    const std::string credit = shareText(screen, "Panel_Preview/Panel_Konten/Label_From");
    // "oleh " takes 5 bytes, and 47 letters of two bytes bring the line to 99. The lower bound
    // leaves room for one byte dropped to keep a letter whole, but not for a much shorter cut.
    EXPECT_LE(credit.size(), 99u);
    EXPECT_GE(credit.size(), 98u);
    EXPECT_TRUE(engine::isValidUtf8(credit));
    // rfind with position 0 finds a match only at the very start, so this tests the beginning of
    // the line.
    EXPECT_EQ(credit.rfind("oleh \xD8\xB9", 0), 0u);
    EXPECT_EQ(screen->shareLabel()->getString(), "Semoga lulus ujian");
}

TEST_F(PeloraShareSceneTest, SharingWritesTheSquarePictureAndHandsItToTheHost) {
    PeloraScene* screen = openAndSettle();
    const std::filesystem::path picture = environment.data.path() / "Sarvoni" / "Share_Doa.png";
    // The folder must not exist yet, so that the picture found later also proves that sharing
    // creates it.
    ASSERT_FALSE(std::filesystem::exists(picture.parent_path()));
    tap(screen, "Panel_Utama/Button_Share_Mode");
    frames(kAnimationFrames);
    const int sharesBefore = environment.store().getInt("up_shareAyyahCount", 0);
    tap(screen, "Panel_Share/Panel_Tools/Button_Share");
    auto* preview = widget<engine::ui::Layout>(screen, "Panel_50/Panel_2/Panel_Share/Panel_Preview");
    // The preview is moved to the bottom edge by the tap itself, before a frame runs, so that the
    // picture can be taken there. Three frames later it must be back at 410.
    EXPECT_FLOAT_EQ(preview->getPositionY(), 0);
    frames(3);
    EXPECT_FLOAT_EQ(preview->getPositionY(), 410);
    ASSERT_TRUE(std::filesystem::exists(picture));
    // Width and height of the PNG's header.
    std::ifstream file(picture, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // Reads a big-endian 32-bit number. A PNG starts with 8 bytes of signature, then 4 of chunk
    // length and 4 of chunk type, so the width is at 16 and the height at 20. The bytes 0, 0, 2,
    // 102 give 2 * 256 + 102 = 614.
    const auto word = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(word(16), 614);
    EXPECT_EQ(word(20), 614);

    const auto shares = environment.host.callsTo("showReportDialog");
    ASSERT_EQ(shares.size(), 1u);
    // The shared message is the translated template filled with the prayer text that is on screen.
    const std::string expected = i18n::formatText(text("share_desk"), {screen->randomLabel()->getString()});
    EXPECT_EQ(std::get<std::string>(shares[0].arguments[0]), expected);
    EXPECT_EQ(std::filesystem::path(std::get<std::string>(shares[0].arguments[1])), picture);
    EXPECT_TRUE(std::get<bool>(shares[0].arguments[2]));
    // Compared with the value read before the tap, so the test does not depend on what the store
    // held at the start.
    EXPECT_EQ(environment.store().getInt("up_shareAyyahCount", 0), sharesBefore + 1);
    const auto mirrors = environment.host.callsTo("setStringFbs");
    ASSERT_FALSE(mirrors.empty());
    // Several values may be mirrored to the host during the visit, so only the latest call is
    // looked at.
    EXPECT_EQ(std::get<std::string>(mirrors.back().arguments[0]), "fbs_setting");
}

}  // namespace
