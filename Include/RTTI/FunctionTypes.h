#pragma once
// Compile-time descriptions of reflected signatures: the type descriptor of
// an argument or result type, the parts of a method or function pointer type,
// and the interned signature of a free-function pointer type.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/BasicTypes.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/Reference/ReferencePtr.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace zk {

// Modifier and registered type of a type without references or top-level
// const.
template <class T>
struct TypeDescTraits {
    static constexpr int32_t kModifier = 0;
    static std::shared_ptr<CTypeInfo> Type() {
        if constexpr (std::is_enum_v<T>)
            return BasicTypeOf<int32_t>();
        else if constexpr (requires { T::GetStaticTypeInfo(); })
            return T::GetStaticTypeInfo();
        else
            return BasicTypeOf<T>();
    }
};
template <class T>
struct TypeDescTraits<T*> {
    static constexpr int32_t kModifier = kTypeModPointer | (std::is_const_v<T> ? kTypeModConst : 0);
    static std::shared_ptr<CTypeInfo> Type() { return TypeDescTraits<std::remove_cv_t<T>>::Type(); }
};
template <class T>
struct TypeDescTraits<std::shared_ptr<T>> {
    static constexpr int32_t kModifier = kTypeModSharedPtr;
    static std::shared_ptr<CTypeInfo> Type() { return TypeDescTraits<std::remove_cv_t<T>>::Type(); }
};
template <class T>
struct TypeDescTraits<reference_ptr<T>> {
    static constexpr int32_t kModifier = kTypeModObjectReference;
    static std::shared_ptr<CTypeInfo> Type() { return TypeDescTraits<T>::Type(); }
};
template <class T>
struct TypeDescTraits<std::vector<T>> {
    static constexpr int32_t kModifier = kTypeModList | TypeDescTraits<T>::kModifier;
    static std::shared_ptr<CTypeInfo> Type() { return TypeDescTraits<T>::Type(); }
};

// The filling operation of one argument form: modifier and registry type.
template <class A>
STypeDescriptor DescribeType() {
    using NoRef = std::remove_reference_t<A>;
    using T = std::remove_cv_t<NoRef>;
    int32_t modifier = TypeDescTraits<T>::kModifier;
    if constexpr (std::is_lvalue_reference_v<A>) modifier |= kTypeModReference;
    if constexpr (std::is_const_v<NoRef>) modifier |= kTypeModConst;
    return STypeDescriptor{modifier, TypeDescTraits<T>::Type()};
}

// The type of a descriptor is there and registered.
inline bool IsTypeDescResolved(const STypeDescriptor& descriptor) {
    const std::shared_ptr<CTypeInfo> type = descriptor.type.lock();
    return type && type->IsRegistered();
}

// Drops a leading const SEventCallInfo& from an argument list.
template <class... A>
struct DeclaredArguments {
    using Type = std::tuple<A...>;
    static constexpr bool kTakesCallInfo = false;
};
template <class... A>
struct DeclaredArguments<const SEventCallInfo&, A...> {
    using Type = std::tuple<A...>;
    static constexpr bool kTakesCallInfo = true;
};

template <class Sig>
struct FunctionTraits;
template <class R, class... A>
struct FunctionTraits<R (*)(A...)> {
    using Result = R;
    using Class = TNone;
    using Arguments = typename DeclaredArguments<A...>::Type;
    static constexpr bool kTakesCallInfo = DeclaredArguments<A...>::kTakesCallInfo;
    static constexpr bool kStatic = true;
    static constexpr bool kConst = false;
};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...)> : FunctionTraits<R (*)(A...)> {
    using Class = C;
    static constexpr bool kStatic = false;
};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) const> : FunctionTraits<R (C::*)(A...)> {
    static constexpr bool kConst = true;
};

template <class Sig>
constexpr uint32_t ArgumentCountOf = static_cast<uint32_t>(std::tuple_size_v<typename FunctionTraits<Sig>::Arguments>);

// Fills one descriptor per declared argument; false when one does not resolve.
template <class Tuple, size_t... I>
bool DescribeArguments(STypeDescriptor* out, std::index_sequence<I...>) {
    ((out[I] = DescribeType<std::tuple_element_t<I, Tuple>>()), ...);
    return (IsTypeDescResolved(out[I]) && ... && true);
}

// The interned signature of a free-function pointer type; the weak cache is
// refilled from the registry when it expired.
template <class Sig>
std::shared_ptr<CFunctionType> GetSignatureOf() {
    // Loader threads bind connections too: the cache is read and written
    // atomically, and two threads that miss at once intern the same type.
    static std::atomic<std::weak_ptr<CFunctionType>> cache;
    if (std::shared_ptr<CFunctionType> signature = cache.load(std::memory_order_acquire).lock()) return signature;
    using Traits = FunctionTraits<Sig>;
    constexpr uint32_t count = ArgumentCountOf<Sig>;
    static_assert(count <= CFunctionType::kMaxArguments, "reflected signatures take at most ten arguments");
    STypeDescriptor arguments[count ? count : 1];
    if (!DescribeArguments<typename Traits::Arguments>(arguments, std::make_index_sequence<count>()))
        return std::shared_ptr<CFunctionType>();
    std::shared_ptr<CFunctionType> signature =
        CRTTISystem::GetFunctionType(DescribeType<typename Traits::Result>(), arguments, count);
    cache.store(signature, std::memory_order_release);
    return signature;
}

}  // namespace zk
