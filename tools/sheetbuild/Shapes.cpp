#include "tools/sheetbuild/Shapes.h"

#include <cmath>
#include <functional>
#include <map>

namespace sheetbuild {
namespace {

constexpr double kPi = 3.14159265358979323846;

using Painter = std::function<void(cairo_t*, double w, double h, const Entry&)>;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Paints the current path with the line's colour at a fraction of its alpha.
void fillAlpha(cairo_t* cr, const Entry& e, double alpha) {
    cairo_set_source_rgba(cr, e.color.r, e.color.g, e.color.b, e.color.a * alpha);
    cairo_fill(cr);
}

void strokeAlpha(cairo_t* cr, const Entry& e, double width, double alpha) {
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, e.color.r, e.color.g, e.color.b, e.color.a * alpha);
    cairo_stroke(cr);
}

// Punches a hole: what is drawn next clears the pixels, so a tint shows the page behind.
void clearPath(cairo_t* cr, double width) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void box(cairo_t* cr, double w, double h, const Entry& e) {
    const double radius = e.number("radius", 12);
    const double border = e.number("border", 0);
    const double shadow = e.number("shadow", 0);
    const double inset = shadow;
    // A soft shadow: stacked translucent boxes growing outwards.
    for (int i = static_cast<int>(shadow); i > 0; --i) {
        roundedRect(cr, inset - i, inset - i + shadow / 2, w - 2 * inset + 2 * i, h - 2 * inset + 2 * i - shadow / 2,
                    radius + i);
        fillAlpha(cr, e, 0.06);
    }
    roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    if (border > 0) {
        fillAlpha(cr, e, e.number("fill", 0));
        roundedRect(cr, inset + border / 2, inset + border / 2, w - 2 * inset - border, h - 2 * inset - border,
                    radius - border / 2);
        strokeAlpha(cr, e, border, 1);
    } else {
        fillAlpha(cr, e, e.number("alpha", 1));
    }
}

void pill(cairo_t* cr, double w, double h, const Entry& e) {
    roundedRect(cr, 0, 0, w, h, h / 2);
    fillAlpha(cr, e, e.number("alpha", 1));
}

void circle(cairo_t* cr, double w, double h, const Entry& e) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2, 0, 2 * kPi);
    fillAlpha(cr, e, e.number("alpha", 1));
}

void ring(cairo_t* cr, double w, double h, const Entry& e) {
    const double width = e.number("width", 8);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - width / 2, 0, 2 * kPi);
    strokeAlpha(cr, e, width, 1);
}

void wheel(cairo_t* cr, double w, double h, const Entry& e) {
    const double rim = e.number("rim", 12);
    const double r = std::min(w, h) / 2;
    cairo_arc(cr, w / 2, h / 2, r - rim, 0, 2 * kPi);
    fillAlpha(cr, e, e.number("inner", 0.85));
    cairo_arc(cr, w / 2, h / 2, r - rim / 2, 0, 2 * kPi);
    strokeAlpha(cr, e, rim, 1);
}

void spoke(cairo_t* cr, double w, double h, const Entry& e) {
    // Wide at the hub (left, where the anchor sits), narrow at the tip.
    const double tip = h * e.number("tip", 0.4);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w - tip / 2, (h - tip) / 2);
    cairo_arc(cr, w - tip / 2, h / 2, tip / 2, -kPi / 2, kPi / 2);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillAlpha(cr, e, 1);
}

void chevron(cairo_t* cr, double cx, double cy, double size, const std::string& direction) {
    if (direction == "down") {
        cairo_move_to(cr, cx - size, cy - size / 2);
        cairo_line_to(cr, cx, cy + size / 2);
        cairo_line_to(cr, cx + size, cy - size / 2);
    } else {
        cairo_move_to(cr, cx - size / 2, cy - size);
        cairo_line_to(cr, cx + size / 2, cy);
        cairo_line_to(cr, cx - size / 2, cy + size);
    }
}

void bar(cairo_t* cr, double w, double h, const Entry& e) {
    roundedRect(cr, 0, 0, w, h, e.number("radius", 8));
    fillAlpha(cr, e, e.number("alpha", 1));
    const std::string direction = e.param("chevron", "none");
    if (direction == "none") return;
    chevron(cr, w - h / 2, h / 2, h / 6, direction);
    clearPath(cr, h / 14);
}

void gradient(cairo_t* cr, double w, double h, const Entry& e) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(pattern, 0, e.color.r, e.color.g, e.color.b, e.number("from", 1));
    cairo_pattern_add_color_stop_rgba(pattern, 1, e.color.r, e.color.g, e.color.b, e.number("to", 0));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void checkPath(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x + w * 0.18, y + h * 0.52);
    cairo_line_to(cr, x + w * 0.42, y + h * 0.76);
    cairo_line_to(cr, x + w * 0.84, y + h * 0.26);
}

void check(cairo_t* cr, double w, double h, const Entry& e) {
    checkPath(cr, 0, 0, w, h);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeAlpha(cr, e, std::min(w, h) * 0.14, 1);
}

