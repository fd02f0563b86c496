// The minigame element base: its weak link to its piece and what it does
// to that piece while the piece lives.

#include "Core/Source/Minigames/Core/BaseMinigameElement.h"

#include "Core/Source/Minigames/Core/MinigameObject.h"

namespace zk {

CBaseMinigameElement::CBaseMinigameElement(const std::shared_ptr<CMinigameObject>& piece) : m_Object(piece) {}

CBaseMinigameElement::~CBaseMinigameElement() { m_Object.reset(); }

std::shared_ptr<CMinigameObject> CBaseMinigameElement::GetObject() { return m_Object.lock(); }

vec2 CBaseMinigameElement::GetPosition() {
    std::shared_ptr<CMinigameObject> piece = GetObject();
    return piece ? piece->GetPositionAbsolute() : vec2{};
}

void CBaseMinigameElement::SetPosition(const vec2& position) {
    if (std::shared_ptr<CMinigameObject> piece = GetObject()) piece->SetPositionAbsolute(position);
}

float CBaseMinigameElement::GetWidth() {
    std::shared_ptr<CMinigameObject> piece = GetObject();
    return piece ? piece->GetWidth() : 0.0f;
}

float CBaseMinigameElement::GetHeight() {
    std::shared_ptr<CMinigameObject> piece = GetObject();
    return piece ? piece->GetHeight() : 0.0f;
}

bool CBaseMinigameElement::IsObjectExpired() { return m_Object.expired(); }

void CBaseMinigameElement::EnableObject() {
    ApplyOverCursor(true);
    if (std::shared_ptr<CMinigameObject> piece = GetObject()) piece->SetNoInput(false);
}

void CBaseMinigameElement::DisableObject() {
    if (std::shared_ptr<CMinigameObject> piece = GetObject()) piece->SetOverCursorMode(0);
    if (std::shared_ptr<CMinigameObject> piece = GetObject()) piece->SetNoInput(true);
}

void CBaseMinigameElement::ApplyOverCursor(bool on) {
    std::shared_ptr<CMinigameObject> piece = GetObject();
    if (!piece) return;
    piece->SetOverCursorMode(on ? GetOverCursorType() : 0);
}

}  // namespace zk
