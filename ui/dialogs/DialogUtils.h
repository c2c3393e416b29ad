#pragma once

#include "ui/dialogs/DialogListViewEntity.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Layer;
class Node;
}  // namespace engine

class Dialog;
class DialogDelegate;
class DialogListView;
class DialogListViewDelegate;
class DialogSimple;
class LoadingDialog;

// The one way screens show questions, notices, pickers and the spinner. Overlays become children
// of the asking screen; the facade only remembers them, and each overlay clears its entry when it
// leaves the scene, so a screen that goes with an overlay up leaves no dangling pointer and no
// stale flag behind. Main thread only.
class DialogUtils {
public:
    static DialogUtils* getInstance();
    virtual ~DialogUtils() = default;

    void showDialog(engine::Layer* parent, int dialogId, const std::string& title, const std::string& message,
                    bool showYes, bool showNo, bool showCancel, DialogDelegate* delegate,
                    const std::string& adImage = "", bool showRate = false);
    // Shows a button when its text is not empty, captioned with that text.
    void showDialog(engine::Layer* parent, DialogDelegate* delegate, int dialogId, const std::string& title,
                    const std::string& message, const std::string& yesText, const std::string& noText,
                    const std::string& cancelText);
    void closedDialog();

    void showToast(engine::Node* node, float duration, const std::string& font, const std::string& text, float scale);
    void showToastTTF(engine::Node* node, float duration, const std::string& font, const std::string& text,
                      float scale);

    void showDialogListView(engine::Layer* parent, int dialogId, const std::vector<DialogListViewEntity*>& entries,
                            int startIndex, DialogListViewDelegate* delegate, const std::string& title, bool landscape);
    void showDialogListViewMore(engine::Layer* parent, int dialogId, const std::vector<DialogListViewEntity*>& entries,
                                int startIndex, DialogListViewDelegate* delegate, std::function<void()> onMore,
                                const std::string& title, bool landscape);
    // The picker closes itself (close button, back key, a choice).
    void closedDialogListView() {}

    void showDialogLoading(engine::Layer* parent, int dialogId, const std::string& title, const std::string& message);
    void updateDialogLoading(const std::string& title, const std::string& message);
    void hideDialogLoading();

    void showDialogSimple(engine::Layer* parent, DialogDelegate* delegate, int dialogId, const std::string& title,
                          const std::string& message, const std::string& buttonText);
    void showDialogImage(engine::Layer* parent, DialogDelegate* delegate, int dialogId, const std::string& title,
                         const std::string& message, const std::string& buttonText, const std::string& imagePath);
    void closedDialogSimple();
    void showDialogColor(engine::Layer* parent, DialogDelegate* delegate, int dialogId);

    // Where a plain picker opens: the last ten rows when fewer than ten follow the start, never
    // outside [0, n - 1].
    static int pickerStartIndex(int count, int startIndex);

    // Called by the overlays when they finish or leave the scene.
    void dialogGone(Dialog* gone);
    void loadingGone(LoadingDialog* gone);
    void dialogSimpleGone(DialogSimple* gone);
    void listViewShowed(DialogListView* picker);
    void listViewClosed(DialogListView* picker);

    bool dialogShown = false;
    Dialog* dialog = nullptr;
    bool listViewShown = false;
    DialogListView* dialogListView = nullptr;
    LoadingDialog* loadingDialog = nullptr;
    bool loadingShown = false;
    DialogSimple* dialogSimple = nullptr;

protected:
    DialogUtils() = default;

private:
    void openPicker(engine::Layer* parent, int dialogId, const std::vector<DialogListViewEntity*>& entries,
                    int startIndex, DialogListViewDelegate* delegate, const std::string& title, bool landscape,
                    bool more, std::function<void()> onMore);
    void addDialog(engine::Layer* parent, Dialog* made);
};
