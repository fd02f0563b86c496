// The hierarchy switcher's registration and fields, their queries, their life cycle in
// a location and the texts they ask fonts for.

#include "Core/Source/Objects/HierarchySwitcher.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/ContextTextFonts.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHierarchySwitcher, CGameObject, 0)

namespace {

constexpr const char* kSwitcherZoomGroup = "Zooming On Switch";
constexpr const char* kCursorContextTextField = "Cursor Context Text";
constexpr int kCloseUpCursorType = 7;

CFieldRef g_switcherActiveField;

void RememberSwitcherField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

// The object of the kind that the switcher's project keeps (the current
// project's for a switcher outside any project).
template <class T>
std::shared_ptr<T> FindInSwitcherProject(const CHierarchySwitcher& switcher) {
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(switcher.GetHierarchyRaw());
    if (!registry) registry = GetCurrentProjectRegistry();
    return registry ? registry->Find<T>() : nullptr;
}

}  // namespace

bool CHierarchySwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHierarchySwitcher;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    fields.Field("Cursor", &C::m_Cursor);
    fields.Field("Custom Cursor", &C::m_CustomCursor, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field(zoom_names::kTarget, &C::m_Target)
        .Description("Select the target Project_Hierarchy object to switch to.");
    RememberSwitcherField(fields.Bit("Active", &C::m_BoolFields, kActiveBit), g_switcherActiveField);
    fields.Bit("NoFade", &C::m_BoolFields, kNoFadeBit);
    fields.Bit("One Tap Switch", &C::m_BoolFields, kOneTapSwitchBit);
    fields.Field("OnHighlightScenario", &C::m_HighlightScenario);
    fields.Field("On Switch Target Scenario", &C::m_SwitchScenario);
    fields.Field("Hint Image", &C::m_HintImage, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field(kCursorContextTextField, &C::m_CursorContextText, kFieldDisplayedText);
    fields.Field("Switch sound", &C::m_SwitchSound);
    fields.Field(kSwitcherZoomGroup, "Enable", &C::m_ZoomEnable);
    fields.Field(kSwitcherZoomGroup, "Target Scale", &C::m_TargetScale);
    fields.Field(kSwitcherZoomGroup, "Custom Offset Enable", &C::m_CustomOffsetEnable);
    fields.Field(kSwitcherZoomGroup, "Custom Offset", &C::m_CustomOffset).Step(0.5f);
    // Set at creation, unlike the class default: stored whatever its value.
    fields.Bit("FixedSwitcher", &C::m_BoolFields, kFixedSwitcherBit, kFieldAlwaysSaved);
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    fields.Plain("Events", "OnMove", kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    fields.Category("");

    DeclareFunction(type, "SwitchToTarget", &C::SwitchToTarget);
    DeclareFunction(type, "SetSwitchOnSaveFlag", &C::SetSwitchOnSaveFlag);
    DeclareFunction(type, "DoSwitchTarget", &C::DoSwitchTarget);
    DeclareTrigger<void (*)()>(type, "AfterEnterTarget");
    DeclareTrigger<void (*)()>(type, "OnMove");
    return true;
}

std::shared_ptr<CClassField> CHierarchySwitcher::GetActiveField() { return g_switcherActiveField.Get(); }

CHierarchySwitcher::CHierarchySwitcher() noexcept = default;

CHierarchySwitcher::~CHierarchySwitcher() = default;

// --- Queries ---

void CHierarchySwitcher::SetActiveFlag(bool active) {
    if (active == GetActiveFlag()) return;
    if (active)
        m_BoolFields |= kActiveBit;
    else
        m_BoolFields &= ~kActiveBit;
    // A change of "Active" drops the switch-on-save mark.
    m_BoolFields &= ~kSwitchOnSaveBit;
}

bool CHierarchySwitcher::SetSwitchOnSaveFlag() {
    if (!GetActiveFlag()) return false;
    m_BoolFields |= kSwitchOnSaveBit;
    return true;
}

std::shared_ptr<CProject_Hierarchy> CHierarchySwitcher::GetTarget() const { return m_Target.lock(); }

void CHierarchySwitcher::SetTarget(const std::shared_ptr<CProject_Hierarchy>& target) {
    if (!target || !target->GetGuid()) return;
    if (std::shared_ptr<IProperty> property = FindProperty(zoom_names::kTarget, std::string())) {
        property->SetGuid(*target->GetGuid());
        return;
    }
    m_Target = std::static_pointer_cast<CRttiClass>(target);
}

std::shared_ptr<CHierarchy> CHierarchySwitcher::GetTargetHierarchy() {
    std::shared_ptr<CProject_Hierarchy> target = GetTarget();
    if (!target) return nullptr;
    for (CHierarchyObject* node = target.get(); node; node = node->GetParentRaw()) {
        if (node->GetClassName() != "CProject") continue;
        std::shared_ptr<CProject> project = rtti_pointer_cast<CProject>(node->GetSelf());
        return project ? project->GetHierarchyForNode(target.get()) : nullptr;
    }
    return nullptr;
}

std::shared_ptr<CScenario> CHierarchySwitcher::GetSwitchScenario() const { return m_SwitchScenario.lock(); }

bool CHierarchySwitcher::IsCloseUpSwitcher() {
    return m_Cursor == GetCursorTypeName(kCloseUpCursorType) && m_CursorContextText.empty();
}

std::string CHierarchySwitcher::GetHintImage() {
    if (!m_HintImage.empty()) return m_HintImage;
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor) return std::string();
    const std::string& name = m_CustomCursor.empty() ? m_Cursor : m_CustomCursor;
    return cursor->GetCursorImageName(name, cursor->IsCustomPresetMode());
}

bool CHierarchySwitcher::AreConditionsMet() { return CheckConditions("Conditions", true); }

bool CHierarchySwitcher::CanBeUsed() {
    std::shared_ptr<IInventoryItemUse> inventory = FindInSwitcherProject<IInventoryItemUse>(*this);
    return !inventory || !inventory->HasItemInHand();
}

std::shared_ptr<CBaseScene2D> CHierarchySwitcher::FindScene() {
    CHierarchyObject* scene = CHierarchyObject::From(FindAncestor(CBaseScene2D::GetStaticTypeInfo()));
    return scene ? rtti_pointer_cast<CBaseScene2D>(scene->GetSelf()) : nullptr;
}

bool CHierarchySwitcher::CanGlimmer() { return IsActive() && CGameObject::CanGlimmer(); }

// --- The project's highlighting ---

void CHierarchySwitcher::ShowHighlight() {
    ++m_HighlightCount;
    m_Highlighted = true;
    OnTouchHintRequested();
}

void CHierarchySwitcher::RemoveHighlight() {
    m_Highlighted = false;
    HideTouchHint();
}

// --- Life cycle ---

void CHierarchySwitcher::Initialize(CHierarchy* hierarchy) { CGameObject::Initialize(hierarchy); }

void CHierarchySwitcher::Uninitialize() {
    m_ForceTouchObject.reset();
    m_ForceTouchScenario.reset();
    CGameObject::Uninitialize();
}

void CHierarchySwitcher::OnCreate(bool loading) {
    CGameObject::OnCreate(loading);
    if (!loading) m_BoolFields |= kFixedSwitcherBit;
}

void CHierarchySwitcher::SetCloseUpCursor() {
    if (std::shared_ptr<IProperty> cursor = FindProperty("Cursor", std::string()))
        cursor->SetString(GetCursorTypeName(kCloseUpCursorType));
}

void CHierarchySwitcher::FixCloseUpCursorOnLoad() {
    if (IsFixedSwitcher()) return;
    SetCloseUpCursor();
    m_BoolFields |= kFixedSwitcherBit;
}

void CHierarchySwitcher::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CGameObject::OnPropertyChange(field);
    if (g_switcherActiveField.Is(field)) m_BoolFields &= ~kSwitchOnSaveBit;
}

