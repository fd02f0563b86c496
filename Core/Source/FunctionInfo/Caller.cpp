#include "Core/Source/FunctionInfo/Caller.h"

#include "Core/Source/FunctionInfo/CallHold.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/RegistryGeneration.h"

namespace zk {
namespace {
const MORL_GUID kNullGuid;
}  // namespace

CallerBase::~CallerBase() = default;

std::shared_ptr<CFunctionType> CallerBase::GetFunctionType() const {
    const std::shared_ptr<CFunctionDef> definition = GetFunctionDef();
    return definition ? definition->GetFunctionType() : std::shared_ptr<CFunctionType>();
}

const MORL_GUID* CallerBase::GetTargetGuid() const { return &kNullGuid; }

void CallerBase::SetTargetGuid(const MORL_GUID&) {}

void CallerBase::Invoke(uint32_t count, void* const* table) { Call(count, table); }

bool CallerBase::CallIfValid(uint32_t count, void* const* table) {
    if (!IsValid()) return false;
    Call(count, table);
    return true;
}

void* CallerBase::GetTypedCaller(const void*) { return nullptr; }

void CallerBase::Release() {
    if (--m_RefCount <= 0) delete this;
}

std::shared_ptr<CFunctionDef> CMethodCaller::GetFunctionDef() const {
    return m_Definition ? m_Definition->GetSelf() : std::shared_ptr<CFunctionDef>();
}

std::shared_ptr<CRttiClass> CMethodCaller::ResolveTarget() const {
    if (!m_Definition) return std::shared_ptr<CRttiClass>();
    // While the registry is unchanged its entry for the identity is the same
    // weak reference, so locking the remembered one answers as a new
    // look-up would. The count is read before the look-up: a change racing
    // with it leaves an older count, and the next call looks up again.
    const uint64_t generation = GetRegistryGeneration();
    if (generation == m_ResolvedAt) return m_Resolved.lock();
    IMorl* root = RequireEngineRoot();
    if (!root) return std::shared_ptr<CRttiClass>();
    std::shared_ptr<CRttiClass> object = root->FindObjectById(m_Target);
    if (object && !object->IsKindOf(m_Definition->GetScopeClassRaw())) object.reset();
    m_Resolved = object;
    m_ResolvedAt = generation;
    return object;
}

bool CMethodCaller::IsValid() const { return ResolveTarget() != nullptr; }

void CMethodCaller::Call(uint32_t count, void* const* table) { CallIfValid(count, table); }

bool CMethodCaller::CallIfValid(uint32_t count, void* const* table) {
    if (!m_Definition) return false;
    if (IsCallHoldThread()) {
        CCallHoldScope scope;
        return CallInScope(count, table);
    }
    // Held for the call: the method may unload its own object.
    const std::shared_ptr<CRttiClass> target = ResolveTarget();
    if (!target) return false;
    m_Definition->Invoke(count, table, target.get());
    return true;
}

bool CMethodCaller::CallInScope(uint32_t count, void* const* table) {
    std::shared_ptr<CRttiClass> holder;
    CRttiClass* target = TargetInScope(holder);
    if (!target) return false;
    m_Definition->Invoke(count, table, target);
    return true;
}

CRttiClass* CMethodCaller::TargetInScope(std::shared_ptr<CRttiClass>& holder) {
    // Read before the look-up: a change racing with it leaves an older
    // generation, and the next call looks up again.
    const uint64_t generation = GetRegistryGeneration();
    if (m_HeldAt == generation) return m_HeldTarget;
    holder = ResolveTarget();
    if (!holder) {
        m_HeldTarget = nullptr;
        m_HeldAt = generation;
        return nullptr;
    }
    // Only objects whose deletion the scope can put off are remembered raw;
    // the others are held through the weak reference on every call.
    if (holder->CanCallHold()) {
        holder->MarkCallHoldRemembered();
        m_HeldTarget = holder.get();
        m_HeldAt = generation;
    }
    return holder.get();
}

std::shared_ptr<CFunctionDef> CStaticCaller::GetFunctionDef() const {
    return m_Definition ? m_Definition->GetSelf() : std::shared_ptr<CFunctionDef>();
}

void CStaticCaller::Call(uint32_t count, void* const* table) {
    if (m_Definition) m_Definition->Invoke(count, table, nullptr);
}

}  // namespace zk
