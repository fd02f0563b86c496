#include "Core/Source/RTTI/Trigger.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdlib>

namespace zk {
namespace {

const char kTriggerSource[] = "Core/Source/RTTI/Trigger";
const std::string kTriggerEmptyText;

// Header of a stored trigger record; false when it is cut short or its size
// is below the header (a corrupt record: the list stops there).
bool ReadHeader(IStreamReader& reader, uint8_t& type, uint8_t& version, uint32_t& size, uint32_t& consumed) {
    consumed = reader.Read(type);
    consumed += reader.Read(version);
    consumed += reader.Read(size);
    return consumed == CTrigger::kHeaderSize && size >= CTrigger::kHeaderSize;
}

}  // namespace

CTrigger::~CTrigger() = default;

const std::string& CTrigger::GetName() const { return m_Definition ? m_Definition->GetName() : kTriggerEmptyText; }

std::shared_ptr<CFunctionType> CTrigger::GetFunctionType() const {
    return m_Definition ? m_Definition->GetFunctionType() : std::shared_ptr<CFunctionType>();
}

bool CTrigger::ConnectFunction(const FunctionBase& callable) {
    const std::shared_ptr<CFunctionType> own = GetFunctionType();
    const std::shared_ptr<CFunctionType> theirs = callable.GetFunctionType();
    const CallerBase* caller = callable.GetCaller(false);
    if (!own || !theirs || !caller || !theirs->IsCompatible(own)) return false;
    // The callable's own signature may be longer than the trigger's; the
    // method behind it must not want more than a firing supplies.
    if (!own->IsCompatible(caller->GetFunctionType())) {
        LogError(kTriggerSource, __LINE__, "zk::CTrigger::ConnectFunction", 0,
                 "Can't connect %s to trigger %s - it needs arguments the trigger does not give",
                 callable.GetFunctionName().c_str(), GetName().c_str());
        return false;
    }
    AppendConnection(callable);
    return true;
}

bool CTrigger::Connect(const std::shared_ptr<CRttiClass>& target, const std::string& functionName) {
    if (!target) return false;
    FunctionBase* connection = CreateConnection();
    if (target->BindFunction(functionName, connection)) return true;
    RemoveConnection(GetConnectionCount() - 1);
    return false;
}

bool CTrigger::CopyConnectionsFrom(const std::shared_ptr<ITrigger>& other, bool replace) {
    if (!other) return false;
    const std::shared_ptr<CFunctionType> own = GetFunctionType();
    const std::shared_ptr<CFunctionType> theirs = other->GetFunctionType();
    if (!own || !theirs || !own->IsEqual(theirs)) return false;
    // Replacing the list by a copy of itself leaves it as it is.
    if (replace && other.get() == this) return GetConnectionCount() != 0;
    if (replace) ClearConnections();
    const uint32_t count = other->GetConnectionCount();
    for (uint32_t i = 0; i < count; ++i)
        if (const FunctionBase* connection = other->GetConnection(i)) AppendConnection(*connection);
    return count != 0;
}

int32_t CTrigger::FindConnection(const std::shared_ptr<CRttiClass>& target, const std::string& functionName) {
    const MORL_GUID guid = target ? *target->GetGuid() : MORL_GUID();
    const uint32_t count = GetConnectionCount();
    for (uint32_t i = 0; i < count; ++i) {
        const FunctionBase* connection = GetConnectionAt(i);
        const CallerBase* caller = connection->GetCaller(false);
        if (caller && *caller->GetTargetGuid() == guid && connection->GetFunctionName() == functionName)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool CTrigger::IsConnected(const std::shared_ptr<CRttiClass>& target, const std::string& functionName) {
    return FindConnection(target, functionName) >= 0;
}

bool CTrigger::GetConnectableFunctions(const std::shared_ptr<CRttiClass>& target, std::vector<std::string>& names) {
    return target && target->FindFunctionsBySignature(GetFunctionType(), names);
}

void CTrigger::Save(IStreamWriter& writer, uint32_t& byteCount) {
    const std::shared_ptr<IStream> stream = writer.GetStream();
    const uint32_t start = stream ? stream->Tell() : 0;
    uint32_t written = writer.Write(kRecordType);
    written += writer.Write(kRecordVersion);
    written += writer.Write(uint32_t{0});
    const uint32_t count = GetConnectionCount();
    written += writer.Write(count);
    for (uint32_t i = 0; i < count; ++i) written += GetConnectionAt(i)->SaveToStream(writer);
    writer.WriteAtPos(&written, sizeof(written), start + 2);
    byteCount = written;
}

bool CTrigger::Load(IStreamReader& reader, const SLoadContext* context, uint32_t& byteCount) {
    ClearConnections();
    uint8_t type = 0;
    uint8_t version = 0;
    uint32_t size = 0;
    uint32_t consumed = 0;
    if (!ReadHeader(reader, type, version, size, consumed)) {
        LogError(kTriggerSource, __LINE__, "zk::CTrigger::Load", 0, "Corrupt trigger chunk %d,%d size %u", type,
                 version, size);
        byteCount = consumed;
        return false;
    }
    if (type != kRecordType || version != kRecordVersion) {
        LogError(kTriggerSource, __LINE__, "zk::CTrigger::Load", 0, "Wrong trigger chunk %d,%d", type, version);
        byteCount = consumed + reader.Skip(size - kHeaderSize);
        return false;
    }
    uint32_t count = 0;
    consumed += reader.Read(count);
    // Only as many connections as the record holds, whatever the count says.
    for (uint32_t i = 0; i < count && consumed < size; ++i) {
        const uint32_t used = CreateConnection()->LoadFromStream(reader, context);
        if (used == 0) {
            RemoveConnection(GetConnectionCount() - 1);
            byteCount = consumed;
            return false;
        }
        consumed += used;
    }
    byteCount = consumed;
    return true;
}

bool CTrigger::SkipRecord(IStreamReader& reader, uint32_t& byteCount) {
    uint8_t type = 0;
    uint8_t version = 0;
    uint32_t size = 0;
    uint32_t consumed = 0;
    if (!ReadHeader(reader, type, version, size, consumed)) {
        byteCount = consumed;
        return false;
    }
    byteCount = consumed + reader.Skip(size - kHeaderSize);
    return type == kRecordType;
}

bool CTrigger::Save(CGameSaver& saver) {
    const uint32_t count = GetConnectionCount();
    saver.WriteVarUInt(count);
    for (uint32_t i = 0; i < count; ++i) {
        const CallerBase* caller = GetConnectionAt(i)->GetCaller(false);
        const std::shared_ptr<CFunctionDef> definition = caller ? caller->GetFunctionDef() : nullptr;
        if (!definition) {
            saver.WriteByte(1);
            continue;
        }
        saver.WriteByte(0);
        saver.WriteGuid(*caller->GetTargetGuid());
        saver.WriteFunctionDefRef(definition.get());
    }
    return true;
}

bool CTrigger::Load(CGameLoader& loader) {
    ClearConnections();
    uint32_t count = 0;
    if (!loader.ReadVarUInt(count)) return false;
    // Each stored connection takes at least one byte of the chunk: the count
    // cannot ask for more connections than the chunk holds.
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t empty = 1;
        if (loader.GetBytesLeftInChunk() == 0 || !loader.ReadByte(empty)) return false;
        FunctionBase* connection = CreateConnection();
        if (empty) continue;
        MORL_GUID target;
        if (!loader.ReadGuid(target)) {
            RemoveConnection(GetConnectionCount() - 1);
            return false;
        }
        if (const std::shared_ptr<CFunctionDef> definition = loader.ReadFunctionDefRef())
            definition->Bind(connection, target);
    }
    return true;
}

void CTrigger::SaveToXml(IXMLNode& element) {
    element.SetName("TRIGGER");
    element.SetAttribute("name", GetName().c_str());
    const uint32_t count = GetConnectionCount();
    element.SetAttribute("connections", std::to_string(count).c_str());
    for (uint32_t i = 0; i < count; ++i) GetConnectionAt(i)->SaveToXml(*element.AddChild());
}

bool CTrigger::LoadFromXml(const IXMLNode& element, const SLoadContext* context) {
    DisconnectAll();
    if (!element.IsNamed("TRIGGER") || GetName() != element.GetAttribute("name")) return false;
    const int count = std::atoi(element.GetAttribute("connections"));
    // Only as many connections as there are elements, whatever the count says.
    const int children = element.GetChildCount();
    for (int i = 0; i < count && i < children; ++i)
        if (const IXMLNode* child = element.GetChildAt(i)) CreateConnection()->LoadFromXml(*child, context);
    return true;
}

bool CTrigger::ReadNameFromXml(const IXMLNode& element, std::string& name) {
    if (!element.IsNamed("TRIGGER")) return false;
    name = element.GetAttribute("name");
    return true;
}

}  // namespace zk
