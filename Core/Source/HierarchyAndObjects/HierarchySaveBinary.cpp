// Saving object trees as the binary twin: a compressed object chunk stream
// holding one hierarchy chunk (identity table, root marker, object chunks).

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileSupport.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {
namespace {

const char kSource[] = "Core/Source/HierarchyAndObjects/HierarchySaveBinary";

// Writes the identities of the tree in pre-order, children in child order;
// answers their number.
uint32_t WriteIdentities(CGameSaver& saver, CHierarchyObject& top) {
    uint32_t count = 0;
    std::vector<CHierarchyObject*> pending{&top};
    while (!pending.empty()) {
        CHierarchyObject* object = pending.back();
        pending.pop_back();
        saver.WriteGuid(*object->GetGuid());
        ++count;
        const std::vector<CHierarchyObject*>& children = object->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it) pending.push_back(*it);
    }
    return count;
}

// The whole hierarchy as a compressed chunk stream; empty (logged) when the
// saver refuses it.
std::shared_ptr<IStream> BuildTwin(CHierarchy& hierarchy, const char* name) {
    std::shared_ptr<IStream> chunks = MemoryStream::Create(name);
    CGameSaver saver;
    if (!saver.Initialize(StreamWriter::Create(chunks, false))) {
        LogError(kSource, __LINE__, "zk::CHierarchy::SaveToStream", 0,
                 "Can't save game - initialize of CGameSaver failed");
        return std::shared_ptr<IStream>();
    }
    const bool written = hierarchy.SaveObjectToChunks(saver, hierarchy.GetRoot());
    if (!saver.Finalize() || !written) {
        LogError(kSource, __LINE__, "zk::CHierarchy::SaveToStream", 0, "Can't save hierarchy %s as binary",
                 hierarchy.GetName().c_str());
        return std::shared_ptr<IStream>();
    }
    chunks->Seek(0, SeekBegin);
    return CompressStream(chunks, nullptr);
}

}  // namespace

bool CHierarchy::DoSaveToStream(CGameSaver& saver, const HierarchyObjectPtr& object, bool recursive) {
    CHierarchyObject* saved = CHierarchyObject::From(object);
    if (!saved) return false;
    const std::vector<CHierarchyObject*>& children = saved->GetChildren();
    const bool withChildren = recursive && !children.empty();
    if (!saver.BeginChunk(HierarchyBinary::kObjectChunk, HierarchyBinary::kVersion, !withChildren)) return false;
    saver.WriteClassRef(saved->GetClassTypeInfoRaw());
    saver.WriteString(saved->GetName());
    saver.WriteGuid(*saved->GetGuid());
    saver.WriteByte(saved->GetTemplateFlag() ? HierarchyBinary::kFlagHidden : 0);
    static_cast<CRttiClass&>(*saved).Save(saver);
    saver.WriteVarUInt(withChildren ? static_cast<uint32_t>(children.size()) : 0);
    bool ok = true;
    if (withChildren)
        for (CHierarchyObject* child : children)
            ok = DoSaveToStream(saver, child ? child->GetObjectSelf() : HierarchyObjectPtr(), true) && ok;
    saver.EndChunk();
    return ok;
}

bool CHierarchy::SaveObjectToChunks(CGameSaver& saver, const HierarchyObjectPtr& object) {
    CHierarchyObject* top = CHierarchyObject::From(object);
    if (!top || !saver.IsReady()) return false;
    HierarchyFile::ScopedSample sample("SaveBinary v2");
    SetSaveFlag(false);
    if (!saver.BeginChunk(HierarchyBinary::kHierarchyChunk, HierarchyBinary::kVersion, false)) return false;
    const uint32_t countPosition = saver.GetPosition();
    saver.WriteDword(0);
    const uint32_t count = WriteIdentities(saver, *top);
    saver.WriteDword(HierarchyBinary::kRootMarker);
    const bool written = DoSaveToStream(saver, object, true);
    saver.PatchDword(count, countPosition);
    saver.EndChunk();
    return written;
}

bool CHierarchy::SaveToStream(const std::shared_ptr<IStreamWriter>& stream) {
    if (!stream) {
        LogError(kSource, __LINE__, "zk::CHierarchy::SaveToStream", 0, "Can't save game - no output stream");
        return false;
    }
    std::shared_ptr<IStream> twin = BuildTwin(*this, "hierarchy chunks");
    if (!twin) return false;
    const uint32_t size = twin->GetSize();
    return stream->Write(twin->GetData(), size) == size;
}

bool CHierarchy::SaveToStream(const std::string& twinPath) {
    std::shared_ptr<IStream> twin = BuildTwin(*this, twinPath.c_str());
    return twin && HierarchyFile::WriteReplacing(twinPath, twin);
}

}  // namespace zk
