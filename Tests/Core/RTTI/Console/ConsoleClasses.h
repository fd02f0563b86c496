#pragma once
// Reflected classes for the console tests: classes whose instance counts the
// logs report (one of them exactly 512 bytes large), console functions and
// an object to run them on.

#include "Tests/Core/TestLibrary/TestClasses.h"

#include <string>
#include <vector>

namespace contest {

using namespace zk;

class CLogSized : public reftest::CTestNode {
    ZK_RTTI_CLASS(CLogSized)
    // Brings the object to 512 bytes; never read.
    [[maybe_unused]] char m_Padding[512 - sizeof(reftest::CTestNode)] = {};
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

// Calls that reached the console functions below, in order.
std::vector<std::string>& Calls();

// Static console functions (console name "tcmd"): two overloads under one
// name and alias, and each supported parameter list the tests use.
class CTestCommands : public CRttiClass {
    ZK_RTTI_CLASS(CTestCommands)

public:
    static void savehierarchy(const char* file);
    static void savehierarchy(const char* file, const char* mode);
    static void show(const std::string& text);
    static void five(const char* a, const char* b, const char* c, const char* d, const char* e);
    static void flag(bool on);
    static void number(int value);
    static void at(vec2 point);
    static void cell(vec2i cell);
};

// An object the console can work on: a text-callable method, one that is
// not, and "log" from the object base.
class CConsoleTarget : public reftest::CTestNode {
    ZK_RTTI_CLASS(CConsoleTarget)

public:
    void ping(const char* text) { Calls().push_back(GetName() + ".ping(" + text + ")"); }
    void quiet() { Calls().push_back("quiet"); }
};

}  // namespace contest
