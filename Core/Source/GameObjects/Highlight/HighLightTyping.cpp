// CHighLight: the typing of the label text, the time step of the five
// states, clicks and close requests, the busy answer and fast-forward.

#include "Core/Source/GameObjects/Highlight/HighLight.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <algorithm>

namespace zk {

namespace {

// A click types the rest of the text at once.
constexpr float kCompleteTyping = 1000.0f;
constexpr float kBusyTime = 1000.0f;
constexpr int kMaxFastForwardSteps = 10;
constexpr int32_t kLeftClick = 0;
constexpr int32_t kTouchClick = 3;

// The text as the player reads it; the text itself without a locale system.
std::string TranslateHighlightText(const std::string& text) {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    return locale && !text.empty() ? locale->Translate(text) : text;
}

// The bytes of the first n code points of the UTF-8 text.
size_t Utf8PrefixBytes(const std::string& text, size_t n) {
    size_t bytes = 0;
    for (size_t seen = 0; bytes < text.size(); ++bytes) {
        const bool lead = (static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80;
        if (lead && seen++ == n) break;
    }
    return bytes;
}

}  // namespace

bool CHighLight::TypeText(float dt) {
    float step = dt;
    if (m_TextDelayLeft > 0.0f) {
        const float left = m_TextDelayLeft;
        m_TextDelayLeft -= dt;
        if (m_TextDelayLeft > 0.0f) return true;
        step = dt - left;
    }
    std::shared_ptr<CLabel> label = m_Label.lock();
    if (!label) return false;
    const std::string full = TranslateHighlightText(m_FullText);
    const size_t fullLength = Utf8Length(full);
    const size_t captionLength = Utf8Length(TranslateHighlightText(label->GetCaption()));
    if (captionLength >= fullLength) return false;
    m_TypingTime += step;
    const float typed = std::max(0.0f, m_ShowSpeed * m_TypingTime);
    const size_t n = typed >= static_cast<float>(fullLength) ? fullLength : static_cast<size_t>(typed);
    // A prefix ending in a backslash is not shown, so an escape such as
    // "\n" never appears cut.
    const size_t bytes = Utf8PrefixBytes(full, n);
    if (n > captionLength && full[bytes - 1] != '\\') label->SetTranslatedCaption(full.substr(0, bytes));
    return true;
}

void CHighLight::UpdateState(float dt) {
    if (!m_HLActive) return;
    if (m_DelayPending) {
        m_DelayLeft -= dt;
        if (m_DelayLeft <= 0.0f) {
            m_DelayLeft = 0.0f;
            DelayedInvoke();
        }
    } else if (m_FadingIn) {
        FadeInStep(dt);
    } else if (m_Closing) {
        FadeOut(dt);
    } else if (!TypeText(dt) && !m_FollowTheCursor) {
        // A flashlight never closes by itself.
        m_ShowTimeLeft -= dt;
        if (m_ShowTimeLeft <= 0.0f) StartClosing();
    }
    if (m_FollowDirectPending) {
        m_FollowDirect = true;
        m_FollowDirectPending = false;
        m_Gliding = false;
    }
    if (vec2 point; TakePendingFlashlightPoint(point)) {
        m_Gliding = true;
        m_FlashlightTarget = GlobalToLocal(point, false);
    }
    bool moved = false;
    if (m_Gliding)
        moved = GlideStep(dt);
    else if (m_FollowDirect)
        m_SpotCenter = LocalToGlobal(m_FlashlightTarget, false);
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene()) {
        const bool zoomOpen = CZoomScene::GetVisibleZoomScene() && CZoomScene::GetOpenedZoomContent();
        if (m_FollowDirect && !zoomOpen) {
            SetFlashlightTarget(PointerWithDragOffset());
            scene->ScrollTowardsPoint(m_PointerPosition);
        }
    }
    if (m_FollowDirect || moved) SetFlashlightSpotCenter(m_SpotCenter);
}

void CHighLight::Update(float timeStep) {
    CLogicObject::Update(timeStep);
    if (timeStep == 0.0f) return;
    UpdateState(timeStep);
    if (m_HLActive || InEditor()) BuildOverlayGeometry(false);
    if (m_HLActive && m_FollowTheCursor && m_FlashlightSpot.lock() && m_Target.lock()) TestReach(GetSpotCenter());
}

void CHighLight::CompleteOrClose() {
    if (!m_HLActive) return;
    if (!TypeText(kCompleteTyping)) StartClosing();
}

void CHighLight::MouseClick(int32_t kind, const vec2& position) {
    CLogicObject::MouseClick(kind, position);
    if (kind == kLeftClick || kind == kTouchClick) CompleteOrClose();
}

void CHighLight::RequestClose() { CompleteOrClose(); }

void CHighLight::OnSizeChanged() {
    CLogicObject::OnSizeChanged();
    // A step of no time: the label gets back what the typing has reached
    // (whatever a relayout left in it); during the start delay nothing.
    TypeText(0.0f);
}

bool CHighLight::IsBusy(float& remainingTime) {
    if (IsActive() && (!m_FollowTheCursor || m_Closing)) {
        remainingTime = kBusyTime;
        return true;
    }
    return CLogicObject::IsBusy(remainingTime);
}

void CHighLight::FastForward() {
    CLogicObject::FastForward();
    if (!IsActive() || (m_FollowTheCursor && !m_Closing)) return;
    const float step = std::max(kBusyTime, m_ShowTime + 1.0f);
    for (int i = 0; i < kMaxFastForwardSteps && IsActive(); ++i) UpdateState(step);
}

}  // namespace zk
