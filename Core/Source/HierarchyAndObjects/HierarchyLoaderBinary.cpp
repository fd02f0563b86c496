// Loading object trees from the binary twin: a compressed object chunk
// stream holding one hierarchy chunk. The decompressed stream is checked
// whole before the hierarchy is cleared or anything is created.

#include "Core/Source/HierarchyAndObjects/HierarchyLoader.h"

#include "Core/Source/HierarchyAndObjects/GuidReplacer.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileCheck.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileSupport.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char kHierarchyLoadBinarySource[] = "Core/Source/HierarchyAndObjects/HierarchyLoaderBinary";
// The smallest object chunk: a header byte and a two-byte size.
constexpr uint32_t kLoadMinChunkBytes = 3;

// The twin's chunk stream in memory, checked; empty (logged) when it cannot
// be expanded or is damaged, and (silently) when it holds no hierarchy.
std::shared_ptr<IStream> ExpandChecked(const std::shared_ptr<IStream>& source, const char* function) {
    const char* name = source && source->GetName() ? source->GetName() : "";
    std::shared_ptr<IStream> expanded = source ? DecompressStream(source, nullptr) : std::shared_ptr<IStream>();
    if (!expanded) {
        LogError(kHierarchyLoadBinarySource, __LINE__, function, 0, "Failed to load hierarchy: %s,", name);
        return expanded;
    }
    std::string problem;
    switch (HierarchyCheck::CheckChunkStream(expanded, problem)) {
        case HierarchyCheck::EResult::kValid:
            return expanded;
        case HierarchyCheck::EResult::kForeign:
            return std::shared_ptr<IStream>();
        case HierarchyCheck::EResult::kDamaged:
            break;
    }
    LogError(kHierarchyLoadBinarySource, __LINE__, function, 0, "Damaged hierarchy stream %s: %s - nothing loaded",
             name, problem.c_str());
    return std::shared_ptr<IStream>();
}

bool IsRootClass(const ClassTypeInfoPtr& type) {
    return type && type->IsKindOf(CHierarchyRoot::GetStaticTypeInfo().get());
}

}  // namespace

bool CHierarchyLoader::LoadFromStream(const std::string& twinPath, bool clear, SLoadParams& params) {
    std::shared_ptr<IStream> stream = HierarchyFile::OpenForReading(twinPath);
    if (!stream) {
        LogError(kHierarchyLoadBinarySource, __LINE__, "zk::CHierarchy::LoadFromStream", 0,
                 "Failed to load hierarchy: %s,", twinPath.c_str());
        return false;
    }
    Profiler::ScopedSample sample("Load from bin");
    return m_Hierarchy.LoadHierarchyFromStream(StreamReader::Create(stream, true), clear, params);
}

bool CHierarchyLoader::LoadFromStream(const std::string& twinPath, const HierarchyObjectPtr& parent,
                                      SLoadParams& params) {
    const char* function = "zk::CHierarchy::LoadFromStream";
    std::shared_ptr<IStream> stream = HierarchyFile::OpenForReading(twinPath);
    if (!stream) {
        LogError(kHierarchyLoadBinarySource, __LINE__, function, 0, "Failed to load hierarchy: %s,", twinPath.c_str());
        return false;
    }
    Profiler::ScopedSample sample("Load v2");
    std::shared_ptr<IStream> chunks = ExpandChecked(stream, function);
    CGameLoader loader;
    if (!chunks || !loader.InitLoader(StreamReader::Create(chunks, false))) return false;
    return m_Hierarchy.LoadObjectsFromChunks(loader, parent, params);
}

bool CHierarchyLoader::LoadHierarchyFromStream(const std::shared_ptr<IStreamReader>& stream, bool clear,
                                               SLoadParams& params) {
    ScopedLock lock(GetHierarchyStructureLock());
    Profiler::ScopedSample sample("Load v2");
    if (params.Loader) {
        if (clear) m_Hierarchy.Clear();
        return m_Hierarchy.LoadObjectsFromChunks(*params.Loader, HierarchyObjectPtr(), params);
    }
    // Cleared only once the data is known to load: a damaged twin leaves
    // the previous content.
    std::shared_ptr<IStream> chunks = ExpandChecked(stream ? stream->GetStream() : std::shared_ptr<IStream>(),
                                                    "zk::CHierarchy::LoadHierarchyFromStream");
    CGameLoader loader;
    if (!chunks || !loader.InitLoader(StreamReader::Create(chunks, false))) return false;
    if (clear) m_Hierarchy.Clear();
    return m_Hierarchy.LoadObjectsFromChunks(loader, HierarchyObjectPtr(), params);
}

