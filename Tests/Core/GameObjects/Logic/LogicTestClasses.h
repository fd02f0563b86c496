#pragma once
// Objects of the logic-object tests: a game object with an "OnUseItem"
// event list that notes the fields it reports as changed and the items used
// on it, an item slot that logs the begin and end of each use, and a
// participant that counts the requests to stop the hint effects.

#include "Core/Source/GameObjects/CurrentItemSlot.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

#include <memory>
#include <string>
#include <vector>

namespace logictest {

class CGoUsableObject : public zk::CGameObject {
    ZK_RTTI_CLASS(CGoUsableObject)
public:
    CGoUsableObject() noexcept = default;
    void OnPropertyChange(const std::shared_ptr<zk::CClassField>& field) override;
    void UseOnObject(const std::shared_ptr<zk::CWidget>& item) override;

    std::vector<std::string> changedFields;
    std::vector<std::string> usedOnIt;
};

// Logs "begin <item>" and "end <item>" as message lines.
class CLoggingItemSlot : public zk::ICurrentItemSlot {
public:
    void BeginItemUse(const std::shared_ptr<zk::CWidget>& item) override;
    void EndItemUse(const std::shared_ptr<zk::CWidget>& item) override;
};

// Stands where the hints' participant stands: a game object reaches the hint
// system only through the participants.
class CCountingHintStops : public zk::CProjectParticipant {
public:
    CCountingHintStops() : CProjectParticipant("Counting hint stops", zk::ParticipantRank::AfterKeyCases + 100) {}
    void StopHintEffects(zk::CProject&) override { ++stops; }
    int stops = 0;
};

}  // namespace logictest
