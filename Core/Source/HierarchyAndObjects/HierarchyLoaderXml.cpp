// Loading object trees from XML: map files and node trees.

#include "Core/Source/HierarchyAndObjects/HierarchyLoader.h"

#include "Core/Source/HierarchyAndObjects/GuidReplacer.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileSupport.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>

namespace zk {
namespace {

const char kHierarchyLoadXmlSource[] = "Core/Source/HierarchyAndObjects/HierarchyLoaderXml";
const char kRootClass[] = "CHierarchyRoot";

// The map file parsed into a node tree; empty (logged) when it cannot be
// opened or does not parse. The parser logs the file and line of a syntax
// error itself.
std::shared_ptr<IXMLNode> ReadMapFile(const std::string& path) {
    std::shared_ptr<IStream> stream;
    {
        Profiler::ScopedSample sample("Load from file");
        stream = HierarchyFile::OpenForReading(path);
    }
    if (!stream) {
        LogError(kHierarchyLoadXmlSource, __LINE__, "zk::CHierarchy::Load", 0, "Failed to load hierarchy: %s,",
                 path.c_str());
        return std::shared_ptr<IXMLNode>();
    }
    std::shared_ptr<IXMLNode> node = CreateXMLNode();
    bool parsed = false;
    {
        Profiler::ScopedSample sample("parse XML");
        parsed = node->LoadFromStream(StreamReader::Create(stream, true), 0);
    }
    // A map cut short (a copy or a write that did not finish) is refused
    // like any malformed file; the message says what happened to it.
    if (!parsed && node->IsCutShort()) {
        LogError(kHierarchyLoadXmlSource, __LINE__, "zk::CHierarchy::Load", 0,
                 "Hierarchy file %s ends inside an element: the file is incomplete", path.c_str());
        return std::shared_ptr<IXMLNode>();
    }
    // Text that holds no element at all (not XML, or only a declaration and
    // comments) parses without error but is no map: loading it would clear
    // the hierarchy, and the next save would write an empty map.
    if (!parsed || *node->GetName() == '\0') {
        LogError(kHierarchyLoadXmlSource, __LINE__, "zk::CHierarchy::Load", 0,
                 "Failed to crate XML from hierarchy file: %s,", path.c_str());
        return std::shared_ptr<IXMLNode>();
    }
    return node;
}

}  // namespace

bool CHierarchyLoader::Load(const std::string& path, bool clear, SLoadParams& params) {
    m_Hierarchy.SetName(HierarchyFile::BaseName(path));
    if (params.Loader) return m_Hierarchy.LoadHierarchyFromStream(std::shared_ptr<IStreamReader>(), clear, params);
    const std::string twin = GetBinaryFileName(path);
    if ((!m_Hierarchy.IsEditorMode() || m_Hierarchy.IsForceBinary()) && !twin.empty() && HierarchyFile::Exists(twin)) {
        LogMessage(kHierarchyLoadXmlSource, __LINE__, "zk::CHierarchy::Load", 0, "Force loading from bin: %s",
                   twin.c_str());
        return m_Hierarchy.LoadFromStream(twin, clear, params);
    }
    std::shared_ptr<IXMLNode> node = ReadMapFile(path);
    if (!node) return false;
    Profiler::ScopedSample sample("load from xml");
    return m_Hierarchy.LoadHierarchyFromNode(node, clear, params);
}

bool CHierarchyLoader::Load(const std::string& path, const HierarchyObjectPtr& parent, SLoadParams& params) {
    Profiler::ScopedSample sample("Load");
    const std::string twin = GetBinaryFileName(path);
    if (!m_Hierarchy.IsEditorMode() && !twin.empty() && HierarchyFile::Exists(twin)) {
        LogMessage(kHierarchyLoadXmlSource, __LINE__, "zk::CHierarchy::Load", 0, "Force loading from bin: %s",
                   twin.c_str());
        return m_Hierarchy.LoadFromStream(twin, parent, params);
    }
    std::shared_ptr<IXMLNode> node = ReadMapFile(path);
    return node && m_Hierarchy.LoadObjectsFromNode(node, parent, params);
}

bool CHierarchyLoader::LoadHierarchyFromNode(const std::shared_ptr<IXMLNode>& node, bool clear, SLoadParams& params) {
    if (!node) return false;
    ScopedLock lock(GetHierarchyStructureLock());
    if (clear) m_Hierarchy.Clear();
    return m_Hierarchy.LoadObjectsFromNode(node, HierarchyObjectPtr(), params);
}

bool CHierarchyLoader::LoadObjectsFromNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent,
                                           SLoadParams& params) {
    if (!node) return false;
    ScopedLock lock(GetHierarchyStructureLock());
    std::shared_ptr<CGuidReplacer> replacer = CreateGuidReplacer(node);
    const SLoadContext context = HierarchyIds::MakeLoadContext(*replacer, m_Hierarchy.GetGuidFlag());
    std::vector<HierarchyObjectPtr> loaded;
    {
        Profiler::ScopedSample sample("DoLoadNode");
        // A whole map poured into an object leaves its root behind: the
        // root's children become the parent's.
        std::shared_ptr<IXMLNode> source = node;
        std::shared_ptr<IXMLNode> first = node->GetChild(0);
        if (parent && first && first->IsNamed(HierarchyXml::kObject) &&
            std::strcmp(first->GetAttribute(HierarchyXml::kClassName), kRootClass) == 0)
            source = first;
        for (int i = 0; i < source->GetChildCount(); ++i) {
            std::shared_ptr<IXMLNode> child = source->GetChild(i);
            if (!child->IsNamed(HierarchyXml::kObject)) continue;
            if (HierarchyObjectPtr object = DoLoadNode(child, parent, *replacer, 0, &context)) loaded.push_back(object);
        }
    }
    FinishLoad(loaded, replacer, params);
    return true;
}

