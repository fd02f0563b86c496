// CInvokeChatAction: its field and its firing.

#include "Core/Source/GameObjects/PointClick/InvokeChatAction.h"

#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvokeChatAction, CActionLogic, 0)

CInvokeChatAction::~CInvokeChatAction() = default;

bool CInvokeChatAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvokeChatAction> fields(type);
    fields.Field("Target Chat", &CInvokeChatAction::m_TargetChat);
    return true;
}

bool CInvokeChatAction::DoFireAction() {
    std::shared_ptr<CChat> chat = m_TargetChat.lock();
    return chat && chat->Invoke();
}

}  // namespace zk
