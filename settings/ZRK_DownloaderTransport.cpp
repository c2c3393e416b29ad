/*
 * Runs the downloads of recitations and translations one file after another. A start checks that
 * it may run, renews the request key, sets the position and calls a walk, which moves to the next
 * file missing on the device. The matching sender requests that file, and its reply leads back
 * through continueAfterWrite to the next walk, until a walk finds nothing and the download
 * finishes. The inherited state selects walk and sender, while the generation number ties a reply
 * to its download. Since the walks look at the files themselves, starting again after a break
 * fetches only what is still missing.
 */
#include "core/DeploymentSettings.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/JsonText.h"
#include "core/SarvoniApiTools.h"
#include "core/SealedText.h"
#include "core/i18n.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "settings/ZRK_Downloader.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Md5.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <algorithm>

namespace {

constexpr int kSurahCount = ZRK_Downloader::kSurahCount;
constexpr const char* kConnectionMessage = "Please check your internet connection.";
constexpr const char* kStatusKey = "downloadmessage";
// The status changes with every file; the store file is rewritten at most this often.
constexpr int64_t kStatusFlushMillis = 1000;

// Answers 0 outside 1..114, so a loop over the ayat of such a surah does nothing and the tables
// are not asked.
int ayahCount(int surah) { return surah >= 1 && surah <= kSurahCount ? QuranTables::shared().ayahCount(surah) : 0; }

std::string surahName(int surah) { return QuranTables::shared().surahName(surah); }

// The name shared by requests and files: surah 2, ayah 255 gives "002255".
std::string ayahCode(int surah, int ayah) { return Functions::zeroPad(surah, 3) + Functions::zeroPad(ayah, 3); }

// Must hold before reciterFolderName is called, whose at() throws for an index outside the list.
bool isKnownReciter(int index) {
    return index >= 0 && static_cast<size_t>(index) < QuranTables::shared().reciterList.size();
}

const std::string& reciterFolderName(int index) {
    return QuranTables::shared().reciterList.at(static_cast<size_t>(index))->folder;
}

bool exists(const std::string& path) { return engine::FileUtils::getInstance().isFileExist(path); }

}  // namespace

void ZRK_Downloader::configure(const DeploymentSettings& settings) {
    signingSalt = settings.downloadApiSalt;
    apiBaseUrl = settings.downloadApiBaseUrl;
    fileServerUrl = settings.downloadFileBaseUrl;
    // Kept as a whole header line, because postFile hands it to the wire unchanged.
    authorizationHeader = "Authorization:Bearer " + settings.downloadApiToken;
    // Keeps ensureConfigured from replacing these values with the stored settings at the next
    // start.
    configured_ = true;
}

void ZRK_Downloader::ensureConfigured() {
    if (!configured_) {
        configure(DeploymentSettings::loadFromWritablePath());
    }
}

void ZRK_Downloader::setWire(std::unique_ptr<DownloadWire> replacement) { wire_ = std::move(replacement); }

// Makes the engine's transport on first use, and again after setWire was given null.
DownloadWire& ZRK_Downloader::wire() {
    if (wire_ == nullptr) {
        wire_ = makeEngineDownloadWire();
    }
    return *wire_;
}

// Needs the salt, so each start calls ensureConfigured first. The date is part of the hashed text,
// which makes the key change from one day to the next.
std::string ZRK_Downloader::getSecret() const {
    return engine::md5Hex(clientName + Functions::getDateInString() + signingSalt);
}

std::string ZRK_Downloader::createSignature(const std::vector<std::string>& params) const {
    return SarvoniApiTools::createSignature(params, signingSalt);
}

// The senders here pass as params the same values, in the same order, as they put into the JSON;
// keep the two in step when a field is added.
std::string ZRK_Downloader::processParam(const std::string& json, const std::vector<std::string>& params) const {
    return "a=" + sealed_text::seal(json, requestKey) + "&r=" + sealed_text::seal(createSignature(params), requestKey);
}