HierarchyObjectPtr CHierarchyLoader::DoLoadNode(const std::shared_ptr<IXMLNode>& node, const HierarchyObjectPtr& parent,
                                                const CGuidReplacer& replacer, uint32_t depth,
                                                const SLoadContext* context) {
    const char* function = "zk::CHierarchy::DoLoadNode";
    MORL_GUID guid = CharsToGuid(node->GetAttribute(HierarchyXml::kGuid));
    guid.tag = m_Hierarchy.GetGuidFlag();
    if (guid.IsNull() || !IsObjectRegistered(guid)) {
        LogError(kHierarchyLoadXmlSource, __LINE__, function, 0,
                 "Failed to load object! Wrong GUID! This should't happen!");
        return HierarchyObjectPtr();
    }
    guid = replacer.Replace(guid);
    if (!m_Hierarchy.IsEditorMode() && node->HasAttribute(HierarchyXml::kEditorOnly)) return HierarchyObjectPtr();
    const std::string name = node->GetAttribute(HierarchyXml::kName);
    HierarchyObjectPtr object =
        m_Hierarchy.DoCreateObject(node->GetAttribute(HierarchyXml::kClassName), guid, name, parent, true);
    CHierarchyObject* created = CHierarchyObject::From(object);
    if (!created) {
        LogError(kHierarchyLoadXmlSource, __LINE__, function, 0, "Failed to load object: %s", name.c_str());
        return HierarchyObjectPtr();
    }
    created->SetTemplateFlag(std::strcmp(node->GetAttribute(HierarchyXml::kHidden), "1") == 0);
    SLoadContext ownContext;
    if (!context) {
        ownContext = HierarchyIds::MakeLoadContext(replacer, m_Hierarchy.GetGuidFlag());
        context = &ownContext;
    }
    if (std::shared_ptr<IXMLNode> schema = node->FindChild(HierarchyXml::kSchema, 0))
        static_cast<CRttiClass&>(*created).Load(schema, *context);
    // Top objects are level 1 at depth 0. Every level costs a stack frame of
    // this loader and of the walks over the tree it builds.
    bool tooDeep = false;
    for (int i = 0; i < node->GetChildCount(); ++i) {
        std::shared_ptr<IXMLNode> child = node->GetChild(i);
        if (!child->IsNamed(HierarchyXml::kObject)) continue;
        if (!IsNestingAllowed(depth + 2)) {
            tooDeep = true;
            continue;
        }
        DoLoadNode(child, object, replacer, depth + 1, context);
    }
    if (tooDeep) {
        const std::string outcome = "the children of " + name + " are not loaded";
        LogNestingTooDeep(kHierarchyLoadXmlSource, __LINE__, function,
                          m_Hierarchy.GetName().empty() ? std::string("hierarchy") : m_Hierarchy.GetName(), "objects",
                          outcome.c_str());
    }
    return object;
}

}  // namespace zk
