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
    : m_Name(name), m_Kind(kind), m_TypeCode(typeCode), m_Serial(++g_typeSerialCounter), m_Size(size) {
    Enqueue();
}

CTypeInfo::~CTypeInfo() { Dequeue(); }

std::shared_ptr<CTypeInfo> CTypeInfo::CreateBasic(const char* name, uint16_t size, int32_t editorKind,
                                                  int32_t typeCode) {
    std::shared_ptr<CTypeInfo> type(new CTypeInfo(name, kTypeKindBasic, typeCode, size));
    type->m_EditorKind = editorKind;
    type->SetSelf(type);
    return type;
}

CTypeInfo* CTypeInfo::GetQueueHead() { return g_queueHead; }

void CTypeInfo::Enqueue() {
    m_QueueNext = g_queueHead;
    if (g_queueHead) g_queueHead->m_QueuePrev = this;
    g_queueHead = this;
    m_Queued = 1;
}

void CTypeInfo::Dequeue() {
    if (!m_Queued) return;
    if (m_QueuePrev)
        m_QueuePrev->m_QueueNext = m_QueueNext;
    else
        g_queueHead = m_QueueNext;
    if (m_QueueNext) m_QueueNext->m_QueuePrev = m_QueuePrev;
    m_QueueNext = m_QueuePrev = nullptr;
    m_Queued = 0;
}

int32_t CTypeInfo::GetDistance(const CTypeInfo* other) const {
    if (!other) return -1;
    const int32_t d = other->m_Index - m_Index;
    if (d < 0 || d > other->m_DescendantCount) return -1;
    return m_Depth - other->m_Depth;
}

void CTypeInfo::SetInitialized() { m_Initialized = 1; }

bool CTypeInfo::OnRegister() { return true; }

bool CTypeInfo::Initialize(void*, size_t) {
    SetInitialized();
    return true;
}

void CTypeInfo::Clear() { m_Initialized = 0; }

}  // namespace zk
