#include "Core/Source/GameObjects/HUD.h"

#include "Core/Source/GameObjects/Actions/CustomAction.h"
#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"
#include "Core/Source/GameObjects/HUDMinigame.h"
#include "Core/Source/GameObjects/HudModeManager.h"
#include "Core/Source/GameObjects/Map/PopupSwitcher.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHUD, CPanel, 0)


HierarchyObjectPtr CHUD::GetHighlightParent() { return {}; }
bool CHUD::DeclareFields(const ClassTypeInfoPtr&) { return true; }
std::shared_ptr<CClassField> CHUD::FindLegacyField(const std::string& /*name*/, const std::string& /*group*/, bool& /*wholeValue*/) { return nullptr; }
void CHUD::OnLoad() {  }
void CHUD::Uninitialize() {  }
void CHUD::ConvertScenariosToAnimations() {  }
std::shared_ptr<CScenario> CHUD::GetTouchSwitcherScenario() const { return nullptr; }
CHUD::CHUD() noexcept = default;
std::shared_ptr<IHUDMinigame> CHUD::GetActiveHUDMinigame() const { return m_ActiveMinigame.lock(); }
std::shared_ptr<CHierarchySwitcher> CHUD::GetBackSwitcher() const { return m_BackSwitcher.lock(); }
std::shared_ptr<CWidget> CHUD::GetCursorContextOwner() const { return m_CursorContextOwner.lock(); }
std::shared_ptr<CWidget> CHUD::GetMenuButton() const { return m_MenuButton.lock(); }
std::shared_ptr<CWidget> CHUD::GetSkipButton() const { return m_MGSkipButton.lock(); }
std::shared_ptr<CWidget> CHUD::GetDisabledSkipButton() const { return m_MGDisabledSkipButton.lock(); }
std::shared_ptr<CHierarchyObject2D> CHUD::GetSkipParent() const { return m_MGSkipParent.lock(); }
std::shared_ptr<CWidget> CHUD::GetSwitcherButton() const { return m_MGSwitcherButton.lock(); }
std::shared_ptr<CAnimationObject> CHUD::GetSkipProgressAnimation() const { return m_SkipProgressAnimation.lock(); }
std::shared_ptr<CWidget> CHUD::GetCutsceneSkipButton() const { return m_CutsceneSkipButton.lock(); }
CHUD::~CHUD() = default;
std::shared_ptr<CHUD> GetActiveHUD() { return nullptr; }

}  // namespace zk
