// CProject_CommentPresets: declaration, registration and the preset look-up.

#include "Core/Source/ProjectObjects/ProjectCommentPresets.h"

#include "Core/Source/GameObjects/CommentPreset.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CProject_CommentPresets, CHierarchyObject, 0)

namespace {

// Main thread only, like the project's loading.
std::weak_ptr<CProject_CommentPresets> g_RegisteredCommentPresets;

std::shared_ptr<CDropDownList> CommentPresetClassDropDown() { return ClassDropDownOf<CCommentPreset>(); }

}  // namespace

bool CProject_CommentPresets::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CProject_CommentPresets> fields(type);
    fields.Plain("", "Presets", kFieldDropDown).DropDown(&CommentPresetClassDropDown);
    return true;
}

void CProject_CommentPresets::Initialize(CHierarchy* hierarchy) {
    CHierarchyObject::Initialize(hierarchy);
    g_RegisteredCommentPresets = rtti_pointer_cast<CProject_CommentPresets>(GetSelf());
}

void CProject_CommentPresets::Uninitialize() {
    if (g_RegisteredCommentPresets.lock().get() == this) g_RegisteredCommentPresets.reset();
    CHierarchyObject::Uninitialize();
}

std::shared_ptr<CCommentPreset> CProject_CommentPresets::FindPreset(const std::string& name) {
    std::shared_ptr<IHierarchyObjectCollection> presets = CollectFieldObjectsOfClass(
        GetObjectSelf(), GetClassTypeInfo()->FindField("Presets"), CCommentPreset::GetStaticTypeInfo());
    for (int i = 0; presets && i < presets->GetCount(); ++i) {
        auto preset = rtti_pointer_cast<CCommentPreset>(std::dynamic_pointer_cast<CRttiClass>(presets->GetObject(i)));
        if (preset && preset->GetPresetName() == name) return preset;
    }
    return nullptr;
}

std::shared_ptr<CProject_CommentPresets> CProject_CommentPresets::GetRegistered() {
    return g_RegisteredCommentPresets.lock();
}

}  // namespace zk
