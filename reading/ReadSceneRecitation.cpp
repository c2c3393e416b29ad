/*
 * Controls recitation audio: it starts, pauses, steps and stops the host's player and keeps the
 * play button, the chosen range and the shown ayah in line with it. A play request goes through
 * playOrAskToDownload, which either plays the range or stores it as pending and asks to download
 * it. The host reports back through the exports set up in registerHostExports, and
 * followRecitation then selects the ayah or turns to its page. The button's tag (0 offers play, 1
 * offers pause) and isAudioPaused together decide what the next tap does, so code that changes one
 * must consider the other.
 */
#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/ZRK_DownloaderService.h"
#include "core/i18n.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/AudioTask.h"
#include "reading/BacaQuranDataClassY.h"
#include "reading/PageNode.h"
#include "reading/ReadScene.h"
#include "reading/RecitationRules.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>

namespace {

using host_classes::kHostActivity;
constexpr const char* kHostGlobals = "HostGlobals";
constexpr const char* kPlayPicture = "button_audio_play.png";
constexpr const char* kPausePicture = "button_audio_pause.png";
// Limits only where the chooser opens: with reciter 9 selected it starts at index 6, and
// selectedReciter stays 9.
constexpr int kReciterStartCap = 6;

void showPicture(engine::ui::Button* button, const char* frame) {
    if (button != nullptr) button->loadTextureNormal(frame, engine::ui::TextureResType::PLIST);
}

// The host reports an ayah: the button offers pause from then on.
void showPlaying(engine::ui::Button* button) {
    // Only the first report after a stop or pause changes the button. With tag 1 already set,
    // later ayah reports skip reloading the picture.
    if (button == nullptr || button->getTag() != 0) return;
    showPicture(button, kPausePicture);
    button->setTag(1);
}

// The host's forward or backward; -1 when it has no such method, as when it could not move.
int hostStep(const char* name) {
    // The result may be empty or hold another type, so it is tested for a 32-bit integer before
    // use; both failures end as -1.
    const auto result =
        engine::HostBridge::getInstance().callStaticExpecting(engine::HostType::Int, kHostActivity, name, "()I", {});
    const int32_t* moved = result ? std::get_if<int32_t>(&*result) : nullptr;
    return moved != nullptr ? *moved : -1;
}

}  // namespace

// Resets the button, the pause flag and the panel before telling the host, so the scene is back in
// its stopped state whatever the host call returns.
void ReadScene::doStop() {
    showPicture(audioPlayButton, kPlayPicture);
    if (audioPlayButton != nullptr) audioPlayButton->setTag(0);
    isAudioPaused = false;
    if (audioDisablePanel != nullptr) audioDisablePanel->setVisible(false);
    engine::callStaticInt(kHostActivity, "stopAudio", "()I");
}

bool ReadScene::checkReciterFileAvailable(int /*spare*/, int fromSurah, int fromAyah, int toSurah, int toAyah) {
    // The range is checked for the currently selected reciter, so an answer no longer holds once
    // selectedReciter changes. The current position is zeroed because the question concerns the
    // whole range, not a place within it.
    AudioTask range(fromSurah, fromAyah, toSurah, toAyah, GlobalVariables::getInstance()->selectedReciter);
    range.currentAyyah = 0;
    range.currentSurah = 0;
    return engine::callStaticBool(kHostActivity, "checkAudioAll", "(Ljava/lang/String;)Z", range.getStringJson());
}

void ReadScene::doPlayVerese(int fromSurah, int fromAyah, int toSurah, int toAyah) {
    showPicture(audioPlayButton, kPausePicture);
    if (audioDisablePanel != nullptr) audioDisablePanel->setVisible(true);
    const AudioTask task(fromSurah, fromAyah, toSurah, toAyah, GlobalVariables::getInstance()->selectedReciter);
    // Plays are counted only when the call to the host succeeded. The button and panel above have
    // changed by then either way.
    if (engine::callStaticVoid(kHostActivity, "playAudio", host_classes::kTakesString, task.getStringJson())) {
        FirebaseUserProperties::getInstance()->updatePlayAudioCount();
    }
}

