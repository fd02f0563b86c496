#include "Core/Source/FunctionInfo/Function.h"

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdlib>
#include <cstring>

namespace zk {
namespace {

const char kFunctionSource[] = "Core/Source/FunctionInfo/Function";
const std::string kFunctionEmptyText;
// The record version of the old single-text form.
const uint8_t kLegacyRecordVersion = 1;

MORL_GUID WithContextTag(MORL_GUID guid, const SLoadContext* context) {
    guid.tag = context ? context->instanceTag : 0;
    return guid;
}

// The class to search for a stored method: the live target's class, or the
// class registered under the stored name.
ClassTypeInfoPtr ClassForTarget(const MORL_GUID& guid, const std::string& className) {
    base_reference_ptr reference;
    reference.SetGuid(guid);
    if (const std::shared_ptr<CRttiClass> object = reference.lock()) return object->GetClassTypeInfo();
    return CRTTISystem::FindType(className, false);
}

void BindByIdentity(FunctionBase& callable, const MORL_GUID& guid, const std::string& identity,
                    const std::string& className) {
    const ClassTypeInfoPtr type = ClassForTarget(guid, className);
    if (!type) return;
    if (const FunctionDefPtr definition = type->FindFunctionByIdentity(identity)) definition->Bind(&callable, guid);
}

void BindLegacy(FunctionBase& callable, const MORL_GUID& guid, const std::string& legacyId) {
    std::shared_ptr<CFunctionType> signature;
    std::string className;
    std::string functionName;
    if (!ParseFunctionId(legacyId, signature, className, functionName)) return;
    const ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    if (!type) return;
    if (const FunctionDefPtr definition = type->FindFunction(functionName, signature))
        definition->Bind(&callable, guid);
}

}  // namespace

FunctionBase::FunctionBase() : m_Caller(new NullCaller()) { m_Caller->AddRef(); }

FunctionBase::FunctionBase(const FunctionBase& other) : IFunctionBase(), m_Caller(other.m_Caller) {
    if (m_Caller) m_Caller->AddRef();
}

FunctionBase& FunctionBase::operator=(const FunctionBase& other) {
    if (m_Caller == other.m_Caller) return *this;
    if (other.m_Caller) other.m_Caller->AddRef();
    if (m_Caller) m_Caller->Release();
    m_Caller = other.m_Caller;
    return *this;
}

FunctionBase::~FunctionBase() { ReleaseCaller(); }

bool FunctionBase::IsValid() const {
    const CallerBase* caller = GetCaller(false);
    return caller && caller->IsValid();
}

const std::string& FunctionBase::GetFunctionName() const {
    const CallerBase* caller = GetCaller(false);
    const std::shared_ptr<CFunctionDef> definition = caller ? caller->GetFunctionDef() : nullptr;
    return definition ? definition->GetName() : kFunctionEmptyText;
}

MORL_GUID FunctionBase::GetTargetGuid() const {
    const CallerBase* caller = GetCaller(false);
    return caller ? *caller->GetTargetGuid() : MORL_GUID();
}

void FunctionBase::Reset() {
    ReleaseCaller();
    m_Caller = new NullCaller();
    m_Caller->AddRef();
}

CallerBase* FunctionBase::GetCaller(bool any) const {
    if (any) return m_Caller;
    return m_Caller && m_Caller->IsBound() ? m_Caller : nullptr;
}

void FunctionBase::InvokeThroughCaller(uint32_t count, void* const* table) {
    CallerBase* caller = m_Caller;
    if (!caller) return;
    // The call may reset or reassign this callable; its caller stays alive
    // until the call returns.
    caller->AddRef();
    caller->Invoke(count, table);
    caller->Release();
}

bool FunctionBase::InvokeIfValid(uint32_t count, void* const* table) {
    CallerBase* caller = m_Caller;
    if (!caller || !caller->IsBound()) return false;
    caller->AddRef();
    const bool called = caller->CallIfValid(count, table);
    caller->Release();
    return called;
}

bool FunctionBase::SetCaller(CallerBase* caller) {
    if (caller) {
        const std::shared_ptr<CFunctionType> own = GetFunctionType();
        const std::shared_ptr<CFunctionType> theirs = caller->GetFunctionType();
        if (!own || !theirs || !own->IsCompatible(theirs)) return false;
    } else {
        caller = new NullCaller();
    }
    caller->AddRef();
    ReleaseCaller();
    m_Caller = caller;
    return true;
}

void FunctionBase::ReleaseCaller() {
    if (m_Caller) m_Caller->Release();
    m_Caller = nullptr;
}

std::shared_ptr<CFunctionDef> FunctionBase::GetFunctionDef() const {
    const CallerBase* caller = GetCaller(false);
    return caller ? caller->GetFunctionDef() : std::shared_ptr<CFunctionDef>();
}

uint32_t FunctionBase::SaveToStream(IStreamWriter& writer) const {
    const std::shared_ptr<IStream> stream = writer.GetStream();
    const uint32_t start = stream ? stream->Tell() : 0;
    uint32_t written = writer.Write(kRecordType);
    written += writer.Write(kRecordVersion);
    written += writer.Write(uint32_t{0});
    const CallerBase* caller = GetCaller(false);
    const std::shared_ptr<CFunctionDef> definition = caller ? caller->GetFunctionDef() : nullptr;
    const SUnresolvedCall* unresolved = m_Caller ? m_Caller->GetUnresolvedCall() : nullptr;
    if (definition) {
        written += writer.Write(uint8_t{0});
        written += writer.Write(definition->GetIdentity());
        const std::shared_ptr<CClassTypeInfo> scope = definition->GetScopeClass();
        written += writer.Write(scope ? scope->GetName() : kFunctionEmptyText);
        written += writer.Write(caller->GetTargetGuid());
    } else if (unresolved) {
        // Written back in the form it was read (the old form has no class).
        if (unresolved->legacy) writer.WriteAtPos(&kLegacyRecordVersion, sizeof(kLegacyRecordVersion), start + 1);
        written += writer.Write(uint8_t{0});
        written += writer.Write(unresolved->identity);
        if (!unresolved->legacy) written += writer.Write(unresolved->className);
        written += writer.Write(m_Caller->GetTargetGuid());
    } else {
        written += writer.Write(uint8_t{1});
    }
    writer.WriteAtPos(&written, sizeof(written), start + 2);
    return written;
}

uint32_t FunctionBase::LoadFromStream(IStreamReader& reader, const SLoadContext* context) {
    Reset();
    uint8_t type = 0;
    uint8_t version = 0;
    uint32_t size = 0;
    uint32_t consumed = reader.Read(type);
    consumed += reader.Read(version);
    consumed += reader.Read(size);
    if (consumed != kHeaderSize || size < kHeaderSize) {
        LogError(kFunctionSource, __LINE__, "zk::FunctionBase::LoadFromStream", 0,
                 "Corrupt function chunk %d,%d size %u", type, version, size);
        return 0;
    }
    if (type != kRecordType || (version != 2 && version != 1)) {
        LogError(kFunctionSource, __LINE__, "zk::FunctionBase::LoadFromStream", 0, "Wrong function chunk %d,%d", type,
                 version);
        return reader.Skip(size - kHeaderSize) == size - kHeaderSize ? size : 0;
    }
    uint8_t empty = 1;
    if (reader.Read(empty) != 1) return 0;
    ++consumed;
    if (empty == 1) return consumed;
    std::string identity;
    std::string className;
    MORL_GUID guid;
    consumed += reader.Read(identity);
    if (version == 2) consumed += reader.Read(className);
    const uint32_t guidBytes = reader.Read(&guid);
    consumed += guidBytes;
    if (guidBytes != sizeof(MORL_GUID)) return 0;
    guid = WithContextTag(guid, context);
    if (version == 2)
        BindByIdentity(*this, guid, identity, className);
    else
        BindLegacy(*this, guid, identity);
    if (!GetCaller(false)) KeepUnresolved(guid, std::move(identity), std::move(className), version != 2);
    return consumed;
}

void FunctionBase::SaveToXml(IXMLNode& element) const {
    element.SetName("FUNCTION");
    const CallerBase* caller = GetCaller(false);
    const std::shared_ptr<CFunctionDef> definition = caller ? caller->GetFunctionDef() : nullptr;
    if (!definition) {
        const SUnresolvedCall* unresolved = m_Caller ? m_Caller->GetUnresolvedCall() : nullptr;
        if (!unresolved) {
            element.SetAttribute("empty", "1");
            return;
        }
        // Written back as it was read.
        element.SetAttribute("empty", "0");
        element.SetAttribute(unresolved->legacy ? "FunID" : "ID", unresolved->identity.c_str());
        if (!unresolved->legacy && !unresolved->className.empty())
            element.SetAttribute("Scope", unresolved->className.c_str());
        element.SetAttribute("GUID", MORL_GUID::ToString(*m_Caller->GetTargetGuid()).c_str());
        return;
    }
    element.SetAttribute("empty", "0");
    element.SetAttribute("ID", definition->GetIdentity().c_str());
    if (const std::shared_ptr<CClassTypeInfo> scope = definition->GetScopeClass())
        element.SetAttribute("Scope", scope->GetName().c_str());
    element.SetAttribute("GUID", MORL_GUID::ToString(*caller->GetTargetGuid()).c_str());
}

void FunctionBase::LoadFromXml(const IXMLNode& element, const SLoadContext* context) {
    Reset();
    if (!element.IsNamed("FUNCTION")) return;
    if (std::atoi(element.GetAttribute("empty")) == 1) return;
    const MORL_GUID guid = CharsToGuid(element.GetAttribute("GUID"));
    const std::string identity = element.GetAttribute("ID");
    if (!identity.empty()) {
        const std::string className = element.GetAttribute("Scope");
        BindByIdentity(*this, guid, identity, className);
        if (!GetCaller(false)) KeepUnresolved(guid, identity, className, false);
        return;
    }
    const MORL_GUID tagged = WithContextTag(guid, context);
    std::string legacyId = element.GetAttribute("FunID");
    BindLegacy(*this, tagged, legacyId);
    if (!GetCaller(false) && !legacyId.empty()) KeepUnresolved(tagged, std::move(legacyId), std::string(), true);
}

void FunctionBase::KeepUnresolved(const MORL_GUID& target, std::string identity, std::string className, bool legacy) {
    if (identity.empty()) return;
    CallerBase* keeper =
        new UnresolvedCaller(target, SUnresolvedCall{std::move(identity), std::move(className), legacy});
    keeper->AddRef();
    ReleaseCaller();
    m_Caller = keeper;
}

const char* ParseTypeDesc(const char* text, STypeDescriptor& out) {
    if (!text) return nullptr;
    int32_t modifier = 0;
    if (std::strncmp(text, "const ", 6) == 0) {
        modifier = kTypeModConst;
        text += 6;
    }
    const char* end = text;
    while (*end && *end != ' ' && *end != '*' && *end != ',') ++end;
    const std::shared_ptr<CTypeInfo> type = CRTTISystem::GetType(std::string_view(text, end - text));
    if (!type) return nullptr;
    if (*end == '*') {
        modifier |= kTypeModPointer;
        ++end;
    }
    if (*end == ' ') ++end;
    out.modifier = modifier;
    out.type = type;
    return end;
}

bool ParseFunctionId(const std::string& text, std::shared_ptr<CFunctionType>& signature, std::string& className,
                     std::string& functionName) {
    signature.reset();
    className.clear();
    functionName.clear();
    STypeDescriptor result;
    const char* cursor = ParseTypeDesc(text.c_str(), result);
    if (!cursor) return false;
    const char* nameStart = cursor;
    while (*cursor && *cursor != '(') {
        if (*cursor == ':') {
            if (cursor[1] != ':') return false;
            className.assign(nameStart, cursor - nameStart);
            cursor += 2;
            nameStart = cursor;
            continue;
        }
        ++cursor;
    }
    functionName.assign(nameStart, cursor - nameStart);
    if (*cursor != '(' || functionName.empty()) return false;
    ++cursor;
    STypeDescriptor arguments[CFunctionType::kMaxArguments];
    uint32_t count = 0;
    for (uint32_t i = 0; i < CFunctionType::kMaxArguments; ++i) {
        if (!*cursor || *cursor == ')') break;
        cursor = ParseTypeDesc(cursor, arguments[count]);
        if (!cursor || *cursor != ',') return false;
        ++cursor;
        ++count;
    }
    if (*cursor != ')') return false;
    signature = CRTTISystem::GetFunctionType(result, arguments, count);
    return signature != nullptr;
}

}  // namespace zk
