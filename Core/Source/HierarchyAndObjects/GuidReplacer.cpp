#include "Core/Source/HierarchyAndObjects/GuidReplacer.h"

#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {
namespace {

const char kGuidReplacerSource[] = "Core/Source/HierarchyAndObjects/GuidReplacer";

// Holds the object registry's lock for one scan.
class RegistryLock {
public:
    RegistryLock() { LockObjectRegistry(); }
    ~RegistryLock() { UnlockObjectRegistry(); }
    RegistryLock(const RegistryLock&) = delete;
    RegistryLock& operator=(const RegistryLock&) = delete;
};

}  // namespace

CGuidReplacer::~CGuidReplacer() {
    if (m_Reserved.empty()) return;
    RegistryLock lock;
    for (const MORL_GUID& guid : m_Reserved) ReleaseUnusedRegistryEntry(guid);
}

namespace HierarchyIds {

void Reserve(CGuidReplacer& replacer, MORL_GUID guid, uint8_t guidFlag) {
    guid.tag = guidFlag;
    if (guid.IsNull()) return;
    if (IsObjectRegistered(guid)) {
        MORL_GUID fresh = NewGuid();
        fresh.tag = guidFlag;
        ResetRegistryEntry(fresh);
        replacer.Add(guid, fresh);
        replacer.AddReservation(fresh);
    } else {
        ResetRegistryEntry(guid);
        replacer.AddReservation(guid);
    }
}

GuidReplacerPtr FromNode(const std::shared_ptr<IXMLNode>& node, uint8_t guidFlag) {
    auto replacer = std::make_shared<CGuidReplacer>();
    if (!node) return replacer;
    RegistryLock lock;
    // An explicit stack: a document nested deeper than the thread's stack
    // allows must not bring the process down.
    std::vector<IXMLNode*> pending{node.get()};
    while (!pending.empty()) {
        IXMLNode* element = pending.back();
        pending.pop_back();
        if (element->IsNamed(HierarchyXml::kObject) && element->HasAttribute(HierarchyXml::kGuid))
            Reserve(*replacer, CharsToGuid(element->GetAttribute(HierarchyXml::kGuid)), guidFlag);
        // Children in document order: the last one goes on the stack first.
        for (int i = element->GetChildCount() - 1; i >= 0; --i)
            if (IXMLNode* child = element->GetChildAt(i)) pending.push_back(child);
    }
    return replacer;
}

GuidReplacerPtr FromLoader(CGameLoader& loader, uint8_t guidFlag) {
    uint32_t count = 0;
    if (!loader.ReadDword(count) || count > loader.GetBytesLeftInChunk() / HierarchyBinary::kGuidBytes) {
        LogError(kGuidReplacerSource, __LINE__, "zk::CHierarchy::CreateGuidReplacer", 0,
                 "Identity table of %u entries runs past its chunk", count);
        return GuidReplacerPtr();
    }
    auto replacer = std::make_shared<CGuidReplacer>();
    RegistryLock lock;
    for (uint32_t i = 0; i < count; ++i) {
        MORL_GUID guid;
        if (!loader.ReadGuid(guid)) return GuidReplacerPtr();
        Reserve(*replacer, guid, guidFlag);
    }
    return replacer;
}

GuidReplacerPtr FromReader(IStreamReader& reader, uint8_t guidFlag, uint32_t& bytesRead) {
    uint32_t count = 0;
    if (reader.Read(count) != 4) return GuidReplacerPtr();
    bytesRead += 4;
    std::shared_ptr<IStream> stream = reader.GetStream();
    const uint32_t left = stream && stream->GetSize() > stream->Tell() ? stream->GetSize() - stream->Tell() : 0;
    if (count > left / HierarchyPlain::kGuidRecordBytes) {
        LogError(kGuidReplacerSource, __LINE__, "zk::CHierarchy::CreateGuidReplacer", 0,
                 "Identity table of %u entries runs past the stream", count);
        return GuidReplacerPtr();
    }
    auto replacer = std::make_shared<CGuidReplacer>();
    RegistryLock lock;
    for (uint32_t i = 0; i < count; ++i) {
        MORL_GUID guid;
        if (reader.Read(&guid) != HierarchyPlain::kGuidRecordBytes) return GuidReplacerPtr();
        bytesRead += HierarchyPlain::kGuidRecordBytes;
        Reserve(*replacer, guid, guidFlag);
    }
    return replacer;
}

SLoadContext MakeLoadContext(const CGuidReplacer& replacer, uint8_t guidFlag) {
    SLoadContext context;
    context.guidMap = replacer.GetMap();
    context.instanceTag = guidFlag;
    context.tagReferences = true;
    return context;
}

}  // namespace HierarchyIds
}  // namespace zk
