#pragma once
// CDiaryObjective: one task of the diary's objectives. This form keeps what
// player profiles read (what it is called and whether it shows in live-tile
// notifications) and its state, which conditions compare: 0 not yet given,
// 1 added to the diary, 2 completed, and its "OnUnlocked"/"OnCompleted"
// events, which the page generator fires; the generator's placing comes with
// the rest of the diary.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <string>

namespace zk {

class CDiaryObjective : public CHierarchyObject {
    ZK_RTTI_CLASS(CDiaryObjective)

public:
    static constexpr int32_t kStateNotGiven = 0;
    static constexpr int32_t kStateAdded = 1;
    static constexpr int32_t kStateCompleted = 2;

    CDiaryObjective() = default;

    int32_t GetObjectiveState() const { return m_ObjectiveState; }
    void SetObjectiveState(int32_t state) { m_ObjectiveState = state; }

    std::string m_Title;                      // "Title"
    std::string m_Description;                // "Description"
    bool m_UseInLiveTile = false;             // "Use in live tile"
    std::string m_AssociatedLiveTileGraphic;  // "Associated live tile graphic"
    int32_t m_ObjectiveState = 0;             // "Stan zadania" (run-time state)
};

}  // namespace zk
