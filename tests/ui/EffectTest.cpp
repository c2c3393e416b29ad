/*
 * Draws a small square through sprite effects on an off-screen canvas and reads back pixels, or
 * uses a journal to see which effects ran and when. The outline is checked by colour at chosen
 * pixels; ordering and caching are checked with an effect that only records its calls. Effects and
 * sprites are autoreleased, so a test that drains the pool midway has to retain what it still
 * needs. The engine's singletons are reset around each test, which keeps search paths, textures
 * and listeners from leaking into the next one.
 */
#include "ui/theme/Effect.h"

#include "support/TempFolder.h"
#include "ui/theme/EffectSprite.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color4B;

namespace {

// An effect that notes when it draws and leaves the picture as it is.
class JournalEffect : public Effect {
public:
    // The result is autoreleased, so a sprite or the test must hold it before the pool is drained.
    // The default shader is the outline's file, which is found through the "res" search path;
    // shade() does not use it.
    static JournalEffect* create(const std::string& name, std::vector<std::string>& journal,
                                 const std::string& shader = EffectOutline::kShaderFile) {
        return engine::autoreleased(new JournalEffect(name, journal, shader));
    }

protected:
    // Runs when the sprite needs a newly shaded picture, not on each frame. Writing from a const
    // method is possible because journal_ is a reference. Null means that there is no replacement
    // picture.
    cairo_surface_t* shade(cairo_surface_t* /*source*/) const override {
        journal_.push_back(name_);
        return nullptr;
    }

private:
    JournalEffect(std::string name, std::vector<std::string>& journal, const std::string& shader)
        : name_(std::move(name)), journal_(journal) {
        initGLProgramState(shader);
    }
    std::string name_;
    // Belongs to the test and must outlive any drawing done with this effect.
    std::vector<std::string>& journal_;
};

class EffectTest : public testing::Test {
protected:
    // Begins from reset singletons and adds just "res", so a test can take the shaders away again
    // by resetting the file utilities.
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().reset();
        engine::FileUtils::getInstance().addSearchPath("res");
        // A 20 by 20 picture: a white 10 by 10 square in the middle, transparent around it.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, 5, 5, 10, 10);
        cairo_fill(cr);
        // The drawing context is dropped before the surface is written and released; the surface
        // has its own reference and stays valid until its own destroy call.
        cairo_destroy(cr);
        picture = folder / "square.png";
        cairo_surface_write_to_png(surface, picture.c_str());
        cairo_surface_destroy(surface);
    }
    // Pooled sprites and effects are released before the director is reset, because a dying effect
    // takes its listener off the director's dispatcher.
    void TearDown() override {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance().reset();
        engine::Director::getInstance()->reset();
    }

    // The sprite drawn centred on a 40 by 40 canvas, so the square covers 15..25 each way.
    std::unique_ptr<engine::Canvas> draw(EffectSprite* sprite) {
        // A new canvas for each call, so pixels from an earlier drawing cannot make a later check
        // pass.
        auto canvas = std::make_unique<engine::Canvas>(40, 40);
        sprite->setPosition(20, 20);
        canvas->drawTree(sprite);
        return canvas;
    }

    TempFolder folder;
    std::string picture;
};

}  // namespace

