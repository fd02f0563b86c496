#pragma once
// Function<Sig>: a stored callable of one signature, written as a
// free-function pointer type (Function<void (*)(bool)>). Copies share one
// caller; calling builds the argument table and goes through the caller,
// which finds the target again through the engine root.

#include "Core/Source/FunctionInfo/Function.h"
#include "Include/RTTI/FunctionTypes.h"

#include <type_traits>

namespace zk {

template <class Sig>
class FunctionLow : public FunctionBase {
public:
    std::shared_ptr<CFunctionType> GetFunctionType() const override { return GetSignatureOf<Sig>(); }

protected:
    // The call for a result: the method's result, or R's default (false,
    // 0, empty) without a call when the callable is unbound or its target
    // does not resolve. A bound method whose result travels in another C++
    // type than R (nothing the signature check lets through but a copy of
    // another signature's callable) is called and its result dropped.
    template <class R>
    R InvokeForResult(uint32_t count, void* const* table) {
        using Carrier = ResultCarrier<R>;
        CallerBase* caller = GetCallerRaw();
        void* typed = caller ? caller->GetTypedCaller(ResultTag<Carrier>()) : nullptr;
        if (!typed) {
            Invoke(count, table);
            return DefaultResult<R>();
        }
        // The call may reset or reassign this callable.
        caller->AddRef();
        struct ReleaseAfter {
            CallerBase* caller;
            ~ReleaseAfter() { caller->Release(); }
        } release{caller};
        return static_cast<R>(static_cast<CallerTmp<Carrier>*>(typed)->CallForResult(count, table));
    }
};

template <class Sig, uint32_t N>
class FunctionMid;

template <class R, class... A, uint32_t N>
class FunctionMid<R (*)(A...), N> : public FunctionLow<R (*)(A...)> {
public:
    // Calls the bound method with an empty call information.
    R operator()(A... arguments) {
        SEventCallInfo info;
        return Dispatch(info, arguments...);
    }
    // Calls on behalf of the object the call information names.
    R operator()(SEventCallInfo info, A... arguments) { return Dispatch(info, arguments...); }

private:
    R Dispatch(SEventCallInfo& info, std::remove_reference_t<A>&... arguments) {
        void* table[N + 1] = {&info, const_cast<void*>(static_cast<const void*>(&arguments))...};
        if constexpr (std::is_void_v<R>)
            this->Invoke(N + 1, table);
        else
            return this->template InvokeForResult<R>(N + 1, table);
    }
};

template <class Sig>
class Function final : public FunctionMid<Sig, ArgumentCountOf<Sig>> {
public:
    Function() = default;
    // Bound to the caller when this signature can call its method, else
    // unbound; a refused caller stays with whoever made it.
    explicit Function(CallerBase* caller) { this->SetCaller(caller); }
};

}  // namespace zk
