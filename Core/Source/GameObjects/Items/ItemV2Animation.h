#pragma once
// CItemV2Animation: a progress from 0 to 1 that the hierarchy update
// advances at a set speed for an item widget; each step hands the progress
// to Animate.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CItemV2Widget;

class CItemV2Animation : public CHierarchyObject {
    ZK_RTTI_CLASS(CItemV2Animation)

public:
    CItemV2Animation() = default;

    // Advances the progress; finished at 1 or when the widget is gone.
    void Update(float timeStep) override;

    virtual void Animate(float) {}
    virtual bool IsFinished() { return m_Finished; }
    virtual void SetProgressSpeed(float speed) { m_ProgressSpeed = speed; }
    // Jumps to the end (the widget placed as at progress 1).
    virtual void Finish();

    float GetProgress() const { return m_Progress; }
    float GetProgressSpeed() const { return m_ProgressSpeed; }
    std::shared_ptr<CItemV2Widget> GetWidget();

protected:
    void SetWidget(const std::shared_ptr<CItemV2Widget>& widget);

private:
    reference_ptr<CItemV2Widget> m_Widget;  // "Widget"
    float m_Progress = 0.0f;                // "Progress"
    float m_ProgressSpeed = 1.0f;           // "Progress Speed"
    bool m_Finished = false;                // "Finished"
};

}  // namespace zk
