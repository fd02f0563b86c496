#include "Core/Source/GameObjects/Dialogs/PredefinedDifficultyButton.h"

#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPredefinedDifficultyButton, CHierarchyObject, kClassFlag8)

bool CPredefinedDifficultyButton::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPredefinedDifficultyButton;
    FieldTable<C> fields(type);
    fields.Field("Activate Button", &C::m_ActivateButton)
        .Description("Button that will apply that difficulty level on dialog");
    fields.Field("Predefined difficulty", &C::m_PredefinedDifficulty)
        .Description("Predefined Difficulty Settings that will be applied if Activate Button was clicked.");
    fields.Field("Representation Widget", &C::m_RepresentationWidget)
        .Description(
            "If Predefined difficulty gets selected, this widget will be shown. That widget should contain the "
            "visual representation of player's selection on Game difficulty dialog.");
    return true;
}

CPredefinedDifficultyButton::~CPredefinedDifficultyButton() = default;

std::shared_ptr<CWidget> CPredefinedDifficultyButton::GetActivateButton() const { return m_ActivateButton.lock(); }

std::shared_ptr<CPredefinedGameDifficulty> CPredefinedDifficultyButton::GetPredefinedDifficulty() const {
    return m_PredefinedDifficulty.lock();
}

std::shared_ptr<CWidget> CPredefinedDifficultyButton::GetRepresentationWidget() const {
    return m_RepresentationWidget.lock();
}

}  // namespace zk
