// Loading and saving of object trees. Until the readers and writers are in,
// every operation refuses with a log line, so no caller mistakes it for a
// successful load or save.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

bool Refuse(const char* function) {
    LogError(__FILE__, __LINE__, function, 0, "%s", "Loading and saving of hierarchies is not available");
    return false;
}

}  // namespace

bool CHierarchy::SaveObjectToNode(const std::shared_ptr<IXMLNode>&, const HierarchyObjectPtr&, bool) {
    return Refuse("zk::CHierarchy::SaveObjectToNode");
}
bool CHierarchy::SaveHierarchyToNode(const std::shared_ptr<IXMLNode>&) {
    return Refuse("zk::CHierarchy::SaveHierarchyToNode");
}
bool CHierarchy::Save(const std::string&, const std::string&) { return Refuse("zk::CHierarchy::Save"); }
bool CHierarchy::Save(const std::string&, const std::string&, const HierarchyObjectPtr&, bool) {
    return Refuse("zk::CHierarchy::Save");
}
bool CHierarchy::SaveToStream(const std::shared_ptr<IStreamWriter>&) { return Refuse("zk::CHierarchy::SaveToStream"); }
bool CHierarchy::LoadObjectsFromNode(const std::shared_ptr<IXMLNode>&, const HierarchyObjectPtr&) {
    return Refuse("zk::CHierarchy::LoadObjectsFromNode");
}
bool CHierarchy::LoadHierarchyFromNode(const std::shared_ptr<IXMLNode>&) {
    return Refuse("zk::CHierarchy::LoadHierarchyFromNode");
}
bool CHierarchy::Load(const std::string&, bool) { return Refuse("zk::CHierarchy::Load"); }
bool CHierarchy::Load(const std::string&, const HierarchyObjectPtr&) { return Refuse("zk::CHierarchy::Load"); }
bool CHierarchy::LoadFromStream(const std::string&, bool) { return Refuse("zk::CHierarchy::LoadFromStream"); }
bool CHierarchy::LoadHierarchyFromStream(const std::shared_ptr<IStreamReader>&) {
    return Refuse("zk::CHierarchy::LoadHierarchyFromStream");
}
bool CHierarchy::SaveObjectToChunks(CGameSaver&, const HierarchyObjectPtr&) {
    return Refuse("zk::CHierarchy::SaveObjectToChunks");
}
bool CHierarchy::LoadObjectsFromChunks(CGameLoader&, const HierarchyObjectPtr&) {
    return Refuse("zk::CHierarchy::LoadObjectsFromChunks");
}
bool CHierarchy::SaveObjectToPlainStream(const std::shared_ptr<IStreamWriter>&, const HierarchyObjectPtr&) {
    return Refuse("zk::CHierarchy::SaveObjectToPlainStream");
}
bool CHierarchy::LoadObjectsFromPlainStream(const std::shared_ptr<IStreamReader>&, const HierarchyObjectPtr&) {
    return Refuse("zk::CHierarchy::LoadObjectsFromPlainStream");
}
bool CHierarchy::DoSaveNode(const std::shared_ptr<IXMLNode>&, const HierarchyObjectPtr&, bool) {
    return Refuse("zk::CHierarchy::DoSaveNode");
}
HierarchyObjectPtr CHierarchy::DoLoadNode(const std::shared_ptr<IXMLNode>&, const HierarchyObjectPtr&,
                                          const CGuidReplacer&) {
    Refuse("zk::CHierarchy::DoLoadNode");
    return HierarchyObjectPtr();
}
bool CHierarchy::DoSaveToStream(CGameSaver&, const HierarchyObjectPtr&, bool) {
    return Refuse("zk::CHierarchy::DoSaveToStream");
}
HierarchyObjectPtr CHierarchy::DoLoadFromStream(CGameLoader&, const HierarchyObjectPtr&, const CGuidReplacer&) {
    Refuse("zk::CHierarchy::DoLoadFromStream");
    return HierarchyObjectPtr();
}
HierarchyObjectPtr CHierarchy::DoLoadFromStream(IStreamReader&, const HierarchyObjectPtr&, const CGuidReplacer&) {
    Refuse("zk::CHierarchy::DoLoadFromStream");
    return HierarchyObjectPtr();
}
std::shared_ptr<CGuidReplacer> CHierarchy::CreateGuidReplacer(const std::shared_ptr<IXMLNode>&) {
    Refuse("zk::CHierarchy::CreateGuidReplacer");
    return std::shared_ptr<CGuidReplacer>();
}
void CHierarchy::FixReferences(const HierarchyObjectPtr&, const CGuidReplacer&) {
    Refuse("zk::CHierarchy::FixReferences");
}
void CHierarchy::CallOnLoad(const HierarchyObjectPtr&, const CGuidReplacer&) { Refuse("zk::CHierarchy::CallOnLoad"); }
void CHierarchy::CallOnLoadResources(const HierarchyObjectPtr&) { Refuse("zk::CHierarchy::CallOnLoadResources"); }
std::string CHierarchy::GetBinaryFileName(const std::string&) {
    Refuse("zk::CHierarchy::GetBinaryFileName");
    return std::string();
}

}  // namespace zk
