/*
 * Carries out the reader's actions on an ayah: share, report, bookmark, copy, mark as last read,
 * show details, and open the tafsir, footnote and prostration texts. Finished text and picture
 * paths go to the host activity through static calls, while selectedAyah carries the current ayah
 * from one action to the next. A picture is made in steps: captureAyat clears the screen and
 * starts the work, finishCapture runs when it has ended and puts the panels back, and laporkan
 * sends the result. isShareCapture must be set before captureAyat, because it decides which kind
 * of picture is made.
 */
#include "core/BookmarkEntity.h"
#include "core/DeploymentSettings.h"
#include "core/FirebaseUserProperties.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/AyahShareText.h"
#include "reading/BacaQuranDataClassY.h"
#include "reading/DialogQuran.h"
#include "reading/NodePageAction.h"
#include "reading/ReadScene.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"

#include <cmath>

using host_classes::kHostActivity;

namespace {

constexpr float kLastReadToastSeconds = 1.0f;
constexpr float kBookmarkToastSeconds = 2.0f;
constexpr float kLandscapeCaptureInset = 85;
// JNI descriptors: they must match the arguments of the call in type and order.
// showPopUpTranslasiJNI is called with this one and with kShowPopUpText, so the descriptor also
// selects the overload.
constexpr const char* kShowPopUpInformation = "(Ljava/lang/String;Ljava/lang/String;IIIIIZ)V";
constexpr const char* kShowPopUpText = "(Ljava/lang/String;Ljava/lang/String;Z)V";
constexpr const char* kShowReportDialog = "(Ljava/lang/String;Ljava/lang/String;Z)V";

// Looks before reading, so a number missing from the table gives null instead of a failed at().
const SurahEntity* surahOf(int surah) {
    const QuranTables& tables = QuranTables::shared();
    return tables.surahMap.contains(surah) ? tables.surahMap.at(surah) : nullptr;
}

// An unknown surah, such as 0, gives an empty name, so the texts built from it can still be made.
std::string surahNameOf(int surah) {
    const SurahEntity* entity = surahOf(surah);
    return entity != nullptr ? entity->name : std::string();
}

std::string text(const char* key) { return i18n::getInstance()->getString(key); }

}  // namespace

// Opens the share screen for the ayah and switches this screen's keys off until it closes. The
// record is reachable through the global shareAyah meanwhile, and sharedAyah_ is what keeps it
// alive.
void ReadScene::callbackShare(engine::Node* /*sender*/, NewAyat* ayah) {
    if (ayah == nullptr) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    selectedAyah = ayah;
    isShareCapture = true;
    // Held by the screen until the share screen closes, whatever the content does meanwhile.
    sharedAyah_ = ayah;
    g->shareAyah = ayah;
    setKeyboardEnabled(false);
    const bool opened = GlobalVariables::screenRegistry().openShareScene(this, [this] {
        setKeyboardEnabled(true);
        GlobalVariables* state = GlobalVariables::getInstance();
        // Clears the global only if it still points to this record, so a newer one set elsewhere
        // survives. The comparison has to come before sharedAyah_ is dropped, which may free the
        // record.
        if (state->shareAyah == sharedAyah_.get()) state->shareAyah = nullptr;
        sharedAyah_ = nullptr;
    });
    if (!opened) {
        // Nothing to show it: the screen stays as it was.
        setKeyboardEnabled(true);
        if (g->shareAyah == sharedAyah_.get()) g->shareAyah = nullptr;
        sharedAyah_ = nullptr;
    }
}

// The flag is cleared first so that captureAyat takes the branch that captures the whole screen
// instead of drawing the overlay.
void ReadScene::callbackReport(engine::Node* /*sender*/, NewAyat* ayah) {
    if (ayah == nullptr) return;
    isShareCapture = false;
    captureAyat(ayah->surah, ayah->ayah);
}

// Keys stay off while the bookmark layer is up. They come back through its callback or, if it
// could not be opened, right here; otherwise the screen would stay deaf to the back key.
void ReadScene::callbackBookmark(engine::Node* /*sender*/, NewAyat* ayah, bool /*flag*/) {
    setKeyboardEnabled(false);
    if (!GlobalVariables::screenRegistry().openBookmarkLayer(
            this, [this] { setKeyboardEnabled(true); }, ayah)) {
        setKeyboardEnabled(true);
    }
}

