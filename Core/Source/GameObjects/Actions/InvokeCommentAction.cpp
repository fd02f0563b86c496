// Classes: CInvokeCommentAction, CInvokeLipsyncCommentAction, CInvokeSubtitleCommentAction,
// CInvokeCommentByQualityAction, CCommentDefinition
// The minor comment actions: declarations, the text and quality choices,
// firing and the fonts their texts are drawn with.

#include "Core/Source/GameObjects/Actions/InvokeCommentAction.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/CommentPreset.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Lipsync.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CInvokeCommentAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CInvokeLipsyncCommentAction, CInvokeCommentAction, 0)
ZK_RTTI_IMPLEMENT(CInvokeSubtitleCommentAction, CInvokeCommentAction, 0)
ZK_RTTI_IMPLEMENT(CCommentDefinition, CHierarchyObject, kClassFlag8)
ZK_RTTI_IMPLEMENT(CInvokeCommentByQualityAction, CActionLogic, 0)

namespace {

// A kind that reads "DEFAULT" is the minor comment, and stays so.
void RewriteDefaultKind(std::string& kind) {
    if (kind == "DEFAULT") kind = "Minor";
}

std::shared_ptr<CHierarchy> ActionHierarchy(CHierarchyObject& action) {
    return std::dynamic_pointer_cast<CHierarchy>(action.GetHierarchy());
}

}  // namespace

// --- CInvokeCommentAction ---

bool CInvokeCommentAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInvokeCommentAction;
    FieldTable<C> fields(type);
    fields.Field("Comment", &C::m_Comment, kFieldDisplayedText);
    fields.Field("Minor Comment Type", &C::m_MinorCommentType);
    fields.Field("Expert Comment", &C::m_ExpertComment, kFieldDisplayedText);
    fields.Field("Fade out delay", &C::m_FadeOutDelay);
    fields.Field("type", &C::m_Type, kFieldFlag1);
    fields.Bit("Play voiceover", &C::m_BoolFields, kCommentPlayVoiceoverBit).Description(kCommentPlayVoiceoverText);
    fields.Bit("Stop VO on location leave", &C::m_BoolFields, kCommentStopVoiceOnLeaveBit)
        .Description(kCommentStopVoiceText);
    return true;
}

CInvokeCommentAction::CInvokeCommentAction() { m_BoolFields |= kCommentPlayVoiceoverBit | kCommentStopVoiceOnLeaveBit; }

const std::string& CInvokeCommentAction::ChooseText() const {
    if (m_ExpertComment.empty()) return m_Comment;
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    const int32_t level = profile ? profile->GetDifficulty() : 0;
    return level == 2 || level == 3 ? m_ExpertComment : m_Comment;
}

bool CInvokeCommentAction::DoFireAction() {
    RewriteDefaultKind(m_Type);
    return InvokeComment(m_Type, m_MinorCommentType, ChooseText(), m_FadeOutDelay, ActionHierarchy(*this),
                         (m_BoolFields & kCommentPlayVoiceoverBit) != 0,
                         (m_BoolFields & kCommentStopVoiceOnLeaveBit) != 0);
}

bool CInvokeCommentAction::GetTextFontName(const std::string& fieldName, int contentKind,
                                           std::vector<std::string>& fontNames, std::string& extraChars) {
    if (fieldName != "Comment" && fieldName != "Expert Comment")
        return CActionLogic::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    std::shared_ptr<CCommentPreset> preset = FindCommentPreset(m_MinorCommentType);
    if (preset && !preset->GetFontName().empty())
        fontNames.push_back(preset->GetFontName());
    else
        fontNames.push_back("BlackBar" + GetGameContentSuffix(contentKind));
    return true;
}

void CInvokeCommentAction::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CActionLogic::GatherFontTexts(out);
    RewriteDefaultKind(m_Type);
    std::string font;
    if (!GetCommentFontName(m_Type, m_MinorCommentType, font)) {
        LogError(__FILE__, __LINE__, "zk::CInvokeCommentAction::GatherFontTexts", 0,
                 "[GatherFontTexts] Unable to get font name for Comment from CComment in %s!", GetPath().c_str());
        return;
    }
    out.emplace_back(font, m_Comment);
    out.emplace_back(font, m_ExpertComment);
}

// --- CInvokeLipsyncCommentAction ---

bool CInvokeLipsyncCommentAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvokeLipsyncCommentAction> fields(type);
    fields.Field("Lipsync", &CInvokeLipsyncCommentAction::m_Lipsync);
    return true;
}

bool CInvokeLipsyncCommentAction::DoFireAction() {
    const bool shown = CInvokeCommentAction::DoFireAction();
    if (!shown) return false;
    if (std::shared_ptr<CLipsync> lipsync = m_Lipsync.lock())
        lipsync->Play(m_Comment, CComment::GetCurrentCommentSound());
    return true;
}

void CInvokeLipsyncCommentAction::BuildLipsyncFiles() {
    if (std::shared_ptr<CLipsync> lipsync = m_Lipsync.lock()) lipsync->BuildBinaryFiles(m_Comment);
}

// --- CInvokeSubtitleCommentAction ---

bool CInvokeSubtitleCommentAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvokeSubtitleCommentAction> fields(type);
    fields.Field("Ignored Languages", &CInvokeSubtitleCommentAction::m_IgnoredLanguages)
        .Description("Defines list of languages for which this comment will NOT be invoked");
    return true;
}

bool CInvokeSubtitleCommentAction::DoFireAction() {
    const std::string language = GetLanguage();
    if (std::find(m_IgnoredLanguages.begin(), m_IgnoredLanguages.end(), language) != m_IgnoredLanguages.end())
        return false;
    return CInvokeCommentAction::DoFireAction();
}

// --- CCommentDefinition ---

bool CCommentDefinition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCommentDefinition> fields(type);
    fields.Field("Comment", &CCommentDefinition::m_Comment, kFieldDisplayedText)
        .Description("Comment that will be displayed");
    fields.Field("Comment Quality", &CCommentDefinition::m_CommentQuality)
        .Description(
            "If Quality of comments (in custom difficulty settings) is equal to, or below this value, this comment "
            "will be chosen for display. This value should range from 0.0 to 1.0");
    return true;
}

// --- CInvokeCommentByQualityAction ---

bool CInvokeCommentByQualityAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInvokeCommentByQualityAction;
    FieldTable<C> fields(type);
    fields.Plain("", "Comment List", kFieldDropDown)
        .DropDown(&CommentDefinitionClassDropDownProvider)
        .Description("List of comments, from the best quality to the worst (1.0 - 0.0)");
    fields.Field("Minor Comment Type", &C::m_MinorCommentType);
    fields.Field("Comment Delay", &C::m_CommentDelay);
    fields.Field("Type", &C::m_Type, kFieldFlag1);
    fields.Bit("Play voiceover", &C::m_BoolFields, kCommentPlayVoiceoverBit).Description(kCommentPlayVoiceoverText);
    fields.Bit("Stop VO on location leave", &C::m_BoolFields, kCommentStopVoiceOnLeaveBit)
        .Description(kCommentStopVoiceText);
    return true;
}

CInvokeCommentByQualityAction::CInvokeCommentByQualityAction() {
    m_BoolFields |= kCommentPlayVoiceoverBit | kCommentStopVoiceOnLeaveBit;
}

std::vector<std::shared_ptr<CCommentDefinition>> CInvokeCommentByQualityAction::Definitions() {
    std::vector<std::shared_ptr<CCommentDefinition>> definitions;
    std::shared_ptr<IHierarchyObjectCollection> list = CollectFieldObjectsOfClass(
        GetObjectSelf(), GetClassTypeInfo()->FindField("Comment List"), CCommentDefinition::GetStaticTypeInfo());
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto definition =
                rtti_pointer_cast<CCommentDefinition>(std::dynamic_pointer_cast<CRttiClass>(list->GetObject(i))))
            definitions.push_back(definition);
    return definitions;
}

int CInvokeCommentByQualityAction::GetCommentDefinitionCount() { return static_cast<int>(Definitions().size()); }

std::shared_ptr<CCommentDefinition> CInvokeCommentByQualityAction::GetCommentDefinition(int index) {
    std::vector<std::shared_ptr<CCommentDefinition>> definitions = Definitions();
    if (index < 0 || index >= static_cast<int>(definitions.size())) return nullptr;
    return definitions[static_cast<size_t>(index)];
}

std::shared_ptr<CCommentDefinition> CInvokeCommentByQualityAction::SelectCommentDefinition(float quality) {
    std::shared_ptr<CCommentDefinition> chosen;
    for (const std::shared_ptr<CCommentDefinition>& definition : Definitions())
        if (definition->m_CommentQuality >= quality) chosen = definition;
    return chosen;
}

float CInvokeCommentByQualityAction::GetPlayerCommentQuality() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile ? profile->GetDifficultyParameters().AdditionalComments : 0.5f;
}

bool CInvokeCommentByQualityAction::DoFireAction() {
    RewriteDefaultKind(m_Type);
    std::shared_ptr<CCommentDefinition> chosen = SelectCommentDefinition(GetPlayerCommentQuality());
    const std::string text = chosen ? chosen->m_Comment : std::string();
    return InvokeComment(m_Type, m_MinorCommentType, text, m_CommentDelay, ActionHierarchy(*this),
                         (m_BoolFields & kCommentPlayVoiceoverBit) != 0,
                         (m_BoolFields & kCommentStopVoiceOnLeaveBit) != 0);
}

void CInvokeCommentByQualityAction::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CActionLogic::GatherFontTexts(out);
    RewriteDefaultKind(m_Type);
    std::string font;
    if (!GetCommentFontName(m_Type, m_MinorCommentType, font)) {
        LogError(__FILE__, __LINE__, "zk::CInvokeCommentByQualityAction::GatherFontTexts", 0,
                 "[GatherFontTexts] Unable to get font name for Comment from CComment in %s!", GetPath().c_str());
        return;
    }
    for (const std::shared_ptr<CCommentDefinition>& definition : Definitions())
        out.emplace_back(font, definition->m_Comment);
}

}  // namespace zk
