#pragma once
// CGameObject: a scene object the player can act on: pick it up, use it,
// use an item on it, enter the game behind it. The hint system and the
// fast-forward of the game act on it through the same operations.

#include "Core/Source/Widgets/Widget.h"

#include <memory>

namespace zk {

class CGameObject : public CWidget {
    ZK_RTTI_CLASS(CGameObject)

public:
    CGameObject() noexcept = default;

    // What a click on the object does.
    virtual void Interact();
    // Starts what the object stands for (a hidden-object game, say).
    virtual void Activate();
    // Tries the item on the object; true when it was accepted.
    virtual bool TryUseItem(const std::shared_ptr<CHierarchyObject>& item);

    int GetInteractionCount() const { return m_Interactions; }
    int GetActivationCount() const { return m_Activations; }
    int GetItemTryCount() const { return m_ItemTries; }

private:
    int m_Interactions = 0;
    int m_Activations = 0;
    int m_ItemTries = 0;
};

}  // namespace zk
