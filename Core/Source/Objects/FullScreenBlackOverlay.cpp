// CFullScreenBlackOverlay: building the cover and its own shown flag.

#include "Core/Source/Objects/FullScreenBlackOverlay.h"

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <cmath>

namespace zk {

// Class flag 8, as the class table gives it.
ZK_RTTI_IMPLEMENT(CFullScreenBlackOverlay, CHierarchyObject2D, 8)

namespace {

const char* const kBlackCoverTexture = "_blackTex.png";

}  // namespace

bool CFullScreenBlackOverlay::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CFullScreenBlackOverlay::BuildCover() {
    if (!m_Image) {
        m_Image = AddImage2D();
        if (!m_Image) return;
    }
    SetPositionAbsolute(vec2{-kCoverMargin, -kCoverMargin});
    if (!FindOwningProjectRoot(*this)) return;
    const float* native = GetProjectNativeResolution();
    SetWidth(static_cast<float>(static_cast<int>(std::floor(native[0]))) + 2.0f * kCoverMargin);
    SetHeight(static_cast<float>(static_cast<int>(std::floor(native[1]))) + 2.0f * kCoverMargin);
    m_Image->SetTextureName(kBlackCoverTexture);
    m_Image->SetSize(GetWidth(), GetHeight());
    m_Image->SetVisible(true);
    // Wrapped addressing: the small black texture covers any size the same.
    m_Image->SetTiled(true);
}

void CFullScreenBlackOverlay::OnCreate(bool loading) {
    CHierarchyObject2D::OnCreate(loading);
    BuildCover();
    SetVisible(false);
}

void CFullScreenBlackOverlay::OnLoad() {
    CHierarchyObject2D::OnLoad();
    BuildCover();
    OnVisibilityChange();
    NotifyVisibilityChange();
}

bool CFullScreenBlackOverlay::IsVisible() { return m_Shown; }

bool CFullScreenBlackOverlay::IsShown() { return m_Shown; }

void CFullScreenBlackOverlay::Show() { SetVisible(true); }

void CFullScreenBlackOverlay::SetVisible(bool visible) {
    if (visible == m_Shown) return;
    m_Shown = visible;
    // As a change of "Visible" is told: the object's own hook, then the
    // notice to the whole subtree.
    OnVisibilityChange();
    NotifyVisibilityChange();
}

}  // namespace zk
