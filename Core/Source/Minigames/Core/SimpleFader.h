#pragma once
// CSimpleFader: fades its target in (alpha towards 1) or out (towards 0)
// over a duration; a fade-out that reaches 0 also hides the target.

#include "Core/Source/Minigames/Core/Forwarder.h"

namespace zk {

class CSimpleFader : public CForwarder {
public:
    CSimpleFader(std::weak_ptr<CHierarchyObject2D> target, bool fadeIn, float duration);

    // Duration and elapsed time both become 1, then the final alpha is
    // applied.
    void Finish() override;
    // The target is gone, or the elapsed time has reached the duration (a
    // duration that is not a number counts as 0).
    bool IsFinished() override;
    // Alpha = progress (fade in) or 1 - progress (fade out), the progress
    // being elapsed / duration at most 1, and 1 for a duration of 0 or less.
    void Update(float timeStep) override;

    bool IsFadeIn() const { return m_FadeIn; }
    float GetDuration() const { return m_Duration; }
    float GetElapsed() const { return m_Elapsed; }

private:
    void ApplyAlpha(float alpha);

    bool m_FadeIn = true;
    float m_Elapsed = 0.0f;
    float m_Duration = 0.0f;
};

}  // namespace zk
