/*
 * Runs the reading scene's settings panel through its own handlers and checks that the widgets,
 * the shared settings in `g` and the preference store agree. Each test seeds settings first, then
 * assigns `screen` from open(), then calls a handler directly and reads the result. The helpers
 * look nodes up by path below the settings list, so they depend on the layout's node names. Where
 * a timeline or a delayed step is involved, the test lets time pass with seconds() before it
 * looks.
 */
#include "ReadSceneFixture.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogUtils.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextWidgets.h"

namespace {

using reading_settings::Switch;

class ReadSceneSettingsTest : public ReadSceneFixture {
protected:
    // A path that finds no node counts as not visible, so a false result can also come from a
    // renamed node; only a true result proves the path.
    bool visible(const std::string& path) const {
        engine::Node* node = engine::seekNodeByPath(screen->settingList, path);
        return node != nullptr && node->isVisible();
    }
    // The first child of a switch is its "on" picture, so its visibility is the state. A missing
    // node or one without children reads as off.
    bool switchOn(const std::string& path) const {
        engine::Node* node = engine::seekNodeByPath(screen->settingList, path);
        return node != nullptr && node->getChildrenCount() > 0 && node->getChildren().at(0)->isVisible();
    }
    // Keeps the order of the rows, because the picker tests compare positions as well as ids.
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (const DialogListViewEntity* row : screen->shownTranslationRows())
            ids.push_back(row->id);
        return ids;
    }

    // The helpers dereference this without a check, so a test must assign open()'s result and
    // assert it before using them.
    ReadScene* screen = nullptr;
};

TEST_F(ReadSceneSettingsTest, PanelShowsAndFollowsTheSettings) {
    g->mushaf_type = 1;
    g->isWordView = true;
    g->qalqalah = false;
    g->tajweed = false;
    screen = open();
    ASSERT_NE(screen, nullptr);
    screen->playAnimation(4);
    seconds(0.6f);
    EXPECT_EQ(screen->panelState, 3);
    EXPECT_TRUE(switchOn("Panel_PerKata/Button_PerKata"));
    EXPECT_FALSE(switchOn("Header_Tajweed/Button_Tajweed"));
    EXPECT_FALSE(switchOn("Panel_Qalqalah/Button_Tajweed"));
    // The Ikhfa row stays on although the header switch is off: the rows show their own flags, not
    // the header's.
    EXPECT_TRUE(switchOn("Panel_Ikhfa/Button_Tajweed"));
    EXPECT_FALSE(visible("Panel_mad2")) << "no madd 2 row for the Indonesian mushaf";
    EXPECT_TRUE(visible("Panel_Mushaf_Group/Button_Mushaf_Indo/Button_Check/Image_1"));
    EXPECT_FALSE(visible("Panel_Mushaf_Group/Button_Mushaf_Madinah/Button_Check/Image_1"));

    NewAyat* before = screen->contentAyat.front();
    // The extra reference keeps the old record alive through the rebuild. Without it the memory
    // could be reused for the new first ayah, and the pointer comparison below would mean nothing.
    before->retain();
    screen->settingSwitchTapped(Switch::MushafMadinah);
    EXPECT_EQ(g->mushaf_type, 0);
    // Choosing the Madinah mushaf also ends word view, so a second switch has to be redrawn by the
    // same tap.
    EXPECT_FALSE(g->isWordView);
    EXPECT_FALSE(switchOn("Panel_PerKata/Button_PerKata"));
    EXPECT_TRUE(visible("Panel_Mushaf_Group/Button_Mushaf_Madinah/Button_Check/Image_1"));
    EXPECT_FALSE(visible("Panel_Mushaf_Group/Button_Mushaf_Indo/Button_Check/Image_1"));
    // The fallback is 1, so a value that was not stored would fail here instead of passing as 0.
    EXPECT_EQ(engine::PreferenceStore::getInstance().getInt("mushaf_type", 1), 0) << "saved at once";
    // The text is made again at once, without the loading overlay.
    EXPECT_FALSE(screen->dimLayer->isVisible());
    ASSERT_FALSE(screen->contentAyat.empty());
    EXPECT_NE(screen->contentAyat.front(), before);
    EXPECT_EQ(screen->contentAyat.front()->surah, before->surah);
    before->release();

    // Tajweed was off until now; turning on a single rule brings the header switch on with it.
    screen->settingSwitchTapped(Switch::Qalqalah);
    EXPECT_TRUE(g->tajweed);
    EXPECT_TRUE(switchOn("Header_Tajweed/Button_Tajweed"));

    // Cleared so that the count below covers the page-view tap alone.
    environment.host.clearCalls();
    screen->settingSwitchTapped(Switch::ViewPage);
    EXPECT_FALSE(switchOn("Panel_Terjemahan/Button_Translasi"));
    EXPECT_FALSE(switchOn("Panel_Latin/Button_Transliterasi"));
    EXPECT_EQ(environment.host.callsTo("unlockTranslation").size(), 1u);
    seconds(0.5f);
    EXPECT_TRUE(screen->pageList->isVisible());
    EXPECT_FALSE(screen->ayahList->isVisible());
}

