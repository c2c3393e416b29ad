/*
 * Counts shares and writes a drawn render texture to a file. The save finishes after the call has
 * returned, so the texture is kept alive by an extra reference and the caller by nothing but a
 * weak token.
 */
#include "online/SharedPicture.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderTexture.h"

namespace shared_picture {

void countShare() {
    FirebaseUserProperties::getInstance()->updateShareAyyahCount();
    if (engine::PreferenceStore::getInstance().getBool("firebase_login", false)) {
        FirebaseUtils::getInstance()->setData("fbs_setting", GlobalVariables::getInstance()->settingToString());
    }
}

bool save(engine::RenderTexture* target, const std::string& file, std::weak_ptr<bool> alive,
          std::function<void(const std::string&)> done) {
    Functions::createDirectoryInPath("Sarvoni/");
    // The picture lives until its file is written.
    target->retain();
    const bool queued = target->saveToFile(
        file, true, [alive, done = std::move(done)](engine::RenderTexture* saved, const std::string& path) {
            // Released before the token is checked, so the texture is freed even when the caller
            // is gone.
            saved->release();
            if (!alive.expired()) done(path);
        });
    if (!queued) target->release();
    return queued;
}

}  // namespace shared_picture
