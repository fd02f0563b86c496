#pragma once
// CDelayedResourceWidget: keeps the resources of everything below it
// unloaded until it becomes visible. The hierarchy's resource loading skips
// its subtree (IsResourceDelayed); the widget loads the subtree itself, once,
// when it is shown, and again after its resources were unloaded.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CDelayedResourceWidget : public CWidget {
    ZK_RTTI_CLASS(CDelayedResourceWidget)

public:
    CDelayedResourceWidget() noexcept = default;

    // Logs "Delayed Load Resources <path>", then loads the resources of
    // every object below the widget and tells each afterwards.
    void LoadResourcesForChildren();
    // Whether the subtree waits for the widget to be shown.
    bool AreResourcesPending() const { return m_ResourcesPending; }

    // --- Inherited operations ---
    // True unless the hierarchy is open for editing.
    bool IsResourceDelayed() const override;
    void LoadResources() override;
    void UnloadResources() override;
    void OnVisibilityChange() override;

private:
    bool m_ResourcesPending = false;
};

}  // namespace zk
