#pragma once
// CEventTrackingSession: gives the event-tracking service the identifier of
// the player's session. A fresh session makes its identifier once (a new
// identity written as eleven numbers separated by colons); the identifier
// is a state field, saved with the game, so a loaded game continues its
// session.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CEventTrackingSession : public CHierarchyObject {
    ZK_RTTI_CLASS(CEventTrackingSession)

public:
    CEventTrackingSession() = default;

    void OnCreate(bool loading) override;
    void OnLoad() override;

    const std::string& GetSessionId() const { return m_SessionId; }

    std::string m_SessionId;  // "Session ID"

private:
    // Hands the identifier to the tracking service; nothing while it is empty.
    void StartSession(bool isNew);
};

}  // namespace zk
