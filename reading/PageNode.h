#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

class NewAyat;
class ArabicAyatNode;
class NodePageAction;
class NodeSurahNameBismillah;
namespace engine {
class EventListenerTouchOneByOne;
}

// A mushaf page (or any run of ayat) as continuous Arabic text: headers where a surah or juz
// begins, ayat going on from the line where the one before ended, justified lines, tap selection
// with a double tap, and the per-ayah popup. Everything the user does goes to the owner callbacks.
class PageNode : public engine::Node {
public:
    using AyatCallback = std::function<void(engine::Node*, NewAyat*)>;
    using FlagCallback = std::function<void(engine::Node*, NewAyat*, bool)>;
    using IndexCallback = std::function<void(engine::Node*, int)>;

    static PageNode* create(bool landscape);
    ~PageNode() override;

    void setAyats(const std::vector<NewAyat*>& ayat);
    void createPage();
    void removeView();
    void setSelectedAyat(NewAyat* ayah);

    // Touch entry points (the listener calls them; tests may too). Points are in world space.
    bool touchBegan(const engine::Vec2& point);
    void touchEnded(const engine::Vec2& point);
    void checkClickedAyat(const engine::Vec2& point);
    void showActionButtonOnSelected();
    void scheduleDoubleTap(float dt);

    // The width the lines are laid out for.
    static float lineWidth(bool landscape);

    NodePageAction* actionPopup = nullptr;
    std::vector<NewAyat*> ayats;
    std::vector<ArabicAyatNode*> ayatNodes;
    std::vector<NodeSurahNameBismillah*> headers;
    AyatCallback onSajdahClicked, onAyatClicked, onSelected, onShare, onReport, onLastRead, onCopy, onInfo;
    IndexCallback onJuzClicked, onSurahClicked;
    FlagCallback onBookmark, onTranslation, onTransliteration;
    float pageHeight = 0;
    // The drawn text after createPage: its top lies textTop below the origin, and it reaches
    // textHeight further down (headers and lines; the margins of pageHeight left out).
    float textTop = 0;
    float textHeight = 0;
    engine::Vec2 touchStart;
    ArabicAyatNode* selectedAyat = nullptr;
    float popupY = 0;
    bool landscape = false;
    bool doubleTapArmed = false;
    float doubleTapElapsed = 0;

protected:
    PageNode() = default;

private:
    NodeSurahNameBismillah* addHeader(NewAyat* ayah);
    float popupPosition() const;
    void showSelection(ArabicAyatNode* node);
    void stopDoubleTap();
    // Touches count only on a visible page, inside every clip of the lists above it.
    bool acceptsTouchAt(const engine::Vec2& point) const;
    void forward(const AyatCallback& callback, NewAyat* ayah) {
        if (callback) callback(this, ayah);
    }
    void forward(const FlagCallback& callback, NewAyat* ayah, bool flag) {
        if (callback) callback(this, ayah, flag);
    }

    engine::EventListenerTouchOneByOne* listener_ = nullptr;
};
