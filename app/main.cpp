#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    int frames = 120;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        }
    }
    for (int frame = 0; frame < frames; ++frame) {
        engine::MainThreadQueue::instance().drain();
    }
    engine::log("===== sarvoni ran %d frames", frames);
    return 0;
}
