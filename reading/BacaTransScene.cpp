/*
 * Shows a tip picture for a moment, then hands over to the reading screen. createScene makes the
 * scene on the first call and returns the same one afterwards, so the layer's tipIndex carries on
 * from one showing to the next. onEnter picks the picture and restarts the clock that update runs
 * down.
 */
#include "reading/BacaTransScene.h"

#include "core/GlobalVariables.h"
#include "core/ScreenRegistry.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"

namespace {

engine::Scene* keptScene = nullptr;

}  // namespace

engine::Scene* BacaTransScene::createScene() {
    if (keptScene == nullptr) {
        keptScene = engine::Scene::create();
        // This extra reference keeps the scene alive while it is off screen; destroyScene gives it
        // back.
        keptScene->retain();
        auto* layer = new BacaTransScene();
        layer->init();
        keptScene->addChild(engine::autoreleased(layer));
    }
    return keptScene;
}

void BacaTransScene::destroyScene() { engine::safeRelease(keptScene); }

bool BacaTransScene::init() {
    if (!Layer::init()) {
        return false;
    }
    engine::Node* root = engine::LayoutLoader::getInstance().createNode("10SceneBacaTrans.csb");
    if (root != nullptr) {
        SarvoniColors::getInstance()->setStringAndColor(root);
        addChild(root);
        tipImage = engine::seekWidgetByName<engine::ui::ImageView>(root, "Image_Tips");
    }
    return true;
}

void BacaTransScene::onEnter() {
    Layer::onEnter();
    // From the initial -1 the first entry shows tip 0; after tip 2, (2 + 1) % 3 leads back to 0.
    tipIndex = (tipIndex + 1) % static_cast<int>(tips.size());
    const std::string& tip = tips[static_cast<size_t>(tipIndex)];
    if (tipImage != nullptr) tipImage->loadTexture(tip, engine::ui::TextureResType::PLIST);
    engine::log("ON ENTER SPALSH SCENE %s", tip.c_str());
    elapsed = 0;
    scheduleUpdate();
}

void BacaTransScene::update(float dt) {
    elapsed += dt;
    if (elapsed < kShowSeconds) return;
    // Stopped before the switch, so each entry asks for the reading screen once.
    unscheduleUpdate();
    GlobalVariables::screenRegistry().replaceScreen(ScreenId::Reading);
}
