// The achievement container's declaration, its registration with the
// project's achievements node, the font texts of the presentation labels
// and the operations that run over every achievement.

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

namespace {

// The editor's export button; pressing it changes nothing in the game.
constexpr const char* kContainerTranslationDocField = "Generate Translation Doc";

}  // namespace

ZK_RTTI_IMPLEMENT(CAchievementContainer, CHierarchyObject, 0)

bool CAchievementContainer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAchievementContainer;
    FieldTable<C> fields(type);
    fields.Field("Enabled", &C::m_Enabled).Description("If set, achievements will be tracked.");
    fields.Category("Content");
    fields.Field("Enabled In Extras", &C::m_EnabledInExtras)
        .Description("If set, achievements will be collected in extra game content.");
    fields.Category("Achievement Presentation");
    fields.Field("Scenario Target", &C::m_ScenarioTarget)
        .Description("Reference to widget under whom scenario should be played.");
    fields.Field("Secondary Scenario Target", &C::m_SecondaryScenarioTarget)
        .Description(
            "Reference to widget under whom scenario should be played if and only if \"Scenario Target\" is not "
            "valid.");
    // The template scenario and the template labels and icons it shows.
    fields.Field("Scenario", &C::m_Scenario);
    fields.Field("Title Label", &C::m_TitleLabel);
    fields.Field("Description Label", &C::m_DescriptionLabel);
    fields.Field("Completed Description Label", &C::m_CompletedDescriptionLabel);
    fields.Field("Icon", &C::m_Icon);
    fields.Field("Completed Icon", &C::m_CompletedIcon);
    fields.Category("Translations");
    fields.Plain("", kContainerTranslationDocField, kFieldCommandButton)
        .Description("If pressed, AchievementContainer will generate a spreadsheet with achievement's translations");
    fields.Category("");
    DeclareFunction(type, "PresentNextAchievement", &C::PresentNextAchievement);
    DeclareFunction(type, "PresentNextAchievementEnd", &C::PresentNextAchievementEnd);
    return true;
}

void CAchievementContainer::RegisterWithProject() {
    m_Registered = true;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    std::shared_ptr<CProject_Achievements> achievements = project ? project->GetAchievements() : nullptr;
    if (achievements) achievements->SetContainer(rtti_pointer_cast<CAchievementContainer>(GetSelf()));
}

void CAchievementContainer::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) RegisterWithProject();
}

void CAchievementContainer::OnLoad() {
    CHierarchyObject::OnLoad();
    RegisterWithProject();
}

// Another container that registered later keeps its place.
void CAchievementContainer::Uninitialize() {
    if (m_Registered) {
        std::shared_ptr<CProject> project = FindOwningProject(*this);
        std::shared_ptr<CProject_Achievements> achievements = project ? project->GetAchievements() : nullptr;
        if (achievements && achievements->GetContainer().get() == this) achievements->SetContainer(nullptr);
        m_Registered = false;
    }
    CHierarchyObject::Uninitialize();
}

// Every achievement text that the presentation labels may show, with the
// label's font, so that the glyph atlases cover them.
void CAchievementContainer::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CHierarchyObject::GatherFontTexts(out);
    const std::shared_ptr<CLabel> title = m_TitleLabel.lock();
    const std::shared_ptr<CLabel> description = m_DescriptionLabel.lock();
    const std::shared_ptr<CLabel> completed = m_CompletedDescriptionLabel.lock();
    const AchievementList achievements = m_AllAchievements;
    for (const std::shared_ptr<CAchievement>& achievement : achievements) {
        if (!achievement) continue;
        if (title && !title->GetFont().empty()) out.emplace_back(title->GetFont(), achievement->GetTitle());
        if (description && !description->GetFont().empty())
            out.emplace_back(description->GetFont(), achievement->GetDescription());
        if (completed && !completed->GetFont().empty())
            out.emplace_back(completed->GetFont(), achievement->GetCompletedDescription());
    }
}

// The export button is an editor tool; the game only recognises it.
void CAchievementContainer::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (field && field->GetName() == kContainerTranslationDocField) return;
}

void CAchievementContainer::SyncAll() {
    const AchievementList achievements = m_AllAchievements;
    for (const std::shared_ptr<CAchievement>& achievement : achievements)
        if (achievement) achievement->SyncProgress();
}

void CAchievementContainer::LoadAllPlatformProgress() {
    const AchievementList achievements = m_AllAchievements;
    for (const std::shared_ptr<CAchievement>& achievement : achievements)
        if (achievement) achievement->LoadPlatformProgress();
}

void CAchievementContainer::ResetUncompleted() {
    const AchievementList achievements = m_AllAchievements;
    for (const std::shared_ptr<CAchievement>& achievement : achievements)
        if (achievement && !achievement->IsCompleted()) achievement->ResetProgress();
}

// Completion recorded by name in the profile manager's table outlives the
// player's state: a new game takes it back.
void CAchievementContainer::RestoreGlobalCompletion() {
    const std::shared_ptr<IProfileManager> manager = GetProfileManager();
    if (!manager) return;
    const AchievementList achievements = m_AllAchievements;
    for (const std::shared_ptr<CAchievement>& achievement : achievements)
        if (achievement && manager->IsAchievementCompleted(achievement->GetName()))
            achievement->SetProgress(1.0f, false);
}

void CAchievementContainer::ClearAllDeferredPresentations() {
    const AchievementList achievements = m_AllAchievements;
    for (const std::shared_ptr<CAchievement>& achievement : achievements)
        if (achievement) achievement->OnDeferredPresentationCleared();
}

int32_t CAchievementContainer::GetStoredState(const std::shared_ptr<CAchievement>& achievement) const {
    const auto found = m_StateTable.find(achievement);
    return found != m_StateTable.end() ? found->second : EAchievementState::Pending;
}

}  // namespace zk
