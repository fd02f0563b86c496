// The matrix of a 2D object, the cached absolute values, the marking that
// keeps them current and the reactions to field changes.

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"

#include <cmath>

namespace zk {

namespace {

// T(−pivot) · S(scale) · Rz(rotation) · T(placed) · parent, written out:
// the local factors only ever fill the 2D block and the translation row, so
// the product with the parent takes two rows of it (and its translation)
// instead of four full matrix products.
matrix4 ComposeMatrix(const vec2& pivot, const vec2& scale, float rotation, const vec2& placed, const matrix4& parent) {
    const float c = std::cos(rotation);
    const float s = std::sin(rotation);
    const float l00 = scale.x * c;
    const float l01 = scale.x * s;
    const float l10 = -scale.y * s;
    const float l11 = scale.y * c;
    const float l30 = -pivot.x * l00 - pivot.y * l10 + placed.x;
    const float l31 = -pivot.x * l01 - pivot.y * l11 + placed.y;
    const float* p = parent.m;
    matrix4 m;
    for (int j = 0; j < 4; ++j) {
        m.m[0 + j] = l00 * p[0 + j] + l01 * p[4 + j];
        m.m[4 + j] = l10 * p[0 + j] + l11 * p[4 + j];
        m.m[8 + j] = p[8 + j];
        m.m[12 + j] = l30 * p[0 + j] + l31 * p[4 + j] + p[12 + j];
    }
    return m;
}

const vec2 kTransformZero{0.0f, 0.0f};
const color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void CHierarchyObject2D::MarkDirty(uint32_t mask) {
    if (mask & kChangePosition) m_PositionAbsoluteDirty = true;
    if (mask & kChangeRotation) m_RotationAbsoluteDirty = true;
    if (mask & kChangeColor) m_ColorAbsoluteDirty = true;
    if (mask & kChangeTransformation) {
        m_TransformationDirty = true;
        m_RotationAbsoluteDirty = true;
        m_PositionAbsoluteDirty = true;
    }
}

namespace {

void MarkSubtree(CHierarchyObject* object, uint32_t mask) {
    for (CHierarchyObject* child : object->GetChildren()) {
        if (CHierarchyObject2D* child2D = child->GetObject2DLink()) child2D->MarkDirtyOnly(mask);
        MarkSubtree(child, mask);
    }
}

}  // namespace

void CHierarchyObject2D::MarkTreeDirty(uint32_t mask) {
    if (mask == 0) return;
    MarkDirty(mask);
    MarkSubtree(this, mask);
}

void CHierarchyObject2D::InvalidateTransformations() {
    MarkTreeDirty(kChangePosition | kChangeRotation | kChangeTransformation);
}

// --- Parent queries -----------------------------------------------------

float CHierarchyObject2D::GetParentRotationAbsolute() { return m_Parent2D ? m_Parent2D->GetRotationAbsolute() : 0.0f; }

vec2 CHierarchyObject2D::GetParentPositionAbsolute() {
    if (m_Parent2D) return m_Parent2D->GetPositionAbsolute();
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene()) {
        const matrix4& view = scene->GetTransformation();
        return vec2{view.m[12], view.m[13]};
    }
    return kTransformZero;
}

color CHierarchyObject2D::GetParentColor() { return m_Parent2D ? m_Parent2D->GetInheritedColor() : kWhite; }

float CHierarchyObject2D::GetParentRotation() { return m_Parent2D ? m_Parent2D->GetRotation() : 0.0f; }

vec2 CHierarchyObject2D::GetParentPosition() { return m_Parent2D ? m_Parent2D->GetPosition() : kTransformZero; }

vec2 CHierarchyObject2D::GetParentScale() { return m_Parent2D ? m_Parent2D->GetScale() : vec2{1.0f, 1.0f}; }

const matrix4& CHierarchyObject2D::GetParentTransformation() {
    if (m_Parent2D) return m_Parent2D->GetTransformation();
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene()) return scene->GetTransformation();
    return Matrix4::Identity();
}

const matrix4& CHierarchyObject2D::GetSceneTransformation() {
    if (m_Parent2D) return m_Parent2D->GetSceneTransformation();
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene()) return scene->GetTransformation();
    return Matrix4::Identity();
}

// --- Matrix and caches ----------------------------------------------------

void CHierarchyObject2D::UpdateTransformation() {
    const vec2 parentPivot = m_Parent2D ? m_Parent2D->GetPivot() : kTransformZero;
    m_Transformation = ComposeMatrix(m_Pivot, m_Scale, m_Rotation, m_Position + parentPivot, GetParentTransformation());
    m_TransformationDirty = false;
    UpdateGfxGeometry();
}

const matrix4& CHierarchyObject2D::GetTransformation() {
    if (m_TransformationDirty) UpdateTransformation();
    return m_Transformation;
}

