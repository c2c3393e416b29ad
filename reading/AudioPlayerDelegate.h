#pragma once

// Hears the recitation range picker: shown, closed without a choice, or a range to play.
class AudioPlayerDelegate {
public:
    virtual ~AudioPlayerDelegate() = default;
    virtual void audioPlayerShowed() {}
    virtual void audioPlayerClosed() {}
    virtual void audioPlayerPlay(int fromSurah, int fromAyah, int toSurah, int toAyah, int repeatMode) = 0;
};
