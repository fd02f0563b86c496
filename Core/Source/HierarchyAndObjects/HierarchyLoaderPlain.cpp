// Loading object trees from plain-stream records: a list of objects, or one
// stored tree whose root can be left behind when it is poured into a parent.
// The records are checked whole before anything is created; every record is
// then read by its size, so one that cannot be created is passed over with
// its children and the next one reads normally.

#include "Core/Source/HierarchyAndObjects/HierarchyLoader.h"

#include "Core/Source/HierarchyAndObjects/GuidReplacer.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileCheck.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>

namespace zk {
namespace {

const char kHierarchyLoadPlainSource[] = "Core/Source/HierarchyAndObjects/HierarchyLoaderPlain";

uint32_t Position(IStreamReader& reader) {
    std::shared_ptr<IStream> stream = reader.GetStream();
    return stream ? stream->Tell() : 0;
}

bool MoveTo(IStreamReader& reader, uint32_t target) {
    std::shared_ptr<IStream> stream = reader.GetStream();
    return stream && stream->Seek(static_cast<int32_t>(target), SeekBegin);
}

// The rest of the stream in memory: the caller's stream when it already is,
// else a copy. The checks and the reader walk the copy.
std::shared_ptr<IStream> InMemory(const std::shared_ptr<IStream>& stream) {
    if (stream->GetData()) return stream;
    std::shared_ptr<IStream> copy = MemoryStream::Create(stream->GetName());
    const uint32_t start = stream->Tell();
    if (!stream->CopyTo(copy)) return std::shared_ptr<IStream>();
    // The caller's position goes back to the record; it is moved past what
    // was read at the end.
    stream->Seek(static_cast<int32_t>(start), SeekBegin);
    copy->Seek(0, SeekBegin);
    return copy;
}

bool IsPlainRootClass(const ClassTypeInfoPtr& type) {
    return type && type->IsKindOf(CHierarchyRoot::GetStaticTypeInfo().get());
}

}  // namespace

bool CHierarchyLoader::LoadPlainStream(const std::shared_ptr<IStreamReader>& source, const HierarchyObjectPtr& parent,
                                       SLoadParams& params, bool singleTree) {
    const char* function =
        singleTree ? "zk::CHierarchy::LoadFromStreamV1" : "zk::CHierarchy::LoadObjectsFromPlainStream";
    std::shared_ptr<IStream> stream = source ? source->GetStream() : std::shared_ptr<IStream>();
    if (!stream) return false;
    const uint32_t callerStart = stream->Tell();
    std::shared_ptr<IStream> data = InMemory(stream);
    std::string problem;
    const HierarchyCheck::EResult check =
        data ? HierarchyCheck::CheckPlainStream(data, problem) : HierarchyCheck::EResult::kDamaged;
    if (check == HierarchyCheck::EResult::kDamaged) {
        LogError(kHierarchyLoadPlainSource, __LINE__, function, 0, "Damaged object stream %s: %s - nothing loaded",
                 stream->GetName() ? stream->GetName() : "", problem.empty() ? "unreadable" : problem.c_str());
        return false;
    }
    if (check == HierarchyCheck::EResult::kForeign) {
        // A record of another type or version is passed over by its size,
        // which the check found inside the data.
        uint32_t size = 0;
        std::memcpy(&size, data->GetData() + data->Tell() + 2, 4);
        stream->Seek(static_cast<int32_t>(callerStart + size), SeekBegin);
        return false;
    }
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(data, false);
    const uint32_t start = Position(*reader);
    uint8_t type = 0;
    uint8_t version = 0;
    uint32_t size = 0;
    reader->Read(type);
    reader->Read(version);
    reader->Read(size);
    uint32_t bytesRead = HierarchyPlain::kHeaderBytes;
    std::shared_ptr<CGuidReplacer> replacer = CreateGuidReplacer(*reader, bytesRead);
    uint32_t records = 0;
    std::vector<HierarchyObjectPtr> loaded;
    if (replacer && reader->Read(records) == 4) {
        ScopedLock lock(GetHierarchyStructureLock());
        const SLoadContext context = HierarchyIds::MakeLoadContext(*replacer, m_Hierarchy.GetGuidFlag());
        if (!singleTree) {
            for (uint32_t i = 0; i < records; ++i)
                if (HierarchyObjectPtr object =
                        DoLoadFromStream(*reader, parent, *replacer, bytesRead, params.RootOnly, 0, &context))
                    loaded.push_back(object);
        } else if (records == HierarchyPlain::kRootMarker) {
            // A stored tree holds one top object only when its marker says so.
            if (parent) {
                LoadChildrenIntoParent(*reader, parent, *replacer, context, loaded);
            } else if (HierarchyObjectPtr object =
                           DoLoadFromStream(*reader, parent, *replacer, bytesRead, params.RootOnly, 0, &context)) {
                loaded.push_back(object);
            }
        }
    }
    if (data == stream) {
        MoveTo(*reader, start + size);
    } else {
        stream->Seek(static_cast<int32_t>(callerStart + size), SeekBegin);
    }
    if (!replacer) return false;
    FinishLoad(loaded, replacer, params);
    return true;
}

void CHierarchyLoader::LoadChildrenIntoParent(IStreamReader& reader, const HierarchyObjectPtr& parent,
                                              const CGuidReplacer& replacer, const SLoadContext& context,
                                              std::vector<HierarchyObjectPtr>& loaded) {
    const uint32_t start = Position(reader);
    uint8_t type = 0;
    uint8_t version = 0;
    uint32_t size = 0;
    std::string name;
    std::string className;
    if (reader.Read(type) != 1 || reader.Read(version) != 1 || reader.Read(size) != 4 ||
        size < HierarchyPlain::kHeaderBytes)
        return;
    const uint32_t end = start + size;
    uint32_t bytesRead = 0;
    if (type != HierarchyPlain::kObjectRecord || version != HierarchyPlain::kVersion) {
        MoveTo(reader, end);
        return;
    }
    reader.Read(name);
    reader.Read(className);
    // Only a root is left behind; any other stored object goes under the
    // parent whole, read again from its start.
    if (!IsPlainRootClass(CRTTISystem::FindType(className, false))) {
        MoveTo(reader, start);
        if (HierarchyObjectPtr object = DoLoadFromStream(reader, parent, replacer, bytesRead, false, 0, &context))
            loaded.push_back(object);
        return;
    }
    // Identity and flags, then the root's field block, passed over by its
    // own size.
    reader.Skip(HierarchyPlain::kGuidRecordBytes + 1);
    const uint32_t fieldsStart = Position(reader);
    uint8_t fieldType = 0;
    uint8_t fieldVersion = 0;
    uint32_t fieldSize = 0;
    uint32_t children = 0;
    if (reader.Read(fieldType) == 1 && reader.Read(fieldVersion) == 1 && reader.Read(fieldSize) == 4 &&
        fieldSize >= HierarchyPlain::kHeaderBytes && fieldsStart <= end && fieldSize <= end - fieldsStart &&
        MoveTo(reader, fieldsStart + fieldSize) && reader.Read(children) == 4) {
        for (uint32_t i = 0; i < children && Position(reader) + HierarchyPlain::kHeaderBytes <= end; ++i)
            if (HierarchyObjectPtr object = DoLoadFromStream(reader, parent, replacer, bytesRead, false, 1, &context))
                loaded.push_back(object);
    }
    MoveTo(reader, end);
}

HierarchyObjectPtr CHierarchyLoader::DoLoadFromStream(IStreamReader& reader, const HierarchyObjectPtr& parent,
                                                      const CGuidReplacer& replacer, uint32_t& bytesRead, bool topOnly,
                                                      uint32_t depth, const SLoadContext* context) {
    const uint32_t start = Position(reader);
    uint8_t type = 0;
    uint8_t version = 0;
    uint32_t size = 0;
    if (reader.Read(type) != 1 || reader.Read(version) != 1 || reader.Read(size) != 4 ||
        size < HierarchyPlain::kHeaderBytes)
        return HierarchyObjectPtr();
    const uint32_t end = start + size;
    // Whatever happens inside, the stream continues after this record.
    struct SRecordEnd {
        IStreamReader& reader;
        uint32_t end;
        ~SRecordEnd() { MoveTo(reader, end); }
    } recordEnd{reader, end};
    bytesRead += size;
    if (type != HierarchyPlain::kObjectRecord || version != HierarchyPlain::kVersion) return HierarchyObjectPtr();

    std::string name;
    std::string className;
    MORL_GUID guid;
    uint8_t flags = 0;
    reader.Read(name);
    reader.Read(className);
    reader.Read(&guid);
    reader.Read(flags);
    guid.tag = m_Hierarchy.GetGuidFlag();
    if (IsObjectRegistered(guid)) guid = replacer.Replace(guid);
    HierarchyObjectPtr object = m_Hierarchy.DoCreateObject(className, guid, name, parent, true);
    CHierarchyObject* created = CHierarchyObject::From(object);
    if (!created) {
        LogError(kHierarchyLoadPlainSource, __LINE__, "zk::CHierarchy::DoLoadFromStream", 0,
                 "Failed to load object: %s", name.c_str());
        return HierarchyObjectPtr();
    }
    created->SetTemplateFlag(flags != 0);
    SLoadContext ownContext;
    if (!context) {
        ownContext = HierarchyIds::MakeLoadContext(replacer, m_Hierarchy.GetGuidFlag());
        context = &ownContext;
    }
    uint32_t fieldBytes = 0;
    static_cast<CRttiClass&>(*created).Load(reader, *context, fieldBytes);
    uint32_t children = 0;
    if (topOnly && !parent) return object;
    if (reader.Read(children) != 4) return object;
    // Children are counted in this record's size already.
    uint32_t childBytes = 0;
    for (uint32_t i = 0; i < children && Position(reader) + HierarchyPlain::kHeaderBytes <= end; ++i) {
        // The check before the load refuses deeper trees; this keeps a tree
        // handed in some other way off the stack's limit as well.
        if (!IsNestingAllowed(depth + 2)) break;
        DoLoadFromStream(reader, object, replacer, childBytes, false, depth + 1, context);
    }
    return object;
}

}  // namespace zk
