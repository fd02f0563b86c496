#pragma once
// Classes: CInvokeCommentAction, CInvokeLipsyncCommentAction, CInvokeSubtitleCommentAction,
// CInvokeCommentByQualityAction, CCommentDefinition
// The minor comment actions: a dictionary text shown on a comment box of a
// kind (the expert text on the harder levels), with a lip-sync widget
// speaking it, skipped for listed languages, or chosen from a quality list
// by the player's comment quality.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/LipsyncBuildHook.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CLipsync;

// The voice-over switches the comment actions share.
inline constexpr uint32_t kCommentPlayVoiceoverBit = 0x1000;
inline constexpr uint32_t kCommentStopVoiceOnLeaveBit = 0x2000;
inline constexpr const char* kCommentPlayVoiceoverText =
    "Defines whether voiceover will be played when this comment is invoked ";
inline constexpr const char* kCommentStopVoiceText =
    "Defines whether voiceover will be stopped when location is changed";

class CInvokeCommentAction : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeCommentAction)

public:
    CInvokeCommentAction();

    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    // "Expert Comment" on difficulty levels 2 and 3 when it is set.
    const std::string& ChooseText() const;
    const std::string& GetCommentType() const { return m_Type; }

    std::string m_Comment;                       // "Comment"
    std::string m_MinorCommentType = "Default";  // "Minor Comment Type"
    std::string m_ExpertComment;                 // "Expert Comment"
    float m_FadeOutDelay = 10.0f;                // "Fade out delay"
    std::string m_Type = "Minor";                // "type"

protected:
    bool DoFireAction() override;
};

class CInvokeLipsyncCommentAction : public CInvokeCommentAction, public ILipsyncBuildHook {
    ZK_RTTI_CLASS(CInvokeLipsyncCommentAction)

public:
    CInvokeLipsyncCommentAction() = default;

    // The data build: the widget "Lipsync" names (when it is still there)
    // writes the binary twins of the line "Comment" and of its character.
    void BuildLipsyncFiles() override;

    reference_ptr<CLipsync> m_Lipsync;  // "Lipsync"

protected:
    bool DoFireAction() override;
};

class CInvokeSubtitleCommentAction : public CInvokeCommentAction {
    ZK_RTTI_CLASS(CInvokeSubtitleCommentAction)

public:
    CInvokeSubtitleCommentAction() = default;

    std::vector<std::string> m_IgnoredLanguages;  // "Ignored Languages"

protected:
    bool DoFireAction() override;
};

class CCommentDefinition : public CHierarchyObject {
    ZK_RTTI_CLASS(CCommentDefinition)

public:
    CCommentDefinition() = default;

    std::string m_Comment;          // "Comment"
    float m_CommentQuality = 0.0f;  // "Comment Quality"
};

class CInvokeCommentByQualityAction : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeCommentByQualityAction)

public:
    CInvokeCommentByQualityAction();

    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    int GetCommentDefinitionCount();
    // Empty past the end.
    std::shared_ptr<CCommentDefinition> GetCommentDefinition(int index);
    // The last definition in list order whose quality reaches the given one;
    // empty when none does.
    std::shared_ptr<CCommentDefinition> SelectCommentDefinition(float quality);
    // The active profile's comment quality; 0.5 without one.
    static float GetPlayerCommentQuality();

    std::string m_MinorCommentType = "Default";  // "Minor Comment Type"
    float m_CommentDelay = 10.0f;                // "Comment Delay"
    std::string m_Type = "Minor";                // "Type"

protected:
    bool DoFireAction() override;

private:
    std::vector<std::shared_ptr<CCommentDefinition>> Definitions();
};

}  // namespace zk