void ReadScene::showDownloadQuestion() {
    i18n* texts = i18n::getInstance();
    DialogUtils::getInstance()->showDialog(this, kDialogDownloadRecitation, texts->getString("download_reciter"),
                                           texts->getString("are_you_sure_to_download_now"), true, true, false, this);
}

// The gate for starting a range: either the files are there and playback begins, or nothing plays
// until the user agrees to a download.
void ReadScene::playOrAskToDownload(int fromSurah, int fromAyah, int toSurah, int toAyah) {
    if (checkReciterFileAvailable(0, fromSurah, fromAyah, toSurah, toAyah)) {
        doPlayVerese(fromSurah, fromAyah, toSurah, toAyah);
        return;
    }
    // doStop also undoes the tag 1 that doPlayPaused sets before calling here, so the button
    // offers play again while the question is open.
    doStop();
    // These four members outlive the dialog: doDownload builds its job from them, and
    // playDownloadedRange plays them once the files have arrived.
    pendingFromSurah = fromSurah;
    pendingToSurah = toSurah;
    pendingFromAyah = fromAyah;
    pendingToAyah = toAyah;
    showDownloadQuestion();
}

void ReadScene::doPlayPaused() {
    GlobalVariables* g = GlobalVariables::getInstance();
    g->reLoadPermission();
    // Storage permission matters here only when the isUsingExternal preference is set; it counts
    // as false when absent, and playback then goes on without the permission.
    if (!g->isStorageAllow && engine::PreferenceStore::getInstance().getBool("isUsingExternal", false)) {
        Functions::requestPermission(0);
        return;
    }
    if (audioPlayButton == nullptr) return;
    // The tag is flipped first and the new value picks the action. Tag 1 becomes 0 and pauses; tag
    // 0 becomes 1 and either resumes, if isAudioPaused is set, or starts the chosen range from its
    // beginning.
    const int tag = audioPlayButton->getTag() == 0 ? 1 : 0;
    audioPlayButton->setTag(tag);
    if (tag == 0) {
        showPicture(audioPlayButton, kPlayPicture);
        doPlayPauseVerse(true);
        isAudioPaused = true;
    } else if (isAudioPaused) {
        isAudioPaused = false;
        showPicture(audioPlayButton, kPausePicture);
        doPlayPauseVerse(false);
    } else {
        playOrAskToDownload(audioFromSurah, audioFromAyah, audioToSurah, audioToAyah);
    }
}

void ReadScene::stepRecitation(bool forward) {
    // front() and back() below need at least one ayah.
    if (contentAyat.empty()) return;
    const NewAyat* first = contentAyat.front();
    const NewAyat* last = contentAyat.back();
    // Tests the files for all the loaded content, from its first ayah to its last, not just for
    // the ayah being stepped to.
    if (!checkReciterFileAvailable(0, first->surah, first->ayah, last->surah, last->ayah)) {
        showDownloadQuestion();
        return;
    }
    // A negative result means the host did not move, so the button keeps its picture and tag.
    if ((forward ? doForwardVerse() : doBackwardVerse()) < 0) return;
    if (audioPlayButton == nullptr) return;
    if (forward) {
        audioPlayButton->loadTextureNormal(kPausePicture, engine::ui::TextureResType::PLIST);
        audioPlayButton->loadTexturePressed(kPausePicture, engine::ui::TextureResType::PLIST);
    } else {
        audioPlayButton->loadTextures(kPausePicture, "", "", engine::ui::TextureResType::PLIST);
    }
    // A successful step leaves the button offering pause. isAudioPaused is not touched here.
    audioPlayButton->setTag(1);
}

void ReadScene::doPlayPauseVerse(bool paused) { engine::callStaticInt(kHostActivity, "playPaused", "(Z)I", paused); }

int ReadScene::doForwardVerse() { return hostStep("forward"); }

int ReadScene::doBackwardVerse() { return hostStep("backward"); }

