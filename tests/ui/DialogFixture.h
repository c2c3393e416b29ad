#pragma once

#include "ToolkitSceneFixture.h"
#include "core/i18n.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/dialogs/DialogUtils.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Records what a dialog reports, in order.
class RecordingDialogDelegate : public DialogDelegate {
public:
    // Lines read like "showed 3" and "closed 3 1", so one vector comparison checks ids, results
    // and order together.
    void dialogShowed(int dialogId) override { journal.push_back("showed " + std::to_string(dialogId)); }
    void dialogClosed(int dialogId, int result) override {
        journal.push_back("closed " + std::to_string(dialogId) + " " + std::to_string(result));
    }
    std::vector<std::string> journal;
};

// A toolkit scene with the project's layouts, the dialog frames made in code, a few dictionary
// texts and a touch-enabled screen layer that overlays are opened on.
class DialogFixture : public ToolkitSceneFixture {
protected:
    // A derived fixture has to run this before it creates a dialog, because the texts, frames and
    // screen come from here.
    void SetUp() override {
        ToolkitSceneFixture::SetUp();
        // Tests run from the project folder.
        engine::FileUtils::getInstance().addSearchPath((std::filesystem::current_path() / "res").string());
        // The handler captures this fixture, so it must be cleared before the fixture is
        // destroyed.
        engine::setLayoutMissHandler([this](const std::string& message) { misses.push_back(message); });
        addFrames({{"image dialog box.png", 120, 120},
                   {"button_buy.png", 96, 64},
                   {"image_kotak_scene.png", 64, 64},
                   {"toast_edge.png", 64, 64},
                   {"download.png", 48, 48},
                   {"downloadfinish.png", 48, 48},
                   {"loading.png", 96, 96},
                   {"button_close.png", 56, 56},
                   {"kit/box_r8.png", 32, 32},
                   {"kit/box_r16.png", 48, 48},
                   {"kit/ring.png", 64, 64}});
        i18n* texts = i18n::getInstance();
        // Texts with two %d take the lower and upper limit: "From %d to %d" with 2 and 9 is shown
        // as "From 2 to 9".
        for (const auto& [key, text] :
             std::vector<std::pair<std::string, std::string>>{{"yes", "Yes"},
                                                              {"no", "No"},
                                                              {"cancel", "Cancel"},
                                                              {"rate", "Rate"},
                                                              {"ayyah", "Ayah"},
                                                              {"juz", "Juz"},
                                                              {"surah", "Surah"},
                                                              {"days", "Days"},
                                                              {"jumpayat_msg", "Type an ayah"},
                                                              {"jumpjuz_msg", "Type a juz"},
                                                              {"jumpsurah_msg", "Type a surah"},
                                                              {"jumpchooseayyah_msg", "From %d to %d"},
                                                              {"jumphari_msg", "Days %d to %d"},
                                                              {"jumpchooseayyah_errmsg", "Only %d to %d"},
                                                              {"jump_other_errmsg", "Other %d to %d"}}) {
            texts->setString(key, text);
        }
        screen = engine::Layer::create();
        screen->setTouchEnabled(true);
        scene->addChild(screen);
    }
    void TearDown() override {
        // Pickers are kept and reused after they close, so they are dropped here lest the next
        // test meet one with old state.
        DialogListView::purgeInstances();
        // A test may have taken the screen off the scene itself. The pointer is still read here,
        // so such a test must leave it on a live layer.
        if (screen->getParent() != nullptr) screen->removeFromParent();
        engine::setLayoutMissHandler(nullptr);
        i18n::getInstance()->reset();
        ToolkitSceneFixture::TearDown();
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // vector.
        EXPECT_TRUE(misses.empty()) << misses.front();
    }

    // Both halves of the touch arrive with no frame between them.
    void tap(engine::Vec2 point) {
        touches().began(0, point);
        touches().ended(0, point);
    }
    // The extra frame covers the fraction cut off by the cast: 0.5 gives 31 frames, not 30.
    void seconds(float s) { frames(static_cast<int>(s * 60) + 1); }

    static DialogUtils* facade() { return DialogUtils::getInstance(); }

    engine::Layer* screen = nullptr;
    std::vector<std::string> misses;
};
