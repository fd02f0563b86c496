#include "Core/Source/RTTI/TypeInfo.h"

namespace zk {
namespace {
// Constant-initialised, so type infos built by any unit's static
// initialisers find them ready whatever the order of units.
CTypeInfo* g_queueHead = nullptr;
uint32_t g_typeSerialCounter = 0;
}  // namespace

uint32_t CTypeInfo::GetSerialCounter() { return g_typeSerialCounter; }

CTypeInfo::CTypeInfo(const char* name, int32_t kind, int32_t typeCode, uint16_t size)
    : m_name(name), m_kind(kind), m_typeCode(typeCode), m_serial(++g_typeSerialCounter), m_size(size) {
    Enqueue();
}

CTypeInfo::~CTypeInfo() { Dequeue(); }

std::shared_ptr<CTypeInfo> CTypeInfo::CreateBasic(const char* name, uint16_t size, int32_t editorKind,
                                                  int32_t typeCode) {
    std::shared_ptr<CTypeInfo> type(new CTypeInfo(name, kTypeKindBasic, typeCode, size));
    type->m_editorKind = editorKind;
    type->SetSelf(type);
    return type;
}

CTypeInfo* CTypeInfo::GetQueueHead() { return g_queueHead; }

void CTypeInfo::Enqueue() {
    m_queueNext = g_queueHead;
    if (g_queueHead) g_queueHead->m_queuePrev = this;
    g_queueHead = this;
    m_queued = 1;
}

void CTypeInfo::Dequeue() {
    if (!m_queued) return;
    if (m_queuePrev)
        m_queuePrev->m_queueNext = m_queueNext;
    else
        g_queueHead = m_queueNext;
    if (m_queueNext) m_queueNext->m_queuePrev = m_queuePrev;
    m_queueNext = m_queuePrev = nullptr;
    m_queued = 0;
}

int32_t CTypeInfo::GetDistance(const CTypeInfo* other) const {
    if (!other) return -1;
    const int32_t d = other->m_index - m_index;
    if (d < 0 || d > other->m_descendantCount) return -1;
    return m_depth - other->m_depth;
}

void CTypeInfo::SetInitialized() { m_initialized = 1; }

bool CTypeInfo::OnRegister() { return true; }

bool CTypeInfo::Initialize(void*, size_t) {
    SetInitialized();
    return true;
}

void CTypeInfo::Clear() { m_initialized = 0; }

}  // namespace zk
