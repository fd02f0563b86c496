#pragma once
// Function<Sig>: a stored callable of one signature, written as a
// free-function pointer type (Function<void (*)(bool)>). Copies share one
// caller; calling builds the argument table and goes through the caller,
// which finds the target again through the engine root.

#include "Core/Source/FunctionInfo/Function.h"
#include "Include/RTTI/FunctionTypes.h"

namespace zk {

template <class Sig>
class FunctionLow : public FunctionBase {
public:
    std::shared_ptr<CFunctionType> GetFunctionType() const override { return GetSignatureOf<Sig>(); }
};

template <class Sig, uint32_t N>
class FunctionMid;

template <class R, class... A, uint32_t N>
class FunctionMid<R (*)(A...), N> : public FunctionLow<R (*)(A...)> {
public:
    // Calls the bound method with an empty call information.
    void operator()(A... arguments) {
        SEventCallInfo info;
        void* table[N + 1] = {&info, const_cast<void*>(static_cast<const void*>(&arguments))...};
        this->Invoke(N + 1, table);
    }
};

template <class Sig>
class Function final : public FunctionMid<Sig, ArgumentCountOf<Sig>> {};

}  // namespace zk