// Keeps the order given and leaves out null entries. An ayah listed twice is queued twice, but the
// walk passes over the second entry once the first has put the file in place.
std::vector<ReciterSurahAyyah> ZRK_Downloader::createAyatToDownload(const std::vector<NewAyat*>& ayat) {
    std::vector<ReciterSurahAyyah> queue;
    for (const NewAyat* ayah : ayat) {
        if (ayah != nullptr) {
            queue.push_back({ayah->surah, ayah->ayah});
        }
    }
    return queue;
}

// ---- starts

bool ZRK_Downloader::refuseStart(const char* why) {
    engine::log("ZRK_Downloader: start refused (%s)", why);
    return false;
}

// Sets the reason only when it answers true. Each start asks this before it touches the position
// or the state, which belong to the running download.
bool ZRK_Downloader::refusal(const char*& why) const {
    if (state != kIdle) {
        why = "a download runs";
    } else if (Functions::getSarvoniPathExternal().empty()) {
        // Without a folder to fill every walk ends at once, which would read as a finished download.
        why = "no external folder";
    } else {
        return false;
    }
    return true;
}

void ZRK_Downloader::beginDownload() {
    // Replies still out for an earlier download no longer count.
    ++generation_;
    if (delegate != nullptr) {
        delegate->downloadStart();
    }
}

bool ZRK_Downloader::startDownloadReciter(int reciter, int fromSurahNumber, int fromAyahNumber, int toSurahNumber,
                                          int toAyahNumber) {
    ensureConfigured();
    requestKey = getSecret();
    continueWithFileList = false;
    if (const char* why = nullptr; refusal(why)) {
        return refuseStart(why);
    }
    if (!isKnownReciter(reciter)) {
        return refuseStart("unknown reciter");
    }
    wholeQuran = false;
    // Set before the basmala is requested, because downloadingBismillah takes the reciter from
    // this field.
    reciterIndex = reciter;
    beginDownload();
    // The basmala is requested beside the first file and not waited for; its reply does not move
    // the walk.
    if (!checkBismillahAlreadyDownloaded(reciter)) {
        downloadingBismillah();
    }
    fromSurah = fromSurahNumber;
    fromAyah = fromAyahNumber;
    toSurah = toSurahNumber;
    toAyah = toAyahNumber;
    state = kRecitationRange;
    currentSurah = fromSurah;
    // One before the first ayah, since the walk steps forward before it tests: a start at 2:255
    // stores 254 and looks for 002255.mp3 first.
    currentAyah = fromAyah - 1;
    return sendAfterWalk(gotoNextAyyahReciter(), false);
}

bool ZRK_Downloader::startDownloadReciter(int reciter, int surah) {
    ensureConfigured();
    requestKey = getSecret();
    continueWithFileList = false;
    if (const char* why = nullptr; refusal(why)) {
        return refuseStart(why);
    }
    // -1 is let through as the whole Quran; other numbers must name a real surah.
    if (!isKnownReciter(reciter) || (surah != -1 && (surah < 1 || surah > kSurahCount))) {
        return refuseStart("unknown reciter or surah");
    }
    beginDownload();
    reciterIndex = reciter;
    wholeQuran = surah == -1;
    if (!checkBismillahAlreadyDownloaded(reciter)) {
        downloadingBismillah();
    }
    state = kRecitationRange;
    // For -1 the range becomes 1:1 to 114:6, for surah 2 it becomes 2:1 to 2:286. toSurah has to
    // be set before toAyah, which is read from it.
    fromSurah = wholeQuran ? 1 : surah;
    toSurah = wholeQuran ? kSurahCount : surah;
    fromAyah = 1;
    toAyah = ayahCount(toSurah);
    currentSurah = fromSurah;
    currentAyah = 0;
    return sendAfterWalk(gotoNextAyyahReciter(), false);
}

