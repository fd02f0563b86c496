#pragma once
// CRotationSynchronizer: a widget that copies the rotation of its "Source"
// widget every frame, so a subtree can turn with an object elsewhere in the
// scene. A rotation set on it at run time lasts only until the next copy.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CRotationSynchronizer : public CWidget {
    ZK_RTTI_CLASS(CRotationSynchronizer)

public:
    CRotationSynchronizer() noexcept = default;

    // Sets this widget's rotation to the source's (both local rotations);
    // nothing when "Source" does not resolve to a live widget.
    void Synchronize();

    // --- Inherited operations ---
    // The widget's steps, then Synchronize unless the hierarchy is open for
    // editing.
    void Update(float timeStep) override;
    // In edit mode "Source" and the "Synchronize Rotation" button copy the
    // rotation; at run time a change of "Rotation" puts the source's back.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    reference_ptr<CWidget> m_Source;  // "Source"
};

}  // namespace zk