// One flag drives both translation and transliteration. The page view is left as well, whichever
// way the flag points, since the choice applies to the ayah view.
void ReadScene::callbackTranslation(engine::Node* /*sender*/, NewAyat* /*ayah*/, bool flag) {
    GlobalVariables* g = GlobalVariables::getInstance();
    g->showtranslation = flag;
    g->showtransliteration = flag;
    setSwitchCheck("Panel_Terjemahan/Button_Translasi", g->showtranslation);
    if (g->view_mode == 1) {
        g->view_mode = 0;
        g->saveSetting(true);
        // Leaving the page view turns both texts on, even when flag was false. The save at the end
        // of the method stores these values.
        g->showtranslation = true;
        g->showtransliteration = true;
        setChoiceCheck("Panel_View_Group/Button_View_Page", false);
        setChoiceCheck("Panel_View_Group/Button_View_Ayat", true);
        mushafChanged();
    }
    resetVisibleLists();
    g->saveSetting(true);
}

void ReadScene::callbackTransliteration(engine::Node* /*sender*/, NewAyat* /*ayah*/, bool flag) {
    GlobalVariables* g = GlobalVariables::getInstance();
    g->showtransliteration = flag;
    setSwitchCheck("Panel_Latin/Button_Transliterasi", flag);
    resetVisibleLists();
    g->saveSetting(true);
}

// Tells the reader, then stores the position. For an unknown surah the message merely lacks the
// name; the numbers are saved all the same.
void ReadScene::callbackLastRead(engine::Node* /*sender*/, NewAyat* ayah) {
    if (ayah == nullptr) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    const std::string message =
        i18n::formatText(text("last_read_message"), {surahNameOf(ayah->surah), std::to_string(ayah->ayah)});
    showToastText(message, kLastReadToastSeconds);
    g->visitLastReadAyah = ayah;
    g->saveLastRead(0, {ayah->surah, ayah->ayah});
}

void ReadScene::callbackCopy(engine::Node* /*sender*/, NewAyat* ayah) { copyToClipboard(ayah); }

// The details go to the host before state 7 is requested. If a timeline is still playing,
// playAnimation keeps the request until it ends.
void ReadScene::callbackInformation(engine::Node* /*sender*/, NewAyat* ayah) {
    if (ayah == nullptr) return;
    selectedAyah = ayah;
    setDetailData(ayah);
    playAnimation(7);
}

// The Arabic text is fetched from the generator by surah and ayah number, while the translation is
// taken from the record itself.
void ReadScene::copyToClipboard(NewAyat* ayah) {
    if (ayah == nullptr) return;
    const std::string copied =
        ayah_text::clipboardText(ayah->surah, surahNameOf(ayah->surah), ayah->ayah,
                                 QuranGenerator::getInstance()->getRealQuranText(ayah->surah, ayah->ayah),
                                 ayah->translation, text("shared_via_sarvoni"));
    engine::callStaticVoid(kHostActivity, "copyToClipboard", host_classes::kTakesString, copied);
}