bool ZRK_Downloader::startDownloadReciterByArray(int reciter, const std::vector<NewAyat*>& ayat) {
    ensureConfigured();
    requestKey = getSecret();
    // The hand-over flag goes with a new queue only: a refused start keeps the running download's.
    if (const char* why = nullptr; refusal(why)) {
        return refuseStart(why);
    }
    if (!isKnownReciter(reciter)) {
        return refuseStart("unknown reciter");
    }
    beginDownload();
    continueWithFileList = true;
    reciterIndex = reciter;
    fileQueue = createAyatToDownload(ayat);
    if (!checkBismillahAlreadyDownloaded(reciter)) {
        downloadingBismillah();
    }
    state = kRecitationFileList;
    // The first queue position itself, not the one before it: the list walk tests the current
    // entry before it moves on.
    currentAyah = 0;
    return sendAfterWalk(gotoNextFilesReciter(), false);
}

bool ZRK_Downloader::startDownloadTranslation(int id) {
    ensureConfigured();
    requestKey = getSecret();
    if (const char* why = nullptr; refusal(why)) {
        return refuseStart(why);
    }
    if (QuranTables::shared().getTranslation(id) == nullptr) {
        return refuseStart("unknown translation");
    }
    state = kTranslation;
    beginDownload();
    translationId = id;
    // The translation walk steps forward first, so 0 makes it begin with 001.dat.
    currentSurah = 0;
    return sendAfterWalk(gotoNextSurahTranslation(), false);
}

// Finding nothing ends the download. A start whose files are all present therefore answers false,
// yet the delegate still hears downloadStart followed by downloadFinish.
bool ZRK_Downloader::sendAfterWalk(bool found, bool fromTransferHook) {
    if (!found) {
        finishDownload(fromTransferHook);
        return false;
    }
    switch (state) {
        case kRecitationRange:
            downloadingReciter();
            break;
        case kTranslation:
            downloadingTranslation();
            break;
        case kRecitationFileList:
            downloadingReciterFiles();
            break;
        default:
            return false;
    }
    return true;
}

// ---- walks

std::string ZRK_Downloader::reciterFolderPath() const {
    const std::string root = Functions::getSarvoniPathExternal();
    return root.empty() || !isKnownReciter(reciterIndex)
               ? std::string()
               : root + "reciter" + pathSeparator + reciterFolderName(reciterIndex);
}

std::string ZRK_Downloader::translationFolderPath() const {
    const std::string root = Functions::getSarvoniPathExternal();
    return root.empty() ? root : root + "trans" + pathSeparator + std::to_string(translationId);
}

// Steps past the current ayah, then over the files already present, going on into the next surah
// at ayah 1. For a range 2:285 to 3:2 it tests 2:285, 2:286, 3:1 and 3:2, and stops at the first
// one missing, leaving its numbers in currentSurah and currentAyah for the sender.
bool ZRK_Downloader::gotoNextAyyahReciter() {
    const std::string folder = reciterFolderPath();
    if (folder.empty()) {
        return false;
    }
    engine::FileUtils::getInstance().createDirectory(folder);
    const int lastSurah = std::min(wholeQuran ? kSurahCount : toSurah, kSurahCount);
    currentSurah = std::max(currentSurah, 1);
    while (currentSurah <= lastSurah) {
        // Only the last surah is cut at toAyah; the ones before it run to their full length.
        const int lastAyah =
            currentSurah == lastSurah ? std::min(toAyah, ayahCount(currentSurah)) : ayahCount(currentSurah);
        ++currentAyah;
        for (; currentAyah <= lastAyah; ++currentAyah) {
            if (!exists(folder + pathSeparator + ayahCode(currentSurah, currentAyah) + ".mp3")) {
                return true;
            }
        }
        if (currentSurah == lastSurah) {
            break;
        }
        // The increment at the top of the loop turns this into ayah 1 of the next surah.
        currentAyah = 0;
        ++currentSurah;
    }
    // Puts the position past the end, so that another walk over the same range finds nothing at
    // once.
    currentSurah = lastSurah + 1;
    return false;
}

