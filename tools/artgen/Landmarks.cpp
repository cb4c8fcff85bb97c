/*
 * Draws what stands out in a scene: buildings, trees, animals, boats and a bridge. `landmark` sets
 * up a frame with its origin at the landmark's foot, mirrors it to suit the light, and calls the
 * shapes whose features the picture has; boats and bridge are placed by their own arguments
 * instead. In these frames y grows downward, so heights are negative. Later fills cover earlier
 * ones, so the order of calls within a shape matters.
 */
#include "Painter.h"

namespace artgen {

// Each landmark is drawn around the middle of its foot, with the light coming from the left.
void Painter::landmark(const Contour& contour, double depth) {
    // Taken from nearer land than the ground at `depth`, so that the silhouette stands out against
    // it.
    const Colour dark = land(depth + 0.25);
    // Camels get a frame apiece, because each must stand at the contour's own height where its
    // feet are. The negated scale makes them face the opposite way from the mirrored frame below.
    if (picture.has(Feature::Camels))
        for (double x : {landmarkX - 105, landmarkX, landmarkX + 105})
            drawing.place({{x, contour(x) + 5}, -away * 0.85, 0.85}, [&] {
                drawing.fill("M-36 0L-34-34Q-44-58-26-68Q-12-96 4-72Q14-60 26-60Q36-62 36-84Q38-94 50-91L62-86Q64-79 "
                             "48-79Q50-48 22-42L26 0H21L14-36L9 0H4L5-39Q-8-36-20-42L-19 0H-24L-27-30L-31 0z",
                             dark);
            });
    // The outlines have their shade on the right, so a horizontal scale of -1 turns them round
    // when the light comes from the right. The tests inside are independent: two features in one
    // picture are both drawn, on the same spot.
    drawing.place({{landmarkX, contour(landmarkX) + 6}, away, 1}, [&] {
        if (picture.has(Feature::Windmill)) windmill(dark);
        if (picture.has(Feature::Cottage)) cottage(dark);
        if (picture.has(Feature::Lighthouse)) lighthouse(dark);
        if (picture.has(Feature::Oak)) oak(dark);
        if (picture.has(Feature::Deer))
            drawing.fill(
                "M42 0L40-34L45-50Q48-66 "
                "54-72L44-72Q20-78-18-74L-28-104L-20-116L-32-112L-26-128L-12-136L-26-133L-22-152L-31-130"
                "L-37-114L-42-130L-40-150L-46-134L-58-146L-47-127L-42-111L-62-100L-60-94L-44-94Q-42-60-28-46L-30 0H-25"
                "L-20-38L-14 0H-9L-11-44Q6-40 22-48L28-32L24 0H29L34-28L37 0z",
                dark);
        if (picture.has(Feature::Palms)) {
            palm({-30, 0}, 190, -0.25, dark);
            palm({20, 0}, 250, 0.08, dark);
            palm({70, 0}, 140, 0.3, dark);
        }
        if (picture.has(Feature::Tower)) {
            drawing.fill(
                "M-62 10V-70H-50V-60H-38V-70H-26V-150H26V-84H44V-112H74V10zM-36-148L0-222L36-148zM38-110L59-156L80-110z"
                "M-1-220V-250L24-242L2-234V-220z",
                dark);
            lamp("M-6-104V-122Q0-132 6-122V-104zM54-72V-86Q59-94 64-86V-72z", {0, -114});
        }
        if (picture.has(Feature::Tent)) {
            // The whole tent goes down in the shaded tone, then the left face in full accent over
            // it, which leaves the right face in shade.
            drawing.fill("M-78 4L-24-82H40L92 4z", mix(picture.accent, dark, 0.55));
            drawing.fill("M-78 4L-24-82L26 4z", picture.accent);
            lamp("M-44 4L-24-52L-6 4z", {-24, -16});
        }
        if (picture.has(Feature::Igloo)) {
            whitewash("M-66 6C-66-100 86-100 86 6z");
            drawing.fill("M-60-24H80V-21H-60zM-42-50H62V-47H-42zM10-22H13V4H10zM50-22H53V4H50zM30-48H33V-24H30z"
                         "M-8-48H-5V-24H-8zM-82 6C-82-62-14-62-14 6z",
                         dark, 0.5);
            lamp("M-68 6C-68-38-30-38-30 6z", {-49, -10});
        }
    });
}

void Painter::whitewash(const Path& wall) {
    // White paint is only as bright as the sky that lights it.
    const double daylight = std::min(0.7, 0.2 + 2 * picture.sky[1].luminance());
    drawing.shine([&] { drawing.fill(wall, mix(haze, {1, 0.94, 0.86}, daylight)); });
}

void Painter::lamp(const Path& window, Point centre) {
    drawing.shine([&] {
        drawing.glow(centre, 56, 56, lamplight, 0.4);
        drawing.fill(window, lamplight);
    });
}

void Painter::windmill(Colour dark) {
    whitewash("M-40 8L-22-130H22L40 8z");
    drawing.fill("M12 8L6-130H22L40 8z", dark, 0.4);
    drawing.fill("M-28-126Q-24-160 0-166Q24-160 28-126zM-14 8V-20Q-4-36 6-20V8z", dark);
    for (double degrees : {28, 118, 208, 298})
        drawing.place({.at = {-4, -136}, .degrees = degrees},
                      [&] { drawing.fill("M-2.5 0V-116H24L18-28H2.5V0z", dark); });
    lamp("M-9-62V-78H1V-62z", {-4, -70});
}

void Painter::cottage(Colour dark) {
    whitewash("M-70 10V-52L-34-92L2-52H74V10z");
    drawing.fill("M2 10V-52H74V10z", dark, 0.45);
    drawing.fill("M-82-46L-36-100H26V-120H40V-100H52L86-46H4L-35-88L-72-46z", mix(picture.accent, dark, 0.65));
    drawing.fill("M-45 10V-26Q-35-40-25-26V10z", dark);
    drawing.fill(Path().circle({36, -136}, 8).circle({48, -158}, 12).circle({70, -184}, 16), haze, 0.6);
    lamp("M16-16V-34H32V-16zM44-16V-34H60V-16z", {38, -25});
}

void Painter::lighthouse(Colour dark) {
    const Colour light = lit(haze, 0.6);
    // The beam is outlined upright and then turned by a quarter, because the gradient runs only
    // along the frame's y. The fade therefore follows the beam: strongest at the lamp, gone after
    // 620 units one way and 360 the other. It comes first so that the tower covers its root.
    drawing.place({.at = {0, -176}, .degrees = 90}, [&] {
        drawing.fill("M0 0L-70 620H66zM0 0L-40-360H40z",
                     drawing.vertical({{-360, light, 0}, {0, light, 0.8}, {620, light, 0}}));
    });
    whitewash("M-32 6L-18-156H18L32 6zM30 6V-30H82V6z");
    drawing.fill("M-29-30L-26-62H26L29-30zM-23.5-94L-21-124H21L23.5-94zM28-28L40-48H74L88-28z",
                 mix(picture.accent, dark, 0.4));
    drawing.fill("M10 6L6-156H18L32 6z", dark, 0.35);
    drawing.fill("M-27-164H27L22-152H-22zM-22-188L0-212L22-188z", dark);
    lamp("M-14-164V-188H14V-164z", {0, -176});
}

void Painter::oak(Colour dark) {
    drawing.fill("M-24 8Q-8-30-12-60L-50-110L-2-84L8-130L14-80L56-108L14-54Q10-24 26 8z", dark);
    Path crown, highlights;
    for (Point puff : {Point{-84, -122}, {-52, -170}, {6, -192}, {60, -166}, {88, -120}, {-20, -134}, {34, -132}}) {
        crown.circle(puff, 46);
        // Puffs on the shaded right, at x 60 and 88, get no highlight. The shift of (-9, -11) is
        // about 14 long, and 14 + 28 is less than 46, so a highlight stays inside its puff.
        if (puff.x < 40) highlights.circle(puff + Point{-9, -11}, 28);
    }
    drawing.fill(crown, dark);
    drawing.fill(highlights, mix(dark, picture.accent, 0.35), 0.6);
}

void Painter::boats(Point farther, Point nearer) {
    if (!picture.has(Feature::Boats)) return;
    // The farther boat comes first, so that the nearer and larger one can cover it.
    for (const Drawing::Placement& where : {Drawing::Placement{farther, 0.5}, {nearer, 1.05}})
        drawing.place(where, [&] {
            drawing.fill(Path().streak({0, 6}, 70, 9), land(0.8), 0.35);
            drawing.fill("M-48-14H52Q42 4 26 4H-32Q-44 0-48-14zM0-14V-126H3V-14z", land(0.85));
            drawing.fill("M-4-20V-122Q-20-60-48-20z", picture.accent);
            whitewash("M7-20V-106Q40-66 46-20z");
        });
}

void Painter::bridge(double y, double depth) {
    const Path arches =
        "M-330 0V-34Q0-128 330-34V0H214C208-62 104-70 98 0H76C70-88-70-88-76 0H-98C-104-70-208-62-214 0z";
    // The reflection is the same outline turned upside down and squashed: the arch's top, 81 above
    // the water, shows about 49 below it. Unlike `boats`, this method tests no feature, so the
    // caller decides whether there is a bridge.
    drawing.place({{middle, y}, 1, -0.6}, [&] { drawing.fill(arches, land(depth), 0.3); });
    drawing.place({{middle, y}}, [&] {
        drawing.fill(arches, land(depth));
        drawing.fill("M-330-34Q0-128 330-34V-44Q0-138-330-44z", land(depth + 0.2));
    });
}

} // namespace artgen
