// How the minigame piece looks to the player: the hover cursor it shows on
// cursor layer 6 and its pulsing highlight image.

#include "Core/Source/Minigames/Core/MinigameObject.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/ObjectHighlightSettings.h"
#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <cmath>

namespace zk {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// The highlight image adds the piece's texture over itself.
constexpr int kHighlightBlendMode = 2;

}  // namespace

std::shared_ptr<ICursor> CMinigameObject::PieceCursor() const {
    IMorl* root = GetCore();
    return root ? root->GetCursor() : nullptr;
}

// --- Hover cursor ---

void CMinigameObject::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CLogicObject::MouseEnter(previous, position);
    m_PointerOver = true;
    RefreshOverCursor();
}

void CMinigameObject::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CLogicObject::MouseLeave(next, position);
    m_PointerOver = false;
    RefreshOverCursor();
}

void CMinigameObject::RefreshOverCursor() {
    std::shared_ptr<ICursor> cursor = PieceCursor();
    if (m_PointerOver) {
        if (m_OverCursor == 0) return;
        if (m_HideOverCursorWithEmptyTexture && !IsInteractive()) return;
        if (cursor) cursor->SetCursorType(kHoverCursorLayer, m_OverCursor);
    } else if (m_OverCursor != 0) {
        if (cursor) cursor->SetLayerCursor(kHoverCursorLayer, "");
    }
}

void CMinigameObject::SetOverCursorMode(int32_t type) {
    if (type != m_OverCursor) {
        if (std::shared_ptr<ICursor> cursor = PieceCursor()) cursor->SetLayerCursor(kHoverCursorLayer, "");
    }
    m_OverCursor = type;
    RefreshOverCursor();
}

// --- Pulse highlight ---

float CMinigameObject::PulseFactor(float phase, float intensity) {
    return (std::sin(kPi * phase) * 0.5f + 0.5f) * intensity;
}

void CMinigameObject::SetPulseHighlight(bool on) {
    if (on == m_HighlightOn) return;
    if (on) {
        if (CPanel::GetTextureName().empty()) return;
        std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings();
        if (settings && !settings->m_MinigameObject.Enabled) return;
    }
    m_HighlightOn = on;
    if (on && !m_HighlightImage) {
        m_HighlightImage = AddImage2D();
        if (m_HighlightImage) {
            m_HighlightImage->SetAlphaMode(kHighlightBlendMode);
            m_HighlightImage->SetTextureName(CPanel::GetTextureName());
            m_HighlightImage->SetSize(GetWidth(), GetHeight());
            m_HighlightImage->SetColor(color{0.0f, 0.0f, 0.0f, 1.0f});
        }
    }
    if (m_HighlightImage) m_HighlightImage->SetVisible(m_HighlightOn);
    m_HighlightPhase = 0.0f;
}

void CMinigameObject::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (!m_HighlightOn || !m_HighlightImage) return;
    // Once a second from half to full intensity and back.
    m_HighlightPhase = m_HighlightPhase + timeStep;
    m_HighlightPhase -= std::floor(m_HighlightPhase);
    std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings();
    const float intensity = settings ? settings->m_MinigameObject.Intensity : 1.0f;
    color glow = GetColor();
    glow.a *= PulseFactor(m_HighlightPhase, intensity);
    m_HighlightImage->SetColor(glow);
}

}  // namespace zk
