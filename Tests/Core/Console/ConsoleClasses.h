#pragma once
// Reflected classes for the console tests: classes whose instance counts the
// logs report, one of them exactly 512 bytes large.

#include "Tests/Core/TestLibrary/TestClasses.h"

namespace contest {

using namespace zk;

class CLogSized : public reftest::CTestNode {
    ZK_RTTI_CLASS(CLogSized)
    char m_padding[512 - sizeof(reftest::CTestNode)] = {};
};

class CLogA : public reftest::CTestNode {
    ZK_RTTI_CLASS(CLogA)
};
class CLogB : public reftest::CTestNode {
    ZK_RTTI_CLASS(CLogB)
};
class CLogC : public reftest::CTestNode {
    ZK_RTTI_CLASS(CLogC)
};

}  // namespace contest
