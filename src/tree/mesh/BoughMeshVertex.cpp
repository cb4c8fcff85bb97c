/*
 * Turns a bough's tiles into a strip of vertex pairs in world space. A full rebuild empties the
 * vertices, walks the tiles through forEachRow, which hands over one row for each radius sample,
 * and ends in joinRows, which makes the triangles. The cut variants pull rows beyond a cut onto
 * the cut itself, so the strip can end along a slanted line. The triangles of a strip depend on
 * nothing but its number of rows, which is kept as the layout.
 */
#include "tree/mesh/BoughMeshVertex.h"

#include "toolkit/FuncMath.h"
#include "tree/Tree.h"

#include <fmt/format.h>

namespace spellbough {

namespace {

/// A child at least this far along its parent's last tile carries the parent on rather than branching from it.
constexpr float continuationYV = 0.8f;

enum class Edge { Left, Right };

struct Row {
    float height;
    MeshVertex left;
    MeshVertex right;
};

/// Half the bough's width within its first tile, where the cross-section turns from the way its parent lies.
Vec2 rootOffset(const Bough& bough, int sample, float yv) {
    const BoughTile& tile = bough.tiles.front();
    float turn = tile.angle + tile.offsetAngle;
    float radius = tile.radius[sample];
    if (const Scion* scion = bough.parentScion) {
        const bool continues = scion->parentTile->isLastTile && scion->yv >= continuationYV;
        // A side branch starts with its cross-section along its parent's length, not across it.
        // Taking 90 degrees off a positive angle, or adding them to a negative one, keeps the
        // twist short: with no offset angle, 60 becomes -30 and -60 becomes 30.
        if (!continues) turn += tile.angle > 0 ? -90.f : 90.f;
        // The first row borrows the parent's last radius, so that the two strips meet without a
        // step in width.
        if (continues && sample == 0) radius = scion->parentTile->radius.back();
    }
    return FuncMath::RotateClockwise(tile.normal(), -(1 - yv) * turn) * radius;
}

/// Calls `visit` with each row from the start of `firstTile` on, for as long as it returns true.
template <class Visit>
void forEachRow(const Bough& bough, int firstTile, Visit visit) {
    const int rowsPerTile = bough.property.growthParameter.rendererScale;
    const auto lastRow = static_cast<float>(bough.tileCount() * rowsPerTile);
    for (int k = firstTile; k < bough.tileCount(); ++k) {
        const BoughTile& tile = bough.tiles[k];
        for (int i = 0; i < std::ssize(tile.radius); ++i) {
            const float yv = static_cast<float>(i) / static_cast<float>(rowsPerTile);
            // Tile index and sample together count rows from the root: with 4 tiles of 5 rows,
            // sample 3 of tile 2 is row 13 of 20, a height of 0.65.
            const float height = static_cast<float>(k * rowsPerTile + i) / lastRow;
            const Vec2 center = tile.pointAt(yv);
            const Vec2 offset =
                (k == 0 ? rootOffset(bough, i, yv) : tile.normal() * tile.radius[i]) * bough.tree.treeScale;
            const Color color = tile.currentColor();
            if (!visit(Row{height, {center - offset, color, {0, height}}, {center + offset, color, {1, height}}}))
                return;
        }
    }
}

MeshVertex cutPoint(const Bough& bough, Edge edge, float height) {
    const auto [index, yv] = bough.placeOf(height);
    const BoughTile& tile = bough.tiles[index];
    // The width is that of the sample at or below the cut: 0.7 of a tile with 5 rows gives 3.5, so
    // sample 3. At yv 1 the product can pass the last sample, hence the limit.
    const auto sample = static_cast<std::size_t>(yv * static_cast<float>(bough.property.growthParameter.rendererScale));
    const Vec2 offset = tile.normal() * tile.radius[std::min(sample, tile.radius.size() - 1)];
    if (edge == Edge::Left) return {tile.pointAt(yv) - offset, tile.currentColor(), {0, height}};
    return {tile.pointAt(yv) + offset, tile.currentColor(), {1, height}};
}

} // namespace

BoughMeshVertex::BoughMeshVertex(Bough& source)
    : bough(source), material(source.property.growthParameter.material),
      localZPosition(generateZUp(source.index, source.generation)) {}

float BoughMeshVertex::generateZUp(int index, int generation) {
    float depth = 0;
    // The terms shrink tenfold, so a whole generation stays below the first term of the one
    // before. In generation 1, index 0 has 0.1 and index 1 has 0.11, while nothing in generation 2
    // reaches 0.012.
    for (int i = 0; i <= index; ++i) depth += std::pow(0.1f, static_cast<float>(generation + i));
    return depth;
}

void BoughMeshVertex::UpdateRenderer() {
    if (bough->isCut()) {
        calculateVertex(bough->renderLeft(), bough->renderRight());
    } else {
        calculateVertex();
    }
}

BoughMeshVertex& BoughMeshVertex::calculateVertex() {
    vertices.clear();
    forEachRow(*bough, 0, [this](const Row& row) {
        addRow(row.left, row.right);
        return true;
    });
    joinRows();
    return *this;
}

BoughMeshVertex& BoughMeshVertex::calculateVertex(float renderLeft, float renderRight) {
    const MeshVertex left = cutPoint(*bough, Edge::Left, renderLeft);
    const MeshVertex right = cutPoint(*bough, Edge::Right, renderRight);
    vertices.clear();
    forEachRow(*bough, 0, [&](const Row& row) {
        addRow(row.height > renderLeft ? left : row.left, row.height > renderRight ? right : row.right);
        // The walk ends at the first row that is above the lower cut and not below the higher one.
        // With cuts at 0.5 and 0.7 and rows 0.1 apart, row 0.6 has one edge on its cut and row 0.7
        // is the last.
        return row.height <= std::min(renderLeft, renderRight) || row.height < std::max(renderLeft, renderRight);
    });
    joinRows();
    return *this;
}

BoughMeshVertex& BoughMeshVertex::calculateVertex(float renderBotLeft, float renderBotRight, float renderTopLeft,
                                                  float renderTopRight) {
    const Bough& source = *bough;
    const float bottom = std::max(renderBotLeft, renderBotRight);
    const float top = std::min(renderTopLeft, renderTopRight);
    const float end = std::max({bottom, renderTopLeft, renderTopRight});
    // Outside the rows that are taken whole, an edge snaps to the nearer of its two cuts, so rows
    // well below the band collapse onto its bottom and those well above onto its top.
    const auto nearerCut = [&source](Edge edge, float height, float low, float high) {
        return cutPoint(source, edge, height <= (low + high) / 2 ? low : high);
    };
    vertices.clear();
    forEachRow(source, source.getTileIndex(std::min(renderBotLeft, renderBotRight)), [&](const Row& row) {
        if (row.height >= bottom && row.height <= top) {
            addRow(row.left, row.right);
            return true;
        }
        addRow(nearerCut(Edge::Left, row.height, renderBotLeft, renderTopLeft),
               nearerCut(Edge::Right, row.height, renderBotRight, renderTopRight));
        return row.height < end;
    });
    joinRows();
    return *this;
}

void BoughMeshVertex::calculateRushVertex() {
    const BoughTile& first = bough->tiles.front();
    const BoughTile& last = bough->tiles.back();
    const Vec2 root = first.lossyPosition();
    const Vec2 tip = last.lossyEndPosition();
    const float length = glm::distance(root, tip);
    // The bough's direction turned a quarter to the right: an upright bough gives (1, 0). When
    // root and tip coincide, the quad collapses in place of a division by zero.
    const Vec2 across = length > 0 ? Vec2(tip.y - root.y, root.x - tip.x) / length : Vec2(0);
    vertices = {{root - across * first.radius.front(), first.currentColor(), {0, 0}},
                {root + across * first.radius.front(), first.currentColor(), {1, 0}},
                {tip - across * last.radius.front(), last.currentColor(), {0, 1}},
                {tip + across * last.radius.front(), last.currentColor(), {1, 1}}};
    triangles = {0, 1, 2, 2, 1, 3};
    // No row count is negative, so the next strip is sure to join its triangles anew.
    layout_ = -1;
}

void BoughMeshVertex::addRow(const MeshVertex& left, const MeshVertex& right) {
    vertices.push_back(left);
    vertices.push_back(right);
}

void BoughMeshVertex::joinRows() {
    const int rows = static_cast<int>(vertices.size() / 2);
    if (std::exchange(layout_, rows) == rows) return;
    // Three rows make two quads, so 12 corners; the second quad starts at vertex 2 and reads 3, 2,
    // 4, 4, 5, 3.
    triangles.resize((vertices.size() / 2 - 1) * 6);
    auto out = triangles.begin();
    for (int left = 0; left + 2 < std::ssize(vertices); left += 2) {
        for (const int corner : {1, 0, 2, 2, 3, 1}) *out++ = left + corner;
    }
}

Mesh& BoughMeshVertex::generateMesh(Node& parent) const {
    return addWorldMesh(parent, fmt::format("Bough {}.{}", bough->generation, bough->index), material);
}

void BoughMeshVertex::UpdateMesh(Mesh* mesh) const {
    if (!mesh) return;
    mesh->vertices = vertices;
    mesh->triangles = triangles;
}

Mesh& addWorldMesh(Node& parent, std::string name, std::shared_ptr<const Material> material) {
    Node& node = parent.addChild(std::move(name));
    alignWithWorld(node);
    Mesh& mesh = node.add<Mesh>();
    mesh.material = std::move(material);
    return mesh;
}

void alignWithWorld(Node& node) {
    node.setWorldPosition({0, 0}).setWorldRotation(0);
}

} // namespace spellbough
