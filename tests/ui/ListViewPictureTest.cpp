#include "ListSceneFixture.h"

#include "engine/render/Canvas.h"

#include <cstdlib>
#include <filesystem>

using engine::Color3B;
using engine::Color4B;

namespace {

class ListViewPictureTest : public ListSceneFixture {};

Color3B rowColor(int index) {
    return Color3B(static_cast<uint8_t>(40 + index * 10), static_cast<uint8_t>(220 - index * 8),
                   index % 2 == 0 ? 255 : 60);
}

}  // namespace

TEST_F(ListViewPictureTest, TwentyRowsScrolledToTheMiddleAreCutToTheClipRectangle) {
    TestDataSource source(sameSizes(20, 60));
    source.colorOf = rowColor;
    auto* list = ZRK_ListView::create();
    list->setPosition(100, 300);
    show(list, engine::Rect(0, 0, 300, 400), &source);
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(list->move(0, 20));
    }
    // 400 points up: row k's top is at 800 - 60k in the list, row 6 straddles the top edge.
    ASSERT_EQ(list->getVisibleItems().front()->index, 6);

    engine::Canvas canvas(614, 1024);
    canvas.clear(Color4B(0, 0, 0, 255));
    canvas.drawTree(scene);
    if (const char* folder = std::getenv("SARVONI_TEST_PICTURES")) {
        canvas.savePng((std::filesystem::path(folder) / "list_scrolled_clipped.png").string());
    }

    struct Probe {
        const char* where;
        int x, y;  // world points, from the lower-left corner
        Color4B expected;
    };
    const Color4B black(0, 0, 0, 255);
    const auto row = [](int index) { return Color4B(rowColor(index), 255); };
    const Probe probes[] = {
        {"row 6 just inside the top edge", 250, 695, row(6)},
        {"row 6 above the top edge", 250, 710, black},
        {"row 6 at its top, 35 points above the clip", 250, 735, black},
        {"row 10 in the middle", 250, 470, row(10)},
        {"row 13 near the bottom edge", 120, 305, row(13)},
        {"row 13 below the bottom edge", 120, 290, black},
        {"left of the clip", 95, 500, black},
        {"right of the clip", 405, 500, black},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.where);
        EXPECT_EQ(canvas.pixel(probe.x, probe.y), probe.expected);
    }
}
