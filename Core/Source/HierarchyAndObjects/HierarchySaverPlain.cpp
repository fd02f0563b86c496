// Saving object trees as plain-stream records: the form copies of object
// trees travel in. Sizes and counts are written as placeholders and patched
// once known.

#include "Core/Source/HierarchyAndObjects/HierarchySaver.h"

#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Objects/Track.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <vector>

namespace zk {
namespace {

uint32_t Position(IStreamWriter& writer) {
    std::shared_ptr<IStream> stream = writer.GetStream();
    return stream ? stream->Tell() : 0;
}

}  // namespace

uint32_t CHierarchySaver::DoSaveToStream(IStreamWriter& writer, const HierarchyObjectPtr& object, bool recursive) {
    CHierarchyObject* saved = CHierarchyObject::From(object);
    if (!saved) return 0;
    const uint32_t start = Position(writer);
    uint32_t bytes = writer.Write(HierarchyPlain::kObjectRecord);
    bytes += writer.Write(HierarchyPlain::kVersion);
    bytes += writer.Write(uint32_t{0});
    bytes += writer.Write(saved->GetName());
    bytes += writer.Write(saved->GetClassName());
    bytes += writer.Write(saved->GetGuid());
    bytes += writer.Write(static_cast<uint8_t>(saved->GetTemplateFlag() ? 1 : 0));
    uint32_t fieldBytes = 0;
    static_cast<CRttiClass&>(*saved).Save(writer, fieldBytes);
    bytes += fieldBytes;
    std::vector<CHierarchyObject*> scratch;
    const std::vector<CHierarchyObject*>& children = SavedChildren(*saved, scratch);
    bytes += writer.Write(static_cast<uint32_t>(recursive ? children.size() : 0));
    if (recursive)
        for (CHierarchyObject* child : children)
            bytes += DoSaveToStream(writer, child ? child->GetObjectSelf() : HierarchyObjectPtr(), true);
    writer.WriteAtPos(&bytes, 4, start + 2);
    return bytes;
}

uint32_t CHierarchySaver::SaveObjectToPlainStream(const std::shared_ptr<IStreamWriter>& stream,
                                                  const HierarchyObjectPtr& object) {
    CHierarchyObject* top = CHierarchyObject::From(object);
    if (!stream || !top) return 0;
    // Key objects replaced by key stores off the main thread are handed to
    // it once the whole tree is written.
    CKeyStoreSaveScope keyStores;
    const uint32_t start = Position(*stream);
    uint32_t bytes = stream->Write(HierarchyPlain::kHierarchyRecord);
    bytes += stream->Write(HierarchyPlain::kVersion);
    bytes += stream->Write(uint32_t{0});
    bytes += stream->Write(uint32_t{0});
    uint32_t count = 0;
    std::vector<CHierarchyObject*> pending{top};
    std::vector<CHierarchyObject*> scratch;
    while (!pending.empty()) {
        CHierarchyObject* current = pending.back();
        pending.pop_back();
        bytes += stream->Write(current->GetGuid());
        ++count;
        const std::vector<CHierarchyObject*>& children = SavedChildren(*current, scratch);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it) pending.push_back(*it);
    }
    bytes += stream->Write(HierarchyPlain::kRootMarker);
    bytes += DoSaveToStream(*stream, object, true);
    stream->WriteAtPos(&bytes, 4, start + 2);
    stream->WriteAtPos(&count, 4, start + 6);
    return bytes;
}

}  // namespace zk
