#pragma once
// CHOGameInstance: one stage of an HO game, a child (at any depth) of its
// game. It holds the items assigned to it, whether it was started and
// completed (saved), and its play clock over the visits of its location.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CHOGame;
class CHOGameItem;

class CHOGameInstance : public CHierarchyObject {
    ZK_RTTI_CLASS(CHOGameInstance)

public:
    CHOGameInstance() noexcept;
    ~CHOGameInstance() override;

    // Replaces "Assigned items" by the items, each told its game and
    // instance.
    void AssignItems(const std::shared_ptr<CHOGame>& game, const std::vector<std::shared_ptr<CHOGameItem>>& items);
    // Assigned items found (unresolved ones count as not found).
    int32_t CountFoundItems() const;
    // The assigned items that resolve, in list order.
    std::vector<std::shared_ptr<CHOGameItem>> GetAssignedItems() const;
    std::vector<std::shared_ptr<CHOGameItem>> GetRequiredItems() const;
    void Start();
    void Activate();
    void Suspend();
    void End(bool endedByCheat);
    bool IsAutostartReady();
    // Milliseconds of the kernel's tick clock, the clock of the play time.
    static int32_t CurrentTick();
    // Replaces the clock CurrentTick reads (tests drive the play time with
    // their own); null puts the kernel's tick clock back.
    using TickSource = int32_t (*)();
    static void SetTickSource(TickSource source);

    bool m_Autostart = true;                                  // "Autostart"
    std::vector<reference_ptr<CHOGameItem>> m_RequiredItems;  // "Required items"
    std::vector<reference_ptr<CHOGameItem>> m_AssignedItems;  // "Assigned items"
    bool m_WasStarted = false;                                // "Was started"
    bool m_WasCompleted = false;                              // "Was completed"

    // The play clock runs (from the first tap on the backgrounds).
    bool ClockRunning = false;
    // Play time over the visits (ms) and the tick the visit began at.
    int32_t PlayTime = 0;
    int32_t VisitStart = 0;
};

}  // namespace zk
