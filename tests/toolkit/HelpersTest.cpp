/*
 * Checks the toolkit's small helpers, from angle and line arithmetic, clock text and colour
 * parsing to searching, copying and building nodes. The pure functions run as plain tests over
 * tables of input and expected result, so a further case is one more row. The node helpers run on
 * the EngineTest fixture: they hang nodes under its root or canvas, and run or step moves the
 * world on where an effect takes time. Marker is an empty component that gives the searches
 * something to find by type.
 */
#include "support/EngineTest.h"
#include "toolkit/ExtentionClass.h"
#include "toolkit/FuncGO.h"
#include "toolkit/FuncIns.h"
#include "toolkit/FuncMath.h"
#include "toolkit/FuncStr.h"
#include "toolkit/Near.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using namespace FuncMath;
// NaN compares unequal to everything, itself included, and fails each ordered comparison, so the
// rows that use it pin down which branch a helper falls into.
const float nan = std::nanf("");

TEST(FuncMathTest, SignsAndIntervals) {
    // Negative zero compares equal to zero and so counts as positive, while NaN lands on the
    // negative side, as it would with a plain x >= 0 test.
    for (const auto& [x, sign] : {std::pair{0.f, 1}, {-0.f, 1}, {-0.0001f, -1}, {nan, -1}}) EXPECT_EQ(laydau(x), sign);
    // The value comes first, then the two ends, which may stand in either order and belong to the
    // interval: 5 lies between 10 and 0, and 3 lies in the interval from 3 to 3.
    for (const Vec3 in : {Vec3(5, 10, 0), {5, 0, 10}, {10, 10, 0}, {3, 3, 3}})
        EXPECT_TRUE(isBeetween(in.x, in.y, in.z));
    // A NaN gives false both as the value and as an end.
    for (const Vec3 out : {Vec3(4, 3, 3), {nan, 0, 1}, {0, nan, 1}}) EXPECT_FALSE(isBeetween(out.x, out.y, out.z));
}

TEST(FuncMathTest, AnglesRunClockwiseFromUp) {
    // Y points up here. Turning (0, 3) by 45 degrees gives components of 3 / sqrt(2), which is 1.5
    // * sqrt(2) or about 2.12; the one-argument Vec2 puts that number in both.
    const struct {
        Vec2 v;
        float degrees;
        Vec2 clockwise, counterclockwise;
    } rotations[] = {{{0, 1}, 90, {1, 0}, {-1, 0}},
                     {{1, 0}, 90, {0, -1}, {0, 1}},
                     {{1, 0}, -90, {0, 1}, {0, -1}},
                     {{2, 0}, 180, {-2, 0}, {-2, 0}},
                     {{0, 3}, 45, Vec2(1.5f * std::sqrt(2.f)), {-1.5f * std::sqrt(2.f), 1.5f * std::sqrt(2.f)}}};
    for (const auto& [v, degrees, clockwise, counterclockwise] : rotations) {
        // The two functions take the same degrees and turn opposite ways, so a negative angle in
        // one equals a positive angle in the other.
        EXPECT_TRUE(near(RotateClockwise(v, degrees), clockwise)) << degrees;
        EXPECT_TRUE(near(Rotate(v, degrees), counterclockwise)) << degrees;
    }
    // The result is signed, clockwise being positive. Opposite directions give -180 whichever
    // comes first, and a zero vector gives 0 instead of the NaN that normalising it would produce.
    const struct {
        Vec2 from, to;
        float angle;
    } turns[] = {{{0, 1}, {1, 0}, 90},    {{0, 1}, {-1, 0}, -90},  {{1, 0}, {0, 1}, -90}, {{0, 1}, {0, -1}, -180},
                 {{0, -1}, {0, 1}, -180}, {{-1, 0}, {1, 0}, -180}, {{0, 0}, {-1, -1}, 0}, {{-1, -1}, {0, 0}, 0}};
    for (const auto& [from, to, angle] : turns) EXPECT_FLOAT_EQ(FromToAngleClockwise(from, to), angle);
    EXPECT_FLOAT_EQ(VectorToUpAngle({2, 2}), 45);
    // Each row holds the start, the end and the expected shortest turn. From 350 to 10 the raw
    // difference is -340, which wraps to 20. An exact half turn keeps the sign of the raw
    // difference: 540 becomes 180 and -540 becomes -180. Whole turns, as from 0 to 720, vanish.
    for (const Vec3 row : {Vec3(350, 10, 20),
                           {10, 350, -20},
                           {0, 540, 180},
                           {0, -540, -180},
                           {0, 180, 180},
                           {180, 0, -180},
                           {-170, 170, -20},
                           {90, 90, 0},
                           {0, 720, 0}}) {
        EXPECT_EQ(getAngleOffsetClockwise(row.x, row.y), row.z);
    }
}

