#pragma once

#include "navigation/ListScreen.h"
#include "navigation/TranslationSearch.h"

#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Scene;
class Sprite;
namespace ui {
class TextField;
class TextWidget;
}  // namespace ui
}  // namespace engine
class SearchScene;

// A surah with hits, in the surah list and as the detail panel's header.
class ResultListHeader : public ListScreenRow {
public:
    static ResultListHeader* create(ResultEntity* result);
    void setResult(ResultEntity* result);
    // Fills the title, number and count labels of a row or of the detail header.
    static void fillLabels(engine::Node* content, const ResultEntity& result);

    ResultEntity* result = nullptr;
};

// One hit of the detail list: ayah number and snippet with the match set apart.
class ResultListChild : public ListScreenRow {
public:
    static ResultListChild* create(ResultEntity* result);
    void setResult(ResultEntity* result);

    ResultEntity* result = nullptr;
    engine::ui::TextWidget* numberLabel = nullptr;
    engine::ui::TextWidget* beforeLabel = nullptr;
    engine::ui::TextWidget* matchLabel = nullptr;
    engine::ui::TextWidget* afterLabel = nullptr;
};

// The detail list's rows and taps.
class ListDetailDelegate : public engine::Ref, public ZRK_ListViewDataSource, public ZRK_ListViewDelegate {
public:
    explicit ListDetailDelegate(SearchScene* screen) : screen_(screen) {}
    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

private:
    SearchScene* screen_;
};

// Finds a word or phrase in the chosen translation: surahs with their hit counts, a surah's hits
// in a detail panel, and a hit opens the reading screen at its ayah.
class SearchScene : public ListScreen {
public:
    static constexpr const char* kLayout = "7search.csb";
    static constexpr float kSurahClip = 800.0f;
    static constexpr float kDetailClip = 860.0f;
    static constexpr float kSearchDelay = 0.5f;

    SearchScene() = default;
    static engine::Scene* createScene();
    static SearchScene* create();
    ~SearchScene() override;

    bool init() override;
    void onEnter() override;
    void animationFinish() override;
    void searchClicked();
    void threadGenerateSearchContent(float dt);
    void search();
    // A hit's row finished its "Click": open the selected hit.
    void openSelected();

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    SearchResults results;
    engine::RefVector<ResultEntity> detailResults;
    ResultEntity* selectedResult = nullptr;
    engine::Node* detailNode = nullptr;
    ZRK_ListView* detailList = nullptr;
    ListDetailDelegate* detailDelegate = nullptr;
    engine::ui::TextField* searchField = nullptr;
    engine::ui::TextWidget* countLabel = nullptr;
    engine::Sprite* spinner = nullptr;
    bool ready = false;
    float elapsed = 0;
    std::string query;

protected:
    void back() override;

private:
    // The lines of a surah of the translation this search reads.
    std::vector<std::string> surahLines(int surah) const;
    void clearResults();

    // Lets the generator's notice reach the screen only while it lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