bool ZRK_Downloader::gotoNextSurahTranslation() {
    const std::string folder = translationFolderPath();
    if (folder.empty()) {
        return false;
    }
    engine::FileUtils::getInstance().createDirectory(folder);
    // Begins after the current surah, so a file just written is not tested again. After 114 the
    // loop ends with currentSurah at 115.
    for (++currentSurah; currentSurah <= kSurahCount; ++currentSurah) {
        if (!exists(folder + pathSeparator + Functions::zeroPad(currentSurah, 3) + ".dat")) {
            return true;
        }
    }
    return false;
}

bool ZRK_Downloader::gotoNextFilesReciter() {
    const std::string folder = reciterFolderPath();
    if (folder.empty()) {
        return false;
    }
    engine::FileUtils::getInstance().createDirectory(folder);
    // Begins at the current entry and relies on the fetched file now being on the device to get
    // past it. Each queue entry is an index here, so currentAyah is not an ayah number in this
    // mode.
    for (; currentAyah >= 0 && static_cast<size_t>(currentAyah) < fileQueue.size(); ++currentAyah) {
        const ReciterSurahAyyah& item = fileQueue[static_cast<size_t>(currentAyah)];
        if (!exists(folder + pathSeparator + ayahCode(item.surah, item.ayah) + ".mp3")) {
            return true;
        }
    }
    return false;
}

// ---- requests

void ZRK_Downloader::postFile(const std::string& json, const std::vector<std::string>& params,
                              const std::string& target, bool basmala) {
    // Generation and target are copied now, because the position may have moved on by the time the
    // reply comes. The basmala's reply can arrive while another file is out, hence its own
    // callback.
    const Ticket ticket{generation_, target};
    const std::string body = processParam(json, params);
    wire().post(apiBaseUrl, {"User-Agent:" + clientName, authorizationHeader}, body,
                [this, ticket, basmala](const WireReply& reply) {
                    if (basmala) {
                        downloadingBismillahCallback(ticket, reply);
                    } else {
                        downloadCallback(ticket, reply);
                    }
                });
}

void ZRK_Downloader::downloadingBismillah() {
    // Runs before the start has set the state, so unlike the other senders it does not check it.
    const std::string& folder = reciterFolderName(reciterIndex);
    const std::string json = JsonObjectText(JsonObjectText::Layout::Compact)
                                 .addString("action", "mp3")
                                 .addString("qori", folder)
                                 .addString("ayat", "001001")
                                 .str();
    postFile(json, {"mp3", folder, "001001"}, getReciterFileName(reciterIndex, 1, 1), true);
    showStatus(i18n::formatText(i18n::getInstance()->getString("downloading_audio"), {surahName(1), "1"}));
}

void ZRK_Downloader::downloadingReciter() {
    if (state != kRecitationRange) {
        return;
    }
    const std::string& folder = reciterFolderName(reciterIndex);
    const std::string ayat = ayahCode(currentSurah, currentAyah);
    const std::string json = JsonObjectText(JsonObjectText::Layout::Compact)
                                 .addString("action", "mp3")
                                 .addString("qori", folder)
                                 .addString("ayat", ayat)
                                 .str();
    postFile(json, {"mp3", folder, ayat}, getReciterFileName(reciterIndex, currentSurah, currentAyah), false);
    showStatus(i18n::formatText(i18n::getInstance()->getString("downloading_audio"),
                                {surahName(currentSurah), std::to_string(currentAyah)}));
}

