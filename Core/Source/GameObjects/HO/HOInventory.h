#pragma once
// CHOInventory: the controller of a hidden-object game. Every inventory is
// listed process-wide; an instance that starts hands itself to the inventory
// of its kind, and the rest of the game reaches the running game through the
// first inventory that reports itself active. This form keeps that, hiding
// the replacement game, counting found items and the misclick report: a
// reported misclick is judged at the next update like a tap on the running
// scene itself, so it counts as a miss. Items' flights, labels and the
// punishment effects come with the rest of the class.

#include "Core/Source/Widgets/Panel.h"

#include <memory>

namespace zk {

class CHOInstance;
class CHOItemBase;

class CHOInventory : public CPanel {
    ZK_RTTI_CLASS(CHOInventory)

public:
    CHOInventory() noexcept = default;

    void OnCreate(bool loading) override;
    // The first live inventory whose IsActive answers true.
    static std::shared_ptr<CHOInventory> GetActiveInventory();
    // The first live inventory of that kind, one in the preferred hierarchy
    // (the map of the instance that asks) before any other.
    static std::shared_ptr<CHOInventory> FindHoInventory(bool mini, bool frog, const CHierarchy* preferred = nullptr);

    void StartHoGame(const std::shared_ptr<CHOInstance>& instance);
    std::shared_ptr<CHOInstance> GetCurrentHoInstance() const { return m_CurrentInstance.lock(); }
    // A full-screen game is on screen while its running instance lives in
    // the inventory's own map.
    virtual bool IsActive();

    // The item was found in the running instance: one more found item.
    virtual void OnItemFound(const std::shared_ptr<CHOItemBase>& item);
    // Records a tap on the current instance at (0, 0) for the next update.
    void ReportMissclick();
    // Judges a recorded tap: anything but an HO item or an active element
    // tapped inside the running scene is a miss.
    void Update(float timeStep) override;
    bool HasPendingTap() const { return m_PendingTap.tapped; }
    int GetMissCount() const { return m_MissCount; }

    bool IsHoReplacementGameAvailable();
    bool IsHoReplacementGameActive();
    void HideHoReplacementGame();

    bool m_MiniInventory = false;  // "Mini Inventory"
    bool m_FrogInventory = false;  // "Frog Inventory"

private:
    // A tap waiting to be judged.
    struct STap {
        std::weak_ptr<CWidget> target;
        vec2 position{0.0f, 0.0f};
        bool touch = false;
        bool tapped = false;
    };

    std::weak_ptr<CHOInstance> m_CurrentInstance;
    STap m_PendingTap;
    int m_MissCount = 0;
};

}  // namespace zk