// The sliders work in whole steps with an offset. For Arabic the label is percent + 10 and the
// zoom 0.3 + percent / 10, so zoom 0.7 is percent 4 and label 14. For Latin both the label and the
// stored size are percent + 15.
TEST_F(ReadSceneSettingsTest, SlidersShowAndStoreRoundedValues) {
    g->arabiczoom = 0.7f;
    g->latinzoom = 25;
    screen = open();
    ASSERT_NE(screen, nullptr);
    screen->initSetting();
    EXPECT_EQ(screen->arabicSlider->getPercent(), 4);
    EXPECT_EQ(screen->arabicSizeLabel->getString(), "14");
    EXPECT_EQ(screen->latinSizeLabel->getString(), "25");
    const auto released = static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP);
    const auto moved = static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    // The release writes the zoom back from the slider position, so percent 4 has to give 0.7
    // again without drift.
    screen->arabicSliderChanged(released);  // released without moving
    EXPECT_FLOAT_EQ(g->arabiczoom, 0.7f);
    struct Case {
        int percent;
        const char* label;
        float zoom;
    };
    for (const Case& c : {Case{0, "10", 0.3f}, Case{17, "27", 2.0f}}) {
        screen->arabicSlider->setPercent(c.percent);
        // A drag sends the move event first and the release last: the label must follow the move,
        // while the setting is checked after the release.
        screen->arabicSliderChanged(moved);
        EXPECT_EQ(screen->arabicSizeLabel->getString(), c.label);
        screen->arabicSliderChanged(released);
        EXPECT_FLOAT_EQ(g->arabiczoom, c.zoom);
    }
    for (const Case& c : {Case{0, "15", 15}, Case{40, "55", 55}}) {
        screen->latinSlider->setPercent(c.percent);
        screen->latinSliderChanged(moved);
        EXPECT_EQ(screen->latinSizeLabel->getString(), c.label);
        screen->latinSliderChanged(released);
        EXPECT_FLOAT_EQ(g->latinzoom, c.zoom);
    }
    // The last case above left 55, and the fallback of 0 shows that it really was stored.
    EXPECT_FLOAT_EQ(engine::PreferenceStore::getInstance().getFloat("latinzoom", 0), 55);
}

