#include "Core/Source/EventReporter/EventTrackingSession.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CEventTrackingSession, CHierarchyObject, 0)

bool CEventTrackingSession::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CEventTrackingSession::OnCreate(bool loading) { CHierarchyObject::OnCreate(loading); }
void CEventTrackingSession::OnLoad() { CHierarchyObject::OnLoad(); }
void CEventTrackingSession::StartSession(bool /*isNew*/) {}

}  // namespace zk
