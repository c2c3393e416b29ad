#include "engine/audio/AudioPlayer.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 2048;
constexpr int kEffectChannels = 16;

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

AudioPlayer& AudioPlayer::getInstance() {
    static AudioPlayer player;
    return player;
}

AudioPlayer::~AudioPlayer() { close(); }

void AudioPlayer::useSilentDevice() {
    close();
    wantSilent_ = true;
}

bool AudioPlayer::open() {
    if (opened_) return true;
    Mix_Init(MIX_INIT_MP3);
    bool ok = false;
    if (!wantSilent_) {
        ok = openMixer();
        silent_ = false;
    }
    if (!ok) {
        // No sound card (CI, containers): SDL's dummy driver takes the samples and drops them.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ok = openMixer();
        silent_ = true;
    }
    if (!ok) {
        engine::log("AudioPlayer: no audio device: %s", SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    opened_ = true;
    return true;
}

void AudioPlayer::close() {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    currentMusic_.clear();
    for (auto& [file, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened_ = false;
}

std::string AudioPlayer::resolve(const std::string& file) {
    return file.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(file);
}

void AudioPlayer::reportMissing(const std::string& file, const char* why) {
    // A screen may ask for the same missing sound on every tap; one line is enough.
    if (reported_[file]) return;
    reported_[file] = true;
    engine::logText("AudioPlayer: cannot play " + file + ": " + why);
}

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    stopBackgroundMusic();
    const std::string path = resolve(file);
    if (path.empty()) {
        reportMissing(file, "file not found");
        return;
    }
    if (!open()) return;
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        reportMissing(file, Mix_GetError());
        return;
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        reportMissing(file, Mix_GetError());
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return;
    }
    currentMusic_ = file;
    events_.push_back({AudioEvent::Kind::MusicStarted, file, loop});
}

void AudioPlayer::stopBackgroundMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    events_.push_back({AudioEvent::Kind::MusicStopped, currentMusic_});
    currentMusic_.clear();
}

void AudioPlayer::pauseBackgroundMusic() {
    if (music_) Mix_PauseMusic();
}

void AudioPlayer::resumeBackgroundMusic() {
    if (music_) Mix_ResumeMusic();
}

bool AudioPlayer::isBackgroundMusicPlaying() const {
    return opened_ && music_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

Mix_Chunk* AudioPlayer::chunkFor(const std::string& file) {
    const auto cached = chunks_.find(file);
    if (cached != chunks_.end()) return cached->second;
    const std::string path = resolve(file);
    if (path.empty()) {
        reportMissing(file, "file not found");
        return nullptr;
    }
    if (!open()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        reportMissing(file, Mix_GetError());
        return nullptr;
    }
    chunks_[file] = chunk;
    return chunk;
}

unsigned AudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        engine::logText("AudioPlayer: no free channel for " + file);
        return 0;
    }
    // pan -1 is all left, 1 all right; gain 1 is full volume.
    const float clampedPan = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - clampedPan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + clampedPan)));
    Mix_SetPanning(channel, left, right);
    Mix_Volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * std::clamp(gain, 0.0f, 1.0f))));
    events_.push_back({AudioEvent::Kind::EffectStarted, file, loop, pitch, pan, gain});
    return static_cast<unsigned>(channel) + 1;
}

void AudioPlayer::stopAllEffects() {
    if (opened_) Mix_HaltChannel(-1);
}

}  // namespace engine
