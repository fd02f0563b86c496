// The looks of an item definition: the default look and the look of each
// appearance kind, built lazily from the presets and kept as hidden
// "__DefAppearance" children.

#include "Core/Source/GameObjects/Items/ItemV2Def.h"

#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"

namespace zk {

namespace {

constexpr const char* kLookObjectName = "__DefAppearance";
constexpr const char* kAppearancesField = "Appearances";

// The first preset of the kind in the definition's "Appearances", in
// collection order; empty when none serves it.
std::shared_ptr<CItemAppearancePreset> FindPresetOfKind(CItemV2Def& definition, int32_t kind) {
    ClassTypeInfoPtr type = definition.GetClassTypeInfo();
    std::shared_ptr<CClassField> field = type ? type->FindPrefixedField(kAppearancesField, "") : nullptr;
    if (!field) return nullptr;
    std::shared_ptr<IHierarchyObjectCollection> presets = CollectFieldObjects(definition.GetObjectSelf(), field);
    for (int i = 0; presets && i < presets->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(presets->GetObject(i));
        std::shared_ptr<CItemAppearancePreset> preset =
            object ? rtti_pointer_cast<CItemAppearancePreset>(object->GetSelf()) : nullptr;
        if (preset && preset->GetAppearanceState() == kind) return preset;
    }
    return nullptr;
}

// The template state every built look ends in: the pivot in its centre,
// hidden, taking no input, hit-tested against the mask.
void FinishLook(CItemV2SimpleAppearance& look, const std::string& hitmapName) {
    look.SetPivotInCenter(true);
    look.SetNoInput(true);
    look.SetVisible(false);
    look.SetHitmapFile(hitmapName);
}

}  // namespace

std::shared_ptr<CItemV2Appearance> CItemV2Def::GetDefaultAppearance() {
    // A look that exists is used unchanged: later edits of the "Default"
    // fields do not reach it.
    if (std::shared_ptr<CItemV2Appearance> existing = m_DefaultAppearance.lock()) return existing;
    std::shared_ptr<CItemV2SimpleAppearance> look = CreateLookObject();
    if (look) {
        look->SetTextureName(m_DefaultTextureName);
        look->FitToImage();
        look->SetHintOffset(m_DefaultHintOffset);
        look->SetHotspotOffset(m_DefaultHotspotOffset);
        look->EnsureHintTarget();
        FinishLook(*look, m_DefaultHitmapName);
    }
    // An empty result clears the reference.
    m_DefaultAppearance = look;
    return look;
}

std::shared_ptr<CItemV2Appearance> CItemV2Def::GetAppearance(int32_t kind, bool fallBackToDefault) {
    std::shared_ptr<CItemAppearancePreset> preset = FindPresetOfKind(*this, kind);
    if (!preset) return fallBackToDefault ? GetDefaultAppearance() : nullptr;
    // The first preset of the kind decides, even without a look of its own:
    // later presets of the kind are never consulted.
    if (std::shared_ptr<CItemV2Appearance> named = preset->GetAppearance()) {
        named->EnsureHintTarget();
        return named;
    }
    std::shared_ptr<CItemV2SimpleAppearance> look = CreateLookObject();
    if (!look) return nullptr;
    preset->SetAppearance(look);
    look->SetHintOffset(preset->GetHintOffset());
    look->SetHotspotOffset(preset->GetHotspotOffset());
    look->EnsureHintTarget();
    look->SetTextureName(preset->GetTextureName());
    look->FitToImage();
    FinishLook(*look, preset->GetHitmapName());
    return look;
}

std::shared_ptr<CItemV2SimpleAppearance> CItemV2Def::CreateLookObject() {
    return CreateChildAs<CItemV2SimpleAppearance>(kLookObjectName);
}

}  // namespace zk
