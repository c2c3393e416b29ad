/*
 * Plays a range of recitation files one after another and tells the app of each step through
 * bridge exports. A request text is checked by read(), and play() spreads it into the list ayat_;
 * from then on the scheduled tick() notices when an ayah has ended and advance() picks the next
 * one, a repeat or the end. An empty ayat_ means that nothing is being recited, and the methods
 * that need a current ayah test it before using position_. The last part connects the bridge's
 * host methods to the player.
 */
#include "host/DesktopRecitation.h"

#include "host/DesktopHost.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/platform/PreferenceStore.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <filesystem>

namespace host {

namespace {

// The scheduler finds the callback by this key together with the player, so play() and stop() must
// use the same one.
constexpr const char* kTick = "recitation";

// A member that is missing or not an integer reads as 0. For surahs and ayahs read() then refuses
// the request; a reciter index of 0 is passed on like any other.
int member(const rapidjson::Document& document, const char* name) {
    const auto found = document.FindMember(name);
    return found != document.MemberEnd() && found->value.IsInt() ? found->value.GetInt() : 0;
}

void report(const char* name, std::vector<engine::HostValue> arguments) {
    engine::HostBridge::getInstance().invokeExport(name, std::move(arguments));
}

}  // namespace

RecitationPlayer::RecitationPlayer(Source source) : source_(std::move(source)) {}

// The scheduled callback holds a plain pointer to this player and must not be called after it is
// gone.
RecitationPlayer::~RecitationPlayer() { engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// The outputs may be filled even when the result is false, so callers pass locals and use them
// only after true.
bool RecitationPlayer::read(const std::string& text, Request& request, std::string& folder) const {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    request = {member(document, "surahAsal"), member(document, "ayyahAsal"), member(document, "surahAkhir"),
               member(document, "ayyahAkhir"), member(document, "reciterIndex")};
    // Without an ayahCount function each count is 0, so every range is refused. That is why play()
    // and allFilesPresent() can call source_.ayahCount without testing it.
    const auto count = [this](int surah) { return source_.ayahCount ? source_.ayahCount(surah) : 0; };
    // The surah limits come first, so count() is asked only about surahs 1 to 114. The ayahs are
    // compared with each other only within one surah: 2:255 to 3:10 passes, 2:10 to 2:5 does not.
    const bool range = request.fromSurah >= 1 && request.toSurah <= 114 && request.fromSurah <= request.toSurah &&
                       request.fromAyah >= 1 && request.fromAyah <= count(request.fromSurah) && request.toAyah >= 1 &&
                       request.toAyah <= count(request.toSurah) &&
                       (request.fromSurah < request.toSurah || request.fromAyah <= request.toAyah);
    folder = source_.reciterFolder ? source_.reciterFolder(request.reciter) : std::string();
    // The folder has to be a single part of the file path, so an empty name, ".", and names with a
    // slash or ".." are refused.
    const bool plainFolder = !folder.empty() && folder != "." && folder.find('/') == std::string::npos &&
                             folder.find("..") == std::string::npos;
    return range && plainFolder && !source_.storeRoot.empty();
}

std::string RecitationPlayer::fileOf(int surah, int ayah) const {
    std::string root = source_.storeRoot;
    // back() needs a root that is not empty; read() has refused an empty one before any ayah is
    // listed.
    if (root.back() != '/') root += '/';
    return root + "Sarvoni/reciter/" + folder_ + "/" + recitationFileName(surah, ayah);
}

bool RecitationPlayer::play(const std::string& requestText) {
    Request request;
    std::string folder;
    if (!read(requestText, request, folder)) {
        engine::logText("DesktopHost: recitation request refused: " + requestText);
        return false;
    }
    // Comes after the check, so a refused request leaves the current recitation running, and
    // before the loop, which appends to ayat_ and needs it empty.
    stop();
    request_ = request;
    folder_ = folder;
    // The first surah starts at fromAyah and the last ends at toAyah; those between are taken
    // whole. With seven ayahs in surah 1, the range 1:6 to 2:2 becomes 1:6, 1:7, 2:1, 2:2.
    for (int surah = request.fromSurah; surah <= request.toSurah; ++surah) {
        const int first = surah == request.fromSurah ? request.fromAyah : 1;
        const int last = surah == request.toSurah ? request.toAyah : source_.ayahCount(surah);
        for (int ayah = first; ayah <= last; ++ayah)
            ayat_.emplace_back(surah, ayah);
    }
    auto& preferences = engine::PreferenceStore::getInstance();
    // Both counts are read once per request, so a changed preference counts from the next play().
    ayahRepeat_ = preferences.getInt("repeatAyyahCount", 1);
    allRepeat_ = preferences.getInt("repeatAllCount", 1);
    ayahPlays_ = allPlays_ = 0;
    position_ = 0;
    paused_ = false;
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { tick(dt); }, this, 0, false, kTick);
    startAyah();
    return true;
}

void RecitationPlayer::startAyah() {
    elapsed_ = 0;
    const auto [surah, ayah] = ayat_[position_];
    report("nextAudioPlay", {int32_t{1}, int32_t{surah}, int32_t{ayah}});
    const std::string file = fileOf(surah, ayah);
    auto& audio = engine::AudioPlayer::getInstance();
    audio.playBackgroundMusic(file);
    // The player's current file shows whether the start worked: a different one means this file
    // was not taken.
    if (audio.currentMusic() != file) {
        // Skipped on the next frame, so a range of files that do not play cannot recurse.
        report("audioError", {std::string("cannot play ") + recitationFileName(surah, ayah)});
        // On the silent device this lets the next tick() move on at once; otherwise tick() goes by
        // whether music is playing.
        elapsed_ = source_.silentAyahSeconds;
    }
}

// Called when an ayah has ended. Repeats of the ayah come first, then the next ayah, then repeats
// of the range: with both counts 2 and ayahs A and B the order is A A B B A A B B. A count of -1
// has no end, so an ayah repeated that way is left only through forward(), backward() or stop().
void RecitationPlayer::advance() {
    if (ayat_.empty()) return;
    // Counts of 0 or less but -1 play once.
    const auto more = [](int plays, int count) { return count == -1 || plays < count; };
    if (more(++ayahPlays_, ayahRepeat_)) {
        startAyah();
        return;
    }
    ayahPlays_ = 0;
    if (++position_ < ayat_.size()) {
        startAyah();
        return;
    }
    if (more(++allPlays_, allRepeat_)) {
        position_ = 0;
        startAyah();
        return;
    }
    // Stopping before the report matters: if the app answers "audioFinish" with a new request, a
    // later stop() would end that one.
    stop();
    report("audioFinish", {});
}

void RecitationPlayer::tick(float dt) {
    // While paused neither check may run, or the silent time would go on and missing sound could
    // be taken for the end of the ayah.
    if (ayat_.empty() || paused_) return;
    auto& audio = engine::AudioPlayer::getInstance();
    // The silent device gives no end of sound to wait for, so the ayah's length is counted in
    // frame times.
    if (audio.isSilent()) {
        elapsed_ += dt;
        if (elapsed_ >= source_.silentAyahSeconds) advance();
    } else if (!audio.isBackgroundMusicPlaying()) {
        advance();
    }
}

void RecitationPlayer::setPaused(bool paused) {
    if (ayat_.empty()) return;
    paused_ = paused;
    auto& audio = engine::AudioPlayer::getInstance();
    paused ? audio.pauseBackgroundMusic() : audio.resumeBackgroundMusic();
}

// Returns the new index in the range, or -1 at the last ayah, where nothing changes. In a range of
// three, a call at index 1 returns 2 and the next returns -1. The repeats of the ayah start anew,
// those of the range go on counting.
int RecitationPlayer::forward() {
    if (ayat_.empty() || position_ + 1 >= ayat_.size()) return -1;
    ++position_;
    ayahPlays_ = 0;
    paused_ = false;
    startAyah();
    return static_cast<int>(position_);
}

int RecitationPlayer::backward() {
    // Index 0 is tested before the decrement, which would otherwise leave the list.
    if (ayat_.empty() || position_ == 0) return -1;
    --position_;
    ayahPlays_ = 0;
    paused_ = false;
    startAyah();
    return static_cast<int>(position_);
}

void RecitationPlayer::stop() {
    engine::Director::getInstance()->getScheduler()->unschedule(kTick, this);
    // Music is stopped only if a recitation was under way, so a call while idle leaves other
    // background music alone.
    if (!ayat_.empty()) engine::AudioPlayer::getInstance().stopBackgroundMusic();
    ayat_.clear();
    position_ = 0;
    paused_ = false;
}

// The range comes back under the names read() expects, with the current ayah added. Since read()
// does not look at the current ayah, playing this text again starts at the beginning of the range.
std::string RecitationPlayer::requestText() const {
    if (ayat_.empty()) return {};
    const auto [surah, ayah] = ayat_[position_];
    const auto number = [](int value) { return std::to_string(value); };
    return "{\"surahAsal\": " + number(request_.fromSurah) + ",\"ayyahAsal\": " + number(request_.fromAyah) +
           ",\"currentSurah\": " + number(surah) + ",\"currentAyyah\": " + number(ayah) +
           ",\"surahAkhir\": " + number(request_.toSurah) + ",\"ayyahAkhir\": " + number(request_.toAyah) +
           ",\"taskMode\": 0,\"reciterIndex\": " + number(request_.reciter) + ",\"taskIndex\": 0}";
}

bool RecitationPlayer::allFilesPresent(const std::string& requestText) const {
    Request request;
    std::string folder;
    if (!read(requestText, request, folder)) return false;
    std::string root = source_.storeRoot;
    if (root.back() != '/') root += '/';
    // Built from the request's own folder and not with fileOf(), whose folder_ belongs to the
    // recitation being played.
    const std::string base = root + "Sarvoni/reciter/" + folder + "/";
    std::error_code error;
    const auto present = [&](int surah, int ayah) {
        // With the error code, a path that cannot be examined counts as not present instead of
        // throwing.
        return std::filesystem::is_regular_file(base + recitationFileName(surah, ayah), error);
    };
    // The file of 1:1 is required for every request, even when the range does not contain it.
    if (!present(1, 1)) return false;
    for (int surah = request.fromSurah; surah <= request.toSurah; ++surah) {
        const int first = surah == request.fromSurah ? request.fromAyah : 1;
        const int last = surah == request.toSurah ? request.toAyah : source_.ayahCount(surah);
        for (int ayah = first; ayah <= last; ++ayah) {
            if (!present(surah, ayah)) return false;
        }
    }
    return true;
}

void DesktopHost::installRecitation() {
    using Arguments = std::vector<engine::HostValue>;
    // A missing argument or one of another type becomes an empty text, which read() refuses
    // because it does not parse.
    const auto text = [](const Arguments& arguments) {
        const auto* value = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
        return value != nullptr ? *value : std::string();
    };
    // The method returns nothing to the app, so the outcome of play() is dropped; a refusal is
    // seen only in the log.
    registerMethod("HostActivity", "playAudio", "(Ljava/lang/String;)V", [this, text](const Arguments& arguments) {
        recitation_.play(text(arguments));
        return engine::HostValue{};
    });
    registerMethod("HostActivity", "checkAudioAll", "(Ljava/lang/String;)Z", [this, text](const Arguments& arguments) {
        return engine::HostValue{recitation_.allFilesPresent(text(arguments))};
    });
    registerMethod("HostActivity", "playPaused", "(Z)I", [this](const Arguments& arguments) {
        const auto* paused = arguments.empty() ? nullptr : std::get_if<bool>(&arguments[0]);
        // Without a bool argument the state stays as it is, and the answer is 0 either way.
        if (paused != nullptr) recitation_.setPaused(*paused);
        return engine::HostValue{int32_t{0}};
    });
    registerMethod("HostActivity", "forward", "()I",
                   [this](const Arguments&) { return engine::HostValue{int32_t{recitation_.forward()}}; });
    registerMethod("HostActivity", "backward", "()I",
                   [this](const Arguments&) { return engine::HostValue{int32_t{recitation_.backward()}}; });
    registerMethod("HostActivity", "stopAudio", "()I", [this](const Arguments&) {
        recitation_.stop();
        return engine::HostValue{int32_t{0}};
    });
    registerMethod("HostGlobals", "isAudioPlaying", "()Z",
                   [this](const Arguments&) { return engine::HostValue{recitation_.isPlaying()}; });
    registerMethod("HostGlobals", "getAudioTask", "()Ljava/lang/String;",
                   [this](const Arguments&) { return engine::HostValue{recitation_.requestText()}; });
}

}  // namespace host