void ZRK_Downloader::downloadingTranslation() {
    if (state != kTranslation) {
        return;
    }
    // The request counts translations from 0 while the folder uses the id: id 5 asks for index 4
    // and is stored under trans/5.
    const std::string index = std::to_string(translationId - 1);
    const std::string surah = Functions::zeroPad(currentSurah, 3);
    const std::string json = JsonObjectText(JsonObjectText::Layout::Compact)
                                 .addString("action", "translation")
                                 .addString("index", index)
                                 .addString("surah", surah)
                                 .str();
    postFile(json, {"translation", index, surah}, translationFolderPath() + pathSeparator + surah + ".dat", false);
    showStatus(i18n::formatText(i18n::getInstance()->getString("downloading_translation"), {surahName(currentSurah)}));
}

void ZRK_Downloader::downloadingReciterFiles() {
    if (state != kRecitationFileList) {
        return;
    }
    // The walk has just answered true, so currentAyah lies inside the queue.
    const ReciterSurahAyyah item = fileQueue.at(static_cast<size_t>(currentAyah));
    const std::string& folder = reciterFolderName(reciterIndex);
    const std::string file = ayahCode(item.surah, item.ayah) + ".mp3";
    // This path does not go through postFile and needs a ticket of its own. The wire writes the
    // file to the target itself, so the callback has no body to store.
    const Ticket ticket{generation_, getReciterFileName(reciterIndex, item.surah, item.ayah)};
    wire().fetchFile(fileServerUrl + "/sarvoniV3/" + folder + "/" + file, ticket.target,
                     [this, ticket](const WireReply& reply) { downloadCallback(ticket, reply); });
    showStatus(i18n::formatText(i18n::getInstance()->getString("downloading_audio"),
                                {surahName(item.surah), std::to_string(item.ayah)}));
}

// ---- status

void ZRK_Downloader::showStatus(const std::string& text) {
    engine::PreferenceStore::getInstance().setString(kStatusKey, text);
    statusUnflushed_ = true;
    // The text is already in the store at this point; only the rewriting of the store file may be
    // put off.
    flushStatusIfDue(false);
    downloadStatusText = text;
    if (delegate != nullptr) {
        delegate->downloadStatusChange(text);
    }
}

void ZRK_Downloader::flushStatusIfDue(bool force) {
    if (!statusUnflushed_) {
        return;
    }
    const int64_t now = engine::Clock::nowMillis();
    // After a flush at 5000 ms, a change at 5400 stays unflushed and one at 6000 is written, the
    // gap then being 1000. Finishing, failing and cancelling pass force, as no later change may
    // come to carry the last text out.
    if (force || !statusFlushedOnce_ || now - lastStatusFlushMillis_ >= kStatusFlushMillis) {
        engine::PreferenceStore::getInstance().flush();
        statusUnflushed_ = false;
        statusFlushedOnce_ = true;
        lastStatusFlushMillis_ = now;
    }
}

// ---- replies

void ZRK_Downloader::downloadingBismillahCallback(const Ticket& ticket, const WireReply& reply) {
    // Starting and cancelling both raise the generation: a request sent under 3 is dropped once a
    // cancel has made it 4. The end of a download does not raise it, so a basmala that comes after
    // the last file is still written.
    if (ticket.generation != generation_) {
        engine::log("ZRK_Downloader: reply of an earlier download dropped");
        return;
    }
    if (!reply.succeeded || reply.status != 200 || reply.body.empty() ||
        !engine::writeFileAtomically(ticket.target,
                                     {reinterpret_cast<const uint8_t*>(reply.body.data()), reply.body.size()})) {
        // Only logged, since the download goes on without it. The next recitation start finds the
        // file missing and requests it again.
        engine::log("ZRK_Downloader: basmala not written");
    }
}

