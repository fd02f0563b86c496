// CCollectibleItemPanel: its fields, the reference it mirrors and its first
// show.

#include "Core/Source/GameObjects/Collectibles/CollectibleItemPanel.h"

#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CCollectibleItemPanel, CAchievementItemPanel, 0)

namespace {

constexpr const char* kCollectibleField = "Collectible";
constexpr const char* kFirstShowEvent = "OnFirstShow";

}  // namespace

bool CCollectibleItemPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCollectibleItemPanel;
    FieldTable<C> fields(type);
    fields.Field(kCollectibleField, &C::m_Collectible)
        .Description("Select a Collectible object to be presented by this object.");
    fields.Plain("Events", kFirstShowEvent, kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Description(
            "This event will be invokend during first visit to this location after collecting connected "
            "collectible.");
    return true;
}

CCollectibleItemPanel::~CCollectibleItemPanel() = default;

// "Already seen" lives in the collectible: a second panel of the same
// collectible, here or in another location, stays quiet.
void CCollectibleItemPanel::EnterLocation() {
    CAchievementItemPanel::EnterLocation();
    const std::shared_ptr<CCollectible> collectible = m_Collectible.lock();
    if (!collectible || !collectible->IsCompleted() || collectible->IsAlreadySeen()) return;
    FireActions(kFirstShowEvent);
    collectible->SetAlreadySeen(true);
}

void CCollectibleItemPanel::OnCreate(bool loading) {
    CAchievementItemPanel::OnCreate(loading);
    if (!loading) SetupPanelProperties();
}

void CCollectibleItemPanel::OnLoad() {
    CAchievementItemPanel::OnLoad();
    SetupPanelProperties();
}

void CCollectibleItemPanel::SetupPanelProperties() {
    static constexpr const char* kLocked[] = {"Achievement",     "Progress Bar",           "Progress Max Value",
                                              "Progress Label",  "Was Posted Icon",        "Progress Visualizations",
                                              "Progressive Visualization"};
    for (const char* name : kLocked)
        if (const std::shared_ptr<IProperty> property = FindProperty(name, std::string()))
            property->SetEditorState(true, true);
}

void CCollectibleItemPanel::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field || field->GetName() != kCollectibleField) return;
    if (const std::shared_ptr<IProperty> achievement = FindProperty("Achievement", std::string()))
        achievement->SetGuid(m_Collectible.GetGuid());
}

}  // namespace zk
