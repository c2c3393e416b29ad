#pragma once

#include "core/FirebaseUtils.h"
#include "plans/TaskStore.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/widgets/ZRK_ParentLayer.h"

#include <functional>
#include <memory>
#include <string>

class QuranMetadata;

namespace engine {
class ActionTimeline;
}

// What the khatam and memorising screens share: a layer that is its lists' source and delegate,
// the surah picker's and the dialogs' delegate and the cloud's receiver; the Quran tables; the
// task store of its kind; its timed layout; and the cloud request made once a visit.
class TaskPlanScreen : public ZRK_ParentLayer,
                       public ZRK_ListViewDataSource,
                       public ZRK_ListViewDelegate,
                       public DialogListViewDelegate,
                       public DialogDelegate,
                       public FirebaseUtilDelegate {
public:
    ~TaskPlanScreen() override;

    TaskStore& store() { return *store_; }
    const QuranMetadata& quran() const { return *tables_; }
    // The surah's name, or "" for a number the tables do not know.
    std::string surahName(int surah) const;

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;

protected:
    // The start of every plan screen's init: the layer, the tables, the store, the keyboard, and
    // the layout (coloured) whose timeline calls `lastFrame` at the end of each animation. False,
    // with a log line naming the screen, when the tables or the layout are missing.
    bool initPlanScreen(TaskStore::Kind kind, const std::string& layout, const char* screenName,
                        std::function<void()> lastFrame);
    // Nothing else asks the cloud for the stored tasks: once a visit, when signed in.
    void askCloudOnce();

    const QuranMetadata* tables_ = nullptr;
    std::unique_ptr<TaskStore> store_;

private:
    bool cloudAsked_ = false;
};
