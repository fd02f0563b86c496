// CAspectKeeper2D: the uniform-scale matrix handed to the children.

#include "Core/Source/Objects/AspectKeeper2D.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAspectKeeper2D, CHierarchyObject2D, 0)

const matrix4& CAspectKeeper2D::GetTransformation() {
    // The plain matrix is brought up to date first; its refresh ends in
    // UpdateGfxGeometry, which copies it into the kept one.
    CHierarchyObject2D::GetTransformation();
    return m_KeptTransformation;
}

void CAspectKeeper2D::Initialize(CHierarchy* hierarchy) { CHierarchyObject2D::Initialize(hierarchy); }

void CAspectKeeper2D::UpdateGfxGeometry() {
    CHierarchyObject2D::UpdateGfxGeometry();
    m_KeptTransformation = m_Transformation;
    if (!IsEditorMode()) m_KeptTransformation.m[0] = m_KeptTransformation.m[5];
}

}  // namespace zk
