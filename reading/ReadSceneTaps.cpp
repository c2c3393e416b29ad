#include "core/GlobalVariables.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "reading/NodePageAction.h"
#include "reading/ReadScene.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"

void ReadScene::bindPageActions() {
    if (pageAction == nullptr) return;
    // Bound once: the popup moves from row to row and always acts for this screen.
    pageAction->onShare = [this](engine::Node* sender, NewAyat* a) { callbackShare(sender, a); };
    pageAction->onReport = [this](engine::Node* sender, NewAyat* a) { callbackReport(sender, a); };
    pageAction->onLastRead = [this](engine::Node* sender, NewAyat* a) { callbackLastRead(sender, a); };
    pageAction->onCopy = [this](engine::Node* sender, NewAyat* a) { callbackCopy(sender, a); };
    pageAction->onInfo = [this](engine::Node* sender, NewAyat* a) { callbackInformation(sender, a); };
    pageAction->onAyat = [this](engine::Node* sender, NewAyat* a) { buttonAyatClicked(sender, a); };
    pageAction->onBookmark = [this](engine::Node* sender, NewAyat* a, bool on) { callbackBookmark(sender, a, on); };
    pageAction->onTranslation = [this](engine::Node* sender, NewAyat* a, bool on) {
        callbackTranslation(sender, a, on);
    };
    pageAction->onTransliteration = [this](engine::Node* sender, NewAyat* a, bool on) {
        callbackTransliteration(sender, a, on);
    };
}

void ReadScene::scheduleDoubleTap(float dt) {
    doubleTapTimer += dt;
    if (doubleTapTimer <= GlobalVariables::getInstance()->doubleTapInterval) return;
    // No second tap came: the single tap opens or closes the popup.
    if (pageAction != nullptr) {
        if (pageAction->hidden && pendingTapAyah != nullptr) {
            pageAction->show(engine::Vec2(pendingPopupX, 0), pendingTapAyah);
        } else {
            pageAction->hide();
        }
    }
    unschedule("scheduleDoubleTap");
    isDoubleTapPending = false;
}

void ReadScene::buttonAyatClicked(engine::Node* /*sender*/, NewAyat* ayah) {
    if (jumpDialog == nullptr) return;
    const NewAyat* reference = ayah != nullptr ? ayah : selectedAyah;
    const int count = reference != nullptr ? QuranTables::shared().ayahCount(reference->surah) : 0;
    if (count > 0) {
        jumpDialog->show(DialogJumpAyatJuz::kModeAyahRange, 0, 1, count);
    } else {
        jumpDialog->show(DialogJumpAyatJuz::kModeAyah, 0, 0, 0);
    }
}

void ReadScene::buttonAyatSelected(engine::Node* /*sender*/, NewAyat* ayah) {
    selectedAyah = ayah;
    resetSurahName();
}

void ReadScene::buttonJuzClicked(engine::Node* /*sender*/, int /*value*/) {
    if (jumpDialog != nullptr) jumpDialog->show(1, 0, 0, 0);
}

void ReadScene::buttonSurahClicked(engine::Node* /*sender*/, int /*value*/) {
    if (jumpDialog != nullptr) jumpDialog->show(2, 0, 0, 0);
}
