#include "ui/dialogs/DialogUtils.h"

#include "core/GlobalVariables.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogColor.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/dialogs/DialogSimple.h"
#include "ui/dialogs/LoadingDialog.h"
#include "ui/dialogs/Toast.h"
#include "ui/widgets/ZRK_ClickSprite.h"

#include "engine/scene/Layer.h"

#include <algorithm>

namespace {

constexpr int kPickerPage = 10;
constexpr int kColorZOrder = 9999;

}  // namespace

DialogUtils* DialogUtils::getInstance() {
    static DialogUtils* facade = new DialogUtils();  // lives as long as the program
    return facade;
}

void DialogUtils::addDialog(engine::Layer* parent, Dialog* made) {
    if (parent == nullptr || made == nullptr) return;
    dialog = made;
    parent->addChild(made);
    parent->setTouchEnabled(false);
    dialogShown = true;
}

void DialogUtils::showDialog(engine::Layer* parent, int dialogId, const std::string& title, const std::string& message,
                             bool showYes, bool showNo, bool showCancel, DialogDelegate* delegate,
                             const std::string& adImage, bool showRate) {
    addDialog(parent, Dialog::create(parent, dialogId, title, message, showYes, showNo, showCancel, delegate, adImage,
                                     showRate));
}

void DialogUtils::showDialog(engine::Layer* parent, DialogDelegate* delegate, int dialogId, const std::string& title,
                             const std::string& message, const std::string& yesText, const std::string& noText,
                             const std::string& cancelText) {
    Dialog* made = Dialog::create(parent, dialogId, title, message, !yesText.empty(), !noText.empty(),
                                  !cancelText.empty(), delegate, "", false);
    if (made == nullptr) return;
    const std::string& font = GlobalVariables::getInstance()->toastFont;
    const std::pair<ZRK_ClickSprite*, const std::string*> captions[] = {
        {made->yesButton, &yesText}, {made->noButton, &noText}, {made->cancelButton, &cancelText}};
    for (const auto& [button, text] : captions) {
        if (!text->empty()) button->addTextLabel(*text, font, engine::Color3B::WHITE);
    }
    addDialog(parent, made);
}

void DialogUtils::closedDialog() {
    if (!dialogShown) return;
    dialogShown = false;
    Dialog* open = dialog;
    dialog = nullptr;
    if (open != nullptr) open->closeDialog();
}

void DialogUtils::dialogGone(Dialog* gone) {
    if (gone == nullptr || dialog != gone) return;
    dialog = nullptr;
    dialogShown = false;
}

void DialogUtils::showToast(engine::Node* node, float duration, const std::string& font, const std::string& text,
                            float scale) {
    if (node != nullptr) Toast::create(node, duration, font, text, scale);
}

void DialogUtils::showToastTTF(engine::Node* node, float duration, const std::string& font, const std::string& text,
                               float scale) {
    showToast(node, duration, font, text, scale);
}

int DialogUtils::pickerStartIndex(int count, int startIndex) {
    if (count <= 0) return 0;
    int start = std::clamp(startIndex, 0, count);
    if (count - start < kPickerPage) start = count - kPickerPage;
    return std::clamp(start, 0, count - 1);
}

void DialogUtils::openPicker(engine::Layer* parent, int dialogId, const std::vector<DialogListViewEntity*>& entries,
                             int startIndex, DialogListViewDelegate* delegate, const std::string& title, bool landscape,
                             bool more, std::function<void()> onMore) {
    if (parent == nullptr) return;
    DialogListView* picker = DialogListView::getInstance(dialogId, landscape);
    if (picker == nullptr) return;
    dialogListView = picker;
    picker->resetForReuse();
    picker->setTitle(title);
    parent->addChild(picker);
    picker->delegate = delegate;
    picker->entries = entries;
    picker->showMoreOn = more;
    picker->onMore = std::move(onMore);
    const int count = static_cast<int>(entries.size());
    picker->startIndex = more ? std::clamp(startIndex, 0, std::max(0, count - 1)) : pickerStartIndex(count, startIndex);
    picker->showDialog();
}

