// Registrations of the fixtures' derived classes (see KitRegFixtures.h).

#include "Tests/Core/RTTI/Registry/KitRegFixtures.h"

namespace kitreg {
namespace {

// The field table that CKitRegPairA and CKitRegPairB share.
template <class C>
bool DeclareTimedFields(const ClassTypeInfoPtr& type) {
    FieldTable<C> fields(type);
    fields.Field("Time", &C::m_Time);
    return true;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CKitRegLeaf, CKitRegAbstract, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegLeafChild, CKitRegLeaf, kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegMidLeaf, CKitRegMidAbstract, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegOld, CKitRegAbstract, kClassDeprecated)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegOldFlagged, CKitRegAbstract, kClassDeprecated | kClassFlag8)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegSkipper, CKitRegAbstract, 0)
ZK_RTTI_IMPLEMENT_SHARED(CKitRegPairA, CTestNode, 0, &DeclareTimedFields<CKitRegPairA>)
ZK_RTTI_IMPLEMENT_SHARED(CKitRegPairB, CKitRegLeaf, 0, &DeclareTimedFields<CKitRegPairB>)

bool CKitRegLeaf::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKitRegLeaf> fields(type);
    fields.Field("Size", &CKitRegLeaf::m_Size);
    return true;
}

}  // namespace kitreg
