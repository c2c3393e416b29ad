/*
 * Sets up and tears down what the plan screens share, and sends their cloud request.
 * initPlanScreen must succeed before store, quran, surahName or askCloudOnce is used, since these
 * dereference pointers it sets.
 */
#include "plans/TaskPlanScreen.h"

#include "core/GlobalVariables.h"
#include "core/QuranMetadata.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"

TaskPlanScreen::~TaskPlanScreen() {
    // A cloud answer may still be pending when the screen closes; forgetting the delegate keeps it
    // from reaching a destroyed object.
    FirebaseUtils::getInstance()->forgetDelegate(this);
    engine::safeRelease(timeline);
}

bool TaskPlanScreen::initPlanScreen(TaskStore::Kind kind, const std::string& layout, const char* screenName,
                                    std::function<void()> lastFrame) {
    if (!ZRK_ParentLayer::init()) {
        return false;
    }
    // Checked before the store is made, because the store keeps a reference to the tables.
    tables_ = GlobalVariables::getInstance()->quranTables.get();
    if (tables_ == nullptr) {
        engine::log("%s: no Quran tables", screenName);
        return false;
    }
    store_ = std::make_unique<TaskStore>(kind, *tables_);
    setKeyboardEnabled(true);
    if (!addTimedLayout(layout, root, timeline, std::move(lastFrame))) {
        engine::log("%s: no layout %s", screenName, layout.c_str());
        return false;
    }
    SarvoniColors::getInstance()->setStringAndColor(root);
    return true;
}

void TaskPlanScreen::askCloudOnce() {
    // The flag is set only when signed in, so a call made before sign-in does not use up the
    // visit's one request.
    if (!cloudAsked_ && GlobalVariables::getInstance()->firebase_login) {
        cloudAsked_ = true;
        FirebaseUtils::getInstance()->getData(store_->mirrorKey(), this);
    }
}

std::string TaskPlanScreen::surahName(int surah) const { return tables_->surahName(surah); }
