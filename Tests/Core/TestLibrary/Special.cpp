#include "Tests/Core/TestLibrary/TestClasses.h"

namespace reftest {
namespace {
bool RefuseBase(const ClassTypeInfoPtr&) { return false; }
int g_stampCounter = 0;
}  // namespace

static_assert(sizeof(CBigExact) == 4096, "the scratch block's size exactly");
static_assert(sizeof(CBigOver) == 4104, "the smallest size above the scratch block");

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAbstractShape, CTestNode, kClassAbstract)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CNotCreatable, CTestNode, kClassNotCreatable)
ZK_RTTI_IMPLEMENT(COldDoor, CTestNode, kClassDeprecated)
ZK_RTTI_IMPLEMENT(CBigExact, CTestNode, 0)
ZK_RTTI_IMPLEMENT(CBigOver, CTestNode, 0)
ZK_RTTI_IMPLEMENT(CNotCreatableBig, CTestNode, kClassNotCreatable)
ZK_RTTI_IMPLEMENT(CRectThroughPointer, CTestNode, 0)
ZK_RTTI_IMPLEMENT(CTestConsole, CTestNode, kClassNotCreatable | kClassAbstract | kClassFlag8)
ZK_RTTI_IMPLEMENT_EX(CDuplicateA, "CDuplicate", &SetBaseClassRoutine<CTestNode>, &DeclareNoFields, 0)
ZK_RTTI_IMPLEMENT_EX(CDuplicateB, "CDuplicate", &SetBaseClassRoutine<CTestNode>, &DeclareNoFields, 0)
ZK_RTTI_IMPLEMENT(CWrongDefault, CTestNode, 0)
ZK_RTTI_IMPLEMENT_EX(CBrokenBase, "CBrokenBase", &RefuseBase, &DeclareNoFields, 0)
ZK_RTTI_IMPLEMENT(CBrokenReferenceHolder, CTestNode, 0)
ZK_RTTI_IMPLEMENT(CTestDoor, CTestNode, 0)
ZK_RTTI_IMPLEMENT(CMarkedProject, CTestNode, kClassProject)
ZK_RTTI_IMPLEMENT(CTestWidget, CTestNode, 0)
ZK_RTTI_IMPLEMENT(CTestLabel, CTestWidget, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CTestAction, CTestNode, 0)

bool COldDoor::DeclareFields(const ClassTypeInfoPtr& type) {
    type->SetDeprecationNote("Use CTestDoor instead.");
    return true;
}

bool CBigExact::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBigExact> fields(type);
    fields.Field("First", &CBigExact::m_First);
    fields.Field("Last", &CBigExact::m_Last);
    return true;
}

bool CBigOver::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBigOver> fields(type);
    fields.Field("First", &CBigOver::m_First);
    fields.Field("Last", &CBigOver::m_Last);
    return true;
}

bool CNotCreatableBig::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CNotCreatableBig> fields(type);
    fields.Field("Value", &CNotCreatableBig::m_Value);
    return true;
}

bool CRectThroughPointer::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CRectThroughPointer> fields(type);
    fields.IndirectField<vec2>("Visible rect", "Top left", &CRectThroughPointer::m_Rect, offsetof(SRect, topLeft));
    fields.IndirectField<vec2>("Visible rect", "Bottom right", &CRectThroughPointer::m_Rect,
                               offsetof(SRect, bottomRight));
    return true;
}

bool CTestConsole::DeclareFields(const ClassTypeInfoPtr& type) {
    type->SetShortName("tcon");
    return true;
}

CWrongDefault::CWrongDefault() : m_Stamp(++g_stampCounter) {}

bool CWrongDefault::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CWrongDefault> fields(type);
    fields.Field("Steady", &CWrongDefault::m_Steady);
    fields.Field("Stamp", &CWrongDefault::m_Stamp);
    return true;
}

bool CBrokenReferenceHolder::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBrokenReferenceHolder> fields(type);
    fields.Field("Broken", &CBrokenReferenceHolder::m_Broken);
    fields.Field("Kept", &CBrokenReferenceHolder::m_Kept);
    return true;
}

bool CTestDoor::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTestDoor;
    FieldTable<C> fields(type);
    fields.Category("|General");
    fields.Field("Open", &C::m_Open);
    fields.Field("Rotation", &C::m_Rotation, kFieldAngle);
    fields.Field("Open Sound", &C::m_OpenSound, kFieldResourceName).FileFilter("Sounds (*.snd *.wav)");
    fields.Field("Message", &C::m_Message, kFieldDisplayedText);
    fields.Field("Debug Font", &C::m_DebugFont, kFieldFontName);
    // Flags given only before AddField: InitField recomputes the kind.
    FieldPtr late = cClassSimpleFieldImpl<std::string, 1>::Create("", "Late Subtype", MemberOffset(&C::m_LateSubtype));
    type->AddField(ApplyFieldFlags(late, kFieldResourceName));
    fields.Field("Target", &C::m_Target);
    fields.Field("Width", &C::m_Width);
    fields.Field("Render Channels", "Width", &C::m_ChannelWidth);
    fields.Field("Speed", &C::m_Speed)
        .Category("|Motion")
        .Range(0.0f, 10.0f)
        .Precision(3)
        .Description("Units per second");
    fields.Field("Always", &C::m_AlwaysSaved, kFieldAlwaysSaved);
    fields.Plain("", "OnOpen", kFieldDropDown);
    return true;
}

bool CMarkedProject::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CMarkedProject> fields(type);
    fields.Field("Value", &CMarkedProject::m_Value);
    return true;
}

bool CTestWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTestWidget> fields(type);
    fields.Field("Order", &CTestWidget::m_Order);
    return true;
}

bool CTestLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTestLabel> fields(type);
    fields.Field("Text", &CTestLabel::m_Text, kFieldDisplayedText);
    return true;
}

}  // namespace reftest