bool CHierarchyLoader::LoadObjectsFromChunks(CGameLoader& loader, const HierarchyObjectPtr& parent,
                                             SLoadParams& params) {
    uint8_t version = 0;
    if (!loader.BeginChunk(HierarchyBinary::kHierarchyChunk, version)) return false;
    if (version != HierarchyBinary::kVersion) {
        loader.EndChunk();
        return false;
    }
    std::shared_ptr<CGuidReplacer> replacer;
    {
        Profiler::ScopedSample sample("CreateGuidReplacer from stream");
        replacer = CreateGuidReplacer(loader);
    }
    uint32_t marker = 0;
    if (!replacer || !loader.ReadDword(marker)) {
        loader.EndChunk();
        return false;
    }
    std::vector<HierarchyObjectPtr> loaded;
    if (marker == HierarchyBinary::kRootMarker) {
        ScopedLock lock(GetHierarchyStructureLock());
        const SLoadContext context = HierarchyIds::MakeLoadContext(*replacer, m_Hierarchy.GetGuidFlag());
        if (parent) {
            LoadChildrenIntoParent(loader, parent, *replacer, context, loaded);
        } else if (HierarchyObjectPtr object = DoLoadFromStream(loader, parent, *replacer, params.RootOnly, &context)) {
            loaded.push_back(object);
        }
    }
    loader.EndChunk();
    FinishLoad(loaded, replacer, params);
    return !loader.IsDamaged();
}

void CHierarchyLoader::LoadChildrenIntoParent(CGameLoader& loader, const HierarchyObjectPtr& parent,
                                              const CGuidReplacer& replacer, const SLoadContext& context,
                                              std::vector<HierarchyObjectPtr>& loaded) {
    // Peek at the stored object's class: a root is left behind and its
    // children poured into the parent; any other object goes under it whole.
    const uint32_t start = loader.GetPosition();
    uint8_t version = 0;
    if (!loader.BeginChunk(HierarchyBinary::kObjectChunk, version)) return;
    const ClassTypeInfoPtr type = version == HierarchyBinary::kVersion ? loader.ReadClassRef() : ClassTypeInfoPtr();
    if (!IsRootClass(type)) {
        loader.EndChunk();
        loader.Seek(static_cast<int32_t>(start) - static_cast<int32_t>(loader.GetPosition()));
        if (HierarchyObjectPtr object = DoLoadFromStream(loader, parent, replacer, false, &context))
            loaded.push_back(object);
        return;
    }
    std::string name;
    MORL_GUID guid;
    uint8_t flags = 0;
    uint8_t fieldsVersion = 0;
    uint32_t children = 0;
    loader.ReadString(name);
    loader.ReadGuid(guid);
    loader.ReadByte(flags);
    if (loader.BeginChunk(kChunkObject, fieldsVersion)) loader.EndChunk();
    if (loader.ReadVarUInt(children)) {
        for (uint32_t i = 0; i < children && !loader.IsDamaged(); ++i) {
            if (loader.GetBytesLeftInChunk() < kLoadMinChunkBytes) break;
            if (HierarchyObjectPtr object = DoLoadFromStream(loader, parent, replacer, false, &context))
                loaded.push_back(object);
        }
    }
    loader.EndChunk();
}

HierarchyObjectPtr CHierarchyLoader::DoLoadFromStream(CGameLoader& loader, const HierarchyObjectPtr& parent,
                                                      const CGuidReplacer& replacer, bool topOnly,
                                                      const SLoadContext* context) {
    uint8_t version = 0;
    if (!loader.BeginChunk(HierarchyBinary::kObjectChunk, version)) return HierarchyObjectPtr();
    const ClassTypeInfoPtr type = version == HierarchyBinary::kVersion ? loader.ReadClassRef() : ClassTypeInfoPtr();
    // A class no longer registered, or one that cannot be made, is passed
    // over without a message; the stream stays in step.
    if (!type || type->HasClassFlags(kClassNotCreatable)) {
        loader.EndChunk();
        return HierarchyObjectPtr();
    }
    std::string name;
    MORL_GUID guid;
    uint8_t flags = 0;
    loader.ReadString(name);
    loader.ReadGuid(guid);
    loader.ReadByte(flags);
    if ((flags & HierarchyBinary::kFlagEditorOnly) && !m_Hierarchy.IsEditorMode()) {
        loader.EndChunk();
        return HierarchyObjectPtr();
    }
    guid.tag = m_Hierarchy.GetGuidFlag();
    if (IsObjectRegistered(guid)) guid = replacer.Replace(guid);
    HierarchyObjectPtr object = m_Hierarchy.DoCreateObject(type, guid, name, parent, true);
    CHierarchyObject* created = CHierarchyObject::From(object);
    if (!created) {
        LogError(kHierarchyLoadBinarySource, __LINE__, "zk::CHierarchy::DoLoadFromStream", 0,
                 "Failed to load object: %s", name.c_str());
        loader.EndChunk();
        return HierarchyObjectPtr();
    }
    created->SetTemplateFlag((flags & HierarchyBinary::kFlagHidden) != 0);
    SLoadContext ownContext;
    if (!context) {
        ownContext = HierarchyIds::MakeLoadContext(replacer, m_Hierarchy.GetGuidFlag());
        context = &ownContext;
    }
    static_cast<CRttiClass&>(*created).Load(loader, *context);
    uint32_t children = 0;
    if (loader.ReadVarUInt(children) && !(topOnly && !parent)) {
        // Damage found while reading ends the walk; the checks before the
        // load make that rare.
        for (uint32_t i = 0; i < children && !loader.IsDamaged(); ++i) {
            if (loader.GetBytesLeftInChunk() < kLoadMinChunkBytes) break;
            DoLoadFromStream(loader, object, replacer, false, context);
        }
    }
    loader.EndChunk();
    return object;
}

}  // namespace zk
