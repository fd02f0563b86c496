#pragma once
// CPredefinedDifficultyButton: an invisible editor object that ties one
// widget of the play-game difficulty dialog to one of the project's
// predefined difficulties. It has no behaviour: the dialog reads the three
// links to wire the widget, apply the difficulty and show the selection.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CPredefinedGameDifficulty;
class CWidget;

class CPredefinedDifficultyButton : public CHierarchyObject {
    ZK_RTTI_CLASS(CPredefinedDifficultyButton)

public:
    CPredefinedDifficultyButton() noexcept = default;
    ~CPredefinedDifficultyButton() override;

    // Each empty when the target is gone or of another class.
    std::shared_ptr<CWidget> GetActivateButton() const;
    std::shared_ptr<CPredefinedGameDifficulty> GetPredefinedDifficulty() const;
    std::shared_ptr<CWidget> GetRepresentationWidget() const;

    reference_ptr<CWidget> m_ActivateButton;                          // "Activate Button"
    reference_ptr<CPredefinedGameDifficulty> m_PredefinedDifficulty;  // "Predefined difficulty"
    reference_ptr<CWidget> m_RepresentationWidget;                    // "Representation Widget"
};

}  // namespace zk
