/*
 * Checks how a bough becomes a strip of left and right vertices and how the strips of a tree are
 * merged into meshes. Genomes are changed first, then grown() plants and grows a tree, and
 * positions, depths and indices are compared with values worked out by hand.
 */
#include "tree/TreeTest.h"

#include <gmock/gmock.h>

namespace spellbough {

namespace {

using Outline = TreeTest;

// Each row holds a left and then a right vertex, so edge 0 collects the left heights and edge 1
// the right ones.
std::vector<float> edgeHeights(const BoughMeshVertex& outline, std::size_t edge) {
    std::vector<float> heights;
    for (std::size_t i = edge; i < outline.vertices.size(); i += 2) heights.push_back(outline.vertices[i].position.y);
    return heights;
}

auto areAbout(std::vector<float> expected) {
    return testing::Pointwise(testing::FloatNear(1e-3f), std::move(expected));
}

TEST_F(Outline, IsAStripWholeCutOrBetweenTwoCuts) {
    trunk.growthProperty.rendererScale = 2;
    grown(1);
    BoughMeshVertex outline(stem());
    outline.calculateVertex();
    // Four tiles at scale 2 give 8 segments: 9 rows of 2 vertices, and 8 * 2 triangles of 3
    // indices.
    EXPECT_EQ(outline.vertices.size(), 18U);
    EXPECT_EQ(outline.triangles.size(), 48U);
    EXPECT_TRUE(near(outline.vertices[0].position, {-0.05f, 0}));
    EXPECT_EQ(outline.vertices.back().uv, Vec2(1, 1));

    EXPECT_THAT(edgeHeights(outline.calculateVertex(0.5f, 0.5f), 0), areAbout({0, 0.125f, 0.25f, 0.375f, 0.5f, 0.5f}));
    // Each side stops at its own cut. The row at 0.5 keeps that height on the right, cut at 0.6,
    // but is pulled down to 0.4 on the left.
    outline.calculateVertex(0.4f, 0.6f);
    EXPECT_THAT(edgeHeights(outline, 0), areAbout({0, 0.125f, 0.25f, 0.375f, 0.4f, 0.4f}));
    EXPECT_THAT(edgeHeights(outline, 1), areAbout({0, 0.125f, 0.25f, 0.375f, 0.5f, 0.6f}));
    EXPECT_THAT(edgeHeights(outline.calculateVertex(0.4f, 0.4f, 0.7f, 0.7f), 1),
                areAbout({0.4f, 0.4f, 0.5f, 0.625f, 0.7f}));
}

TEST_F(Outline, ASideBoughStartsAlongItsParentAndATipBoughAcrossIt) {
    side.growthProperty.randomWidthSpeed = Vec2(0.02f);
    branchAt(0.5f, 40);
    branchAt(1, 40);
    grown(1);
    // 0.52 is the start at 0.5 plus the side bough's own radius of 0.02, whereas the tip bough
    // begins with the trunk's radius of 0.05.
    EXPECT_TRUE(near(branch(0).meshVertex.vertices[0].position, {0, 0.52f}));
    EXPECT_TRUE(near(branch(1).meshVertex.vertices[0].position, {-0.05f, 1}));
    EXPECT_FLOAT_EQ(stem().meshVertex.localZPosition, 1);
    EXPECT_FLOAT_EQ(branch(1).meshVertex.localZPosition, 0.11f);
    // The result adds up powers of ten: 0.1 + 0.01 + 0.001 here, 0.01 alone for (0, 2), and
    // nothing when the first argument is -1.
    EXPECT_FLOAT_EQ(BoughMeshVertex::generateZUp(2, 1), 0.111f);
    EXPECT_FLOAT_EQ(BoughMeshVertex::generateZUp(0, 2), 0.01f);
    EXPECT_EQ(BoughMeshVertex::generateZUp(-1, 2), 0);
}

TEST_F(Outline, BoughsShareOneMeshForEachMaterial) {
    trunk.growthProperty.tileHeight = 1;
    trunk.scionProperty.minimumScionVisibleHeight = 100;
    branchAt(0.5f);
    const auto meshes = grown(1).node().findAll<Mesh>();
    ASSERT_EQ(meshes.size(), 1U);
    EXPECT_THAT(meshes[0]->triangles, testing::ElementsAre(1, 0, 2, 2, 3, 1, 4, 5, 6, 6, 5, 7))
        << "a strip, then a young bough's quad";

    // The copy has the same content but is another object, which is enough to need a second mesh.
    side.growthProperty.material = std::make_shared<const Material>(*trunk.growthProperty.material);
    const auto two = grown(1).node().findAll<Mesh>();
    ASSERT_EQ(two.size(), 2U);
    // The cut lies below the branch at 0.5, so nothing is left to draw with the second material.
    cut({-1, 0.2f}, {1, 0.2f});
    step();
    EXPECT_TRUE(two[1]->vertices.empty());
}

} // namespace

} // namespace spellbough
