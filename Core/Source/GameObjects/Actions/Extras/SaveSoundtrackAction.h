#pragma once
// CSaveSoundtrackAction: copies "Soundtrack file" from the game's files
// into the player's documents folder (or the desktop), into the folder the
// dictionary names for "Custom Folder Name" when it has a text, under
// "Custom file name" with the soundtrack's extension when one is given.
// Answers whether the copy was written.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <string>

namespace zk {

class CSaveSoundtrackAction : public CActionLogic {
    ZK_RTTI_CLASS(CSaveSoundtrackAction)

public:
    CSaveSoundtrackAction() = default;

    // The copy's name: the cleaned custom name, a dot and the soundtrack's
    // extension, or the soundtrack's own file name; empty when refused.
    std::string TargetFileName() const;

    std::string m_SoundtrackFile;    // "Soundtrack file"
    bool m_SaveToDesktop = false;    // "Save to desktop"
    std::string m_CustomFileName;    // "Custom file name"
    std::string m_CustomFolderName;  // "Custom Folder Name"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