void CHierarchySwitcher::EnterLocation() {
    CGameObject::EnterLocation();
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    if (manager) manager->AddInputListener(rtti_pointer_cast<CHierarchyObject>(GetSelf()), std::set<int>());
}

void CHierarchySwitcher::LeaveLocation() {
    CGameObject::LeaveLocation();
    HideTouchHint();
    // A press still running when the map is left ends here.
    RemoveForceTouchObject();
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    if (manager) manager->RemoveInputListener(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
    if (std::shared_ptr<CBaseScene2D> scene = FindScene()) scene->Unzoom(0.0f);
}

// --- Fonts ---

bool CHierarchySwitcher::GetTextFontName(const std::string& fieldName, int contentKind,
                                         std::vector<std::string>& fontNames, std::string& extraChars) {
    if (fieldName != kCursorContextTextField)
        return CGameObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    fontNames.push_back("CursorContext" + GetGameContentSuffix(contentKind));
    return true;
}

void CHierarchySwitcher::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CGameObject::GatherFontTexts(out);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        std::string fontName;
        if (hud->GetCursorContextFontName(fontName))
            out.emplace_back(fontName, m_CursorContextText);
        else
            LogError(__FILE__, __LINE__, "zk::CHierarchySwitcher::GatherFontTexts", 0,
                     "[GatherFontTexts] Unable to get font name for CursorContext from HUD in %s!", GetPath().c_str());
        if (std::shared_ptr<CScenario> hint = hud->GetTouchSwitcherScenario()) {
            std::shared_ptr<IHierarchyObjectCollection> labels = hint->CollectChildren(CBaseLabel::GetStaticTypeInfo());
            for (int i = 0; labels && i < labels->GetCount(); ++i) {
                CHierarchyObject* held = CHierarchyObject::From(labels->GetObject(i));
                if (std::shared_ptr<CBaseLabel> label = held ? rtti_pointer_cast<CBaseLabel>(held->GetSelf()) : nullptr)
                    out.emplace_back(label->GetFont(), m_CursorContextText);
            }
        }
    }
    if (std::shared_ptr<IContextTextFonts> gamepad = FindInSwitcherProject<IContextTextFonts>(*this)) {
        std::vector<std::string> fonts;
        gamepad->GatherFontNames(fonts);
        for (const std::string& font : fonts) out.emplace_back(font, m_CursorContextText);
    }
}

}  // namespace zk
