#pragma once
// The typed function definition: one instance per method or free-function
// pointer type. Everything that does not depend on the signature is compiled
// once in CFunctionDef, the typed result in CFunctionDefImplBase; this adds
// the descriptors, the call through the argument table, binding and the text
// conversions of console calls.

#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/FunctionInfo/FunctionDefImplBase.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/ValueText.h"
#include "Include/RTTI/FunctionTypes.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdlib>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zk {

// Argument types a console call can fill from text: besides the plain
// values, enumerations (as their int), vec2i ("x:y") and shared pointers to
// reflected classes (the target's identity text). Other pointers have no
// text form.
template <class S>
constexpr bool kTextConvertible =
    std::is_same_v<S, const char*> || std::is_same_v<S, std::string> || std::is_same_v<S, int32_t> ||
    std::is_same_v<S, uint32_t> || std::is_same_v<S, float> || std::is_same_v<S, bool> || std::is_same_v<S, vec2> ||
    std::is_same_v<S, vec2i> || std::is_enum_v<S>;
template <class T>
constexpr bool kTextConvertible<std::shared_ptr<T>> = requires {
    T::GetStaticTypeInfo();
};

// The live object of the identity text when it is a T; empty for a missing
// object, one of another class, or text that names no identity.
template <class T>
std::shared_ptr<T> ObjectFromTextArgument(const char* text) {
    reference_ptr<T> reference;
    reference.SetGuid(CharsToGuid(text));
    return reference.lock();
}

template <class S>
S ArgumentFromText(const char* text) {
    if constexpr (std::is_same_v<S, const char*>)
        return text;
    else if constexpr (std::is_same_v<S, std::string>)
        return std::string(text);
    else if constexpr (std::is_same_v<S, int32_t> || std::is_same_v<S, uint32_t> || std::is_enum_v<S>)
        return static_cast<S>(std::atoi(text));
    else if constexpr (std::is_same_v<S, float>)
        return static_cast<float>(std::atof(text));
    else if constexpr (std::is_same_v<S, bool>)
        return TextArgumentToBool(text);
    else if constexpr (std::is_same_v<S, vec2i>)
        return TextArgumentToVec2i(text);
    else if constexpr (std::is_same_v<S, vec2>)
        return TextArgumentToVec2(text);
    else
        return ObjectFromTextArgument<typename S::element_type>(text);
}

// The console's text of a call's result; types without a text form leave it
// as it was (a pointer would otherwise be written as the bool it converts to).
template <class T>
void WriteCallResultText(const T& value, std::string& out) {
    if constexpr (std::is_same_v<T, const char*>)
        out = value ? value : "";
    else if constexpr (std::is_pointer_v<T>)
        return;
    else if constexpr (std::is_enum_v<T>)
        WriteValueText(static_cast<int32_t>(value), out);
    else if constexpr (requires { WriteValueText(value, out); })
        WriteValueText(value, out);
}

template <class Sig>
class CFunctionDefImpl final : public CFunctionDefImplBase<typename FunctionTraits<Sig>::Result> {
    using Traits = FunctionTraits<Sig>;
    using R = typename Traits::Result;
    using C = typename Traits::Class;
    using Arguments = typename Traits::Arguments;
    using Base = CFunctionDefImplBase<R>;
    static constexpr uint32_t kCount = ArgumentCountOf<Sig>;
    static_assert(kCount <= CFunctionType::kMaxArguments, "reflected methods take at most ten arguments");

    using Base::FinishInit;
    using Base::IsCallableOn;
    using Base::LogInitFailure;
    using Base::m_ArgumentCount;
    using Base::m_ArgumentDescs;
    using Base::m_Const;
    using Base::m_Flags;
    using Base::m_Initialized;
    using Base::m_ReturnDesc;
    using Base::m_Self;
    using Base::m_Static;

    template <size_t I>
    using Stored = std::remove_cvref_t<std::tuple_element_t<I, Arguments>>;

public:
    static std::shared_ptr<CFunctionDef> Create(const char* name, Sig method, uint32_t flags) {
        std::shared_ptr<CFunctionDefImpl> definition(new CFunctionDefImpl(name, method, flags));
        definition->m_Self = definition;
        return definition;
    }

