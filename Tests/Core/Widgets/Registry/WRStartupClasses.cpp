#include "Tests/Core/Widgets/Registry/WRStartupClasses.h"

#include "Include/RTTI/ClassRegistration.h"

namespace wrtest {
namespace {

SStaticTypeProbe Probe() {
    const ClassTypeInfoPtr& type = CWRQueuedLater::GetStaticTypeInfo();
    return {static_cast<bool>(type), type && type->IsRegistered()};
}

// Static initialisation runs in the order of definition inside a unit: this
// probe runs before the registration lines below.
const SStaticTypeProbe g_BeforeRegistration = Probe();

}  // namespace

// The derived class first, then its base.
ZK_RTTI_IMPLEMENT(CWRQueuedFirst, CWRQueuedLater, 0)
ZK_RTTI_IMPLEMENT(CWRQueuedLater, CWidget, 0)

namespace {
const SStaticTypeProbe g_AfterRegistration = Probe();
}  // namespace

SStaticTypeProbe ProbeBeforeRegistration() { return g_BeforeRegistration; }
SStaticTypeProbe ProbeAfterRegistration() { return g_AfterRegistration; }

bool CWRQueuedLater::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CWRQueuedLater> fields(type);
    fields.Field("WR Level", &CWRQueuedLater::m_Level);
    return true;
}

bool CWRQueuedFirst::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CWRQueuedFirst> fields(type);
    fields.Field("WR Depth", &CWRQueuedFirst::m_Depth);
    return true;
}

}  // namespace wrtest
