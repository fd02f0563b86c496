#include "Tests/Core/TestLibrary/TestClasses.h"

namespace reftest {

ZK_RTTI_IMPLEMENT(CTestNode, CRttiClass, kClassAbstract)

bool CTestNode::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTestNode> fields(type);
    fields.Bit("Visible", &CTestNode::m_BoolFields, kVisibleBit);
    fields.Bit("Locked", &CTestNode::m_BoolFields, kLockedBit);
    return true;
}

const std::vector<std::string>& ExpectedClassNames() {
    static const std::vector<std::string> names = {
        "CTestNode",    "CTestBasicTypes",  "CChain1",        "CChain2",
        "CChain3",      "CChain4",          "CChain5",        "CChain6",
        "CSiblingA",    "CSiblingB",        "CAbstractShape", "CNotCreatable",
        "COldDoor",     "CBigExact",        "CBigOver",       "CRectThroughPointer",
        "CTestConsole", "CDuplicate",       "CWrongDefault",  "CBrokenReferenceHolder",
        "CTestDoor",    "CMarkedProject",   "CTestWidget",    "CTestLabel",
        "CTestAction",  "CNotCreatableBig",
    };
    return names;
}

}  // namespace reftest