void checkbox(cairo_t* cr, double w, double h, const Entry& e) {
    const double line = std::min(w, h) * 0.1;
    const bool on = e.param("state", "off") == "on";
    roundedRect(cr, line / 2, line / 2, w - line, h - line, std::min(w, h) * 0.2);
    if (!on) {
        strokeAlpha(cr, e, line, 1);
        return;
    }
    fillAlpha(cr, e, 1);
    checkPath(cr, 0, 0, w, h);
    clearPath(cr, line * 1.3);
}

void radio(cairo_t* cr, double w, double h, const Entry& e) {
    const double r = std::min(w, h) / 2;
    const double line = r * 0.18;
    cairo_arc(cr, w / 2, h / 2, r - line / 2, 0, 2 * kPi);
    strokeAlpha(cr, e, line, 1);
    if (e.param("state", "off") == "on") {
        cairo_arc(cr, w / 2, h / 2, r * 0.5, 0, 2 * kPi);
        fillAlpha(cr, e, 1);
    }
}

void toggle(cairo_t* cr, double w, double h, const Entry& e) {
    const bool on = e.param("state", "off") == "on";
    roundedRect(cr, 0, 0, w, h, h / 2);
    fillAlpha(cr, e, on ? 1 : 0.35);
    const double knob = h * 0.4;
    cairo_arc(cr, on ? w - h / 2 : h / 2, h / 2, knob, 0, 2 * kPi);
    if (on) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        fillAlpha(cr, e, 1);
    }
}

void sliderTrack(cairo_t* cr, double w, double h, const Entry& e) {
    roundedRect(cr, 0, 0, w, h, h / 2);
    fillAlpha(cr, e, e.number("alpha", 0.35));
}

void sliderBall(cairo_t* cr, double w, double h, const Entry& e) {
    const double r = std::min(w, h) / 2;
    cairo_arc(cr, w / 2, h / 2, r * 0.96, 0, 2 * kPi);
    fillAlpha(cr, e, 0.35);
    cairo_arc(cr, w / 2, h / 2, r * 0.72, 0, 2 * kPi);
    fillAlpha(cr, e, 1);
}

void badge(cairo_t* cr, double w, double h, const Entry& e) {
    const double r = std::min(w, h) / 2;
    cairo_arc(cr, w / 2, h / 2, r * 0.84, 0, 2 * kPi);
    fillAlpha(cr, e, 1);
    cairo_arc(cr, w / 2, h / 2, r * 0.95, 0, 2 * kPi);
    strokeAlpha(cr, e, r * 0.08, 0.6);
}

void compassDial(cairo_t* cr, double w, double h, const Entry& e) {
    const double r = std::min(w, h) / 2;
    const double cx = w / 2, cy = h / 2;
    cairo_arc(cr, cx, cy, r - r * 0.02, 0, 2 * kPi);
    strokeAlpha(cr, e, r * 0.04, 1);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const double a = degrees * kPi / 180;
        const double inner = r * (degrees % 90 == 0 ? 0.78 : 0.86);
        cairo_move_to(cr, cx + std::sin(a) * inner, cy - std::cos(a) * inner);
        cairo_line_to(cr, cx + std::sin(a) * r * 0.94, cy - std::cos(a) * r * 0.94);
        strokeAlpha(cr, e, r * (degrees % 90 == 0 ? 0.03 : 0.015), 1);
    }
    // North mark: a filled triangle at the top.
    cairo_move_to(cr, cx, cy - r * 0.72);
    cairo_line_to(cr, cx - r * 0.08, cy - r * 0.56);
    cairo_line_to(cr, cx + r * 0.08, cy - r * 0.56);
    cairo_close_path(cr);
    fillAlpha(cr, e, 1);
}

void needle(cairo_t* cr, double w, double h, const Entry& e) {
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w, h / 2);
    cairo_line_to(cr, w / 2, h);
    cairo_line_to(cr, 0, h / 2);
    cairo_close_path(cr);
    fillAlpha(cr, e, 0.45);
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w, h / 2);
    cairo_line_to(cr, 0, h / 2);
    cairo_close_path(cr);
    fillAlpha(cr, e, 1);
}

void ornament(cairo_t* cr, double w, double h, const Entry& e) {
    const int points = static_cast<int>(e.number("points", 12));
    const double r = std::min(w, h) / 2;
    const double line = r * 0.08;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = i * kPi / points - kPi / 2;
        const double radius = (i % 2 == 0 ? r - line : r * 0.8);
        const double x = w / 2 + std::cos(a) * radius, y = h / 2 + std::sin(a) * radius;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeAlpha(cr, e, line, 1);
    cairo_arc(cr, w / 2, h / 2, r * 0.62, 0, 2 * kPi);
    strokeAlpha(cr, e, line * 0.6, 1);
}

void dot(cairo_t* cr, double w, double h, const Entry& e) { circle(cr, w, h, e); }

