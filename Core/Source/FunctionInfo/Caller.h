#pragma once
// Callers: what a stored callable holds. A caller names one method by its
// definition and, for methods, the target by its 20-byte identity; it finds
// the target through the engine root's registry (remembering the answer
// until the registry changes), so it never dangles and works again once an
// object of the same identity is loaded. On the holding thread the answer is
// a raw pointer kept alive for each call by CCallHoldScope (CallHold.h).
// Callers are shared by copies of a callable through a plain (main-thread)
// count.

#include "Core/Source/FunctionInfo/CallHold.h"
#include "Core/Source/FunctionInfo/FunctionDefImplBase.h"
#include "Core/Source/Services/RegistryGeneration.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace zk {

// The form in which a typed call carries a result: enumerations travel as
// the int they are described by, so a signature and a method that agree on
// the descriptor agree on the carrier.
template <class R>
using ResultCarrier = std::conditional_t<std::is_enum_v<R>, int32_t, R>;

// One address per carrier type: how a function object asks a caller for
// its typed half.
template <class R>
const void* ResultTag() {
    static const char tag = 0;
    return &tag;
}

// The typed half of a caller: a call that returns the method's result.
template <class R>
class CallerTmp {
public:
    // The method's result; the result type's default, without a call, when
    // the target does not resolve.
    virtual R CallForResult(uint32_t count, void* const* table) = 0;

protected:
    ~CallerTmp() = default;
};

class CallerBase {
public:
    virtual ~CallerBase();
    CallerBase(const CallerBase&) = delete;
    CallerBase& operator=(const CallerBase&) = delete;

    virtual std::shared_ptr<CFunctionDef> GetFunctionDef() const = 0;
    // The definition's signature; empty without a definition.
    virtual std::shared_ptr<CFunctionType> GetFunctionType() const;
    // The null identity unless the caller names a target.
    virtual const MORL_GUID* GetTargetGuid() const;
    virtual void SetTargetGuid(const MORL_GUID& target);
    // Bound and the target resolves now.
    virtual bool IsValid() const = 0;
    // A definition is held.
    virtual bool IsBound() const = 0;
    virtual void Invoke(uint32_t count, void* const* table);
    virtual void Call(uint32_t count, void* const* table) = 0;
    // IsValid and Call with one resolution of the target; true when called.
    virtual bool CallIfValid(uint32_t count, void* const* table);
    // The CallerTmp of the carrier whose ResultTag is given, or null (an
    // unbound caller, or another result type).
    virtual void* GetTypedCaller(const void* resultTag);

    void AddRef() { ++m_RefCount; }
    // Deletes the caller when the last holder lets go.
    void Release();
    int32_t GetRefCount() const { return m_RefCount; }

    // The call through a target remembered as a raw pointer (see
    // CallHold.h): only on the holding thread inside a CCallHoldScope. False
    // when nothing is remembered at the current registry generation (call
    // CallIfValid then); otherwise called tells whether the target was there.
    bool CallHeld(uint32_t count, void* const* table, bool& called) const {
        if (m_HeldAt != GetRegistryGeneration()) return false;
        called = m_HeldTarget != nullptr;
        if (called) m_HeldDefinition->Invoke(count, table, m_HeldTarget);
        return true;
    }

protected:
    CallerBase() = default;

    // What a method caller remembered on the holding thread: the target
    // (null: no target) of the definition, and the registry generation it
    // holds at (0: none).
    CFunctionDef* m_HeldDefinition = nullptr;
    CRttiClass* m_HeldTarget = nullptr;
    uint64_t m_HeldAt = 0;

private:
    int32_t m_RefCount = 0;
    uint8_t m_Flag = 0;  // carried for derived callers; unused here
};

// The caller of a method: target identity and definition.
class CMethodCaller : public CallerBase {
public:
    CMethodCaller(const MORL_GUID& target, CFunctionDef* definition) : m_Target(target), m_Definition(definition) {
        m_HeldDefinition = definition;
    }

