#pragma once
// CHONestedGameItem: an HO item found by playing another HO game. A tap
// starts the nested game; when that game ends the item counts as found.

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"

namespace zk {

class CHONestedGameItem : public CHOGameItem {
    ZK_RTTI_CLASS(CHONestedGameItem)

public:
    CHONestedGameItem() noexcept;
    ~CHONestedGameItem() override;

    void MouseClick(int32_t kind, const vec2& position) override;
    bool CanBePicked() override;
    void PickAutomatically() override;
    // Starts the nested game with this item listening for its end; false
    // when there is none, it cannot be bound or it has nothing to start.
    bool StartNestedGame();
    // Bound "OnNestedGameEnd".
    void OnNestedGameEnd() { Pick(); }
    std::shared_ptr<CHOGame> GetNestedGame() const;

    reference_ptr<CHOGame> m_NestedGame;  // "Nested game"
};

}  // namespace zk
