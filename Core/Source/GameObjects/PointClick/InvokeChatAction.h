#pragma once
// CInvokeChatAction: starts its chat on the chat panel; fired only when the
// panel accepted the chat.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CChat;

class CInvokeChatAction : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeChatAction)

public:
    CInvokeChatAction() = default;
    ~CInvokeChatAction() override;

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CChat> m_TargetChat;  // "Target Chat"
};

}  // namespace zk
