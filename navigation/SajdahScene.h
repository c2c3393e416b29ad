#pragma once

#include "navigation/ListScreen.h"
#include "qurandata/TextModel.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
namespace ui {
class Button;
class TextWidget;
}  // namespace ui
}  // namespace engine

// One prostration ayah of the list.
struct SajdahEntity {
    int surah = 0;
    int ayah = 0;
};

// The supplication's translation by the mushaf type (1 Indonesian, otherwise English), with its source.
std::string sajdahDoaText(int mushafType);

// A row of the sajdah list.
class SajdahList : public ListScreenRow {
public:
    static SajdahList* create(const SajdahEntity* entity);
    void setEntity(const SajdahEntity* entity);
    // The row's "clik" animation.
    void runsAction();

    engine::ui::Button* button = nullptr;
    engine::ui::TextWidget* title = nullptr;
    const SajdahEntity* entity = nullptr;
};

// The 15 prostration ayat; a tap opens the reading screen at the ayah, and the doa button shows
// the supplication of the prostration in the ayah-list dialog.
class SajdahScene : public ListScreen {
public:
    static constexpr const char* kLayout = "14SceneAyatSajdah.csb";
    static constexpr float kClipHeight = 850.0f;
    static constexpr float kFadeSeconds = 0.2f;

    SajdahScene() = default;
    static engine::Scene* scene();
    static SajdahScene* create();
    ~SajdahScene() override;

    bool init() override;
    void selectedAnimFinish();
    void showDoa();

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    std::vector<SajdahEntity> entries;
    std::string doaText;
    engine::ui::Button* doaButton = nullptr;
    const SajdahEntity* tappedEntry = nullptr;
    // The supplication shown in the dialog: kept while it is open, released when it closes.
    AyatList doaAyat;
    bool doaOpen = false;

protected:
    void otherButton(engine::Ref* sender) override;
    void back() override;
};
