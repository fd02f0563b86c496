// Saving object trees as the binary twin: a compressed object chunk stream
// holding one hierarchy chunk (identity table, root marker, object chunks).

#include "Core/Source/HierarchyAndObjects/HierarchySaver.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileSupport.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchySaveParams.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {
namespace {

const char kHierarchySaveBinarySource[] = "Core/Source/HierarchyAndObjects/HierarchySaverBinary";

// Writes the identities of the tree in pre-order, children in child order;
// answers their number.
uint32_t WriteIdentities(CGameSaver& saver, CHierarchyObject& top) {
    uint32_t count = 0;
    std::vector<CHierarchyObject*> pending{&top};
    std::vector<CHierarchyObject*> scratch;
    while (!pending.empty()) {
        CHierarchyObject* object = pending.back();
        pending.pop_back();
        saver.WriteGuid(*object->GetGuid());
        ++count;
        const std::vector<CHierarchyObject*>& children = CHierarchySaver::SavedChildren(*object, scratch);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it) pending.push_back(*it);
    }
    return count;
}

const char* NameOf(const std::shared_ptr<IStreamWriter>& writer) {
    std::shared_ptr<IStream> stream = writer ? writer->GetStream() : std::shared_ptr<IStream>();
    const char* name = stream ? stream->GetName() : nullptr;
    return name ? name : "";
}

// Gives the caller's params back as they came once a save that gathered the
// chunks in memory ends, however it ends.
struct SRestoreParams {
    SHierarchySaveParams& params;
    std::shared_ptr<IStreamWriter> output;
    ~SRestoreParams() {
        if (!output) return;
        params.Saver.reset();
        params.Stream = output;
    }
};

}  // namespace

const std::vector<CHierarchyObject*>& CHierarchySaver::SavedChildren(const CHierarchyObject& object,
                                                                     std::vector<CHierarchyObject*>& scratch) {
    // Left out: visitors (dialogs shown away from home), and key objects
    // that their track's key store replaced, until the main thread has
    // removed them.
    const auto leftOut = [&object](const CHierarchyObject* child) {
        return child && (child->IsVisitor() || CTrack::IsReplacedByKeyStore(object, *child));
    };
    const std::vector<CHierarchyObject*>& children = object.GetChildren();
    bool any = false;
    for (CHierarchyObject* child : children) any = any || leftOut(child);
    if (!any) return children;
    scratch.clear();
    for (CHierarchyObject* child : children)
        if (!leftOut(child)) scratch.push_back(child);
    return scratch;
}

bool CHierarchySaver::DoSaveToStream(CGameSaver& saver, const HierarchyObjectPtr& object, bool recursive) {
    CHierarchyObject* saved = CHierarchyObject::From(object);
    if (!saved) return false;
    std::vector<CHierarchyObject*> scratch;
    const bool withChildren = recursive && !SavedChildren(*saved, scratch).empty();
    // A leaf takes the short size form unless its record outgrows it.
    const bool begun = withChildren ? saver.BeginChunk(HierarchyBinary::kObjectChunk, HierarchyBinary::kVersion, false)
                                    : saver.BeginFittedChunk(HierarchyBinary::kObjectChunk, HierarchyBinary::kVersion);
    if (!begun) return false;
    saver.WriteClassRef(saved->GetClassTypeInfoRaw());
    saver.WriteString(saved->GetName());
    saver.WriteGuid(*saved->GetGuid());
    saver.WriteByte(saved->GetTemplateFlag() ? HierarchyBinary::kFlagHidden : 0);
    static_cast<CRttiClass&>(*saved).Save(saver);
    // Taken again after the fields: saving a track may replace its key
    // objects by a key store, and those are no longer written.
    const std::vector<CHierarchyObject*>& children = SavedChildren(*saved, scratch);
    saver.WriteVarUInt(withChildren ? static_cast<uint32_t>(children.size()) : 0);
    bool ok = true;
    if (withChildren)
        for (CHierarchyObject* child : children)
            ok = DoSaveToStream(saver, child ? child->GetObjectSelf() : HierarchyObjectPtr(), true) && ok;
    saver.EndChunk();
    return ok;
}

bool CHierarchySaver::SaveObjectToChunks(CGameSaver& saver, const HierarchyObjectPtr& object) {
    CHierarchyObject* top = CHierarchyObject::From(object);
    if (!top || !saver.IsReady()) return false;
    Profiler::ScopedSample sample("SaveBinary v2");
    // Key objects replaced by key stores off the main thread are handed to
    // it once the whole tree is written.
    CKeyStoreSaveScope keyStores;
    m_Hierarchy.SetSaveFlag(false);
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

bool CHierarchySaver::SaveBinary(SHierarchySaveParams& params) {
    if (!params.Saver || !params.Saver->IsReady()) return false;
    return m_Hierarchy.SaveObjectToChunks(*params.Saver, m_Hierarchy.GetRoot());
}

bool CHierarchySaver::SaveToStream(SHierarchySaveParams& params) {
    const char* function = "zk::CHierarchy::SaveToStream";
    if (!params.Saver && !params.Stream) {
        LogError(kHierarchySaveBinarySource, __LINE__, function, 0, "Can't save game - no output stream");
        return false;
    }
    // Without a saver of the caller's the chunks are gathered in memory and
    // reach the output only once complete and compressed.
    SRestoreParams restore{params, std::shared_ptr<IStreamWriter>()};
    std::shared_ptr<IStream> chunks;
    if (!params.Saver) {
        restore.output = params.Stream;
        chunks = MemoryStream::Create(NameOf(restore.output));
        params.Stream = StreamWriter::Create(chunks, false);
        params.Saver = std::make_unique<CGameSaver>();
    }
    if (!params.Saver->IsReady() && !params.Saver->Initialize(params.Stream)) {
        LogError(kHierarchySaveBinarySource, __LINE__, function, 0,
                 "Can't save game - initialize of CGameSaver failed");
        return false;
    }
    const bool written = m_Hierarchy.SaveBinary(params);
    if (!restore.output) return written;
    if (!params.Saver->Finalize() || !written) {
        LogError(kHierarchySaveBinarySource, __LINE__, function, 0, "Can't save hierarchy %s as binary",
                 m_Hierarchy.GetName().c_str());
        return false;
    }
    chunks->Seek(0, SeekBegin);
    std::shared_ptr<IStream> twin = CompressStream(chunks, nullptr);
    if (!twin) return false;
    const uint32_t size = twin->GetSize();
    return restore.output->Write(twin->GetData(), size) == size;
}

bool CHierarchySaver::SaveToStream(const std::string& twinPath) {
    // The twin is built in memory first and replaces the file whole.
    std::shared_ptr<IStream> twin = MemoryStream::Create(twinPath.c_str());
    SHierarchySaveParams params;
    params.Stream = StreamWriter::Create(twin, false);
    if (!m_Hierarchy.SaveToStream(params)) return false;
    twin->Seek(0, SeekBegin);
    return HierarchyFile::WriteReplacing(twinPath, twin);
}

}  // namespace zk