void ZRK_Downloader::downloadCallback(const Ticket& ticket, const WireReply& reply) {
    if (ticket.generation != generation_) {
        engine::log("ZRK_Downloader: reply of an earlier download dropped");
        return;
    }
    // A failed or finished download keeps its generation, so the check above lets its late replies
    // through and the idle state has to stop them.
    if (state == kIdle) {
        return;
    }
    // A write failure is held back from this branch because it gets its own message below instead
    // of the connection one.
    if (!reply.succeeded && !reply.writeFailed) {
        downloadStatusText = "download failed";
        failDownload(kConnectionMessage);
        return;
    }
    // A file fetch is already in place; a POST's body is written here. A cut-off or empty reply
    // must never leave a file that counts as present.
    const bool posted = state != kRecitationFileList;
    if (posted && (reply.status != 200 || reply.body.empty())) {
        downloadStatusText = "download failed";
        failDownload(kConnectionMessage);
        return;
    }
    // The folder is the target up to its last slash, and is made again here in case it was removed
    // while the request was out. For a file fetch the wire's own writeFailed decides.
    const bool written =
        posted ? (engine::FileUtils::getInstance().createDirectory(ticket.target.substr(0, ticket.target.rfind('/'))) &&
                  engine::writeFileAtomically(ticket.target,
                                              {reinterpret_cast<const uint8_t*>(reply.body.data()), reply.body.size()}))
               : !reply.writeFailed;
    if (!written) {
        // Asking again would fetch the same file for ever.
        downloadStatusText = "download failed";
        failDownload(i18n::getInstance()->getString("download_write_failed"));
        return;
    }
    continueAfterWrite();
}

void ZRK_Downloader::continueAfterWrite() {
    // Both recitation range starts clear this flag, so the switch takes place only if it is set
    // while a range runs. The list is then walked from its first entry.
    if (state == kRecitationRange && continueWithFileList) {
        state = kRecitationFileList;
        currentAyah = 0;
    }
    if (state != kIdle) {
        sendAfterWalk(walkRunningDownload(), false);
    }
}

bool ZRK_Downloader::walkRunningDownload() {
    switch (state) {
        case kRecitationRange:
            return gotoNextAyyahReciter();
        case kTranslation:
            return gotoNextSurahTranslation();
        case kRecitationFileList:
            return gotoNextFilesReciter();
        default:
            return false;
    }
}

void ZRK_Downloader::finishDownload(bool fromTransferHook) {
    // Remembered because the state goes idle before the delegate is told, which lets the delegate
    // start another download from downloadFinish.
    const int kind = state;
    state = kIdle;
    flushStatusIfDue(true);
    if (kind == kTranslation && delegate != nullptr) {
        // A translation that finishes becomes the selected one, and the choice is saved before the
        // delegate hears of it.
        GlobalVariables::getInstance()->translation = translationId;
        GlobalVariables::getInstance()->saveSetting(true);
        if (fromTransferHook) {
            if (TranslationEntity* entry = QuranTables::shared().getTranslation(translationId)) {
                entry->flag = true;
            }
        }
    }
    if (delegate != nullptr && kind != kIdle) {
        delegate->downloadFinish(kind);
    }
}

void ZRK_Downloader::failDownload(const std::string& message) {
    // Idle before the delegate is told, so a retry from downloadError is not refused as a second
    // download.
    state = kIdle;
    flushStatusIfDue(true);
    if (delegate != nullptr) {
        delegate->downloadError(message);
    }
}

// ---- transfers run elsewhere

void ZRK_Downloader::fileDownloadFinished(std::string /*path*/) {
    // The path is not looked at: the running download's own position decides what comes next. A
    // call while idle does nothing.
    if (state != kIdle) {
        sendAfterWalk(walkRunningDownload(), true);
    }
}

void ZRK_Downloader::fileDownloadFailed(std::string /*path*/) {
    state = kIdle;
    if (delegate != nullptr) {
        delegate->downloadError(i18n::getInstance()->getString("please_check_internet"));
    }
}

// Progress changes neither the state nor the status text.
void ZRK_Downloader::fileDownloadProgress(std::string /*path*/) {}