TEST(FuncMathTest, Crossings) {
    // The column lines treats both pairs of points as endless lines, and segments accepts a
    // crossing only within both. In "second too short" the lines y = x and x + y = 4 meet at (2,
    // 2), but the second segment covers only x from 3 to 4, so it has no point there.
    const struct {
        const char* what;
        Vec2 p1, p2, p3, p4, lines, segments;
    } cases[] = {{"crossing", {0, 0}, {4, 4}, {0, 2}, {2, 0}, {1, 1}, {1, 1}},
                 {"crossing the other way", {0, 0}, {4, 4}, {2, 0}, {0, 2}, {1, 1}, {1, 1}},
                 {"sharing an end", {0, 0}, {1, 1}, {1, 1}, {2, 0}, {1, 1}, {1, 1}},
                 {"second too short", {0, 0}, {4, 4}, {4, 0}, {3, 1}, {2, 2}, noPoint},
                 {"first too short", {4, 0}, {3, 1}, {0, 0}, {4, 4}, {2, 2}, noPoint},
                 {"parallel", {0, 0}, {2, 2}, {0, 1}, {2, 3}, noPoint, noPoint},
                 {"collinear", {0, 0}, {2, 0}, {1, 0}, {3, 0}, noPoint, noPoint},
                 {"a point", {1, 1}, {1, 1}, {0, 0}, {2, 2}, noPoint, noPoint}};
    // noPoint can't be compared with ==, because its NaN parts differ from themselves; isPoint
    // decides which comparison applies.
    const auto same = [](Vec2 a, Vec2 b) { return isPoint(b) ? a == b : std::isnan(a.x) && std::isnan(a.y); };
    for (const auto& c : cases) {
        EXPECT_TRUE(same(intersec(c.p1, c.p2, c.p3, c.p4), c.lines)) << c.what;
        EXPECT_TRUE(same(intersecInside(c.p1, c.p2, c.p3, c.p4), c.segments)) << c.what;
    }
}

