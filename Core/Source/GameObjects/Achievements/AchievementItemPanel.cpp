// CAchievementItemPanel: its class definition, the refresh points and the
// presentation of one achievement's progress.

#include "Core/Source/GameObjects/Achievements/AchievementItemPanel.h"

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementPanelLook.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ProgressBar.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CAchievementItemPanel, CWidget, 0)

namespace Look = AchievementPanelLook;

namespace {

std::weak_ptr<CTriggerDef> g_itemProgressChanged;

}  // namespace

bool CAchievementItemPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAchievementItemPanel;
    FieldTable<C> fields(type);
    fields.Field("Achievement", &C::m_Achievement)
        .Description("Select an achievement object to be presented by this object.");
    fields.Field("Locked Content", &C::m_LockedContent).Description(Look::kLockedContentText);
    fields.Field("Unlocked Content", &C::m_UnlockedContent).Description(Look::kUnlockedContentText);
    fields.Field("Progress Bar", &C::m_ProgressBar).Description(Look::kProgressBarText);
    fields.Field("Progress Max Value", &C::m_ProgressMaxValue)
        .Description("Maximum value to calculate numerical progress.");
    fields.Field("Progress Label", &C::m_ProgressLabel).Description(Look::kProgressLabelText);
    fields.Field("Was Posted Icon", &C::m_WasPostedIcon)
        .Description("A reference to an image that indicates that the achievement has been posted.");
    fields.Field("Progress Visualizations", &C::m_ProgressVisualizations);
    fields.Field("Progressive Visualization", &C::m_ProgressiveVisualization);
    DeclareFunction(type, "GenerateList", &C::GenerateList);
    g_itemProgressChanged = DeclareTrigger<void (*)()>(type, Look::kProgressChangedEvent);
    fields.Plain("Events", Look::kProgressChangedEvent, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

CAchievementItemPanel::~CAchievementItemPanel() = default;

void CAchievementItemPanel::PreRender() {
    CWidget::PreRender();
    if (m_RefreshCountdown <= 0) return;
    --m_RefreshCountdown;
    GenerateList();
    CheckProgressChange();
}

void CAchievementItemPanel::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CWidget::GatherFontTexts(out);
    if (std::shared_ptr<CLabel> label = m_ProgressLabel.lock())
        out.emplace_back(label->GetFont(), Look::kProgressCharacters);
}

void CAchievementItemPanel::EnterLocation() {
    CWidget::EnterLocation();
    RefreshIfWanted();
}

void CAchievementItemPanel::OnCreate(bool) {}

void CAchievementItemPanel::OnLoad() { CWidget::OnLoad(); }

void CAchievementItemPanel::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    // A panel being attached to its parent has not read its fields yet, and
    // one without an achievement has nothing to show (entering reports it).
    if (m_Achievement.IsEmpty()) return;
    RefreshIfWanted();
}

bool CAchievementItemPanel::WantsRefresh() {
    if (IsVisible()) return true;
    const std::shared_ptr<CAchievement> achievement = m_Achievement.lock();
    CHierarchyObject* parent = GetParentRaw();
    return achievement && achievement->IsHidden() && parent && parent->IsVisible();
}

void CAchievementItemPanel::RefreshIfWanted() {
    if (!WantsRefresh()) return;
    m_RefreshCountdown = kRefreshFrames;
    GenerateList();
    CheckProgressChange();
}

std::shared_ptr<CAchievement> CAchievementItemPanel::LockAchievement(const char* function) {
    std::shared_ptr<CAchievement> achievement = m_Achievement.lock();
    if (!achievement)
        LogError(__FILE__, __LINE__, function, 0, "No target achievement selected for presentation: %s",
                 GetPath().c_str());
    return achievement;
}

void CAchievementItemPanel::GenerateList() {
    if (Look::IsPassive(*this)) return;
    static constexpr const char* kFunction = "zk::CAchievementItemPanel::GenerateList";
    const std::shared_ptr<CAchievement> achievement = LockAchievement(kFunction);
    if (!achievement) return;
    const bool completed = achievement->IsCompleted();
    if (achievement->IsHidden() && !completed) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    const float progress = achievement->GetProgress();
    const int32_t value = Look::RoundToSteps(progress, m_ProgressMaxValue);
    if (std::shared_ptr<CProgressBar> bar = m_ProgressBar.lock()) bar->SetValue(progress);
    if (std::shared_ptr<CLabel> label = m_ProgressLabel.lock())
        label->SetCaption(Look::FormatProgress(value, m_ProgressMaxValue));
    Look::ShowLook(m_LockedContent, m_UnlockedContent, completed);
    if (std::shared_ptr<CHierarchyObject2D> icon = m_WasPostedIcon.lock()) {
        if (achievement->GetPostedNetworks() < 1)
            icon->Hide();
        else
            icon->Show();
    }
    Look::SwitchVisualizations(m_ProgressVisualizations, m_ProgressiveVisualization, value);
}

void CAchievementItemPanel::CheckProgressChange() {
    if (Look::IsPassive(*this)) return;
    static constexpr const char* kFunction = "zk::CAchievementItemPanel::CheckProgressChange";
    const std::shared_ptr<CAchievement> achievement = LockAchievement(kFunction);
    if (!achievement) return;
    // Without a step count the progress is celebrated once, from half way.
    const int32_t steps = m_ProgressMaxValue > 0 ? m_ProgressMaxValue : 1;
    const int32_t value = Look::RoundToSteps(achievement->GetProgress(), steps);
    const HierarchyObjectPtr self = GetObjectSelf();
    int32_t stored = 0;
    if (!achievement->GetObjectProgress(self, stored)) stored = 0;
    if (stored >= value) return;
    achievement->SetObjectProgress(self, value);
    Look::RaiseProgressChanged(*this, g_itemProgressChanged.lock());
}

bool CAchievementItemPanel::StorePost() {
    const std::shared_ptr<CAchievement> achievement = m_Achievement.lock();
    if (!achievement) {
        LogError(__FILE__, __LINE__, "zk::CAchievementItemPanel::StorePost", 0,
                 "Error storing post information to Achievement in panel");
        return false;
    }
    achievement->MarkPosted(achievement->GetPostedNetworks() | kPanelPostBit);
    if (std::shared_ptr<CHierarchyObject2D> icon = m_WasPostedIcon.lock()) icon->Show();
    return true;
}

}  // namespace zk
