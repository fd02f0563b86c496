#pragma once
// CKitRecordAction: a test-only action. Placed under an event entry of an
// object (named "<event>_KitRecord", as a designer's action under that
// entry), it writes "action <event> <owner>" into the kit's journal each
// time the owner fires the event's actions, so a test sees the order in
// which FireActions runs them among the triggers and reports.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <string>
#include <vector>

namespace zk {
class CHierarchyObject;
}  // namespace zk

namespace mgkit {

class CKitRecordAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CKitRecordAction)
public:
    static constexpr const char* kNameSuffix = "_KitRecord";

    CKitRecordAction() = default;

protected:
    bool DoFireAction() override;
};

// Places a recording action under each event entry of the owner.
void AddRecordActions(zk::CHierarchyObject& owner, const std::vector<std::string>& events);

// The events of the minigame base, in their registration order.
const std::vector<std::string>& MinigameEvents();
// The triggers of the minigame base, in their registration order.
const std::vector<std::string>& MinigameTriggers();

}  // namespace mgkit