void DialogUtils::showDialogListView(engine::Layer* parent, int dialogId,
                                     const std::vector<DialogListViewEntity*>& entries, int startIndex,
                                     DialogListViewDelegate* delegate, const std::string& title, bool landscape) {
    openPicker(parent, dialogId, entries, startIndex, delegate, title, landscape, false, nullptr);
}

void DialogUtils::showDialogListViewMore(engine::Layer* parent, int dialogId,
                                         const std::vector<DialogListViewEntity*>& entries, int startIndex,
                                         DialogListViewDelegate* delegate, std::function<void()> onMore,
                                         const std::string& title, bool landscape) {
    openPicker(parent, dialogId, entries, startIndex, delegate, title, landscape, true, std::move(onMore));
}

void DialogUtils::listViewShowed(DialogListView* picker) {
    if (picker == dialogListView) listViewShown = true;
}

void DialogUtils::listViewClosed(DialogListView* picker) {
    if (picker == dialogListView) listViewShown = false;
}

void DialogUtils::showDialogLoading(engine::Layer* parent, int dialogId, const std::string& title,
                                    const std::string& message) {
    if (parent == nullptr) return;
    if (loadingDialog == nullptr) {
        loadingDialog = LoadingDialog::create(dialogId);
        if (loadingDialog == nullptr) return;
        parent->addChild(loadingDialog);
    }
    loadingDialog->setString(title, message);
    loadingDialog->showLoading();
    loadingShown = true;
}

void DialogUtils::updateDialogLoading(const std::string& title, const std::string& message) {
    if (loadingDialog != nullptr) loadingDialog->setString(title, message);
}

void DialogUtils::hideDialogLoading() {
    if (loadingDialog == nullptr) return;
    LoadingDialog* leaving = loadingDialog;
    loadingDialog = nullptr;
    loadingShown = false;
    leaving->hideLoading();
}

void DialogUtils::loadingGone(LoadingDialog* gone) {
    if (gone == nullptr || loadingDialog != gone) return;
    loadingDialog = nullptr;
    loadingShown = false;
}

void DialogUtils::showDialogSimple(engine::Layer* parent, DialogDelegate* delegate, int dialogId,
                                   const std::string& title, const std::string& message,
                                   const std::string& buttonText) {
    if (parent == nullptr) return;
    DialogSimple* made = DialogSimple::create(dialogId, title, message, buttonText);
    if (made == nullptr) return;
    dialogSimple = made;
    parent->addChild(made);
    made->delegate = delegate;
    made->showDialog();
}

void DialogUtils::showDialogImage(engine::Layer* parent, DialogDelegate* delegate, int dialogId,
                                  const std::string& title, const std::string& message, const std::string& buttonText,
                                  const std::string& imagePath) {
    if (parent == nullptr) return;
    DialogImage* made = DialogImage::create(dialogId, title, message, buttonText, imagePath);
    if (made == nullptr) return;
    dialogSimple = made;
    parent->addChild(made);
    made->delegate = delegate;
    made->showDialog();
}

void DialogUtils::closedDialogSimple() {
    if (dialogSimple == nullptr) return;
    DialogSimple* open = dialogSimple;
    dialogSimple = nullptr;
    open->closeDialog();
}

void DialogUtils::dialogSimpleGone(DialogSimple* gone) {
    if (gone != nullptr && dialogSimple == gone) dialogSimple = nullptr;
}

void DialogUtils::showDialogColor(engine::Layer* parent, DialogDelegate* delegate, int dialogId) {
    if (parent == nullptr) return;
    if (DialogColor* made = DialogColor::create(delegate, dialogId)) parent->addChild(made, kColorZOrder);
}
