// CAchievementGroupPanel: its class definition, the refresh points and the
// presentation of the group's count.

#include "Core/Source/GameObjects/Achievements/AchievementGroupPanel.h"

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementPanelLook.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ProgressBar.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CAchievementGroupPanel, CWidget, 0)

namespace Look = AchievementPanelLook;

namespace {

std::weak_ptr<CTriggerDef> g_groupProgressChanged;

}  // namespace

bool CAchievementGroupPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAchievementGroupPanel;
    FieldTable<C> fields(type);
    fields.Field("Achievements", &C::m_Achievements)
        .Description("Select an achievement objects to be presented by this object.");
    fields.Field("Locked Content", &C::m_LockedContent).Description(Look::kLockedContentText);
    fields.Field("Unlocked Content", &C::m_UnlockedContent).Description(Look::kUnlockedContentText);
    fields.Field("Progress Bar", &C::m_ProgressBar).Description(Look::kProgressBarText);
    fields.Field("Progress Label", &C::m_ProgressLabel).Description(Look::kProgressLabelText);
    fields.Field("Progress Visualizations", &C::m_ProgressVisualizations);
    fields.Field("Progressive Visualization", &C::m_ProgressiveVisualization);
    g_groupProgressChanged = DeclareTrigger<void (*)()>(type, Look::kProgressChangedEvent);
    fields.Plain("Events", Look::kProgressChangedEvent, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, "CheckProgressChange", &C::CheckProgressChange);
    return true;
}

CAchievementGroupPanel::~CAchievementGroupPanel() = default;

void CAchievementGroupPanel::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CWidget::GatherFontTexts(out);
    if (std::shared_ptr<CLabel> label = m_ProgressLabel.lock())
        out.emplace_back(label->GetFont(), Look::kProgressCharacters);
}

void CAchievementGroupPanel::EnterLocation() {
    CWidget::EnterLocation();
    RefreshWhenVisible();
}

void CAchievementGroupPanel::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) GenerateList();
}

void CAchievementGroupPanel::OnLoad() {
    CWidget::OnLoad();
    GenerateList();
}

void CAchievementGroupPanel::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    RefreshWhenVisible();
}

void CAchievementGroupPanel::RefreshWhenVisible() {
    if (!IsVisible()) return;
    GenerateList();
    CheckProgressChange();
}

void CAchievementGroupPanel::GenerateList() {
    if (Look::IsPassive(*this)) return;
    int32_t total = static_cast<int32_t>(m_Achievements.size());
    int32_t count = 0;
    for (const reference_ptr<CAchievement>& entry : m_Achievements) {
        const std::shared_ptr<CAchievement> achievement = entry.lock();
        // A hidden achievement joins the group once it is completed.
        if (!achievement || (achievement->IsHidden() && !achievement->IsCompleted()))
            --total;
        else if (achievement->IsCompleted())
            ++count;
    }
    const float fraction = total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
    if (std::shared_ptr<CProgressBar> bar = m_ProgressBar.lock()) bar->SetValue(fraction);
    if (std::shared_ptr<CLabel> label = m_ProgressLabel.lock()) label->SetCaption(Look::FormatProgress(count, total));
    Look::ShowLook(m_LockedContent, m_UnlockedContent, fraction >= 1.0f);
    Look::SwitchVisualizations(m_ProgressVisualizations, m_ProgressiveVisualization, count);
}

void CAchievementGroupPanel::CheckProgressChange() {
    if (Look::IsPassive(*this)) return;
    const HierarchyObjectPtr self = GetObjectSelf();
    bool changed = false;
    for (const reference_ptr<CAchievement>& entry : m_Achievements) {
        const std::shared_ptr<CAchievement> achievement = entry.lock();
        if (!achievement || (achievement->IsHidden() && !achievement->IsCompleted())) continue;
        const int32_t target = achievement->IsCompleted() ? 1 : 0;
        int32_t stored = 0;
        if (!achievement->GetObjectProgress(self, stored)) stored = 0;
        if (stored >= target) continue;
        achievement->SetObjectProgress(self, target);
        changed = true;
    }
    if (changed) Look::RaiseProgressChanged(*this, g_groupProgressChanged.lock());
}

}  // namespace zk
