#pragma once
// The typed half of a definition that depends on the result type alone:
// callers of one result type call through it whatever the method's class
// and arguments are.

#include "Core/Source/FunctionInfo/FunctionDef.h"

#include <cstdint>
#include <type_traits>

namespace zk {

// What a call that did not happen answers: nothing, false, 0, an empty
// pointer; a reference result refers to one shared default value.
template <class R>
R DefaultResult() {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_reference_v<R>) {
        static std::remove_cvref_t<R> empty{};
        return empty;
    } else {
        return R{};
    }
}

template <class R>
class CFunctionDefImplBase : public CFunctionDef {
public:
    // Invoke that hands back the method's result (a reference result as
    // the reference itself). The target must be of the scope class.
    virtual R InvokeResult(uint32_t count, void* const* table, CRttiClass* target) = 0;

protected:
    CFunctionDefImplBase(const char* name, uint32_t flags) : CFunctionDef(name, flags) {}
};

}  // namespace zk
