// Each class here is defined after its base, so it is newer in the
// registration queue and reaches the registry before its base does.
#include "Tests/Core/TestLibrary/TestClasses.h"

namespace reftest {

ZK_RTTI_IMPLEMENT(CChain1, CTestNode, 0)
ZK_RTTI_IMPLEMENT(CChain2, CChain1, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CChain3, CChain2, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CChain4, CChain3, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CChain5, CChain4, 0)
ZK_RTTI_IMPLEMENT(CChain6, CChain5, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CSiblingA, CChain2, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CSiblingB, CChain2, 0)

bool CChain1::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CChain1> fields(type);
    fields.Field("Level 1", &CChain1::m_Level1);
    return true;
}

bool CChain2::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CChain2> fields(type);
    fields.Field("Level 2", &CChain2::m_Level2);
    return true;
}

bool CChain6::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CChain6> fields(type);
    fields.Field("Level 6", &CChain6::m_Level6);
    return true;
}

}  // namespace reftest
