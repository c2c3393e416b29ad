/*
 * Shows supplications in groups that open and close, and starts a memorising task for the one
 * tapped. `allRows` holds headings and entries in order, while `shownRows` holds what the list
 * shows now: the headings and the entries of open groups. A tap on a heading edits `shownRows` and
 * resets the list. A tap on an entry tints the row, and when that ends selectedAnimFinish puts the
 * task into the shared state and opens the reading screen. Both lists share the same entity
 * objects, so flags set through one are seen through the other.
 */
#include "devotional/DoaScene.h"

#include "core/DoaCatalogue.h"
#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "devotional/DevotionalScreen.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextWidgets.h"

namespace {

// The value of the shared readingMode that goes with the task built in selectedAnimFinish.
constexpr int kMemorizingMode = 2;

}  // namespace

DoaList::DoaList(DoaEntity* row, DoaScene* owner) : scene(owner), entity(row) {}

bool DoaList::build() {
    if (!loadRowLayout("list_item_doa.csb")) {
        return false;
    }
    headerButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, "Panel_Header/Button_1");
    numberLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(
        rootNode, "Panel_Header/Button_1/Image_2_0/Image_2/BitmapFontLabel_1");
    titleLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(rootNode, "Panel_Header/Button_1/Label_Title");
    rangeLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(rootNode, "Panel_Child/Panel_1/BitmapFontLabel_4");
    closingImage = engine::seekWidgetByPath<engine::ui::ImageView>(rootNode, "Panel_Child/ImageChildPenutup");
    if (headerButton == nullptr || numberLabel == nullptr || titleLabel == nullptr || rangeLabel == nullptr ||
        closingImage == nullptr) {
        return false;
    }
    // The heading's button is its look only: taps go to the list, which opens and closes the group.
    headerButton->setTouchEnabled(false);
    const float scale = titleLabel->getScaleX() > 0 ? titleLabel->getScaleX() : 1.0f;
    // The area is measured before scaling: at a scale of 0.3 it is about 1467 wide to give 440 on
    // screen. The width holds as long as the scale read here equals the one setEntity gives the
    // title.
    titleLabel->setTextAreaSize(engine::Size(kTitleWidth / scale, titleLabel->getTextAreaSize().height));
    SarvoniColors::getInstance()->setStringAndColor(rootNode);
    width = kWidth;
    return true;
}

// ("Al-Baqarah", 285, 286) gives "Al-Baqarah ayyah 285 to 286 ", and (…, 201, 201) ends after "201
// ". A last ayah below the first is treated like a single ayah.
std::string DoaList::rangeText(const std::string& surahName, int fromAyah, int toAyah) {
    std::string text = surahName + " ayyah " + std::to_string(fromAyah) + " ";
    if (toAyah > fromAyah) {
        text += "to " + std::to_string(toAyah) + " ";
    }
    return text;
}

// One row object can serve as heading and later as entry, so both branches set the height and play
// the timeline part that shows their own panel.
void DoaList::setEntity(DoaEntity* row) {
    entity = row;
    if (row->isHeader) {
        titleLabel->setString(row->title + " ");
        titleLabel->setScale(0.3f);
        numberLabel->setString(std::to_string(row->group));
        headerButton->loadTextureNormal(row->isExpanded ? "image_header_scene_3.png" : "image_header_scene_2.png",
                                        engine::ui::TextureResType::PLIST);
        headerButton->setColor(SarvoniColors::getInstance()->getColor(ColorBackgroundListItemHeader));
        height = kHeadingHeight;
        timeline->play("in", false);
        return;
    }
    // The tables may be absent; the label then carries the ayah numbers without a surah name.
    const QuranMetadata* tables = GlobalVariables::getInstance()->quranTables.get();
    rangeLabel->setString(
        rangeText(tables != nullptr ? tables->surahName(row->surah) : std::string(), row->fromAyah, row->toAyah));
    closingImage->setVisible(row->isLastChild);
    height = row->isLastChild ? kLastEntryHeight : kEntryHeight;
    timeline->play("childIn", false);
}

// Runs the action on entries only; on a heading, or on a row without an entity, the call does
// nothing.
void DoaList::runningAction(engine::Action* action) {
    if (entity != nullptr && !entity->isHeader) {
        rootNode->runAction(action);
    }
}

engine::Scene* DoaScene::createScene() { return devotional::sceneWith<DoaScene>(); }

