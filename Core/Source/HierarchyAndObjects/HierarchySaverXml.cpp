// Saving object trees as XML: node trees, streams and map files.

#include "Core/Source/HierarchyAndObjects/HierarchySaver.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileSupport.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char kHierarchySaveXmlSource[] = "Core/Source/HierarchyAndObjects/HierarchySaverXml";

// The path the save writes: inside rootDir when one is given.
bool TargetPath(const std::string& path, const std::string& rootDir, std::string& target) {
    if (rootDir.empty()) {
        target = path;
        return !path.empty();
    }
    return !path.empty() && CombinePath(target, rootDir, path, PathScope::InsideBase);
}

}  // namespace

bool CHierarchySaver::DoSaveNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& object,
                                 bool recursive) {
    CHierarchyObject* saved = CHierarchyObject::From(object);
    if (!node || !saved) return false;
    node->SetName(HierarchyXml::kObject);
    node->SetAttribute(HierarchyXml::kClassName, saved->GetClassName());
    node->SetAttribute(HierarchyXml::kGuid, MORL_GUID::ToString(*saved->GetGuid()));
    if (saved->GetTemplateFlag()) node->SetAttribute(HierarchyXml::kHidden, "1");
    node->SetAttribute(HierarchyXml::kName, saved->GetName());
    std::shared_ptr<IXMLNode> schema = node->AddChild();
    schema->SetName(HierarchyXml::kSchema);
    static_cast<CRttiClass&>(*saved).Save(schema);
    if (schema->GetChildCount() == 0) node->RemoveChild(node->GetChildCount() - 1);
    if (recursive) {
        std::vector<CHierarchyObject*> scratch;
        for (CHierarchyObject* child : SavedChildren(*saved, scratch))
            DoSaveNode(node->AddChild(), child ? child->GetObjectSelf() : HierarchyObjectPtr(), true);
    }
    return true;
}

bool CHierarchySaver::SaveObjectToNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& object,
                                       bool recursive) {
    if (!node || !object) return false;
    Profiler::ScopedSample sample("SAVE");
    m_Hierarchy.SetSaveFlag(false);
    node->SetName(HierarchyXml::kHierarchy);
    return DoSaveNode(node->AddChild(), object, recursive);
}

bool CHierarchySaver::SaveToXmlStream(const std::shared_ptr<IStreamWriter>& stream) {
    if (!stream) return false;
    Profiler::ScopedSample sample("__SAVE__");
    std::shared_ptr<IXMLNode> node = CreateXMLNode();
    return m_Hierarchy.SaveHierarchyToNode(node) && node->SaveToStream(stream);
}

bool CHierarchySaver::Save(const std::string& path, const std::string& rootDir, const HierarchyObjectPtr& object,
                           bool recursive) {
    std::string target;
    if (!TargetPath(path, rootDir, target) || !object) {
        LogError(kHierarchySaveXmlSource, __LINE__, "zk::CHierarchy::Save", 0,
                 "Failed to save hierarchy: %s, in path: %s", path.c_str(), rootDir.c_str());
        return false;
    }
    std::shared_ptr<IXMLNode> node = CreateXMLNode();
    std::shared_ptr<IStream> content = MemoryStream::Create(target.c_str());
    if (!m_Hierarchy.SaveObjectToNode(node, object, recursive) ||
        !node->SaveToStream(StreamWriter::Create(content, false)) ||
        !(rootDir.empty() ? HierarchyFile::WriteReplacing(target, content)
                          : HierarchyFile::WriteReplacing(rootDir, path, content))) {
        LogError(kHierarchySaveXmlSource, __LINE__, "zk::CHierarchy::Save", 0,
                 "Failed to save hierarchy: %s, in path: %s", path.c_str(), rootDir.c_str());
        return false;
    }
    return true;
}

}  // namespace zk
