#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// Plays a recitation request on the engine's audio module, one ayah file after another from the
// downloaded files (Sarvoni/reciter/<folder>/<surah:3><ayah:3>.mp3 under the external folder),
// each ayah "repeatAyyahCount" times and the range "repeatAllCount" times (-1: endlessly; 0 or
// less: once), as the preferences hold them when it starts. It reports through the exports
// "nextAudioPlay" (at each ayah), "audioError" (a file that does not decode, which is skipped) and
// "audioFinish". On the silent device nothing is heard, so each ayah lasts a fixed time of the
// engine clock. Main thread only.
class RecitationPlayer {
public:
    struct Source {
        std::string storeRoot;  // the external folder
        std::function<std::string(int reciterIndex)> reciterFolder;
        std::function<int(int surah)> ayahCount;
        float silentAyahSeconds = 1.0f;
    };

    explicit RecitationPlayer(Source source);
    ~RecitationPlayer();
    RecitationPlayer(const RecitationPlayer&) = delete;
    RecitationPlayer& operator=(const RecitationPlayer&) = delete;

    // Starts a request (an earlier one stops); false for one that is not a range of the Quran or
    // names an unknown reciter.
    bool play(const std::string& requestText);
    void setPaused(bool paused);
    // The next or previous ayah of the range; -1 when nothing plays or there is none.
    int forward();
    int backward();
    void stop();
    // A request runs (also while paused).
    bool isPlaying() const { return !ayat_.empty(); }
    // The running request with the ayah being recited, "" when none runs.
    std::string requestText() const;
    // Every file of the request's range is on the device (the reciter's basmala too).
    bool allFilesPresent(const std::string& requestText) const;

private:
    struct Request {
        int fromSurah = 0, fromAyah = 0, toSurah = 0, toAyah = 0, reciter = 0;
    };
    bool read(const std::string& text, Request& request, std::string& folder) const;
    std::string fileOf(int surah, int ayah) const;
    void startAyah();
    void advance();
    void tick(float dt);

    Source source_;
    Request request_;
    std::string folder_;
    std::vector<std::pair<int, int>> ayat_;
    size_t position_ = 0;
    int ayahRepeat_ = 1, allRepeat_ = 1, ayahPlays_ = 0, allPlays_ = 0;
    bool paused_ = false;
    float elapsed_ = 0;
};

}  // namespace host