void CHierarchyObject2D::ComputeWorldMatrix(matrix4& out) {
    const vec2 parentPivot = m_Parent2D ? m_Parent2D->GetPivot() : kTransformZero;
    if (!m_Parent2D) {
        out = ComposeMatrix(m_Pivot, m_Scale, m_Rotation, m_Position + parentPivot, Matrix4::Identity());
        return;
    }
    matrix4 parent;
    m_Parent2D->ComputeWorldMatrix(parent);
    out = ComposeMatrix(m_Pivot, m_Scale, m_Rotation, m_Position + parentPivot, parent);
}

const vec2& CHierarchyObject2D::GetPositionAbsolute() {
    if (m_PositionAbsoluteDirty) {
        const matrix4& p = GetParentTransformation();
        const vec2 q = GetParentPositionAbsolute();
        m_PositionAbsolute = vec2{q.x + m_Position.x * p.m[0] + m_Position.y * p.m[4],
                                  q.y + m_Position.x * p.m[1] + m_Position.y * p.m[5]};
        m_PositionAbsoluteDirty = false;
    }
    return m_PositionAbsolute;
}

float CHierarchyObject2D::GetRotationAbsolute() {
    if (m_RotationAbsoluteDirty) {
        m_RotationAbsolute = GetParentRotationAbsolute() + m_Rotation;
        m_RotationAbsoluteDirty = false;
    }
    return m_RotationAbsolute;
}

color CHierarchyObject2D::GetInheritedColor() {
    if (IsForceColor()) return m_Parent2D ? m_Color * m_Parent2D->GetInheritedColor() : m_Color;
    return m_Parent2D ? m_Parent2D->GetInheritedColor() : kWhite;
}

const color& CHierarchyObject2D::GetColorAbsolute() {
    if (m_ColorAbsoluteDirty) {
        m_ColorAbsolute = GetParentColor() * m_Color;
        m_ColorAbsoluteDirty = false;
        UpdateGfxColor();
    }
    return m_ColorAbsolute;
}

void CHierarchyObject2D::RefreshDirtyCaches() {
    if (m_TransformationDirty) UpdateTransformation();
    if (m_ColorAbsoluteDirty) GetColorAbsolute();
}

void CHierarchyObject2D::UpdateFromScene() {
    CHierarchyObject2D* found = nullptr;
    for (CHierarchyObject* ancestor = m_Parent; ancestor && !found; ancestor = ancestor->GetParentRaw())
        found = ancestor->GetObject2DLink();
    // Without a 2D parent the enclosing scene supplies the parent matrix, and
    // the move may have changed the scene: mark in that case too.
    if (found != m_Parent2D || !found) {
        m_Parent2D = found;
        MarkTreeDirty(kChangeColor | kChangeTransformation);
    }
}

void CHierarchyObject2D::OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) {
    CVisibleObject::OnParentMoved(movedObject, depth);
    UpdateFromScene();
}

// --- Field changes ----------------------------------------------------------

void CHierarchyObject2D::ApplyPivotChange() {
    if (!IsPivotInCenter()) {
        MoveAbsolute(LocalToGlobalVector(m_Pivot - m_AppliedPivot));
    } else {
        const vec2 centre{m_Width / 2.0f, m_Height / 2.0f};
        MoveAbsolute(LocalToGlobalVector(m_Pivot - centre));
        // Stored without a report: the pivot did not move on screen.
        m_Pivot = centre;
    }
    m_AppliedPivot = m_Pivot;
    // The matrix depends on the pivot itself, and so do the children placed
    // relative to it: mark even when the compensating move came out as zero
    // (a scale of 0, for one) and so marked nothing.
    MarkTreeDirty(kChangePosition | kChangeTransformation);
}

void CHierarchyObject2D::RecenterPivot() {
    m_BoolFields &= ~kPivotInCenterBit;
    ChangePivot(vec2{m_Width / 2.0f, m_Height / 2.0f});
    m_BoolFields |= kPivotInCenterBit;
}

void CHierarchyObject2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (!field) return;
    const CClassField* changed = field.get();
    auto is = [changed](const std::shared_ptr<CClassField>& known) { return known && known.get() == changed; };
    if (is(GetRotationField())) {
        MarkTreeDirty(kChangeRotation | kChangeTransformation);
    } else if (is(GetPositionField())) {
        MarkTreeDirty(kChangePosition | kChangeTransformation);
    } else if (is(GetScaleField())) {
        MarkTreeDirty(kChangeTransformation);
    } else if (is(GetColorField()) || is(GetForceColorField())) {
        MarkTreeDirty(kChangeColor);
    } else if (is(GetPivotField())) {
        ApplyPivotChange();
    } else if (is(GetWidthField()) || is(GetHeightField()) || is(GetPivotInCenterField())) {
        if (IsPivotInCenter()) RecenterPivot();
    } else {
        CVisibleObject::OnPropertyChange(field);
    }
}

}  // namespace zk
