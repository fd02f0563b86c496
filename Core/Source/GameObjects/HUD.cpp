// CHUD: the loaded HUDs (the last one loaded is the active one), its field
// table, and its answer to the 2D scenes' view gestures: a drag over one of
// the active HUD's objects does not pan the view.
#include "Core/Source/GameObjects/HUD.h"

#include "Core/Source/GameObjects/HudModeManager.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/CustomAction.h"

#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionTypes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CHUD, CWidget, 0)

bool CHUD::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHUD> fields(type);
    fields.Field("Inventory Enabled", &CHUD::m_InventoryEnabled, kFieldFlag1);
    fields.Field("Cursor context label", &CHUD::m_CursorContextLabel)
        .Description("Select a Label object to display the cursor context text.");
    fields.Field("Touch Device switcher scenario", &CHUD::m_TouchSwitcherScenario);
    fields.Field("Bad Use Item Action", &CHUD::m_BadUseItemAction);
    fields.Field("Menu button", &CHUD::m_MenuButton);
    fields.Field("Minigames configuration", "Show Help Scenario", &CHUD::m_ShowHelpScenario);
    fields.Field("Minigames configuration", "Help Label", &CHUD::m_HelpLabel);
    fields.Field("Highlight parent", &CHUD::m_HighlightParent);
    fields.Field("Blackbars widget", &CHUD::m_BlackbarsWidget);
    fields.Field("Blackbars are hidden", &CHUD::m_BlackbarsHidden, kFieldFlag1);
    DeclareFunction(type, "ShowBlackbars", &CHUD::ShowBlackbars, kFunctionTextCallable);
    DeclareFunction(type, "HideBlackbars", &CHUD::HideBlackbars, kFunctionTextCallable);
    return true;
}

void CHUD::Activate() {
    LogMessage(__FILE__, __LINE__, "zk::CHUD::Activate", 0, "Hud is active.");
    Show();
    SetNoInput(false);
    SetEnabled(true);
}

void CHUD::Deactivate() {
    LogMessage(__FILE__, __LINE__, "zk::CHUD::Deactivate", 0, "Hud is NOT active.");
    SetNoInput(true);
    SetEnabled(false);
}

void CHUD::ShowBlackbars() {
    std::shared_ptr<CWidget> bars = m_BlackbarsWidget.lock();
    if (!bars || !m_BlackbarsHidden) return;
    m_BlackbarsHidden = false;
    bars->Show();
}

void CHUD::HideBlackbars() {
    std::shared_ptr<CWidget> bars = m_BlackbarsWidget.lock();
    if (!bars || m_BlackbarsHidden) return;
    m_BlackbarsHidden = true;
    bars->Hide();
}

HierarchyObjectPtr CHUD::GetHighlightParent() {
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) return nullptr;
    if (std::shared_ptr<CHierarchyObject> parent = hud->m_HighlightParent.lock()) return parent->GetObjectSelf();
    return hud->GetObjectSelf();
}

bool CHUD::SetMinigameHelpVisible(bool show, const std::string& textKey) {
    std::shared_ptr<CScenario> scenario = m_ShowHelpScenario.lock();
    if (!scenario) return false;
    scenario->Stop();
    const float time = scenario->GetCurrentTime();
    if ((show && time >= 1.0f) || (!show && time <= 0.0f)) return false;
    scenario->SetDirection(show);
    scenario->Play();
    if (!show) return true;
    std::shared_ptr<CLabel> label = m_HelpLabel.lock();
    if (!label) return false;
    RefreshResizing();
    label->SetCaption(textKey);
    return true;
}

namespace {

std::mutex& HUDLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::weak_ptr<CHUD>>& LoadedHUDs() {
    static std::vector<std::weak_ptr<CHUD>> huds;
    return huds;
}

class CHUDSceneViewQueries : public ISceneViewQueries {
public:
    bool IsHudObjectAt(const vec2& point) override {
        std::shared_ptr<CHUD> hud = GetActiveHUD();
        if (!hud) return false;
        bool hit = false;
        return hud->FindObjectAt(point, false, hit) != nullptr;
    }
};

ZK_SCENE_VIEW_QUERIES(CHUDSceneViewQueries);

}  // namespace

void CHUD::OnLoad() {
    CWidget::OnLoad();
    if (IsEditorMode()) return;
    std::lock_guard<std::mutex> lock(HUDLock());
    std::erase_if(LoadedHUDs(), [](const std::weak_ptr<CHUD>& hud) { return hud.expired(); });
    std::shared_ptr<CHUD> self = rtti_pointer_cast<CHUD>(GetSelf());
    LoadedHUDs().push_back(self);
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Register<ICursorContextDisplay>(self);
}

void CHUD::Uninitialize() {
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Unregister<ICursorContextDisplay>(this);
    {
        std::lock_guard<std::mutex> lock(HUDLock());
        std::erase_if(LoadedHUDs(), [this](const std::weak_ptr<CHUD>& hud) {
            std::shared_ptr<CHUD> held = hud.lock();
            return !held || held.get() == this;
        });
    }
    CWidget::Uninitialize();
}

void CHUD::ShowCursorContextTextPlain(const std::string& text, const color& colour, const std::string& background) {
    m_CursorContextText = text;
    m_CursorContextColor = colour;
    m_CursorContextBackground = background;
    m_CursorContextShown = true;
}

void CHUD::HideCursorContextTextPlain() { m_CursorContextShown = false; }

void CHUD::HideCursorContextText(bool) {
    // The label has no hide effect yet, so both forms hide at once.
    HideCursorContextTextPlain();
    m_CursorContextText.clear();
    m_CursorContextOwner.reset();
}

bool CHUD::GetCursorContextFontName(std::string& fontName) {
    std::shared_ptr<CLabel> label = m_CursorContextLabel.lock();
    if (!label) return false;
    fontName = label->GetFont();
    return true;
}

std::shared_ptr<CScenario> CHUD::GetTouchSwitcherScenario() const { return m_TouchSwitcherScenario.lock(); }

std::shared_ptr<CHUD> GetActiveHUD() {
    std::lock_guard<std::mutex> lock(HUDLock());
    for (auto it = LoadedHUDs().rbegin(); it != LoadedHUDs().rend(); ++it)
        if (std::shared_ptr<CHUD> hud = it->lock()) return hud;
    return nullptr;
}

cHudModeManager* CHUD::GetModeManager(int mode) {
    for (const auto& manager : m_ModeManagers)
        if (manager->GetMode() == mode) return manager.get();
    std::unique_ptr<cHudModeManager> made = cHudModeManager::Create(mode);
    if (!made) return nullptr;
    m_ModeManagers.push_back(std::move(made));
    return m_ModeManagers.back().get();
}

bool CHUD::SetHUDMode(int type, bool immediately) {
    if (type == m_HUDMode) return true;
    constexpr int kLastHUDMode = 3;
    cHudModeManager* picked = type >= 0 && type <= kLastHUDMode ? GetModeManager(type) : nullptr;
    if (!picked) {
        LogError(__FILE__, __LINE__, "zk::CHUD::SetHUDMode", 0, "Can't select HUD mode manager for %d HUD type", type);
        return false;
    }
    if (cHudModeManager* current = GetModeManager(m_HUDMode)) current->Deactivate(*this, immediately ? 1 : 0);
    m_HUDMode = type;
    picked->Activate(*this, immediately ? 1 : 0);
    return true;
}

}  // namespace zk
