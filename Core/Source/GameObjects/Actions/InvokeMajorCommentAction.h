#pragma once
// Classes: CInvokeMajorCommentAction, CInvokeLipsyncMajorCommentAction
// The major comment actions: a comment typed out into a label in the font
// and colour of a named comment preset, with its voice-over, and with a
// lip-sync widget speaking it.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/LipsyncBuildHook.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>
#include <vector>

namespace zk {

class CLabel;
class CLipsync;

class CInvokeMajorCommentAction : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeMajorCommentAction)

public:
    CInvokeMajorCommentAction();

    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    reference_ptr<CLabel> m_Label;   // "Label"
    std::string m_Comment;           // "Comment"
    float m_TypingTime = 1.0f;       // "Typing time"
    float m_FadeOutDelay = 10.0f;    // "Fade out delay"
    std::string m_MajorCommentType;  // "Major Comment Type"

protected:
    bool DoFireAction() override;
};

class CInvokeLipsyncMajorCommentAction : public CInvokeMajorCommentAction, public ILipsyncBuildHook {
    ZK_RTTI_CLASS(CInvokeLipsyncMajorCommentAction)

public:
    CInvokeLipsyncMajorCommentAction() = default;

    // The data build, as for the minor lip-sync comment: the twins of the
    // line "Comment" through the widget "Lipsync" names.
    void BuildLipsyncFiles() override;

    reference_ptr<CLipsync> m_Lipsync;  // "Lipsync"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