DoaScene* DoaScene::create() {
    auto* layer = new DoaScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

DoaScene::~DoaScene() {
    shownRows.clear();
    allRows.clear();
}

bool DoaScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    winSize = engine::Director::getInstance()->getWinSize();
    if (!buildScreen("doa_title")) {
        // The steps below need the list and the root node, so they are skipped when the layout
        // can't be built; the layer itself is still created.
        return true;
    }
    generateDoa();
    isBusy = false;
    devotional::fitTallScreen(rootNode, listView, std::nullopt);
    // The list reads its rows from here on, so `shownRows` and the clip have to be ready before
    // this call.
    listView->updateContent();
    SarvoniColors::getInstance()->setStringAndColor(rootNode);
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "doa_menu", "Doa Scene");
    FirebaseUserProperties::getInstance()->updateDoaSceneCount();
    return true;
}

void DoaScene::generateDoa() {
    shownRows.clear();
    allRows = GlobalVariables::getInstance()->generateDoa();
    for (DoaEntity* row : allRows) {
        // Only headings are shown at first; entries come in when their group is opened.
        if (row->isHeader) {
            shownRows.pushBack(row);
        }
    }
}

int DoaScene::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(shownRows.size()); }

ZRK_ListViewItem* DoaScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (allRows.empty() || index >= shownRows.size()) {
        return nullptr;
    }
    DoaEntity* row = shownRows[index];
    auto* item = static_cast<DoaList*>(list->getReuseNode());
    if (item == nullptr) {
        item = new DoaList(row, this);
        if (!item->build()) {
            delete item;
            return nullptr;
        }
        item->autorelease();
    }
    item->setEntity(row);
    return item;
}

void DoaScene::listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) {
    if (item == nullptr) {
        return;
    }
    auto* shown = static_cast<DoaList*>(item);
    DoaEntity* row = shown->entity;
    // The row's index in the list is its position in `shownRows`, and the inserting and erasing
    // below rely on that.
    const size_t position = static_cast<size_t>(item->index);
    if (row->isHeader) {
        row->isExpanded = !row->isExpanded;
        if (row->isExpanded) {
            size_t at = 0;
            // Matched by pointer, which works because both lists hold the same objects.
            while (at < allRows.size() && allRows[at] != row) {
                ++at;
            }
            size_t insertAt = position + 1;
            DoaEntity* last = nullptr;
            // The entries of a group must directly follow their heading in `allRows` and carry its
            // group number; the next heading ends the run. With the heading at shown position 2
            // and four entries, they go in at 3 to 6.
            for (++at; at < allRows.size() && allRows[at]->group == row->group; ++at) {
                allRows[at]->isLastChild = false;
                shownRows.insert(insertAt++, allRows[at]);
                last = allRows[at];
            }
            if (last != nullptr) {
                // The last entry gets the closing picture and the taller row. A group without
                // entries leaves `last` null.
                last->isLastChild = true;
            }
        } else {
            // Each erase moves the following rows up, so the position stays the same until the
            // next group's heading or the end is reached.
            while (position + 1 < shownRows.size() && shownRows[position + 1]->group == row->group) {
                shownRows.erase(position + 1);
            }
        }
        list->resetListView();
        return;
    }
    // Further taps on entries are ignored while the tint runs, so one selection opens the reading
    // screen once. Headings are handled above and still react.
    if (isBusy) {
        return;
    }
    isBusy = true;
    selectedRow = row;
    shown->rootNode->runAction(engine::Sequence::create(
        engine::TintTo::create(kTintSeconds, SarvoniColors::getInstance()->getColor(ColorBackgroundHeader)),
        engine::TintTo::create(kTintSeconds, 255, 255, 255),
        engine::CallFunc::create([this] { selectedAnimFinish(); })));
}

void DoaScene::selectedAnimFinish() {
    // Cleared before anything else, so entries can be tapped again after the user comes back.
    isBusy = false;
    if (selectedRow == nullptr) {
        return;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    const std::string groupKey = "doa_" + std::to_string(selectedRow->group);
    // The surah is passed for both ends of the range, since an entry never crosses into another
    // surah.
    auto* task = new TaskEntity("Memorizing", selectedRow->surah, selectedRow->fromAyah, selectedRow->surah,
                                selectedRow->toAyah, false, i18n::getInstance()->getString(groupKey),
                                leadingInt(selectedRow->number), selectedRow->group);
    state->readingMode = kMemorizingMode;
    // The shared state holds the task and lets go of the one it replaces.
    state->currentTask = task;
    // Gives up the reference from `new`, and must come after the assignment, or the task would be
    // destroyed before the state holds it.
    task->release();
    state->callerScreen = "screen_doa";
    // Pushed last, so that mode, task and caller name are in place when the reading screen is
    // created.
    GlobalVariables::screenRegistry().pushScreen(ScreenId::Reading);
}
