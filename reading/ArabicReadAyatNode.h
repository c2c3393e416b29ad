/*
 * Declares a list row that starts with null pointers, zero offsets and empty callbacks; create()
 * fixes the orientation and header choice, and setAyatAndTranslation() supplies the ayah with its
 * two texts. Tap handling has two layers: the callback... methods take a sender with an ayah or a
 * number, and four std::function members let the owner react. The reading and widget types are
 * only forward declared, so code that calls into them must include their own headers.
 */
#pragma once

#include "ui/lists/ZRK_ListViewItem.h"

#include <functional>
#include <string>

class NewAyat;
class ArabicAyatNode;
class NodeSurahNameBismillah;
namespace engine {
class EventListenerTouchOneByOne;
class Label;
namespace ui {
class Text;
}
}  // namespace engine

// A reading-list row: surah header, Arabic text, transliteration, translation or tafsir, the
// "more" marker and the fold-page marker. It reports taps through its callbacks only.
class ArabicReadAyatNode : public ZRK_ListViewItem {
public:
    using AyatCallback = std::function<void(engine::Node*, NewAyat*)>;
    using IndexCallback = std::function<void(engine::Node*, int)>;

    static constexpr size_t kTafsirCut = 350;

    static ArabicReadAyatNode* create(bool landscape, bool noHeader);
    ~ArabicReadAyatNode() override;

    void setAyatAndTranslation(NewAyat* ayah, const std::string& transliteration, const std::string& translation,
                               bool night);
    void setTransString();
    void refreshPosition();
    void refreshBackground(int = 0);
    void invalidate() override;
    void removeFromListView() override;
    void showActionButtons();
    void hideActionButtons();
    void callbackAyatClicked(engine::Node* sender, NewAyat* ayah);
    void callbackSajdahClicked(engine::Node* sender, NewAyat* ayah);
    void callbackJuzClicked(engine::Node* sender, int value);
    void callbackSurahClicked(engine::Node* sender, int value);

    // The Arabic width of a row.
    static float arabicWidth(bool landscape);

    // Null until assigned, like the pointers below, so test a part before touching it.
    engine::Node* root = nullptr;
    engine::Node* header = nullptr;
    NodeSurahNameBismillah* headerNode = nullptr;
    ArabicAyatNode* ayatNode = nullptr;
    engine::Node* panel = nullptr;
    engine::Node* ayatHolder = nullptr;
    engine::ui::Text* translationText = nullptr;
    engine::ui::Text* transliterationText = nullptr;
    engine::ui::Text* transliterationEnText = nullptr;
    engine::Label* moreLabel = nullptr;
    engine::Node* foldMarker = nullptr;
    NewAyat* ayat = nullptr;
    float baseHeight = 0, panelHeight = 0, panelY = 0, headerY = 0, ayatY = 0, transliterationY = 0, translationY = 0;
    bool selected = false;
    bool touching = false;
    engine::Vec2 touchStart;
    bool landscape = false;
    bool noHeader = false;
    bool tafsirCut = true;
    bool hasFootnote = false;
    // Empty until the owner assigns them. Calling an empty std::function throws
    // std::bad_function_call, so check each one before invoking it.
    IndexCallback onJuzClicked, onSurahClicked;
    AyatCallback onAyatClicked, onSajdahClicked;

protected:
    // Protected, so outside code gets its rows from create() and cannot place one on the stack.
    ArabicReadAyatNode() = default;

private:
    void build(bool landscape, bool noHeader);
    void applyTexts(const std::string& transliteration, const std::string& translation);
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
