#include "Core/Source/Minigames/Core/BaseMinigameElement.h"

#include "Core/Source/Widgets/Widget.h"

namespace zk {

CBaseMinigameElement::CBaseMinigameElement(std::shared_ptr<CWidget> widget) : m_Object(widget) {}

CBaseMinigameElement::~CBaseMinigameElement() = default;

std::shared_ptr<CWidget> CBaseMinigameElement::GetObject() { return m_Object.lock(); }

vec2 CBaseMinigameElement::GetPosition() {
    std::shared_ptr<CWidget> object = GetObject();
    return object ? object->GetPositionAbsolute() : vec2{};
}

void CBaseMinigameElement::SetPosition(const vec2& position) {
    if (std::shared_ptr<CWidget> object = GetObject()) object->SetPositionAbsolute(position);
}

float CBaseMinigameElement::GetWidth() {
    std::shared_ptr<CWidget> object = GetObject();
    return object ? object->GetWidth() : 0.0f;
}

float CBaseMinigameElement::GetHeight() {
    std::shared_ptr<CWidget> object = GetObject();
    return object ? object->GetHeight() : 0.0f;
}

bool CBaseMinigameElement::IsObjectExpired() { return m_Object.expired(); }

void CBaseMinigameElement::EnableObject() {
    if (std::shared_ptr<CWidget> object = GetObject()) object->SetNoInput(false);
}

void CBaseMinigameElement::DisableObject() {
    if (std::shared_ptr<CWidget> object = GetObject()) object->SetNoInput(true);
}

}  // namespace zk
