#pragma once
// The typed function definition: one instance per method or free-function
// pointer type. Everything that does not depend on the signature is compiled
// once in CFunctionDef; this adds the descriptors, the call through the
// argument table, binding and the text conversions of console calls.

#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Include/RTTI/FunctionTypes.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdlib>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zk {

// Argument types a console call can fill from text.
template <class S>
constexpr bool kTextConvertible =
    std::is_same_v<S, const char*> || std::is_same_v<S, std::string> || std::is_same_v<S, int32_t> ||
    std::is_same_v<S, uint32_t> || std::is_same_v<S, float> || std::is_same_v<S, bool> || std::is_same_v<S, vec2>;

template <class S>
S ArgumentFromText(const char* text) {
    if constexpr (std::is_same_v<S, const char*>)
        return text;
    else if constexpr (std::is_same_v<S, std::string>)
        return std::string(text);
    else if constexpr (std::is_same_v<S, int32_t> || std::is_same_v<S, uint32_t>)
        return static_cast<S>(std::atoi(text));
    else if constexpr (std::is_same_v<S, float>)
        return static_cast<float>(std::atof(text));
    else if constexpr (std::is_same_v<S, bool>)
        return TextArgumentToBool(text);
    else
        return TextArgumentToVec2(text);
}

template <class Sig>
class CFunctionDefImpl final : public CFunctionDef {
    using Traits = FunctionTraits<Sig>;
    using R = typename Traits::Result;
    using C = typename Traits::Class;
    using Arguments = typename Traits::Arguments;
    static constexpr uint32_t kCount = ArgumentCountOf<Sig>;
    static_assert(kCount <= CFunctionType::kMaxArguments, "reflected methods take at most ten arguments");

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

    bool CallWithTextArguments(const char* const* texts, uint32_t textCount, CRttiClass* target,
                               std::string&) override {
        if (!(m_Flags & kFunctionTextCallable) || m_ArgumentCount > textCount) return false;
        if (!m_Static && !IsCallableOn(target)) return false;
        return CallWithTexts(texts, textCount, target, std::make_index_sequence<kCount>());
    }

private:
    CFunctionDefImpl(const char* name, Sig method, uint32_t flags) : CFunctionDef(name, flags), m_Method(method) {}

    template <size_t I>
    static Stored<I>& Argument(void* const* table) {
        return *static_cast<Stored<I>*>(table[I + 1]);
    }

    template <size_t... I>
    void InvokeWith(void* const* table, CRttiClass* target, std::index_sequence<I...>) {
        if constexpr (Traits::kStatic) {
            (void)target;
            if constexpr (Traits::kTakesCallInfo)
                m_Method(*static_cast<const SEventCallInfo*>(table[0]), Argument<I>(table)...);
            else
                m_Method(Argument<I>(table)...);
        } else {
            C* object = static_cast<C*>(target);
            if constexpr (Traits::kTakesCallInfo)
                (object->*m_Method)(*static_cast<const SEventCallInfo*>(table[0]), Argument<I>(table)...);
            else
                (object->*m_Method)(Argument<I>(table)...);
        }
    }

    template <size_t... I>
    bool CallWithTexts(const char* const* texts, uint32_t textCount, CRttiClass* target, std::index_sequence<I...>) {
        if constexpr ((kTextConvertible<Stored<I>> && ... && true)) {
            std::tuple<Stored<I>...> values(ArgumentFromText<Stored<I>>(texts[I])...);
            SEventCallInfo info;
            void* table[kCount + 1] = {&info, static_cast<void*>(&std::get<I>(values))...};
            Invoke(textCount + 1, table, target);
            return true;
        } else {
            (void)texts;
            (void)textCount;
            (void)target;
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
