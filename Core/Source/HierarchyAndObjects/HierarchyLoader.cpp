// What every form of hierarchy load shares: the GUID replacer, the fix-up of
// references and trigger targets, the load notifications, and the name of a
// map's binary twin.

#include "Core/Source/HierarchyAndObjects/HierarchyLoader.h"
#include "Core/Source/FunctionInfo/Caller.h"
#include "Core/Source/FunctionInfo/Function.h"

#include "Core/Source/HierarchyAndObjects/GuidReplacer.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileFormat.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFileSupport.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/Trigger.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

namespace zk {
namespace {

// Object references, and lists of them, are rewritten through the map.
bool IsReferenceField(const CClassField& field) { return (field.GetEditorKind() & ~kEditorList) == kEditorReference; }

void FixReferences(CHierarchyObject& object, const CGuidReplacer& replacer) {
    if (replacer.GetMap().empty()) return;
    if (const CClassTypeInfo* type = object.GetClassTypeInfoRaw()) {
        for (const std::shared_ptr<CClassField>& field : type->GetFields())
            if (field && IsReferenceField(*field)) field->RemapReferences(&object, replacer.GetMap());
    }
    const uint32_t triggers = object.GetTriggerCount();
    for (uint32_t i = 0; i < triggers; ++i) {
        std::shared_ptr<CTrigger> trigger = object.GetTrigger(i);
        if (!trigger) continue;
        const uint32_t connections = trigger->GetConnectionCount();
        for (uint32_t j = 0; j < connections; ++j) {
            FunctionBase* connection = trigger->GetConnection(j);
            CallerBase* caller = connection ? connection->GetCaller(true) : nullptr;
            const MORL_GUID* target = caller ? caller->GetTargetGuid() : nullptr;
            if (target) caller->SetTargetGuid(replacer.Replace(*target));
        }
    }
}

}  // namespace

std::shared_ptr<CGuidReplacer> CHierarchyLoader::CreateGuidReplacer(const std::shared_ptr<IXMLNode>& node) {
    return HierarchyIds::FromNode(node, m_Hierarchy.GetGuidFlag());
}

std::shared_ptr<CGuidReplacer> CHierarchyLoader::CreateGuidReplacer(CGameLoader& loader) {
    return HierarchyIds::FromLoader(loader, m_Hierarchy.GetGuidFlag());
}

std::shared_ptr<CGuidReplacer> CHierarchyLoader::CreateGuidReplacer(IStreamReader& reader, uint32_t& bytesRead) {
    return HierarchyIds::FromReader(reader, m_Hierarchy.GetGuidFlag(), bytesRead);
}

void CHierarchyLoader::CallOnLoad(const HierarchyObjectPtr& object, const CGuidReplacer& replacer) {
    CHierarchyObject* loaded = CHierarchyObject::From(object);
    if (!loaded) return;
    FixReferences(*loaded, replacer);
    loaded->OnLoad();
    if (m_Hierarchy.AreResourcesLoaded()) loaded->LoadResources();
    // The count is read again after each child: children that an OnLoad
    // adds hear it too.
    for (uint32_t i = 0; i < object->GetChildCount(); ++i) CallOnLoad(object->GetChild(i), replacer);
}

void CHierarchyLoader::CallOnLoadResources(const HierarchyObjectPtr& object) {
    if (!object) return;
    object->OnLoadResources();
    for (uint32_t i = 0; i < object->GetChildCount(); ++i) CallOnLoadResources(object->GetChild(i));
}

void CHierarchyLoader::FinishLoad(const std::vector<HierarchyObjectPtr>& loaded,
                                  const std::shared_ptr<CGuidReplacer>& replacer, SLoadParams& params) {
    {
        Profiler::ScopedSample sample("DoCallOnLoad");
        for (const HierarchyObjectPtr& object : loaded) CallOnLoad(object, *replacer);
    }
    if (m_Hierarchy.AreResourcesLoaded())
        for (const HierarchyObjectPtr& object : loaded) CallOnLoadResources(object);
    params.Replacer = params.ReturnReplacer ? replacer : std::shared_ptr<CGuidReplacer>();
}

std::string CHierarchyLoader::GetBinaryFileName(const std::string& path) {
    if (path.find(HierarchyXml::kMapExtension) == std::string::npos) return std::string();
    return path.substr(0, path.size() - 3) + "bin";
}

}  // namespace zk
