#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class NewAyat;

// Every screen one subsystem opens of another. The content feed has one entry per kind.
enum class ScreenId : int {
    Menu,
    Reading,
    Doa,
    Khatam,
    Memorizing,
    Bookmarks,
    Settings,
    ColorThemes,
    Sajdah,
    JuzIndex,
    TranslationSearch,
    AllFeatures,
    About,
    AsmaulHusna,
    Makhraj,
    Dzikir,
    Tasbih,
    PrayerTimes,
    Calendar,
    Qibla,
    Dashboard,
    PrayerWall,
    ContentFeedCharity,
    ContentFeedEducation,
    ContentFeedIslamic,
    Count
};

// The factories and openers of the screens, filled at start-up by each subsystem's registration
// function and reached through GlobalVariables::screenRegistry(). A caller asks for a screen by
// its id; an entry nobody filled yet logs its name once and gives null, so the caller stays where
// it is. Main thread only.
class ScreenRegistry {
public:
    // A new scene of the screen (autoreleased), ready to be pushed or to replace the running one.
    using SceneFactory = std::function<engine::Scene*()>;
    // The bookmark-group dialog for an ayah over `parent`; `onClose` runs when it closes.
    using BookmarkLayerOpener =
        std::function<void(engine::Layer* parent, std::function<void()> onClose, NewAyat* ayah)>;
    // The share-picture screen for GlobalVariables::shareAyah over `parent`.
    using ShareSceneOpener = std::function<void(engine::Layer* parent, std::function<void()> onClose)>;

    static const char* screenName(ScreenId id);

    void setFactory(ScreenId id, SceneFactory factory);
    bool hasFactory(ScreenId id) const;
    // Null (after logging the screen's name once) when nothing is registered or the factory failed.
    engine::Scene* createScene(ScreenId id);
    // Pushes the screen over the running scene; false when there is none to push.
    bool pushScreen(ScreenId id);
    // Replaces the running scene by the screen; false when there is none.
    bool replaceScreen(ScreenId id);

    void setBookmarkLayerOpener(BookmarkLayerOpener opener) { bookmarkLayerOpener_ = std::move(opener); }
    bool openBookmarkLayer(engine::Layer* parent, std::function<void()> onClose, NewAyat* ayah);
    void setShareSceneOpener(ShareSceneOpener opener) { shareSceneOpener_ = std::move(opener); }
    bool openShareScene(engine::Layer* parent, std::function<void()> onClose);

    // Forgets every entry and which missing ones were logged (tests, and the start of a run).
    void clear();

private:
    void reportMissing(const std::string& name);

    std::array<SceneFactory, static_cast<size_t>(ScreenId::Count)> factories_;
    BookmarkLayerOpener bookmarkLayerOpener_;
    ShareSceneOpener shareSceneOpener_;
    std::vector<std::string> reportedMissing_;
};

// The screen of a navigation code of the menus' tiles and buttons (0 reading, 1 doa, ... 26 qibla);
// none for the codes that open a web page or call the host, and for unknown codes.
std::optional<ScreenId> screenForMenuCode(int code);

// The screen of a push message's menu id; none for the ids that open a page or call the host
// (3, 20, 21), for 17 (the last-read ayah, which needs the reading state first) and unknown ids.
std::optional<ScreenId> screenForPushId(int pushId);
