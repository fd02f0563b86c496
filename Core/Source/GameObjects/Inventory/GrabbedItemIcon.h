#pragma once
// CGrabbedItemIcon: a widget of the interface that marks where an item taken
// from the scene is held. It follows one object each frame; the inventory
// reaches the live icon through GetInstance and builds the picture of the
// item in hand beside it. Outside the editor it takes no input and starts
// hidden.

#include "Core/Source/Widgets/Widget.h"

#include <memory>

namespace zk {

class CGrabbedItemIcon : public CWidget {
    ZK_RTTI_CLASS(CGrabbedItemIcon)

public:
    CGrabbedItemIcon() noexcept = default;

    // The live icon of the current project (the one initialised last), or
    // empty.
    static std::shared_ptr<CGrabbedItemIcon> GetInstance();

    // The object whose absolute position the icon takes every frame; empty
    // stops the following (the icon stays where it is).
    void SetFollowedObject(const std::shared_ptr<CHierarchyObject2D>& object) { m_FollowedObject = object; }
    std::shared_ptr<CHierarchyObject2D> GetFollowedObject() const { return m_FollowedObject.lock(); }

    // --- Inherited operations ---
    // The widget's, then the icon becomes the live one of its project.
    void Initialize(CHierarchy* hierarchy) override;
    // The live entry is dropped when it is this icon.
    void Uninitialize() override;
    // Outside the editor: no input and hidden, without the widget's own
    // loading steps; in the editor the widget's loading.
    void OnLoad() override;
    // The widget's, then the icon stands on the followed object while it
    // lives.
    void Update(float timeStep) override;

private:
    std::weak_ptr<CHierarchyObject2D> m_FollowedObject;
};

}  // namespace zk
