// CEventTrackingSession: its registration and the start of the tracking
// service's session.

#include "Core/Source/EventReporter/EventTrackingSession.h"

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CEventTrackingSession, CHierarchyObject, 0)

bool CEventTrackingSession::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CEventTrackingSession> fields(type);
    fields.Field("Session ID", &CEventTrackingSession::m_SessionId, kFieldFlag1);
    return true;
}

void CEventTrackingSession::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    // A loaded object gets its identifier with its fields; OnLoad starts it.
    if (loading) return;
    if (!m_SessionId.empty()) {
        StartSession(false);
        return;
    }
    m_SessionId = MORL_GUID::ToString(NewGuid());
    StartSession(true);
}

void CEventTrackingSession::OnLoad() {
    CHierarchyObject::OnLoad();
    // A loaded game continues its saved session.
    StartSession(false);
}

void CEventTrackingSession::StartSession(bool isNew) {
    if (m_SessionId.empty()) return;
    std::shared_ptr<IFeaturePack> pack = GetFeaturePack();
    std::shared_ptr<IEventTrackingService> service = pack ? pack->GetEventTrackingService() : nullptr;
    if (service) service->StartSession(m_SessionId, isNew);
}

}  // namespace zk
