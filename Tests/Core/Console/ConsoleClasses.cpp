#include "Tests/Core/Console/ConsoleClasses.h"

namespace contest {

ZK_RTTI_IMPLEMENT(CLogSized, reftest::CTestNode, 0)
ZK_RTTI_IMPLEMENT(CLogA, reftest::CTestNode, 0)
ZK_RTTI_IMPLEMENT(CLogB, reftest::CTestNode, 0)
ZK_RTTI_IMPLEMENT(CLogC, reftest::CTestNode, 0)

bool CLogSized::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CLogA::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CLogB::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CLogC::DeclareFields(const ClassTypeInfoPtr&) { return true; }

}  // namespace contest
