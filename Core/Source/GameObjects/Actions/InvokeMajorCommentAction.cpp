// Classes: CInvokeMajorCommentAction, CInvokeLipsyncMajorCommentAction
// The major comment actions: declarations, the preset's font and colour on
// the label, typing, the voice-over and the fonts their texts use.

#include "Core/Source/GameObjects/Actions/InvokeMajorCommentAction.h"

#include "Core/Source/GameObjects/Actions/InvokeCommentAction.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/CommentPreset.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/CommentLabel.h"
#include "Core/Source/Widgets/Lipsync.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInvokeMajorCommentAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CInvokeLipsyncMajorCommentAction, CInvokeMajorCommentAction, 0)

namespace {

bool IsNoColour(const color& value) { return value == color{0.0f, 0.0f, 0.0f, 0.0f}; }

// The font the label draws the comment with: on a comment label the preset's
// font, else the label's own default; on another label the preset's font,
// else the font it has.
std::string MajorCommentFont(CLabel& label, const std::shared_ptr<CCommentPreset>& preset) {
    if (preset && !preset->GetFontName().empty()) return preset->GetFontName();
    if (auto* commentLabel = dynamic_cast<CCommentLabel*>(&label)) return commentLabel->GetDefaultFont();
    return label.GetFont();
}

}  // namespace

bool CInvokeMajorCommentAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInvokeMajorCommentAction;
    FieldTable<C> fields(type);
    fields.Field("Label", &C::m_Label);
    fields.Field("Comment", &C::m_Comment, kFieldDisplayedText);
    fields.Field("Typing time", &C::m_TypingTime);
    fields.Field("Fade out delay", &C::m_FadeOutDelay);
    fields.Field("Major Comment Type", &C::m_MajorCommentType);
    fields.Bit("Play voiceover", &C::m_BoolFields, kCommentPlayVoiceoverBit).Description(kCommentPlayVoiceoverText);
    fields.Bit("Stop VO on location leave", &C::m_BoolFields, kCommentStopVoiceOnLeaveBit)
        .Description(kCommentStopVoiceText);
    return true;
}

CInvokeMajorCommentAction::CInvokeMajorCommentAction() {
    m_BoolFields |= kCommentPlayVoiceoverBit | kCommentStopVoiceOnLeaveBit;
}

bool CInvokeMajorCommentAction::DoFireAction() {
    std::shared_ptr<CLabel> label = m_Label.lock();
    if (!label) return false;
    std::shared_ptr<CCommentPreset> preset = FindCommentPreset(m_MajorCommentType);
    auto* commentLabel = dynamic_cast<CCommentLabel*>(label.get());
    if (commentLabel || (preset && !preset->GetFontName().empty())) label->SetFont(MajorCommentFont(*label, preset));
    if (preset && !IsNoColour(preset->GetFontColor()))
        label->SetColor(preset->GetFontColor());
    else if (commentLabel)
        label->SetColor(commentLabel->GetDefaultColor());
    label->Clear();
    label->Show();
    label->StartTypingEffect(m_Comment, m_TypingTime, m_FadeOutDelay);
    if (m_BoolFields & kCommentPlayVoiceoverBit)
        PlayCommentVoice(m_Comment, (m_BoolFields & kCommentStopVoiceOnLeaveBit) != 0);
    return true;
}

void CInvokeMajorCommentAction::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CActionLogic::GatherFontTexts(out);
    std::shared_ptr<CLabel> label = m_Label.lock();
    if (!label) {
        LogError(__FILE__, __LINE__, "zk::CInvokeMajorCommentAction::GatherFontTexts", 0,
                 "[GatherFontTexts] Unable to get font name for MajorComment in %s!", GetPath().c_str());
        return;
    }
    out.emplace_back(MajorCommentFont(*label, FindCommentPreset(m_MajorCommentType)), m_Comment);
}

bool CInvokeMajorCommentAction::GetTextFontName(const std::string& fieldName, int contentKind,
                                                std::vector<std::string>& fontNames, std::string& extraChars) {
    if (fieldName != "Comment") return CActionLogic::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    std::shared_ptr<CLabel> label = m_Label.lock();
    if (!label) {
        LogError(__FILE__, __LINE__, "zk::CInvokeMajorCommentAction::GetTextFontName", 0,
                 "[GetFont] Unable to lock label in %s to check font name!", GetPath().c_str());
        return false;
    }
    fontNames.push_back(label->GetFont());
    return true;
}

bool CInvokeLipsyncMajorCommentAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvokeLipsyncMajorCommentAction> fields(type);
    fields.Field("Lipsync", &CInvokeLipsyncMajorCommentAction::m_Lipsync);
    return true;
}

void CInvokeLipsyncMajorCommentAction::BuildLipsyncFiles() {
    if (std::shared_ptr<CLipsync> lipsync = m_Lipsync.lock()) lipsync->BuildBinaryFiles(m_Comment);
}

bool CInvokeLipsyncMajorCommentAction::DoFireAction() {
    if (!CInvokeMajorCommentAction::DoFireAction()) return false;
    if (std::shared_ptr<CLipsync> lipsync = m_Lipsync.lock())
        lipsync->Play(m_Comment, CComment::GetCurrentCommentSound());
    return true;
}

}  // namespace zk
