#include "Core/Source/Objects/WideScene2D.h"

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CWideScene2D, CBaseScene2D, 0)

bool CWideScene2D::DeclareFields(const ClassTypeInfoPtr&) { return true; }

CWideScene2D::CWideScene2D() noexcept {
    const float* native = GetProjectNativeResolution();
    m_DesignZoom.Rect[0] = 0.0f;
    m_DesignZoom.Rect[1] = 0.0f;
    m_DesignZoom.Rect[2] = native[0];
    m_DesignZoom.Rect[3] = native[1];
    m_AdjustedZoom = m_DesignZoom;
}

void CWideScene2D::RecomputeAdjustedRect() {
    m_AdjustedZoom = m_DesignZoom;
    const vec2 design = GetDesignResolution();
    const vec2 screen = GetScreenSize();
    float aspect = design.y > 0.0f ? design.x / design.y : 4.0f / 3.0f;
    if (screen.y > 0.0f) aspect = std::min(aspect, screen.x / screen.y);
    aspect = std::max(aspect, 4.0f / 3.0f);
    float* rect = m_AdjustedZoom.Rect;
    const float width = rect[2] - rect[0];
    const float height = rect[3] - rect[1];
    if (width <= 0.0f || height <= 0.0f) return;
    if (aspect > width / height) {
        const float newHeight = width / aspect;
        rect[1] += (height - newHeight) / 2.0f;
        rect[3] = rect[1] + newHeight;
    } else if (aspect < width / height) {
        const float newWidth = height * aspect;
        rect[0] += (width - newWidth) / 2.0f;
        rect[2] = rect[0] + newWidth;
    }
    for (int i = 0; i < 4; ++i) rect[i] = static_cast<float>(static_cast<int>(rect[i] + 0.5f));
}

void CWideScene2D::OnCreate(bool loading) {
    CBaseScene2D::OnCreate(loading);
    if (loading) return;
    RecomputeAdjustedRect();
    Unzoom(0.0f);
}

void CWideScene2D::OnLoad() {
    RecomputeAdjustedRect();
    CBaseScene2D::OnLoad();
    Unzoom(0.0f);
}

void CWideScene2D::EnterLocation() {
    CBaseScene2D::EnterLocation();
    RecomputeAdjustedRect();
    MarkTransformationDirty();
    Unzoom(0.0f);
}

}  // namespace zk
