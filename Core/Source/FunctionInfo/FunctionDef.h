#pragma once
// Function definitions: a reflected method (or a console's free function)
// described by name, argument and result types and an interned signature.
// Definitions are looked up by name or signature, bound to a target object to
// make a stored callable, connected to triggers and called with text
// arguments. The typed half lives in Include/RTTI/FunctionDefImpl.h.
//
// Every reflected call passes its arguments as an argument table: entry 0
// points at the call information, entries 1..n at the typed arguments, and
// the count is n + 1.

#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/Guid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zk {

class CClassTypeInfo;
class CRttiClass;
class FunctionBase;
class Sha1;

// What a reflected call knows about its origin: the object that fired the
// trigger (empty for console and stored-callable calls).
struct SEventCallInfo {
    std::shared_ptr<CRttiClass> sender;
};

// "No class": the scope of free functions.
struct TNone {};

// Registration flag: the console may call the function with text arguments.
constexpr uint32_t kFunctionTextCallable = 2;

// "modifier.typename", or empty for an unresolved descriptor.
std::string TypeDescToString(const STypeDescriptor& descriptor);

class CFunctionDef {
public:
    virtual ~CFunctionDef();
    CFunctionDef(const CFunctionDef&) = delete;
    CFunctionDef& operator=(const CFunctionDef&) = delete;

    // Gives the callable a caller for this method on the target; false for a
    // null callable or one whose signature cannot take this method.
    virtual bool Bind(FunctionBase* callable, MORL_GUID target) = 0;
    // Converts the texts to the argument types and calls (only definitions
    // registered with kFunctionTextCallable, on an object of the scope
    // class). A result other than void is written to result as text; false,
    // with nothing called or written, when the texts do not fit.
    virtual bool CallWithTextArguments(const char* const* texts, uint32_t textCount, CRttiClass* target,
                                       std::string& result);
    virtual void AddToDigest(Sha1& digest) const;
    virtual bool InitDef();
    // Calls the method with the argument table; the caller guarantees its
    // length.
    virtual void Invoke(uint32_t count, void* const* table, CRttiClass* target) = 0;

    // The object is of the declaring class or derived from it.
    bool IsCallableOn(const CRttiClass* object) const;

    const std::string& GetName() const { return m_Name; }
    const std::string& GetIdentity() const { return m_Identity; }
    const std::string& GetAlias() const { return m_Alias; }
    const std::string& GetDescription() const { return m_Description; }
    uint32_t GetArgumentCount() const { return m_ArgumentCount; }
    bool IsStatic() const { return m_Static != 0; }
    bool IsConst() const { return m_Const != 0; }
    bool IsInitialized() const { return m_Initialized != 0; }
    uint32_t GetFlags() const { return m_Flags; }
    uint32_t GetSerial() const { return m_Serial; }
    // The last serial handed out; chunk-stream savers size their tables by it.
    static uint32_t GetSerialCounter();
    std::shared_ptr<CFunctionType> GetFunctionType() const { return m_Signature; }
    const STypeDescriptor& GetReturnDesc() const { return m_ReturnDesc; }
    // Null before InitDef; an array of GetArgumentCount() entries.
    const STypeDescriptor* GetArgumentDescs() const { return m_ArgumentDescs; }
    std::shared_ptr<CClassTypeInfo> GetScopeClass() const { return m_ScopeClass.lock(); }
    CClassTypeInfo* GetScopeClassRaw() const { return m_ScopeClassRaw; }
    std::shared_ptr<CFunctionDef> GetNextOverload() const { return m_NextOverload.lock(); }
    std::shared_ptr<CFunctionDef> GetSelf() const { return m_Self.lock(); }

    // A slot registration helpers may fill; nothing here calls it.
    std::function<void()>& GeneralCallable() { return m_Callable; }

protected:
    CFunctionDef(const char* name, uint32_t flags);

    // InitDef's shared steps once the template filled the descriptors:
    // scope check, signature, identity text. function names the instance
    // in log lines.
    bool FinishInit(const std::shared_ptr<CTypeInfo>& scope, const char* function);
    void LogInitFailure(const char* what, const char* function) const;

    uint32_t m_Flags;
    STypeDescriptor* m_ArgumentDescs = nullptr;
    STypeDescriptor m_ReturnDesc;
    std::weak_ptr<CClassTypeInfo> m_ScopeClass;
    CClassTypeInfo* m_ScopeClassRaw = nullptr;
    std::shared_ptr<CFunctionType> m_Signature;
    std::weak_ptr<CFunctionDef> m_NextOverload;
    std::function<void()> m_Callable;
    std::string m_Identity;
    std::string m_Name;
    std::string m_Alias;
    std::string m_Description;
    uint32_t m_ArgumentCount = 0;
    uint8_t m_Static = 0;
    uint8_t m_Const = 0;
    uint8_t m_Initialized = 0;
    std::weak_ptr<CFunctionDef> m_Self;
    uint32_t m_Serial;

private:
    friend class CClassTypeInfo;
    friend std::shared_ptr<CFunctionDef> ApplyFunctionFlags(const std::shared_ptr<CFunctionDef>&, uint32_t);
    friend std::shared_ptr<CFunctionDef> SetFunctionAlias(const std::shared_ptr<CFunctionDef>&, const std::string&);
    friend std::shared_ptr<CFunctionDef> SetFunctionDescription(const std::shared_ptr<CFunctionDef>&,
                                                                const std::string&);
    template <class Sig>
    friend class CFunctionDefImpl;
};

using FunctionDefPtr = std::shared_ptr<CFunctionDef>;

// Chained registration modifiers; an empty definition passes through.
FunctionDefPtr ApplyFunctionFlags(const FunctionDefPtr& definition, uint32_t flags);
FunctionDefPtr SetFunctionAlias(const FunctionDefPtr& definition, const std::string& alias);
FunctionDefPtr SetFunctionDescription(const FunctionDefPtr& definition, const std::string& text);

// Text to argument conversions of console calls.
bool TextArgumentToBool(const char* text);
struct vec2;
struct vec2i;
vec2 TextArgumentToVec2(const char* text);
// Two atoi numbers around the first ':'; (0, 0) without one.
vec2i TextArgumentToVec2i(const char* text);

}  // namespace zk