void ReadScene::doPlay() {
    if (dataSource == nullptr) return;
    // Raises an unset index of -1 to 0, so the conversion to an unsigned size below cannot turn it
    // into a huge number.
    dataSource->selectedIndex = std::max(0, dataSource->selectedIndex);
    // An index past the end gives a null ayah, which leaves isSelectedWithoutOpening false. Row 0
    // holding 9:1 sets it to true, while 2:1 does not.
    const size_t selected = static_cast<size_t>(dataSource->selectedIndex);
    const NewAyat* ayah = selected < contentAyat.size() ? contentAyat[selected] : nullptr;
    // Al-Fatihah's first ayah is the formula itself, and At-Tawbah has none.
    isSelectedWithoutOpening = ayah != nullptr && ayah->ayah == 1 && (ayah->surah == 1 || ayah->surah == 9);
}

std::string ReadScene::getReciterFileName(int reciter, int surah, int ayah) const {
    // Without a downloader service the name is an empty string, so callers must be ready for one.
    const ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared();
    return downloads != nullptr ? downloads->getReciterFileName(reciter, surah, ayah) : std::string();
}

void ReadScene::doAudioBackward() { stepRecitation(false); }

void ReadScene::doAudioForward() { stepRecitation(true); }

void ReadScene::setAudioStatus() {
    if (contentAyat.empty()) return;
    const GlobalVariables* g = GlobalVariables::getInstance();
    const int selected = dataSource != nullptr ? dataSource->selectedIndex : -1;
    // The range starts at the selected row when that row exists, otherwise at the first ayah. With
    // 7 ayahs loaded and row 2 selected it runs from the third ayah to the seventh.
    NewAyat* first = selected >= 0 && static_cast<size_t>(selected) < contentAyat.size()
                         ? contentAyat[static_cast<size_t>(selected)]
                         : contentAyat.front();
    // The page view tracks its selection in selectedAyah rather than in the data source, so that
    // one wins there.
    if (g->view_mode == 1 && selectedAyah != nullptr) first = selectedAyah;
    showRange(first, contentAyat.back());
    // Only modes 2 and 0 set a picture; with another value the button keeps the one it has.
    if (g->repeatmode == 2) {
        showPicture(repeatButton, "image_read_5.png");
    } else if (g->repeatmode == 0) {
        showPicture(repeatButton, "image_read_3.png");
    }
}

void ReadScene::showReciterChooser() {
    ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared();
    // The position in reciterChoices doubles as the reciter number, both here and in
    // chooseReciter, so reordering the list would change which reciter a row stands for. Each mark
    // covers only the ayahs now loaded, so it can differ from one surah to the next.
    for (size_t i = 0; i < reciterChoices.size(); ++i) {
        reciterChoices[i]->isDownloaded =
            downloads != nullptr && downloads->checkReciterFileAvailable(static_cast<int>(i), contentAyat.items());
    }
    const GlobalVariables* g = GlobalVariables::getInstance();
    DialogUtils::getInstance()->showDialogListView(
        this, kPickerReciter, reciterChoices, std::min(g->selectedReciter, kReciterStartCap), this,
        i18n::getInstance()->getString("select_reciter"), g->isScreenLandScape);
}

void ReadScene::dialogListViewShowed(DialogListView* /*picker*/) {
    isDialogShown = true;
    // The lists behind the picker ignore touches until dialogListViewClosed turns them on again.
    setListsTouchable(false);
}

void ReadScene::dialogListViewClosed(DialogListView* /*picker*/) {
    isDialogShown = false;
    setListsTouchable(true);
}

void ReadScene::chooseReciter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= reciterChoices.size()) return;
    // Stops first, so audio of the previous reciter does not run on under the new name.
    doStop();
    GlobalVariables* g = GlobalVariables::getInstance();
    g->selectedReciter = index;
    g->saveSetting(true);
    const std::string& name = reciterChoices[static_cast<size_t>(index)]->label;
    if (reciterLabel != nullptr) reciterLabel->setString(name);
    FirebaseUserProperties::getInstance()->updateUsedQori(g->selectedReciter);
    FirebaseUtils::getInstance()->setAnalyticsEvent("qori_selection", std::to_string(index), name);
}