    bool InitDef() override {
        if (m_Initialized) return true;
        m_ReturnDesc = DescribeType<R>();
        if (!IsTypeDescResolved(m_ReturnDesc)) {
            LogInitFailure("return type", __PRETTY_FUNCTION__);
            return false;
        }
        m_ArgumentCount = kCount;
        m_Static = Traits::kStatic ? 1 : 0;
        m_Const = Traits::kConst ? 1 : 0;
        if (!DescribeArguments<Arguments>(m_Arguments, std::make_index_sequence<kCount>())) {
            LogInitFailure("arg type", __PRETTY_FUNCTION__);
            return false;
        }
        m_ArgumentDescs = m_Arguments;
        std::shared_ptr<CTypeInfo> scope;
        if constexpr (!Traits::kStatic) {
            const ClassTypeInfoPtr& type = C::GetStaticTypeInfo();
            if (type && type->IsRegistered()) scope = type;
        }
        return FinishInit(scope, __PRETTY_FUNCTION__);
    }

    bool Bind(FunctionBase* callable, MORL_GUID target) override {
        if (!callable) return false;
        CallerBase* caller;
        if constexpr (Traits::kStatic)
            caller = new cCallerMid<R, TNone>(this);
        else
            caller = new cCallerMid<R, C>(target, this);
        if (callable->SetCaller(caller)) return true;
        delete caller;
        return false;
    }

    void Invoke(uint32_t, void* const* table, CRttiClass* target) override {
        InvokeWith(table, target, std::make_index_sequence<kCount>());
    }

    R InvokeResult(uint32_t, void* const* table, CRttiClass* target) override {
        return InvokeWith(table, target, std::make_index_sequence<kCount>());
    }

    // The texts stand for the arguments in order (extra texts are ignored);
    // a result other than void is written to result as text.
    bool CallWithTextArguments(const char* const* texts, uint32_t textCount, CRttiClass* target,
                               std::string& result) override {
        if (!(m_Flags & kFunctionTextCallable) || m_ArgumentCount > textCount) return false;
        if (!m_Static && !IsCallableOn(target)) return false;
        return CallWithTexts(texts, textCount, target, result, std::make_index_sequence<kCount>());
    }

private:
    CFunctionDefImpl(const char* name, Sig method, uint32_t flags) : Base(name, flags), m_Method(method) {}

    template <size_t I>
    static Stored<I>& Argument(void* const* table) {
        return *static_cast<Stored<I>*>(table[I + 1]);
    }

    template <size_t... I>
    R InvokeWith(void* const* table, CRttiClass* target, std::index_sequence<I...>) {
        if constexpr (Traits::kStatic) {
            (void)target;
            if constexpr (Traits::kTakesCallInfo)
                return m_Method(*static_cast<const SEventCallInfo*>(table[0]), Argument<I>(table)...);
            else
                return m_Method(Argument<I>(table)...);
        } else {
            C* object = static_cast<C*>(target);
            if constexpr (Traits::kTakesCallInfo)
                return (object->*m_Method)(*static_cast<const SEventCallInfo*>(table[0]), Argument<I>(table)...);
            else
                return (object->*m_Method)(Argument<I>(table)...);
        }
    }

    template <size_t... I>
    bool CallWithTexts(const char* const* texts, uint32_t textCount, CRttiClass* target, std::string& result,
                       std::index_sequence<I...>) {
        if constexpr ((kTextConvertible<Stored<I>> && ... && true)) {
            std::tuple<Stored<I>...> values;
            // Last argument first, as the texts were always read.
            ((std::get<kCount - 1 - I>(values) = ArgumentFromText<Stored<kCount - 1 - I>>(texts[kCount - 1 - I])), ...);
            SEventCallInfo info;
            void* table[kCount + 1] = {&info, static_cast<void*>(&std::get<I>(values))...};
            if constexpr (std::is_void_v<R>)
                Invoke(textCount + 1, table, target);
            else
                WriteCallResultText(InvokeResult(textCount + 1, table, target), result);
            return true;
        } else {
            (void)texts;
            (void)textCount;
            (void)target;
            (void)result;
            return false;
        }
    }

    Sig m_Method;
    STypeDescriptor m_Arguments[kCount ? kCount : 1];
};

// Registers a method or free function with a class (fields tables call it):
// creates the definition and files it; empty when refused.
template <class Sig>
std::shared_ptr<CFunctionDef> DeclareFunction(const ClassTypeInfoPtr& type, const char* name, Sig method,
                                              uint32_t flags = 0) {
    return type ? type->AddFunction(CFunctionDefImpl<Sig>::Create(name, method, flags))
                : std::shared_ptr<CFunctionDef>();
}

}  // namespace zk
