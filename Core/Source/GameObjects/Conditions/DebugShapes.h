#pragma once
// CDebugShapes: outlined line drawings of an object's invisible geometry
// (board cells, grab areas, cursor targets) while the engine runs in an
// editor. Shapes are given in the owner's space and live for one frame:
// each is turned into lines in screen space and queued in the renderer's
// debug lines. Outside an editor no drawer is made, so the game pays
// nothing for the calls its objects skip.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <vector>

namespace zk {

class CHierarchyObject;
class IGfxRenderer;

class CDebugShapes {
public:
    // A drawer bound to the owner, or empty outside an editor.
    static std::shared_ptr<CDebugShapes> Create(const std::shared_ptr<CHierarchyObject>& owner);

    void AddLine(const vec2& from, const vec2& to, const color& lineColor);
    // The four edges of the axis-parallel rectangle with these corners.
    void AddRect(const vec2& a, const vec2& b, const color& lineColor);
    // A circle: an ellipse of equal radii.
    void AddShape(const vec2& centre, float radius, const color& lineColor);
    void AddEllipse(const vec2& centre, const vec2& radii, const color& lineColor);
    void AddArrow(const vec2& from, const vec2& to, float headLength, const color& lineColor);

    void PushTransform();
    // Back to the transform pushed last; the identity when none is left.
    void PopTransform();
    void SetTransform(const matrix4& transform);
    void SetOutline(bool on) { m_Outline = on; }

    // The outline's colour for a shape's: black on light, white on dark.
    static color OutlineColor(const color& shapeColor);

private:
    CDebugShapes() = default;

    // The outline passes, then the shape: lines(offset, colour) draws the
    // shape's lines shifted by the offset.
    template <class Lines>
    void Draw(const color& lineColor, const Lines& lines);
    void Line(const vec2& from, const vec2& to, const color& lineColor);
    const matrix4& ChosenTransform();

    std::weak_ptr<CDebugShapes> m_Self;
    std::weak_ptr<CHierarchyObject> m_Owner;
    bool m_Outline = true;
    bool m_TransformIsIdentity = true;
    matrix4 m_Transform;
    matrix4 m_Combined;
    std::vector<matrix4> m_TransformStack;
    std::vector<vec2> m_OutlineOffsets{{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}};
    // The transform lines are drawn with during one shape.
    const matrix4* m_Drawing = nullptr;
    IGfxRenderer* m_DrawingRenderer = nullptr;
};

}  // namespace zk
