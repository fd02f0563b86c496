// Copies of object trees through an XML node or a memory stream: the tree is
// saved and loaded back under the target parent, so the copy gets fresh
// identities, internal links that stay inside it and the load notifications
// of any loaded object.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <functional>

namespace zk {
namespace {

// The first object of the tree whose class cannot be made by name, or null.
// A copy is refused up front rather than left with holes where such objects
// were.
CHierarchyObject* FindUncreatable(CHierarchyObject* object) {
    if (!CRTTISystem::FindType(object->GetClassName(), true)) return object;
    for (CHierarchyObject* child : object->GetChildren())
        if (CHierarchyObject* found = child ? FindUncreatable(child) : nullptr) return found;
    return nullptr;
}

void EnterLocationDeep(CHierarchyObject* object) {
    object->EnterLocation();
    for (size_t i = 0; i < object->GetChildren().size(); ++i) EnterLocationDeep(object->GetChildren()[i]);
}

// Renames a source that is copied next to itself for the time it is saved,
// so that the copy is stored under "<name>_cloned".
class ScopedCloneName {
public:
    ScopedCloneName(CHierarchyObject& source, CHierarchyObject& parent) : m_Source(source), m_Kept(source.GetName()) {
        if (source.GetParentRaw() == &parent) source.Rename(m_Kept + "_cloned");
    }
    ~ScopedCloneName() {
        if (m_Source.GetName() != m_Kept) m_Source.Rename(m_Kept);
    }
    ScopedCloneName(const ScopedCloneName&) = delete;
    ScopedCloneName& operator=(const ScopedCloneName&) = delete;

private:
    CHierarchyObject& m_Source;
    std::string m_Kept;
};

}  // namespace

namespace HierarchyCloning {

// The shared steps of both copies: `store` writes the source, `restore`
// reads it back under the parent into the load record.
HierarchyObjectPtr Clone(const HierarchyObjectPtr& source, const HierarchyObjectPtr& parent,
                         CHierarchy::SCloneOptions* options, const std::function<bool()>& store,
                         const std::function<bool(CHierarchy::SLoadParams&)>& restore) {
    CHierarchyObject* original = CHierarchyObject::From(source);
    CHierarchyObject* target = CHierarchyObject::From(parent);
    if (!original || !target) return nullptr;
    if (CHierarchyObject* missing = FindUncreatable(original)) {
        LogError(__FILE__, __LINE__, "zk::CHierarchy::CloneObject", 0,
                 "Can't clone %s: class %s of %s is not registered", original->GetName().c_str(),
                 missing->GetClassName().c_str(), missing->GetPath().c_str());
        return nullptr;
    }
    const uint32_t countBefore = target->GetChildCount();
    {
        ScopedCloneName naming(*original, *target);
        if (!store()) return nullptr;
    }
    CHierarchy::SLoadParams params;
    params.ReturnReplacer = options && options->returnReplacer;
    const bool loaded = restore(params);
    if (options) options->replacer = params.Replacer;
    if (!loaded || target->GetChildCount() != countBefore + 1) return nullptr;
    CHierarchyObject* copy = target->GetChildren().back();
    std::shared_ptr<CHierarchy> copyHierarchy = copy->GetOwnerHierarchy();
    if (copyHierarchy && copyHierarchy->IsInLocation()) EnterLocationDeep(copy);
    return copy->GetObjectSelf();
}

}  // namespace HierarchyCloning

HierarchyObjectPtr CHierarchy::CloneObject(const HierarchyObjectPtr& source, const HierarchyObjectPtr& parent,
                                           SCloneOptions* options) {
    CHierarchyObject* original = CHierarchyObject::From(source);
    CHierarchyObject* target = CHierarchyObject::From(parent);
    if (!original || !target) return nullptr;
    std::shared_ptr<CHierarchy> from = original->GetOwnerHierarchy();
    std::shared_ptr<CHierarchy> to = target->GetOwnerHierarchy();
    IMorl* root = GetCore();
    if (!root) LogError(__FILE__, __LINE__, "zk::CMorl::Morl", 0, "Try to get IMorl before initialization");
    std::shared_ptr<IXMLNode> node = root ? root->CreateXMLNode() : nullptr;
    if (!from || !to || !node) return nullptr;
    return HierarchyCloning::Clone(
        source, parent, options, [&] { return from->SaveObjectToNode(node, source, true); },
        [&](SLoadParams& params) { return to->LoadObjectsFromNode(node, parent, params); });
}

HierarchyObjectPtr CHierarchy::CloneObject(const HierarchyObjectPtr& source, const HierarchyObjectPtr& parent) {
    return CloneObject(source, parent, nullptr);
}

HierarchyObjectPtr CHierarchy::CloneObjectThroughStream(const HierarchyObjectPtr& source,
                                                        const HierarchyObjectPtr& parent, SCloneOptions* options) {
    if (!source || !parent) return nullptr;
    std::shared_ptr<IStream> stream = MemoryStream::Create("clone stream");
    std::shared_ptr<IStreamWriter> writer = stream ? StreamWriter::Create(stream, false) : nullptr;
    if (!writer) return nullptr;
    return HierarchyCloning::Clone(
        source, parent, options, [&] { return SaveObjectToPlainStream(writer, source) != 0; },
        [&](SLoadParams& params) {
            if (!stream->Seek(0, SeekBegin)) return false;
            std::shared_ptr<IStreamReader> reader = StreamReader::Create(stream, false);
            return reader && LoadObjectsFromPlainStream(reader, parent, params);
        });
}

HierarchyObjectPtr CHierarchy::CloneObjectThroughStream(const HierarchyObjectPtr& source,
                                                        const HierarchyObjectPtr& parent) {
    return CloneObjectThroughStream(source, parent, nullptr);
}

}  // namespace zk
