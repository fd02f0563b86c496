#include "Core/Source/Minigames/Core/SimpleFader.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <algorithm>

namespace zk {

CSimpleFader::CSimpleFader(std::weak_ptr<CHierarchyObject2D> target, bool fadeIn, float duration)
    : CForwarder(std::move(target)), m_FadeIn(fadeIn), m_Duration(duration) {}

void CSimpleFader::Finish() {
    m_Elapsed = 1.0f;
    m_Duration = 1.0f;
    Update(0.0f);
}

bool CSimpleFader::IsFinished() { return !HasTarget() || !(m_Elapsed < m_Duration); }

void CSimpleFader::Update(float timeStep) {
    m_Elapsed += timeStep;
    const float progress = m_Duration > 0.0f ? std::min(1.0f, m_Elapsed / m_Duration) : 1.0f;
    ApplyAlpha(m_FadeIn ? progress : 1.0f - progress);
}

void CSimpleFader::ApplyAlpha(float alpha) {
    std::shared_ptr<CHierarchyObject2D> target = GetTarget();
    if (!target) return;
    color value = target->GetColor();
    value.a = alpha;
    target->SetColor(value);
    // A faded-out object ends invisible as well as transparent.
    if (alpha <= 0.0f && !m_FadeIn) target->Hide();
}

}  // namespace zk