TEST_F(ReadSceneSettingsTest, PickerShowsTheShortListThenEveryTranslation) {
    // This entity belongs to the shared tables, so its title is kept here and put back at the end
    // for the tests that follow.
    TranslationEntity* named = QuranTables::shared().getTranslation(41);
    ASSERT_NE(named, nullptr);
    const std::string keptTitle = named->title;
    // 28 bytes of ASCII, then a two-byte letter across the 30-byte cut.
    named->title = "Bahasa Melayu - Abdullah Bas\u00e9\u00e9\u00e9";
    downloads.available = {27, 41, 103};
    g->translation = 41;
    screen = open();
    ASSERT_NE(screen, nullptr);
    // The text itself falls back while 41 has no files; the panel shows the chosen one.
    g->translation = 41;
    screen->initSetting();
    // The 28 ASCII bytes and the first two-byte letter make 30, so one whole letter stays before
    // the dots and none is split.
    EXPECT_EQ(screen->translationSelectLabel->getString(), "Bahasa Melayu - Abdullah Bas\u00e9...");

    screen->showTranslationPicker();
    seconds(0.6f);
    EXPECT_EQ(shownIds(), (std::vector<int>{27, 40, 41, 102, 103}));
    DialogListView* picker = DialogUtils::getInstance()->dialogListView;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->startIndex, 2) << "the current translation's place in the short list";
    // The short list also shows translations without files; they are only marked as not
    // downloaded.
    EXPECT_FALSE(screen->shownTranslationRows()[1]->isDownloaded) << "40 is not downloaded";
    // A choice indexes the rows shown.
    screen->dialogListViewItemChoosed(picker, 4);
    EXPECT_EQ(g->translation, 103);
    // Row 1 is translation 40, which has no files, so the choice of 103 made just before must
    // stay.
    screen->dialogListViewItemChoosed(picker, 1);
    EXPECT_EQ(g->translation, 103) << "a missing translation is not chosen";

    ASSERT_TRUE(picker->onMore);
    picker->onMore();
    EXPECT_EQ(screen->shownTranslationRows().size(), QuranTables::shared().translationList.size());
    EXPECT_FALSE(picker->moreButton->isVisible());
    const auto& full = screen->shownTranslationRows();
    // The row is searched by id because its place in the full list differs from the short one; the
    // distance from begin() is the row index the handler expects.
    const auto english =
        std::find_if(full.begin(), full.end(), [](const DialogListViewEntity* row) { return row->id == 27; });
    ASSERT_NE(english, full.end());
    screen->dialogListViewItemChoosed(picker, static_cast<int>(english - full.begin()));
    EXPECT_EQ(g->translation, 27);
    named->title = keptTitle;
}

TEST_F(ReadSceneSettingsTest, OtherCountriesGetOnlyTheMoreControl) {
    // Stored before open(). With this country code the short list is empty, and the "more" button
    // is the way to the full list.
    engine::PreferenceStore::getInstance().setString("COUNTRY_CODE", "my");
    screen = open();
    ASSERT_NE(screen, nullptr);
    screen->showTranslationPicker();
    seconds(0.6f);
    EXPECT_TRUE(shownIds().empty());
    DialogListView* picker = DialogUtils::getInstance()->dialogListView;
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->moreButton->isVisible());
}

TEST_F(ReadSceneSettingsTest, NightModeFollowsTheHeaderCheckBox) {
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->nightModeCheckBox->isSelected()) << "selected while night mode is off";
    // The check box works in reverse: unselecting it turns night mode on.
    screen->checkboxNightModeCallback(screen->nightModeCheckBox,
                                      static_cast<int>(engine::ui::CheckBox::EventType::UNSELECTED));
    EXPECT_TRUE(SarvoniColors::getInstance()->isNightMode());
    // This is the same SELECTED event that switches night mode off below; only the sender differs,
    // so the handler must compare the sender.
    screen->checkboxNightModeCallback(screen->closeButton, static_cast<int>(engine::ui::CheckBox::EventType::SELECTED));
    EXPECT_TRUE(SarvoniColors::getInstance()->isNightMode()) << "only the night-mode check box counts";
    screen->checkboxNightModeCallback(screen->nightModeCheckBox,
                                      static_cast<int>(engine::ui::CheckBox::EventType::SELECTED));
    EXPECT_FALSE(SarvoniColors::getInstance()->isNightMode());
}

}  // namespace
