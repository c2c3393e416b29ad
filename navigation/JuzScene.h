#pragma once

#include "navigation/ListScreen.h"

#include <string>
#include <vector>

class QuranTables;
namespace engine {
class Scene;
namespace ui {
class Button;
class TextWidget;
}  // namespace ui
}  // namespace engine

// One juz of the index: where it starts and the range text of its row.
struct JuzEntity {
    int juz = 0;
    int startSurah = 0;
    int startAyah = 0;
    std::string rangeText;
};

// "first surah ayat a sampai last surah ayat b" (" ayyah " and " to " unless the language is 1).
// The last juz ends at 114:6; a juz whose successor starts a surah ends at the surah before it.
std::string juzRangeText(int juz, int language, const QuranTables& tables);

// A row of the juz index.
class JuzList : public ListScreenRow {
public:
    static JuzList* create(const JuzEntity* entity);
    void setEntity(const JuzEntity* entity);

    engine::ui::Button* button = nullptr;
    engine::ui::TextWidget* title = nullptr;
    engine::ui::TextWidget* rangeLabel = nullptr;
    const JuzEntity* entity = nullptr;
};

// The 30 juz with their ranges; a tap opens the reading screen at the first ayah of the juz.
class JuzScene : public ListScreen {
public:
    static constexpr const char* kLayout = "16SceneDoa.csb";
    static constexpr float kClipHeight = 938.0f;
    static constexpr float kFadeSeconds = 0.2f;

    JuzScene() = default;
    static engine::Scene* scene();
    static JuzScene* create();

    bool init() override;
    void selectedAnimFinish();

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    std::vector<JuzEntity> entries;
    const JuzEntity* tappedEntry = nullptr;
};
