#pragma once
// CMinigameDescriptionLabel: a label that, when it loads, stretches between
// two hook objects, so that a minigame's description fits the space the
// layout gives it. Its width becomes the whole units between the hooks and
// its left edge goes to "Resize Hook A".

#include "Core/Source/Widgets/Label.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CHierarchyObject2D;

class CMinigameDescriptionLabel : public CLabel {
    ZK_RTTI_CLASS(CMinigameDescriptionLabel)

public:
    // noexcept: the reflected factories create labels with a plain new.
    CMinigameDescriptionLabel() noexcept = default;

    // The label's own load steps, then the fit between the hooks (when
    // both resolve and the parent is a 2D object).
    void OnLoad() override;

private:
    void FitBetweenHooks();

    reference_ptr<CHierarchyObject2D> m_ResizeHookA;  // "Resize Hook A"
    reference_ptr<CHierarchyObject2D> m_ResizeHookB;  // "Resize Hook B"
};

}  // namespace zk
