#include "Core/Source/FunctionInfo/FunctionDef.h"

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdlib>
#include <cstring>

namespace zk {
namespace {

const char kFunctionDefSource[] = "Core/Source/FunctionInfo/FunctionDef";
uint32_t g_functionDefSerial = 0;

void DigestWord(Sha1& digest, uint32_t word) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8),
                              static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 24)};
    digest.Update(bytes, sizeof(bytes));
}

}  // namespace

std::string TypeDescToString(const STypeDescriptor& descriptor) {
    const std::shared_ptr<CTypeInfo> type = descriptor.type.lock();
    if (!type) return std::string();
    return std::to_string(descriptor.modifier) + "." + type->GetName();
}

void CFunctionType::AddToDigest(Sha1& digest) const {
    DigestWord(digest, m_Count);
    DigestWord(digest, static_cast<uint32_t>(m_Result.modifier));
    for (uint32_t i = 0; i < m_Count && i < kMaxArguments; ++i)
        DigestWord(digest, static_cast<uint32_t>(m_Arguments[i].modifier));
}

uint32_t CFunctionDef::GetSerialCounter() { return g_functionDefSerial; }

CFunctionDef::CFunctionDef(const char* name, uint32_t flags)
    : m_Flags(flags), m_Name(name ? name : ""), m_Serial(++g_functionDefSerial) {}

CFunctionDef::~CFunctionDef() = default;

bool CFunctionDef::CallWithTextArguments(const char* const*, uint32_t, CRttiClass*, std::string&) { return false; }

bool CFunctionDef::InitDef() { return false; }

void CFunctionDef::AddToDigest(Sha1& digest) const {
    digest.Update(m_Name.data(), m_Name.size());
    DigestWord(digest, m_Flags);
    DigestWord(digest, m_ArgumentCount);
    const uint8_t flags[2] = {static_cast<uint8_t>(m_Static ? 1 : 0), static_cast<uint8_t>(m_Const ? 1 : 0)};
    digest.Update(flags, sizeof(flags));
    if (m_Signature) m_Signature->AddToDigest(digest);
}

bool CFunctionDef::IsCallableOn(const CRttiClass* object) const {
    if (!object) return false;
    const std::shared_ptr<CClassTypeInfo> scope = m_ScopeClass.lock();
    return scope && object->IsKindOf(scope.get());
}

void CFunctionDef::LogInitFailure(const char* what, const char* function) const {
    LogError(kFunctionDefSource, __LINE__, function, 0, "Failed to init function def %s - can't resolve %s",
             m_Name.c_str(), what);
}

bool CFunctionDef::FinishInit(const std::shared_ptr<CTypeInfo>& scope, const char* function) {
    if (!m_Static) {
        if (!scope || scope->GetKind() != kTypeKindClass) {
            LogInitFailure("scope class", function);
            return false;
        }
        auto scopeClass = std::static_pointer_cast<CClassTypeInfo>(scope);
        m_ScopeClass = scopeClass;
        m_ScopeClassRaw = scopeClass.get();
    }
    m_Signature = CRTTISystem::GetFunctionType(m_ReturnDesc, m_ArgumentDescs, m_ArgumentCount);
    m_Identity = TypeDescToString(m_ReturnDesc) + " " + m_Name + "(";
    for (uint32_t i = 0; i < m_ArgumentCount; ++i) {
        if (i) m_Identity += ",";
        m_Identity += TypeDescToString(m_ArgumentDescs[i]);
    }
    m_Identity += ")";
    m_Initialized = 1;
    return true;
}

FunctionDefPtr ApplyFunctionFlags(const FunctionDefPtr& definition, uint32_t flags) {
    if (definition) definition->m_Flags |= flags;
    return definition;
}

FunctionDefPtr SetFunctionAlias(const FunctionDefPtr& definition, const std::string& alias) {
    if (definition) definition->m_Alias = alias;
    return definition;
}

FunctionDefPtr SetFunctionDescription(const FunctionDefPtr& definition, const std::string& text) {
    if (definition) definition->m_Description = text;
    return definition;
}

bool TextArgumentToBool(const char* text) { return text && (text[0] == '1' || text[0] == 'T' || text[0] == 't'); }

vec2 TextArgumentToVec2(const char* text) {
    const char* colon = text ? std::strchr(text, ':') : nullptr;
    if (!colon) return vec2();
    const ClassicNumberLocale classicNumbers;
    return vec2{static_cast<float>(std::atof(text)), static_cast<float>(std::atof(colon + 1))};
}

vec2i TextArgumentToVec2i(const char* text) {
    const char* colon = text ? std::strchr(text, ':') : nullptr;
    if (!colon) return vec2i();
    return vec2i{std::atoi(text), std::atoi(colon + 1)};
}

}  // namespace zk