void ReadScene::captureAyat(int surah, int ayah) {
    GlobalVariables* g = GlobalVariables::getInstance();
    const QuranTables& tables = QuranTables::shared();
    // Leaves before captureSurah_ is changed, so an unknown surah does not disturb what the
    // previous capture noted.
    if (!tables.surahMap.contains(surah)) return;
    captureSurah_ = surah;
    captureAyah_ = ayah;
    if (actionBar != nullptr) {
        actionBar->setPositionY(2000);
        actionBar->setTag(0);
    }
    // Surah 2, ayah 255 gives "2-255.jpg", which is then prefixed with Share_ or Report_.
    const std::string position = std::to_string(surah) + "-" + std::to_string(ayah) + ".jpg";
    if (isShareCapture) {
        if (pageAction != nullptr) pageAction->hide();
        if (overlayAyatNode == nullptr || selectedAyah == nullptr) return;
        overlayAyatNode->setVisible(true);
        overlayAyatNode->setAyatAndTranslation(selectedAyah, selectedAyah->transliteration, selectedAyah->translation,
                                               false);
        overlayAyatNode->invalidate();
        // Measured only after the texts are set and the node is invalidated, because the height
        // depends on them and sizes both the position and the picture.
        const float height = overlayAyatNode->getHeight();
        overlayAyatNode->setPositionY(height);
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        const int width = static_cast<int>(g->isScreenLandScape ? window.width - kLandscapeCaptureInset : window.width);
        // Rounded up so that a fraction does not cut off the last row: a height of 412.3 gives
        // 413. In landscape the width loses the inset, so a window 1280 wide gives 1195.
        engine::RenderTexture* picture = engine::RenderTexture::create(width, static_cast<int>(std::ceil(height)));
        if (picture == nullptr) {
            // Going through finishCapture, rather than just returning, hides the overlay again and
            // shows the failure message.
            finishCapture("", true);
            return;
        }
        // The picture is smaller than the window, so the matrices are kept and the full window is
        // given as viewport. The scene is then drawn at its normal scale from the origin, not
        // squeezed into the picture.
        picture->setKeepMatrix(true);
        picture->setVirtualViewport(engine::Vec2::ZERO, engine::Rect(engine::Vec2::ZERO, window),
                                    engine::Rect(engine::Vec2::ZERO, window));
        picture->begin();
        // The overlay is drawn after the scene so that it lies on top.
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) picture->visitNode(running);
        picture->visitNode(overlayAyatNode);
        picture->end();
        // Keeps the picture alive past this frame, as the file is finished later. The reference is
        // given back exactly once: in the callback, or below when the save could not be queued.
        picture->retain();
        const bool queued = picture->saveToFile("Share_" + position, true,
                                                [this](engine::RenderTexture* saved, const std::string& path) {
                                                    saved->release();
                                                    finishCapture(path, true);
                                                });
        if (!queued) {
            picture->release();
            finishCapture("", true);
        }
        return;
    }
    // The report shows the plain screen, so the row highlight is removed, both on the visible row
    // and in the data source, where -1 means no row is selected.
    if (dataSource != nullptr) {
        if (auto* row = dynamic_cast<ArabicReadAyatNode*>(tappedRow)) {
            row->selected = false;
            row->refreshBackground();
        }
        dataSource->selectedIndex = -1;
    }
    tappedRow = nullptr;
    if (pageAction != nullptr) pageAction->hide();
    if (detailPanel != nullptr) detailPanel->setVisible(false);
    // A failed capture is turned into an empty path, the same sign of failure the share branch
    // uses.
    engine::captureScreen([this](bool saved, const std::string& path) { finishCapture(saved ? path : "", false); },
                          "Sarvoni/Report_" + position);
}

// Common end of both kinds of capture. The panels are restored before the path is tested, so a
// failure does not leave the overlay up or the detail panel hidden.
void ReadScene::finishCapture(const std::string& path, bool shareKind) {
    if (shareKind) {
        if (overlayAyatNode != nullptr) {
            overlayAyatNode->setPositionY(-100);
            overlayAyatNode->setVisible(false);
        }
    } else if (detailPanel != nullptr) {
        detailPanel->setVisible(true);
    }
    if (path.empty()) {
        // The picture could not be made: nothing goes to the host, the reader is told.
        showToastText(text("capture_fail"), kBookmarkToastSeconds);
        return;
    }
    laporkan(path);
}

void ReadScene::laporkan(const std::string& imagePath) {
    // The text names the captured ayah, which may differ from the selection.
    const int surah = captureSurah_ != 0 ? captureSurah_ : (selectedAyah != nullptr ? selectedAyah->surah : 0);
    // Tests captureSurah_, not captureAyah_, so that both numbers come from the same source. If
    // 2:255 was captured and 3:1 is selected by now, the text names 2:255.
    const int ayah = captureSurah_ != 0 ? captureAyah_ : (selectedAyah != nullptr ? selectedAyah->ayah : 0);
    if (surah == 0) return;
    const std::string message =
        ayah_text::reportText(surahNameOf(surah), text("ayyah"), ayah, text("shared_via_sarvoni"));
    engine::callStaticVoid(kHostActivity, "showReportDialog", kShowReportDialog, message, imagePath, isShareCapture);
}

