/*
 * Turns user actions on the prayer wall into web requests and brings the replies back to the
 * widgets. The do methods build a request and hand it to send(), which counts it as in flight and
 * posts it; receive() classifies the reply and stores it in wall_. The widgets change later, when
 * randomUpdate() takes queued actions from the wall and dialogUpdate() shows its error text. Some
 * actions start a further request, so one reply can lead to the next fetch.
 */
#include "core/GlobalVariables.h"
#include "core/SarvoniApiTools.h"
#include "core/WebServices.h"
#include "core/i18n.h"
#include "online/OnlineWidgets.h"
#include "online/PeloraScene.h"
#include "ui/dialogs/DialogUtils.h"

#include "engine/base/Log.h"
#include "engine/network/HttpRequest.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextWidgets.h"

namespace {

using online_widgets::setShown;
using online_widgets::setText;

// Calls whose button is off while one waits for its reply: a second tap sends nothing.
bool guarded(PeloraCall call) {
    // Mine and Random are left out, so several of them can wait at once. The guard works per kind:
    // a waiting amen does not hold back a report.
    return call == PeloraCall::Amen || call == PeloraCall::Report || call == PeloraCall::Delete ||
           call == PeloraCall::Submit;
}

const char* logName(PeloraCall call) {
    switch (call) {
        case PeloraCall::Mine:
            return "mineCallback";
        case PeloraCall::Random:
            return "getRandomCallback";
        case PeloraCall::Amen:
            return "aminCallback";
        case PeloraCall::Report:
            return "reportCallback";
        case PeloraCall::Delete:
            return "deleteCallback";
        case PeloraCall::Submit:
            return "submitCallback";
    }
    return "";
}

// Runs from the per-frame refresh, so it touches the button only when the state really changes.
void setButtonEnabled(engine::ui::Button* button, bool enabled) {
    if (button != nullptr && button->isEnabled() != enabled) {
        button->setEnabled(enabled);
    }
}

}  // namespace

// An empty request is dropped without a trace, which lets callers pass a builder's result straight
// on.
void PeloraScene::send(const std::optional<PeloraRequest>& request) {
    if (!request || (guarded(request->call) && wall_.inFlight(request->call))) {
        return;
    }
    // Counted before posting, because store() takes one off the count for each reply.
    wall_.markSent(request->call);
    refreshBusyButtons();
    // The callback holds a plain this, so the weak token has to be tested before any member is
    // used. The kind of call is copied because the request reference need not last until the
    // reply.
    std::weak_ptr<bool> alive = alive_;
    const PeloraCall call = request->call;
    SarvoniApiTools::getInstance()->processPost(
        request->signature, request->body, web_services::apiUrl(request->path),
        [this, alive, call](engine::HttpClient*, engine::HttpResponse* response) {
            if (alive.expired()) {
                return;
            }
            receive(call, response);
        });
}

void PeloraScene::receive(PeloraCall call, const engine::HttpResponse* response) {
    // A null response is treated as a failed one with code 0.
    const bool succeeded = response != nullptr && response->isSucceed();
    const long code = response != nullptr ? response->getResponseCode() : 0;
    if (call != PeloraCall::Random && call != PeloraCall::Amen) {
        engine::log("%s Response Code : %ld", logName(call), code);
    }
    // The body is opened only for a successful reply with code 200; otherwise the classifier gets
    // an empty text along with the code and the connection message.
    const std::string opened =
        succeeded && code == 200 ? SarvoniApiTools::getInstance()->processResponse(response) : std::string();
    wall_.store(call,
                classifyPeloraReply(call, succeeded, code, opened, i18n::getInstance()->getString("connect_fail")));
}

void PeloraScene::doMine() {
    // Both buttons act on the shown prayer, so they stay hidden during the fetch. The ShowMine
    // step in applyPending() shows them again.
    setShown(deleteButton_, false);
    setShown(shareMineButton_, false);
    send(peloraListRequest(PeloraCall::Mine, account_));
}

void PeloraScene::doGetData() {
    // Checked before the loading panel goes up, as no reply would come to take it down.
    if (!account_.signedIn) {
        return;
    }
    showLoading(true);
    send(peloraListRequest(PeloraCall::Random, account_));
}

// random is null while no prayer is held, so the request builder is then given a null pointer.
void PeloraScene::doAmin() { send(peloraPrayerRequest(PeloraCall::Amen, account_, wall_.random.get())); }

void PeloraScene::doReport() { send(peloraPrayerRequest(PeloraCall::Report, account_, wall_.random.get())); }

void PeloraScene::doDelete() { send(peloraPrayerRequest(PeloraCall::Delete, account_, wall_.shownMine())); }

void PeloraScene::doSubmit() {
    if (editBox_ != nullptr) {
        send(peloraSubmitRequest(account_, editBox_->getText()));
    }
}

void PeloraScene::refreshBusyButtons() {
    setButtonEnabled(amenButton_, !wall_.inFlight(PeloraCall::Amen));
    setButtonEnabled(reportButton_, !wall_.inFlight(PeloraCall::Report));
    setButtonEnabled(deleteButton_, !wall_.inFlight(PeloraCall::Delete));
    setButtonEnabled(submitButton_, !wall_.inFlight(PeloraCall::Submit));
}

// Buttons are refreshed first, since a reply stored after the last frame has lowered its count
// without touching them.
void PeloraScene::randomUpdate(float /*delta*/) {
    refreshBusyButtons();
    if (wall_.clearCompose) {
        wall_.clearCompose = false;
        if (editBox_ != nullptr) {
            editBox_->setText("");
            setText(counter_, "0/300");
        }
    }
    applyPending();
    if (wall_.hideLoading) {
        wall_.hideLoading = false;
        showLoading(false);
    }
}

void PeloraScene::applyPending() {
    // One action is taken per frame; others in the queue wait for the following frames.
    switch (wall_.takePendingAction()) {
        case PeloraView::Nothing:
            break;
        case PeloraView::FetchRandom:
            doGetData();
            break;
        case PeloraView::OpenMineAndFetch:
            playAnimation(pelora_state::kMineIn);
            doMine();
            break;
        case PeloraView::ShowNotice:
            showNotice();
            break;
        case PeloraView::ShowRandom:
            showRandom(wall_.found);
            break;
        case PeloraView::FetchMine:
            doMine();
            break;
        case PeloraView::ShowMineEmpty:
            showMineEmpty();
            break;
        case PeloraView::ShowMine:
            setShown(deleteButton_, true);
            setShown(shareMineButton_, true);
            setText(mineCaption_, i18n::getInstance()->getString("your_doa"));
            showMineData();
            break;
    }
}

void PeloraScene::dialogUpdate(float /*delta*/) {
    if (wall_.errorText.empty()) {
        return;
    }
    DialogUtils::getInstance()->showToast(this, 1.0f, GlobalVariables::getInstance()->toastFont, wall_.errorText, 1.0f);
    // Cleared after the toast, or the same message would appear again on the next frame.
    wall_.errorText.clear();
    showLoading(false);
}
