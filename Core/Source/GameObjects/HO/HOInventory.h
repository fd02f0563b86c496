#pragma once
// CHOInventory: the controller of a hidden-object game. Every inventory is
// listed process-wide; an instance that starts hands itself to the inventory
// of its kind, and the rest of the game reaches the running game through the
// first inventory that reports itself active. This form keeps that, and
// hiding the replacement game; items, labels, punishment and effects come
// with the rest of the class.

#include "Core/Source/Widgets/Panel.h"

#include <memory>

namespace zk {

class CHOInstance;

class CHOInventory : public CPanel {
    ZK_RTTI_CLASS(CHOInventory)

public:
    CHOInventory() noexcept = default;

    void OnCreate(bool loading) override;
    // The first live inventory whose IsActive answers true.
    static std::shared_ptr<CHOInventory> GetActiveInventory();
    // The first live inventory of that kind.
    static std::shared_ptr<CHOInventory> FindHoInventory(bool mini, bool frog);

    void StartHoGame(const std::shared_ptr<CHOInstance>& instance);
    std::shared_ptr<CHOInstance> GetCurrentHoInstance() const { return m_CurrentInstance.lock(); }
    // A full-screen game is on screen while its running instance lives in
    // the inventory's own map.
    virtual bool IsActive();

    bool IsHoReplacementGameAvailable();
    bool IsHoReplacementGameActive();
    void HideHoReplacementGame();

    bool m_MiniInventory = false;  // "Mini Inventory"
    bool m_FrogInventory = false;  // "Frog Inventory"

private:
    std::weak_ptr<CHOInstance> m_CurrentInstance;
};

}  // namespace zk
