#include "Tests/Core/RTTI/Console/ConsoleClasses.h"

#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

namespace contest {

ZK_RTTI_IMPLEMENT(CLogSized, reftest::CTestNode, 0)
ZK_RTTI_IMPLEMENT(CLogA, reftest::CTestNode, 0)
ZK_RTTI_IMPLEMENT(CLogB, reftest::CTestNode, 0)
ZK_RTTI_IMPLEMENT(CLogC, reftest::CTestNode, 0)

bool CLogSized::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CLogA::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CLogB::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CLogC::DeclareFields(const ClassTypeInfoPtr&) { return true; }

ZK_RTTI_IMPLEMENT(CTestCommands, CRttiClass, kClassNotCreatable | kClassAbstract)
ZK_RTTI_IMPLEMENT(CConsoleTarget, reftest::CTestNode, 0)

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void CTestCommands::savehierarchy(const char* file) { Calls().push_back(std::string("save1(") + file + ")"); }
void CTestCommands::savehierarchy(const char* file, const char* mode) {
    Calls().push_back(std::string("save2(") + file + "," + mode + ")");
}
void CTestCommands::show(const std::string& text) { Calls().push_back("show(" + text + ")"); }
void CTestCommands::five(const char* a, const char* b, const char* c, const char* d, const char* e) {
    Calls().push_back(std::string("five(") + a + b + c + d + e + ")");
}
void CTestCommands::flag(bool on) { Calls().push_back(on ? "flag(on)" : "flag(off)"); }
void CTestCommands::number(int value) { Calls().push_back("number(" + std::to_string(value) + ")"); }
void CTestCommands::at(vec2 point) { Calls().push_back(Format("at(%g,%g)", point.x, point.y)); }
void CTestCommands::cell(vec2i cell) { Calls().push_back(Format("cell(%d,%d)", cell.x, cell.y)); }

bool CTestCommands::DeclareFields(const ClassTypeInfoPtr& type) {
    type->SetShortName("tcmd");
    SetFunctionAlias(DeclareFunction(type, "savehierarchy", static_cast<void (*)(const char*)>(&savehierarchy),
                                     kFunctionTextCallable),
                     "saveh");
    SetFunctionAlias(
        DeclareFunction(type, "savehierarchy", static_cast<void (*)(const char*, const char*)>(&savehierarchy),
                        kFunctionTextCallable),
        "saveh");
    DeclareFunction(type, "show", &show, kFunctionTextCallable);
    DeclareFunction(type, "five", &five, kFunctionTextCallable);
    DeclareFunction(type, "flag", &flag, kFunctionTextCallable);
    // Registered, but not for text calls.
    DeclareFunction(type, "number", &number);
    DeclareFunction(type, "at", &at, kFunctionTextCallable);
    DeclareFunction(type, "cell", &cell, kFunctionTextCallable);
    return true;
}

bool CConsoleTarget::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "ping", &CConsoleTarget::ping, kFunctionTextCallable);
    DeclareFunction(type, "quiet", &CConsoleTarget::quiet);
    return true;
}

}  // namespace contest
