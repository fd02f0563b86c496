// Classes: CTextIconDefinition, CProject_TextIcons, CPlayTextIconAnimationAction

#include "Core/Source/ProjectObjects/ProjectTextIcons.h"

#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

namespace {

// "Refresh" is a request button, never a stored state.
constexpr uint32_t kRequestFieldFlags = 0x80000;
// A reference field that offers no drop-down of its own.
constexpr uint32_t kReferenceFieldFlags = 0x40;
std::shared_ptr<CDropDownList> IconClassDropDownProvider() { return CreateClassDropDownList("CTextIconDefinition"); }

}  // namespace

CFieldRef CTextIconDefinition::s_TextureField;
CFieldRef CTextIconDefinition::s_BaseLineField;
CFieldRef CProject_TextIcons::s_IconsField;
CFieldRef CProject_TextIcons::s_RefreshField;

ZK_RTTI_IMPLEMENT(CTextIconDefinition, CHierarchyObject, kClassFlag8)
ZK_RTTI_IMPLEMENT(CProject_TextIcons, CHierarchyObject, kClassProject)
ZK_RTTI_IMPLEMENT(CPlayTextIconAnimationAction, CActionLogic, 0)

bool CTextIconDefinition::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTextIconDefinition;
    FieldTable<C> fields(type);
    fields.Field("Texture", &C::m_Texture, kFieldResourceName)
        .FileFilter(kImageFileFilter)
        .Description("Name of the image file to be used as a texture.");
    fields.Field("Ignore Font Color", &C::m_IgnoreFontColor);
    fields.Field("Use Font Size", &C::m_UseFontSize);
    fields.Field("Base Line", &C::m_BaseLine);
    s_TextureField.Assign(type->FindField("Texture"));
    s_BaseLineField.Assign(type->FindField("Base Line"));
    return true;
}

bool CProject_TextIcons::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_TextIcons;
    FieldTable<C> fields(type);
    fields.Plain("", "Icons", kFieldDropDown).DropDown(&IconClassDropDownProvider);
    fields.Field("Refresh", &C::m_Refresh, kRequestFieldFlags).Description("Update icons.");
    s_IconsField.Assign(type->FindField("Icons"));
    s_RefreshField.Assign(type->FindField("Refresh"));
    return true;
}

bool CPlayTextIconAnimationAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPlayTextIconAnimationAction> fields(type);
    fields.Field("Icon", &CPlayTextIconAnimationAction::m_Icon, kReferenceFieldFlags);
    return true;
}

}  // namespace zk
