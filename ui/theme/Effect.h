#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {
class EventListenerCustom;
class Painter;
class Sprite;
class Texture2D;
}  // namespace engine

// What stands for a GL program state on the CPU renderer: the fragment shader's text as loaded,
// and the uniform values set on it.
struct EffectProgramState {
    std::string fragmentFile;
    std::string fragmentSource;
    std::map<std::string, std::vector<float>> uniforms;
};

// A shader effect for sprites. The program state is rebuilt from its file on the engine's
// "event_renderer_recreated" event; the uniforms set before are applied again.
class Effect : public engine::Ref {
public:
    static constexpr const char* kRendererRecreatedEvent = "event_renderer_recreated";

    ~Effect() override;

    // Loads the fragment shader text; false (and no program state) when it cannot be read.
    bool initGLProgramState(const std::string& fragmentFile);
    const EffectProgramState* getGLProgramState() const { return programState_.get(); }
    void setUniform(const std::string& name, std::vector<float> values);
    void setTarget(engine::Sprite* /*sprite*/) {}

    // One draw of the sprite's quad with this effect; without a program state the sprite is drawn
    // as it is.
    void drawSprite(engine::Painter& painter, engine::Sprite& sprite, const engine::AffineTransform& nodeToWorld);

protected:
    Effect();
    // The effect's pixels for the upright picture of the quad (premultiplied ARGB, same size);
    // null draws the picture unchanged.
    virtual cairo_surface_t* shade(cairo_surface_t* source) const = 0;

private:
    void rebuildProgramState();
    void dropCache();

    std::unique_ptr<EffectProgramState> programState_;
    engine::EventListenerCustom* recreatedListener_ = nullptr;
    // The last shaded picture, kept while the sprite's picture and the uniforms stay the same.
    engine::Texture2D* cachedTexture_ = nullptr;
    const engine::Texture2D* cachedSource_ = nullptr;
    engine::Rect cachedRect_;
};

// Draws an outline of a colour around the opaque pixels of a sprite, inside the sprite's quad:
// a transparent pixel takes the outline colour as strongly as the picture's alpha, sampled at eight
// points `radius` pixels around it, adds up to `threshold` (8 when all are opaque).
class EffectOutline : public Effect {
public:
    static constexpr const char* kShaderFile = "example_Outline.fsh";

    // Red, threshold 2.25, radius 0.
    static EffectOutline* create();
    static EffectOutline* create(std::array<float, 3> color, float threshold, float radius);

    const std::array<float, 3>& getColor() const { return color_; }
    float getThreshold() const { return threshold_; }
    float getRadius() const { return radius_; }

protected:
    cairo_surface_t* shade(cairo_surface_t* source) const override;

private:
    EffectOutline(std::array<float, 3> color, float threshold, float radius);

    std::array<float, 3> color_;
    float threshold_;
    float radius_;
};
