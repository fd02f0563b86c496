// Loading and unloading the resources of a whole tree, and gathering what
// the tree refers to: sounds, text keys and item textures.

#include "Core/Source/HierarchyAndObjects/HierarchyResources.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

// Pre-order walk that calls the hook on each object and does not descend
// below objects whose resources are delayed: their own class loads those
// subtrees later.
template <class Hook>
void WalkUndelayed(const HierarchyObjectPtr& root, Hook hook) {
    std::vector<std::weak_ptr<IHierarchyObject>> pending;
    if (root) pending.push_back(root);
    while (!pending.empty()) {
        HierarchyObjectPtr object = pending.back().lock();
        pending.pop_back();
        CHierarchyObject* target = CHierarchyObject::From(object);
        if (!target) continue;
        hook(*object);
        if (target->IsResourceDelayed()) continue;
        const std::vector<CHierarchyObject*>& children = target->GetChildren();
        for (size_t i = children.size(); i-- > 0;) pending.push_back(children[i]->GetObjectSelf());
    }
}

// Calls visit (object, property, kind, value text) for every property of
// every object of the tree, in walk order.
template <class Visit>
void VisitProperties(CHierarchy& hierarchy, Visit visit) {
    std::vector<HierarchyObjectPtr> objects;
    hierarchy.GetAllObjects(objects);
    for (const auto& object : objects) {
        const int32_t count = object->GetPropertyCount();
        for (int32_t i = 0; i < count; ++i) {
            std::shared_ptr<IProperty> property = object->GetProperty(i);
            if (!property) continue;
            std::string value;
            property->GetString(value);
            visit(*object, *property, object->GetPropertyKind(i), value);
        }
    }
}

// The text of the object's property of that name in the unnamed group.
std::string TextOf(IHierarchyObject& object, const char* name) {
    std::string value;
    if (std::shared_ptr<IProperty> property = object.FindProperty(name, "")) property->GetString(value);
    return value;
}

// The objects of the class (and derived ones) named; none for a class the
// build does not have.
std::vector<HierarchyObjectPtr> ObjectsOfClass(CHierarchy& hierarchy, const char* className) {
    std::vector<HierarchyObjectPtr> out;
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, true);
    if (!type) return out;
    std::shared_ptr<IHierarchyObjectCollection> found = hierarchy.GetObjectsOfClass(type);
    for (int i = 0; found && i < found->GetCount(); ++i) out.push_back(found->GetObject(i));
    return out;
}

void AddPair(const std::string& name, const std::string& texture, std::vector<std::string>& names,
             std::vector<std::string>& textures) {
    if (name.empty() || texture.empty()) return;
    names.push_back(name);
    textures.push_back(texture);
}

}  // namespace

void CHierarchyResources::GatherSoundsAndTexts(std::vector<std::string>& sounds, std::vector<std::string>& texts) {
    IMorl* root = m_Hierarchy.GetCore();
    std::shared_ptr<IFileSystem> files = root ? root->GetFileSystem() : nullptr;
    // The sample files a script plays count as used too; they come before
    // the script itself.
    auto addSound = [&](const std::string& name) {
        if (!files || !files->HasFile(name)) return;
        if (root) root->GetSoundDependencies(name, sounds, true);
        sounds.push_back(name);
    };
    VisitProperties(m_Hierarchy, [&](IHierarchyObject&, IProperty&, int32_t kind, const std::string& value) {
        if (kind == kEditorDisplayedText) {
            texts.push_back(value);
            if (value.size() < 200) addSound(value + ".snd");
        } else if (kind == kEditorResourceName && value.find(".snd") != std::string::npos) {
            addSound(value);
        }
    });
}

void CHierarchyResources::GatherItemTextures(std::vector<std::string>& names, std::vector<std::string>& textures) {
    for (const auto& item : ObjectsOfClass(m_Hierarchy, "CHOItem"))
        AddPair(TextOf(*item, "HO Item name"), TextOf(*item, "Texture Name"), names, textures);
    for (const auto& item : ObjectsOfClass(m_Hierarchy, "CItem")) {
        const std::string texture = TextOf(*item, "Texture Name");
        AddPair(TextOf(*item, "Item name"), texture, names, textures);
        AddPair(TextOf(*item, "Item name (multiple instances)"), texture, names, textures);
    }
    for (const auto& item : ObjectsOfClass(m_Hierarchy, "CItemV2Def"))
        AddPair(TextOf(*item, "Item Name"), TextOf(*item, "Default Texture Name"), names, textures);
}

void CHierarchyResources::GatherMissingTextKeys(std::string& report) {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    VisitProperties(m_Hierarchy,
                    [&](IHierarchyObject& object, IProperty& property, int32_t kind, const std::string& value) {
                        if (kind != kEditorDisplayedText || value.empty()) return;
                        if (locale && locale->HasKey(value)) return;
                        report += object.GetPath() + ";\t" + property.GetName() + ";\t" + value + "\n";
                    });
    report += "\n\n";
}

void CHierarchyResources::Load() {
    Profiler::ScopedSample sample("CHierarchy::LoadResources");
    if (m_Loaded) {
        LogWarning(__FILE__, __LINE__, "zk::CHierarchy::LoadResources", 0, "%s", "Repeated try to load resources");
        return;
    }
    m_Loaded = true;
    HierarchyObjectPtr root = m_Hierarchy.GetExistingRoot();
    {
        Profiler::ScopedSample load("Hierarchy: Call LoadResources");
        WalkUndelayed(root, [](IHierarchyObject& object) { object.LoadResources(); });
    }
    {
        Profiler::ScopedSample notify("Hierarchy: Call OnLoadResources");
        WalkUndelayed(root, [](IHierarchyObject& object) { object.OnLoadResources(); });
    }
}

void CHierarchyResources::Unload() {
    if (!m_Loaded) return;
    Profiler::ScopedSample sample("UnloadResources");
    std::vector<HierarchyObjectPtr> objects;
    m_Hierarchy.GetAllObjects(objects);
    for (const auto& object : objects) object->UnloadResources();
    LogMessage(__FILE__, __LINE__, "zk::CHierarchy::UnloadResources", 0, "Resources unloaded");
    m_Loaded = false;
}

}  // namespace zk
