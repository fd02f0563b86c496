#include "Core/Source/RTTI/TriggerDef.h"

#include "Core/Source/RTTI/Trigger.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"

namespace zk {
namespace {
uint32_t g_triggerDefSerial = 0;
}  // namespace

uint32_t CTriggerDef::GetSerialCounter() { return g_triggerDefSerial; }

CTriggerDef::CTriggerDef(const char* name) : m_Name(name ? name : ""), m_Serial(++g_triggerDefSerial) {}

CTriggerDef::~CTriggerDef() = default;

std::shared_ptr<CTrigger> CTriggerDef::CreateTrigger() const { return std::shared_ptr<CTrigger>(); }

bool CTriggerDef::InitType() { return false; }

bool CTriggerDef::CheckSignature(const char* function) const {
    if (m_Signature) return true;
    LogError("Core/Source/RTTI/TriggerDef", __LINE__, function, 0, "Can't init trigger %s", m_Name.c_str());
    return false;
}

void CTriggerDef::AddToDigest(Sha1& digest) const {
    digest.Update(m_Name.data(), m_Name.size());
    if (m_Signature) m_Signature->AddToDigest(digest);
}

}  // namespace zk
