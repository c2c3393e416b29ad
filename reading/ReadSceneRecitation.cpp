#include "core/HostClasses.h"
#include "reading/ReadScene.h"

#include "engine/bridge/HostBridge.h"
#include "engine/ui/Button.h"

void ReadScene::doStop() {
    if (audioPlayButton != nullptr) {
        audioPlayButton->loadTextureNormal("button_audio_play.png", engine::ui::TextureResType::PLIST);
        audioPlayButton->setTag(0);
    }
    isAudioPaused = false;
    if (audioDisablePanel != nullptr) audioDisablePanel->setVisible(false);
    engine::callStaticInt(host_classes::kHostActivity, "stopAudio", "()I");
}