TEST_F(EffectTest, OutlineSurroundsTheOpaquePixelsWithinTheRadius) {
    EffectSprite* sprite = EffectSprite::create(picture);
    ASSERT_NE(sprite, nullptr);
    sprite->setEffect(EffectOutline::create({1, 0, 0}, 1.0f, 2.0f));
    // Checked first because a missing program would draw the plain sprite, and the red pixels
    // would then fail without showing why. The message names the file to look for.
    ASSERT_NE(sprite->getEffect()->getGLProgramState(), nullptr) << "res/" << EffectOutline::kShaderFile;
    const auto canvas = draw(sprite);

    const Color4B red(255, 0, 0, 255), white(255, 255, 255, 255), clear(0, 0, 0, 0);
    struct Case {
        int x, y;
        Color4B expected;
    };
    // The square fills pixels 15 to 24, so 14 and 25 are the first ones outside. With radius 2 the
    // outline reaches 13 and 26, while 12 and 27 stay clear.
    const Case cases[] = {
        {20, 20, white}, {15, 15, white}, {24, 24, white},  // the square stays as it is
        {14, 20, red},   {13, 20, red},   {25, 20, red},   {26, 20, red},   {20, 14, red},
        {20, 26, red},   {12, 20, clear}, {27, 20, clear}, {20, 12, clear},  // beyond the radius
        {11, 11, clear}, {2, 2, clear},   {35, 35, clear},                   // the quad's corners and outside it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canvas->pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(EffectTest, OutlineFollowsItsUniforms) {
    struct Case {
        std::array<float, 3> color;
        float threshold;
        float radius;
        Color4B atEdge;  // one pixel left of the square
    };
    // The expected strength is the number of opaque samples divided by the threshold, capped at
    // one. Three hits with threshold 1 give full alpha 255; three with threshold 6 give 0.5, or
    // 127.5, rounded to 128. With radius 0 the samples all fall on the transparent pixel itself.
    const Case cases[] = {
        {{0, 0, 1}, 1.0f, 2.0f, {0, 0, 255, 255}},
        {{1, 0, 0}, 2.25f, 0.0f, {0, 0, 0, 0}},     // the default radius draws no outline
        {{0, 1, 0}, 6.0f, 2.0f, {0, 255, 0, 128}},  // three of eight samples: half strength
    };
    for (const Case& c : cases) {
        EffectSprite* sprite = EffectSprite::create(picture);
        sprite->setEffect(EffectOutline::create(c.color, c.threshold, c.radius));
        const Color4B edge = draw(sprite)->pixel(14, 20);
        // A tolerance of one step absorbs rounding in the colour arithmetic, such as 127.5
        // becoming 127 or 128.
        EXPECT_NEAR(edge.r, c.atEdge.r, 1) << c.threshold << "/" << c.radius;
        EXPECT_NEAR(edge.g, c.atEdge.g, 1) << c.threshold << "/" << c.radius;
        EXPECT_NEAR(edge.b, c.atEdge.b, 1) << c.threshold << "/" << c.radius;
        EXPECT_NEAR(edge.a, c.atEdge.a, 1) << c.threshold << "/" << c.radius;
    }
    const EffectOutline* defaults = EffectOutline::create();
    EXPECT_EQ(defaults->getColor(), (std::array<float, 3>{1, 0, 0}));
    EXPECT_FLOAT_EQ(defaults->getThreshold(), 2.25f);
    EXPECT_FLOAT_EQ(defaults->getRadius(), 0.0f);
    // Looks at the program's own uniforms as well as the getters, since a value kept only in the
    // effect would not reach the shader.
    EXPECT_EQ(defaults->getGLProgramState()->uniforms.at("u_threshold"), (std::vector<float>{2.25f}));
}

TEST_F(EffectTest, EffectsDrawInOrderAroundTheDefaultOne) {
    std::vector<std::string> journal;
    EffectSprite* sprite = EffectSprite::create(picture);
    // Added out of order, so the expected sequence comes about only by sorting. Negative orders
    // run before the default effect, zero and above after it, and equal orders keep the order in
    // which they were added.
    sprite->addEffect(JournalEffect::create("plus3", journal), 3);
    sprite->addEffect(JournalEffect::create("minus1", journal), -1);
    sprite->addEffect(JournalEffect::create("zero", journal), 0);
    sprite->addEffect(JournalEffect::create("zero again", journal), 0);
    sprite->addEffect(JournalEffect::create("minus5", journal), -5);
    sprite->setEffect(JournalEffect::create("default", journal));
    // The sprite is autoreleased too; without this reference the drain on the next line would
    // destroy it along with its effects.
    sprite->retain();
    engine::AutoreleasePool::instance().drain();  // the sprite's references keep the effects

    draw(sprite);
    EXPECT_EQ(journal, (std::vector<std::string>{"minus5", "minus1", "default", "zero", "zero again", "plus3"}));

    // Without a default effect the sprite draws itself plainly between the two groups.
    sprite->setEffect(nullptr);
    const auto canvas = draw(sprite);
    EXPECT_EQ(canvas->pixel(20, 20), Color4B(255, 255, 255, 255));
    sprite->release();
}

TEST_F(EffectTest, MissingShaderDrawsThePlainSprite) {
    engine::FileUtils::getInstance().reset();  // no "res": the shader file is not found
    EffectSprite* sprite = EffectSprite::create(picture);
    sprite->setEffect(EffectOutline::create({1, 0, 0}, 1.0f, 2.0f));
    // The effect stays attached but has no program. The sprite then falls back to its plain
    // picture: white inside the square, and no outline at pixel 14.
    EXPECT_EQ(sprite->getEffect()->getGLProgramState(), nullptr);
    const auto canvas = draw(sprite);
    EXPECT_EQ(canvas->pixel(20, 20), Color4B(255, 255, 255, 255));
    EXPECT_EQ(canvas->pixel(14, 20), Color4B(0, 0, 0, 0));
    EXPECT_EQ(EffectSprite::create(folder / "missing.png"), nullptr);
}

TEST_F(EffectTest, RendererRecreatedRebuildsTheProgramWithItsUniforms) {
    folder.write("test.fsh", "void main() {}");
    std::vector<std::string> journal;
    // The shader comes from the temporary folder so that its text can be changed on disk before
    // the rebuild.
    JournalEffect* effect = JournalEffect::create("e", journal, folder / "test.fsh");
    effect->retain();
    // Set before the rebuild, and expected to be still there on the new program afterwards.
    effect->setUniform("u_radius", {3});
    EffectSprite* sprite = EffectSprite::create(picture);
    sprite->setEffect(effect);
    draw(sprite);
    draw(sprite);
    // Two draws lead to one shading call, even though this effect returned null for its picture.
    EXPECT_EQ(journal.size(), 1u) << "the shaded picture is kept between frames";

    folder.write("test.fsh", "void main() { /* again */ }");
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(Effect::kRendererRecreatedEvent);
    ASSERT_NE(effect->getGLProgramState(), nullptr);
    // The changed text proves that the file was read again, and not that the old source was
    // compiled a second time.
    EXPECT_EQ(effect->getGLProgramState()->fragmentSource, "void main() { /* again */ }");
    EXPECT_EQ(effect->getGLProgramState()->uniforms.at("u_radius"), (std::vector<float>{3}));
    draw(sprite);
    EXPECT_EQ(journal.size(), 2u) << "drawn afresh after the rebuild";

    // The sprite's reference, the test's and the pool's are given up in turn, and the last one
    // destroys the effect. Only then does the event below test that no listener still points to
    // it.
    sprite->setEffect(nullptr);
    effect->release();
    engine::AutoreleasePool::instance().drain();
    // The effect is gone; its listener went with it.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(Effect::kRendererRecreatedEvent);
}