    std::shared_ptr<CFunctionDef> GetFunctionDef() const override;
    const MORL_GUID* GetTargetGuid() const override { return &m_Target; }
    void SetTargetGuid(const MORL_GUID& target) override {
        m_Target = target;
        m_ResolvedAt = 0;
        m_HeldAt = 0;
    }
    bool IsValid() const override;
    bool IsBound() const override { return m_Definition != nullptr; }
    void Call(uint32_t count, void* const* table) override;
    bool CallIfValid(uint32_t count, void* const* table) override;

    // The live object of the identity when it is of the method's class.
    std::shared_ptr<CRttiClass> ResolveTarget() const;

protected:
    CFunctionDef* GetDefinition() const { return m_Definition; }
    // On the holding thread, inside a scope: the remembered target, or the
    // one looked up now (remembered when its deletion can wait for the
    // scope, else kept in holder for the call); null when none.
    CRttiClass* TargetInScope(std::shared_ptr<CRttiClass>& holder);

private:
    // The call on the holding thread, inside a scope.
    bool CallInScope(uint32_t count, void* const* table);

    MORL_GUID m_Target;
    CFunctionDef* m_Definition;
    // The last answer of the registry (empty when the identity named no
    // object of the method's class) and the registry count it was given at;
    // 0 when none is remembered.
    mutable std::weak_ptr<CRttiClass> m_Resolved;
    mutable uint64_t m_ResolvedAt = 0;
};

// The caller of a free function: the definition alone.
class CStaticCaller : public CallerBase {
public:
    explicit CStaticCaller(CFunctionDef* definition) : m_Definition(definition) {}

    std::shared_ptr<CFunctionDef> GetFunctionDef() const override;
    bool IsValid() const override { return m_Definition != nullptr; }
    bool IsBound() const override { return m_Definition != nullptr; }
    void Call(uint32_t count, void* const* table) override;

protected:
    CFunctionDef* GetDefinition() const { return m_Definition; }

private:
    CFunctionDef* m_Definition;
};

// Method callers by result and declaring class; TNone for free functions.
// Only a CFunctionDefImpl of result R makes them, so their definition is a
// CFunctionDefImplBase<R>.
template <class R, class C>
class cCallerMid final : public CMethodCaller, public CallerTmp<ResultCarrier<R>> {
    using Carrier = ResultCarrier<R>;

public:
    using CMethodCaller::CMethodCaller;

    void* GetTypedCaller(const void* resultTag) override {
        return resultTag == ResultTag<Carrier>() ? static_cast<CallerTmp<Carrier>*>(this) : nullptr;
    }
    // The target lives through the call: the method may unload its own
    // object.
    Carrier CallForResult(uint32_t count, void* const* table) override {
        auto* definition = static_cast<CFunctionDefImplBase<R>*>(GetDefinition());
        std::shared_ptr<CRttiClass> holder;
        if (IsCallHoldThread()) {
            CCallHoldScope scope;
            CRttiClass* target = TargetInScope(holder);
            if (!target) return DefaultResult<Carrier>();
            return static_cast<Carrier>(definition->InvokeResult(count, table, target));
        }
        holder = ResolveTarget();
        if (!holder) return DefaultResult<Carrier>();
        return static_cast<Carrier>(definition->InvokeResult(count, table, holder.get()));
    }
};

template <class R>
class cCallerMid<R, TNone> final : public CStaticCaller, public CallerTmp<ResultCarrier<R>> {
    using Carrier = ResultCarrier<R>;

public:
    using CStaticCaller::CStaticCaller;

    void* GetTypedCaller(const void* resultTag) override {
        return resultTag == ResultTag<Carrier>() ? static_cast<CallerTmp<Carrier>*>(this) : nullptr;
    }
    Carrier CallForResult(uint32_t count, void* const* table) override {
        if (!GetDefinition()) return DefaultResult<Carrier>();
        return static_cast<Carrier>(
            static_cast<CFunctionDefImplBase<R>*>(GetDefinition())->InvokeResult(count, table, nullptr));
    }
};

// The caller of an unbound callable: nothing to call.
class NullCaller final : public CallerBase {
public:
    std::shared_ptr<CFunctionDef> GetFunctionDef() const override { return std::shared_ptr<CFunctionDef>(); }
    bool IsValid() const override { return false; }
    bool IsBound() const override { return false; }
    void Call(uint32_t, void* const*) override {}
};

}  // namespace zk
