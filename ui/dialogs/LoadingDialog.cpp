#include "ui/dialogs/LoadingDialog.h"

#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/dialogs/OverlayLayout.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/TextWidgets.h"

LoadingDialog* LoadingDialog::create(int dialogId) {
    auto* loading = new LoadingDialog();
    if (!loading->build(dialogId)) {
        delete loading;
        return nullptr;
    }
    return engine::autoreleased(loading);
}

bool LoadingDialog::build(int id) {
    if (!init()) return false;
    dialogId = id;
    if (!loadDialogLayout(this, kLayout, root, timeline)) return false;
    timeline->setLastFrameCallFunc([this] {
        timeline->pause();
        animationFinish();
    });
    SarvoniColors::getInstance()->setStringAndColor(root);
    if (engine::Node* dim = engine::seekNodeByPath(root, "Panel_surat")) {
        fitOverlayToWindow(dim, engine::seekNodeByPath(dim, "Panel_putih"));
    }
    titleText = engine::seekWidgetByPath<engine::ui::TextWidget>(root, "Panel_surat/Panel_putih/LabelDownload");
    messageText = titleText;
    if (titleText != nullptr) {
        // The widget's own area, so later texts keep the width.
        titleText->setTextAreaSize(engine::Size(680, titleText->getTextAreaSize().height));
        titleText->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    }
    return true;
}

LoadingDialog::~LoadingDialog() {
    DialogUtils::getInstance()->loadingGone(this);
    releaseDialogTimeline(timeline);
}

void LoadingDialog::onExit() {
    engine::Node::onExit();
    DialogUtils::getInstance()->loadingGone(this);
}

void LoadingDialog::setString(const std::string& title, const std::string& message) {
    if (titleText != nullptr) titleText->setString(title);
    if (messageText != nullptr) messageText->setString(message);
}

void LoadingDialog::showLoading() {
    state = kStateShown;
    timeline->play("in", false);
}

void LoadingDialog::hideLoading() {
    state = kStateLeaving;
    timeline->play("out", false);
}

void LoadingDialog::animationFinish() {
    if (state == kStateShown) {
        timeline->play("reload", true);
    } else if (state == kStateLeaving) {
        // With clean-up, so the timeline stops targeting the root and nothing keeps us alive.
        removeFromParentAndCleanup(true);
    }
}