TEST(FuncStrTest, ClockTextDropsLeadingZeroFields) {
    // Fractions are cut off, not rounded. Fields above the largest one in use are dropped and the
    // lower ones stay, even as zeros: 183600 is 2 * 86400 + 3 * 3600, hence "2:03:00:00", with the
    // days unpadded. In a negative time the sign goes on each field, so -65 reads "-01:-05".
    const std::pair<double, const char*> cases[] = {{0, "00"},
                                                    {6, "06"},
                                                    {10, "10"},
                                                    {59.9, "59"},
                                                    {60, "01:00"},
                                                    {330, "05:30"},
                                                    {3600, "01:00:00"},
                                                    {10805, "03:00:05"},
                                                    {86399, "23:59:59"},
                                                    {86400, "1:00:00:00"},
                                                    {183600, "2:03:00:00"},
                                                    {-5, "-05"},
                                                    {-65, "-01:-05"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(FuncStr::secondsToString(time), text);
}

TEST(FuncStrTest, Colours) {
    // Six digits leave the colour opaque, so they equal eight digits ending in ff. The prefixes #
    // and 0x may be absent, alone or together.
    for (const char* text : {"ff8000", "#FF8000", "0xff8000", "#0xff8000ff"}) {
        EXPECT_EQ(FuncStr::parseColor(text), Color::hex(0xff8000)) << text;
    }
    // The last two of eight digits are the alpha: 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_FLOAT_EQ(FuncStr::parseColor("00000033").a, 0.2f);
    // Text that is too short, or null, gives the default colour without an exception. The cast
    // keeps the list's element type const char*, which a bare nullptr would make impossible to
    // deduce.
    for (const char* text : {"", "#123", static_cast<const char*>(nullptr)})
        EXPECT_EQ(FuncStr::parseColor(text), Color{});
    // These have the full six characters but one is no hex digit, and that throws. A sign counts
    // as such a character, although the standard number parsers would accept it.
    for (const char* text : {"12345g", "-12345", "1 3456"})
        EXPECT_THROW(FuncStr::parseColor(text), std::invalid_argument);
}

using NodeHelpersTest = EngineTest;
struct Marker : Component {};

TEST_F(NodeHelpersTest, ADelayedActionWaitsForGameTimeAndEndsWithItsNode) {
    auto& owner = root.addChild("owner").add<Marker>();
    int calls = 0;
    // Even with a delay of 0 the action doesn't run inside the call; it waits for a later frame,
    // so calls is still 0 right after it.
    FuncGO::invokeCoroutine(
        owner, [&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0);
    FuncGO::invokeCoroutine(
        owner, [&] { calls += 10; }, 0.5f);
    run(0.4f);
    // The second action has 0.1 s left at this point. Switching its node off ends it for good, and
    // switching it on again doesn't resume it, so calls stays at 1 and doesn't reach 11.
    owner.node().setActive(false).setActive(true);
    run(0.4f);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeHelpersTest, TheParentChainStopsAtAnAncestorButNotAtTheNodeItself) {
    Node& top = root.addChild("top");
    Node& middle = top.addChild("middle");
    Node& leaf = middle.addChild("leaf");
    leaf.add<Marker>();
    // The chain starts with the node itself. The leaf's own Marker doesn't end it, whereas a
    // Marker on an ancestor does, and that ancestor is still included.
    EXPECT_THAT(FuncGO::getParents<Marker>(leaf), testing::ElementsAre(&leaf, &middle, &top));
    middle.add<Marker>();
    EXPECT_THAT(FuncGO::getParents<Marker>(leaf), testing::ElementsAre(&leaf, &middle));
}

TEST_F(NodeHelpersTest, SearchesTakeInactiveChildrenParentsFirstAndARootIsItsOwnChain) {
    Node& top = root.addChild("top");
    Node& first = top.addChild("first").setActive(false);
    Node& deep = first.addChild("deep");
    Node& second = top.addChild("second");
    // The markers are added in an order unlike the tree's, so the expected order can come only
    // from walking the tree: a parent, then the whole branch of its first child, then the next
    // child.
    for (Node* node : {&second, &deep, &top, &first}) node->add<Marker>();
    std::vector<Node*> found;
    for (const Marker* marker : ExtentionClass::GetComponentsInAllChildren<Marker>(top))
        found.push_back(&marker->node());
    EXPECT_THAT(found, testing::ElementsAre(&top, &first, &deep, &second));
    EXPECT_TRUE(ExtentionClass::GetComponentsInAllChildren<Canvas>(top).empty());
    EXPECT_THAT(FuncGO::getParents(world.root()), testing::ElementsAre(&world.root()));
}

// A setting added to Camera or Canvas needs a line here on both sides, or a copy that loses it
// goes unnoticed.
TEST_F(NodeHelpersTest, CopiesTakeEverySetting) {
    Camera& original = root.addChild("eye").add<Camera>();
    original.orthographicSize = 7;
    original.depth = 3;
    original.clear = Camera::Clear::Nothing;
    original.background = Color::hex(0x123456);
    original.cullingMask = 0b1010;
    original.setEnabled(false);
    // CopyValues returns the target, not the source, so the checks below read the copy.
    const Camera& camera = FuncGO::CopyValues(original, root.addChild("copy").add<Camera>());
    EXPECT_EQ(std::tuple(camera.orthographicSize, camera.depth, camera.clear, camera.background, camera.cullingMask),
              std::tuple(7.f, 3.f, Camera::Clear::Nothing, Color::hex(0x123456), 0b1010U));
    EXPECT_FALSE(camera.enabled());

    Canvas& board = *Canvas::addTo(root, "board", 40, Canvas::Mode::Overlay).get<Canvas>();
    board.camera = original;
    board.scaler = {.referenceResolution = {720, 1280}, .match = 0.5f};
    board.receivesPointer = false;
    const Canvas& canvas = FuncGO::CopyValues(board, root.addChild("copy").add<Canvas>());
    EXPECT_EQ(canvas.mode, Canvas::Mode::Overlay);
    EXPECT_EQ(canvas.camera, board.camera);
    EXPECT_EQ(canvas.scaler.referenceResolution, Vec2(720, 1280));
    EXPECT_EQ(canvas.scaler.match, 0.5f);
    EXPECT_FALSE(canvas.receivesPointer);
    // The order 40 was given to addTo and is read back through the helper, so it has to be carried
    // over along with the plain fields.
    EXPECT_EQ(FuncGO::sortingOrderOf(canvas), 40);
}

TEST_F(NodeHelpersTest, TheTopCanvasIsTheLastOfTheHighestActiveOnes) {
    // Among equal orders the later canvas wins, so "second" beats "first"; "hidden" has a higher
    // order but is inactive and doesn't count.
    Canvas::addTo(root, "first", 500);
    Canvas::addTo(root, "second", 500);
    Canvas::addTo(root, "hidden", 900).setActive(false);
    EXPECT_EQ(FuncGO::topCanvas().node().name, "second");
    // With no active canvas left there is nothing to return a reference to, so the helper throws.
    for (Node* node : root.children()) node->setActive(false);
    EXPECT_THROW(FuncGO::topCanvas(), std::runtime_error);
}

TEST_F(NodeHelpersTest, ATemplateIsPlacedBeforeItsComponentsAreCreated) {
    // Records where its node stands at the moment of creation, which shows whether the placing
    // came first.
    struct Surveyor : Component {
        Vec2 createdAt{0};
        void onCreate() override { createdAt = node().worldPosition(); }
    };
    Node& parent = root.addChild("parent", {5, 5}).setRotation(10);
    // Position and rotation are given in world terms although the parent is moved and turned. The
    // node therefore stands at (1, 2), and its own rotation becomes 30 - 10 = 20.
    Node& made = FuncIns::Instantiate({"made", [](Node& node) { node.add<Surveyor>(); }}, {1, 2}, 30, parent);
    EXPECT_TRUE(near(made.get<Surveyor>()->createdAt, {1, 2}));
    EXPECT_NEAR(made.rotation(), 20, 1e-3f);

    // Anchors, offsets and scale all differ from those of a plain child, and the comparison is of
    // world bounds, so the copy must cover the same area however it reaches it.
    Node& model = canvas.addChild("model").setAnchors({0, 0}, {1, 0.5f}).setOffsets({10, 20}, {-30, -40}).setScale(2);
    Node& copy = canvas.addChild("copy");
    FuncIns::updateSameSize(model, copy);
    EXPECT_TRUE(near(copy.worldBounds().min, model.worldBounds().min));
    EXPECT_TRUE(near(copy.worldBounds().max, model.worldBounds().max));
}

} // namespace
} // namespace spellbough