// With start true both ends of the range move to the chosen surah; with false only the end does.
// Choosing surah 18 as the start gives 18:1 to 18:1, and choosing 20 as the end then gives 18:1 to
// 20:1.
void ReadScene::chooseRangeSurah(bool start, int index) {
    if (index < 0 || static_cast<size_t>(index) >= surahChoices.size()) return;
    // The payload is cast without a type check, so surahChoices must hold only SurahEntity
    // payloads.
    auto* entity = static_cast<SurahEntity*>(surahChoices[static_cast<size_t>(index)]->payload);
    if (entity == nullptr) return;
    if (start) {
        audioFromSurah = entity->number;
        audioFromSurahEntity = entity;
        audioFromAyah = 1;
        setChildText(surahFromButton, entity->name);
        setChildText(ayahFromButton, "1");
    }
    // The end follows a new start to the same surah's first ayah.
    audioToSurah = entity->number;
    audioToSurahEntity = entity;
    audioToAyah = 1;
    setChildText(surahToButton, entity->name);
    setChildText(ayahToButton, "1");
}

void ReadScene::nextAudioPlay(int first, int surah, int ayah) {
    // Reports that come before the content is ready are dropped, because followRecitation reads
    // the lists and the loaded ayahs.
    if (!isContentReady) return;
    // Ayah 0 is the opening formula before a surah's first ayah.
    if (first < 0 || ayah < 0 || !recitation_rules::isQuranAyah(surah, std::max(ayah, 1))) {
        engine::log("ReadScene: recitation report %d %d:%d is not an ayah of the Quran, dropped", first, surah, ayah);
        return;
    }
    followRecitation(first, surah, ayah);
}

void ReadScene::nextAudioPlay(int surah, int ayah) {
    if (!isContentReady) return;
    // The pair 0:0 names no ayah: it only says that sound has started, so the button changes and
    // the selection stays where it is.
    if (surah == 0 && ayah == 0) {
        showPlaying(audioPlayButton);
        return;
    }
    if (ayah < 0 || !recitation_rules::isQuranAyah(surah, std::max(ayah, 1))) {
        engine::log("ReadScene: recitation report %d:%d is not an ayah of the Quran, dropped", surah, ayah);
        return;
    }
    // This form has no separate row count, so the ayah number serves as the least number of rows
    // as well.
    followRecitation(ayah, surah, ayah);
}

// Shows the ayah being recited. If it is loaded, the page view selects and scrolls to it and the
// ayah view jumps to its row; otherwise the content is generated again around it. leastRows counts
// only in the ayah view: a report needing 20 rows while 10 are loaded regenerates even when the
// ayah was found.
void ReadScene::followRecitation(int leastRows, int surah, int ayah) {
    showPlaying(audioPlayButton);
    const auto found = std::find_if(contentAyat.begin(), contentAyat.end(),
                                    [&](const NewAyat* a) { return a->surah == surah && a->ayah == ayah; });
    GlobalVariables* g = GlobalVariables::getInstance();
    if (g->view_mode == 1) {
        const auto& rows = pageList->getVisibleItems();
        auto* row = rows.empty() ? nullptr : dynamic_cast<ArabicReadPageNode*>(rows.front());
        // With no visible page row there is nothing to select in, and the page is not turned
        // either.
        if (row == nullptr) return;
        if (found != contentAyat.end()) {
            selectedAyah = *found;
            row->setSelectedAyat(selectedAyah);
            if (row->pageNode != nullptr && row->pageNode->selectedAyat != nullptr) {
                // Both points are taken in world space, so the current scroll offset cancels out
                // and the difference is the ayah's depth within its row. A row at 900 and an ayah
                // at 300 give 600; a negative difference becomes 0.
                const float rowTop = row->convertToWorldSpace(engine::Vec2::ZERO).y;
                const float ayahTop = row->pageNode->selectedAyat->convertToWorldSpace(engine::Vec2::ZERO).y;
                pageList->scrollToY(std::max(0.0f, rowTop - ayahTop));
            }
            return;
        }
    } else if (found != contentAyat.end() && contentAyat.size() >= static_cast<size_t>(leastRows)) {
        const int index = static_cast<int>(found - contentAyat.begin());
        dataSource->selectedIndex = index;
        ayahList->jumpToIndex(index);
        return;
    }
    // Outside the content: turn to the ayah's page and generate there.
    g->pageIndex = -1;
    g->currentSurah = surah;
    // Ayah 0, the opening formula, has no page of its own, so a report of 5:0 turns to the page of
    // 5:1.
    g->currentAyah = ayah == 0 ? 1 : ayah;
    // Looked up from the surah and ayah just stored, so those two assignments have to come first.
    g->pageIndex = QuranGenerator::getInstance()->getSurahPageIndex(g->currentSurah, g->currentAyah);
    reloadContent(false);
}

