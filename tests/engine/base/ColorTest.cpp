#include "engine/base/Color.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Color3B;
using engine::Color4B;
using engine::Color4F;

TEST(ColorTest, FloatToByteRoundsAndClamps) {
    struct Case {
        float channel;
        uint8_t byte;
    };
    const Case cases[] = {{0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.2f, 51}, {-0.3f, 0}, {1.7f, 255}, {NAN, 0}};
    for (const Case& item : cases) {
        EXPECT_EQ(Color4B(Color4F(item.channel, 0, 0, 1)).r, item.byte) << item.channel;
    }
}

TEST(ColorTest, ByteColorsSurviveARoundTripThroughFloats) {
    for (int value = 0; value <= 255; ++value) {
        const Color4B color(static_cast<uint8_t>(value), 7, 200, static_cast<uint8_t>(255 - value));
        EXPECT_EQ(Color4B(Color4F(color)), color);
    }
}

TEST(ColorTest, ConversionsKeepChannels) {
    const Color4B withAlpha(Color3B(10, 20, 30), 40);
    EXPECT_EQ(withAlpha, Color4B(10, 20, 30, 40));
    EXPECT_EQ(Color3B(withAlpha), Color3B(10, 20, 30));
    EXPECT_FLOAT_EQ(Color4F(Color3B(255, 0, 51), 0.5f).b, 0.2f);
}

TEST(ColorTest, ChannelProduct) {
    EXPECT_EQ(engine::multiplyChannel(255, 255), 255);
    EXPECT_EQ(engine::multiplyChannel(200, 0), 0);
    EXPECT_EQ(engine::multiplyChannel(200, 128), 100);  // 25600 / 255, truncated
}
