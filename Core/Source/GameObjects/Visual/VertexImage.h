#pragma once
// CVertexImage: the mesh engine of the cloth images. It turns scattered
// control points inside a W x H rectangle into a rectangular grid of
// textured quads (points closer than 10 pixels share a row or a column,
// missing grid vertices are inserted and stay fixed), sends the grid to an
// animated custom-vertex drawable and later moves the vertices driven by
// control points, rewriting the drawable's buffers in place.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class IGfxAnimatedCustom2D;

// One grid vertex; a control index at or beyond the control-point count
// (kFixedVertex for inserted ones) marks a vertex that never moves.
struct SVertexImageVertex {
    float x = 0.0f, y = 0.0f;
    float u = 0.0f, v = 0.0f;
    uint32_t control = 0;
};

class CVertexImage {
public:
    static constexpr uint32_t kFixedVertex = 0xFFFFFFFFu;
    // Rows and columns merge below this distance (pixels), except on the
    // rectangle's borders.
    static constexpr float kRowTolerance = 10.0f;

    explicit CVertexImage(const std::shared_ptr<IGfxAnimatedCustom2D>& drawable);
    virtual ~CVertexImage();

    // Rebuilds the rows from the control points and the two corners.
    void Build(const std::vector<vec2>& points, float width, float height);
    // True with fewer than two rows or rows of one length; otherwise the
    // rows and the drawable are dropped.
    bool IsRectangular();
    // u = x / W, v = y / H.
    void ComputeTexCoords(float width, float height);
    // Vertices whose control index lies inside the list take its position;
    // then the drawable is rewritten in place. False without a drawable.
    bool UpdatePositions(const std::vector<vec2>& positions);
    // Sends every quad (four own vertices each), rebuilt or in place.
    void Upload(bool rebuild);

    const std::vector<std::vector<SVertexImageVertex>>& GetRows() const { return m_Rows; }
    const std::shared_ptr<IGfxAnimatedCustom2D>& GetDrawable() const { return m_Drawable; }

private:
    // Inserts the vertices that make every row hold each column.
    void AlignColumns(float width);

    std::vector<std::vector<SVertexImageVertex>> m_Rows;
    std::shared_ptr<IGfxAnimatedCustom2D> m_Drawable;
};

}  // namespace zk