void shadow(cairo_t* cr, double w, double h, const Entry& e) {
    const double blur = e.number("blur", std::min(w, h) / 4);
    for (int i = 0; i < static_cast<int>(blur); ++i) {
        roundedRect(cr, i, i, w - 2 * i, h - 2 * i, blur);
        fillAlpha(cr, e, 0.5 / blur);
    }
}

// A schematic head in cross-section facing right, with the point of articulation marked.
void makhraj(cairo_t* cr, double w, double h, const Entry& e) {
    // No card behind the head: the picture sits on the theme's own background, night or day.
    // The head takes the lower left of a 300 x 225 grid; the upper right is left for the letters.
    const double s = std::min(w / 300, h / 225);
    cairo_save(cr);
    cairo_scale(cr, s, s);
    cairo_translate(cr, 0, 45);
    cairo_scale(cr, 0.8, 0.8);
    cairo_move_to(cr, 40, 215);
    cairo_curve_to(cr, 30, 140, 40, 40, 130, 20);
    cairo_curve_to(cr, 200, 8, 235, 60, 240, 95);
    cairo_line_to(cr, 262, 130);
    cairo_line_to(cr, 240, 138);
    cairo_curve_to(cr, 246, 150, 244, 160, 236, 166);
    cairo_curve_to(cr, 244, 176, 236, 190, 220, 192);
    cairo_line_to(cr, 200, 215);
    cairo_set_source_rgba(cr, 0.93, 0.80, 0.70, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.35, 0.25, 0.2, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Mouth and throat: palate, tongue and the airway.
    cairo_move_to(cr, 238, 150);
    cairo_curve_to(cr, 200, 132, 160, 128, 130, 150);
    cairo_curve_to(cr, 120, 158, 118, 190, 120, 215);
    cairo_set_source_rgba(cr, 0.6, 0.3, 0.3, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 228, 160);
    cairo_curve_to(cr, 200, 150, 170, 150, 150, 170);
    cairo_curve_to(cr, 140, 182, 142, 200, 145, 215);
    cairo_set_source_rgba(cr, 0.85, 0.4, 0.45, 1);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    const double px = e.number("x", 0.75) * 300, py = e.number("y", 0.65) * 225;
    cairo_arc(cr, px, py, 11, 0, 2 * kPi);
    cairo_set_source_rgba(cr, e.color.r, e.color.g, e.color.b, 0.9);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The turned-down corner of a page: the fold in full colour, a soft shade under it.
void fold(cairo_t* cr, double w, double h, const Entry& e) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillAlpha(cr, e, 1);
    cairo_move_to(cr, w, 0);
    cairo_line_to(cr, w, h * 0.15);
    cairo_line_to(cr, w * 0.15, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillAlpha(cr, e, 0.25);
}

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {{"box", box},
                                                         {"pill", pill},
                                                         {"circle", circle},
                                                         {"ring", ring},
                                                         {"wheel", wheel},
                                                         {"spoke", spoke},
                                                         {"bar", bar},
                                                         {"gradient", gradient},
                                                         {"check", check},
                                                         {"checkbox", checkbox},
                                                         {"radio", radio},
                                                         {"toggle", toggle},
                                                         {"slider-track", sliderTrack},
                                                         {"slider-ball", sliderBall},
                                                         {"badge", badge},
                                                         {"compass-dial", compassDial},
                                                         {"needle", needle},
                                                         {"ornament", ornament},
                                                         {"dot", dot},
                                                         {"shadow", shadow},
                                                         {"makhraj", makhraj},
                                                         {"fold", fold}};
    return table;
}

}  // namespace

bool drawShape(cairo_t* cr, const Entry& entry, std::string& error) {
    const auto found = painters().find(entry.source);
    if (found == painters().end()) {
        error = "unknown shape " + entry.source;
        return false;
    }
    if (entry.width <= 0) {
        error = "shape " + entry.name + " needs a size";
        return false;
    }
    found->second(cr, entry.width, entry.height, entry);
    return true;
}

std::vector<std::string> shapeNames() {
    std::vector<std::string> names;
    for (const auto& [name, painter] : painters())
        names.push_back(name);
    return names;
}

void drawMedallion(cairo_t* cr, double w, double h, const Color& color) {
    const double side = std::min(w, h);
    const double outer = side * 0.05, inner = side * 0.10;
    cairo_save(cr);
    roundedRect(cr, outer, outer, w - 2 * outer, h - 2 * outer, (h - 2 * outer) / 2);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * 0.14);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_set_line_width(cr, side * 0.025);
    cairo_stroke(cr);
    roundedRect(cr, inner, inner, w - 2 * inner, h - 2 * inner, (h - 2 * inner) / 2);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * 0.6);
    cairo_set_line_width(cr, side * 0.01);
    cairo_stroke(cr);
    // Small diamonds at the two ends of the rim.
    for (const double x : {outer, w - outer}) {
        const double r = side * 0.05;
        cairo_move_to(cr, x, h / 2 - r);
        cairo_line_to(cr, x + r, h / 2);
        cairo_line_to(cr, x, h / 2 + r);
        cairo_line_to(cr, x - r, h / 2);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace sheetbuild