void ReadScene::audioFinish() {
    if (!isContentReady) return;
    showPicture(audioPlayButton, kPlayPicture);
    if (audioPlayButton != nullptr) audioPlayButton->setTag(0);
    isAudioPaused = false;
    // The selection returns to the first row, so a later doPlay or setAudioStatus begins at the
    // top of the content.
    if (dataSource != nullptr) dataSource->selectedIndex = 0;
    if (audioDisablePanel != nullptr) audioDisablePanel->setVisible(false);
}

void ReadScene::audioPlayerShowed() {
    // Touch and keys stay off while the player is open; audioPlayerClosed and audioPlayerPlay are
    // the two ways they come back.
    setTouchEnabled(false);
    setKeyboardEnabled(false);
}

void ReadScene::audioPlayerClosed() {
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    // The tag follows what the host is doing, so the next tap offers the right action.
    if (audioPlayButton == nullptr) return;
    const bool playing = engine::callStaticBool(kHostGlobals, "isAudioPlaying", "()Z");
    // A paused recitation gets tag 0 even if the host still reports playing, so the next tap
    // resumes it.
    audioPlayButton->setTag(playing && !isAudioPaused ? 1 : 0);
}

void ReadScene::audioPlayerPlay(int fromSurah, int fromAyah, int toSurah, int toAyah, int /*repeatMode*/) {
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    // The range comes from the player's own arguments; audioFromSurah and its companions are not
    // updated.
    playOrAskToDownload(fromSurah, fromAyah, toSurah, toAyah);
}

void ReadScene::registerHostExports() {
    engine::HostBridge& bridge = engine::HostBridge::getInstance();
    // A missing argument or one of another type becomes -1, which nextAudioPlay rejects, so a
    // malformed report is logged and dropped once content is ready.
    const auto integer = [](const std::vector<engine::HostValue>& arguments, size_t index) {
        const auto* value = index < arguments.size() ? std::get_if<int32_t>(&arguments[index]) : nullptr;
        return value != nullptr ? *value : -1;
    };
    bridge.registerExport("nextAudioPlay", [integer](const std::vector<engine::HostValue>& arguments) {
        // The exports capture no scene: they look up readInstance at each call, so a report that
        // arrives while no scene is open is ignored.
        if (readInstance != nullptr)
            readInstance->nextAudioPlay(integer(arguments, 0), integer(arguments, 1), integer(arguments, 2));
    });
    bridge.registerExport("audioFinish", [](const std::vector<engine::HostValue>&) {
        if (readInstance != nullptr) readInstance->audioFinish();
    });
    // The host's error text is read and dropped: the reader sees the play button as it was.
    bridge.registerExport("audioError", [](const std::vector<engine::HostValue>& arguments) {
        const auto* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
        engine::logText("ReadScene: recitation error " + (text != nullptr ? *text : std::string()));
    });
    bridge.registerExport("downloadFinish", [](const std::vector<engine::HostValue>& arguments) {
        const auto* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
        // The text is passed on only when a scene exists, its content is ready and the argument
        // really is a string.
        if (readInstance != nullptr && readInstance->isContentReady && text != nullptr) {
            readInstance->downloadFinishFromJava(*text);
        }
    });
}
