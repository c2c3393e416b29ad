#pragma once

#include <map>
#include <string>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

// One thing the player was asked to do and did; tests read these to see what would be heard.
struct AudioEvent {
    enum class Kind { MusicStarted, MusicStopped, EffectStarted };
    Kind kind;
    std::string file;  // the name as the caller gave it
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

// Background music (one track at a time: a new one cuts off the one before) and short sound
// effects on free channels, through SDL2_mixer. Names are resolved through FileUtils. A file that
// is missing or cannot be decoded is logged once and plays nothing. Without an audio device it
// opens SDL's silent device, so everything still runs and is recorded. Main thread only.
class AudioPlayer {
public:
    static AudioPlayer& getInstance();

    // Chooses SDL's silent device for the next open (tests and CI); closes an open device.
    void useSilentDevice();
    bool isSilent() const { return silent_; }

    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    // The music holds its place while paused; nothing happens when none plays.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // False while paused.
    bool isBackgroundMusicPlaying() const;
    // The music started last and not stopped since; empty when none.
    const std::string& currentMusic() const { return currentMusic_; }

    // Returns a channel id above 0, or 0 when nothing plays. pitch is recorded; the mixer plays
    // every effect at its own pitch.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopAllEffects();

    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // Frees every sound and closes the device; the next play opens it again.
    void close();

    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

private:
    AudioPlayer() = default;
    ~AudioPlayer();
    bool open();
    std::string resolve(const std::string& file);
    void reportMissing(const std::string& file, const char* why);
    Mix_Chunk* chunkFor(const std::string& file);

    bool opened_ = false;
    bool silent_ = false;
    bool wantSilent_ = false;
    _Mix_Music* music_ = nullptr;
    std::string currentMusic_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, bool> reported_;  // files already logged as missing
    std::vector<AudioEvent> events_;
};

}  // namespace engine
