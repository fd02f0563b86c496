#pragma once
// CInfoCorruptedProfilesDialog: the start-up notice that lists the profiles
// that could not be read, one per label, by their place in the list. Its
// labels are emptied when it has closed, ready for the next use.

#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>
#include <vector>

namespace zk {

class CLabel;

class CInfoCorruptedProfilesDialog : public CInfoDialog {
    ZK_RTTI_CLASS(CInfoCorruptedProfilesDialog)

public:
    CInfoCorruptedProfilesDialog() noexcept = default;

    // The text on the next free label.
    void AddProfileName(const std::string& text);
    int32_t GetFilledCount() const { return m_FilledCount; }

    void Hide() override;
    // Each label's font must hold the digits and the space the texts add,
    // and the text of the key they start with.
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    std::vector<reference_ptr<CLabel>> m_ProfileLabels;  // "Profile Labels"

private:
    int32_t m_FilledCount = 0;
};

}  // namespace zk