// Toggles the bookmark of the selected ayah: the stored list, the record's flag, the message and
// the panel's icon change together.
void ReadScene::doBookmark() {
    if (selectedAyah == nullptr) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    // The loaded records are owned here, one reference each. The loop after the branches releases
    // them, including one added below.
    std::vector<BookmarkEntity*> bookmarks = g->loadBookmark();
    std::string frame;
    if (selectedAyah->bookmarked) {
        const auto found = std::find_if(bookmarks.begin(), bookmarks.end(), [this](const BookmarkEntity* b) {
            return b->surah == selectedAyah->surah && b->ayat == selectedAyah->ayah;
        });
        // The removed record is released here because the final loop no longer sees it. If the
        // list has no such entry, nothing is saved, but the flag is still cleared.
        if (found != bookmarks.end()) {
            (*found)->release();
            bookmarks.erase(found);
            g->saveBookmark(bookmarks);
        }
        selectedAyah->bookmarked = false;
        showToastText(text("deleted_from_bookmark"), kBookmarkToastSeconds);
        frame = "icon_bookmark_putih.png";
    } else {
        FirebaseUserProperties::getInstance()->updateBookmarkCount();
        bookmarks.push_back(new BookmarkEntity(selectedAyah->surah, selectedAyah->ayah, ""));
        g->saveBookmark(bookmarks);
        selectedAyah->bookmarked = true;
        showToastText(text("bookmarked"), kBookmarkToastSeconds);
        // The icon shows what the next tap does: minus once the ayah is bookmarked.
        frame = "icon_bookmark_putih_minus.png";
    }
    for (BookmarkEntity* bookmark : bookmarks)
        bookmark->release();
    // The layout may hold either widget type, and each changes its frame by a different call.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(detailBookmarkImage)) {
        image->loadTexture(frame, engine::ui::TextureResType::PLIST);
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(detailBookmarkImage)) {
        sprite->setSpriteFrame(frame);
    }
    if (detailBookmarkImage != nullptr) {
        detailBookmarkImage->setColor(SarvoniColors::getInstance()->getColor(ColorTextButton1, false));
    }
    if (ayahList != nullptr) ayahList->invalidate();
}

// Selects the ayah and sends its details to the host. The selection changes even when the surah is
// unknown and nothing is sent.
void ReadScene::setDetailData(NewAyat* ayah) {
    if (ayah == nullptr) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    selectedAyah = ayah;
    const SurahEntity* surah = surahOf(ayah->surah);
    if (surah == nullptr) return;
    const std::string detail = ayah_text::surahDetailText(surah->revelationPlace, surah->ayahCount, text("ayyahs"));
    // The meaning is stored under the surah number as key, so surah 2 looks up "2".
    const std::string meaning = i18n::getInstance()->getString(std::to_string(ayah->surah));
    engine::callStaticVoid(kHostActivity, "showPopUpTranslasiJNI", kShowPopUpInformation, detail, meaning, ayah->surah,
                           ayah->ayah, surah->revelationOrder, ayah->page, ayah->juz, g->isScreenLandScape);
}

// Uses the overload without numbers: a title and the record's translation as body.
void ReadScene::showFullTafsir(NewAyat* ayah, bool flag) {
    if (ayah == nullptr) return;
    engine::callStaticVoid(kHostActivity, "showPopUpTranslasiJNI", kShowPopUpText,
                           ayah_text::tafsirTitle(ayah->surah, surahNameOf(ayah->surah), ayah->ayah), ayah->translation,
                           flag);
}

void ReadScene::showFootNotes(int surah, int ayah, bool flag) {
    engine::log("=========== SHOW FOOT NOTES ");
    engine::callStaticVoid(kHostActivity, "showPopUpFootNote", "(IIZ)V", surah, ayah, flag);
}

void ReadScene::shareQuran(int surah, int ayah) {
    // The address is read from the settings at each call, and an empty link ends the share before
    // the host is asked.
    const std::string link = ayah_text::shareLink(DeploymentSettings::loadFromWritablePath().webPageUrl, surah, ayah);
    if (link.empty()) {
        engine::log("ReadScene: no web page address to share an ayah link");
        return;
    }
    engine::callStaticVoid(kHostActivity, "shareQuran", host_classes::kTakesTwoStrings,
                           ayah_text::shareTitle(surahNameOf(surah), ayah), link);
}

// Shows the same supplication whichever ayah was tapped. The guard also keeps a second tap from
// replacing sajdahDoa_ while the open dialog uses its records.
void ReadScene::buttonSajdahClicked(engine::Node* /*sender*/, NewAyat* /*ayah*/) {
    if (isSajdahDialogShown) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    sajdahDoa_ = QuranGenerator::getInstance()->generateDoa("doa_sujud.res");
    if (sajdahDoa_.empty()) {
        engine::log(" == doa_sujud.res gave no ayat");
        return;
    }
    sajdahDoa_.front()->translation = ayah_text::prostrationDoaText(g->translation != 27);
    // These are plain pointers; sajdahDoa_ owns the records and is therefore cleared only when the
    // dialog closes.
    std::vector<NewAyat*> shown(sajdahDoa_.begin(), sajdahDoa_.end());
    // Set before the dialog opens, so that the close callback has the last word on the flag.
    isSajdahDialogShown = true;
    DialogQuran::showDialogQuran(
        this, text("doa_sujud"), std::move(shown),
        [this] {
            isSajdahDialogShown = false;
            sajdahDoa_.clear();
        },
        isLandscape);
}
