#include "Tests/Core/FunctionInfo/FunctionClasses.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace reftest {

ZK_RTTI_IMPLEMENT(CFnReceiver, CTestNode, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CFnReceiverChild, CFnReceiver, 0)
ZK_RTTI_IMPLEMENT(CFnSender, CTestNode, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CFnSenderChild, CFnSender, 0)
ZK_RTTI_IMPLEMENT(CFnOtherSender, CTestNode, 0)

bool CFnReceiver::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Show", &CFnReceiver::Show);
    DeclareFunction(type, "SetFlag", &CFnReceiver::SetFlag, kFunctionTextCallable);
    DeclareFunction(type, "Move", &CFnReceiver::Move, kFunctionTextCallable);
    DeclareFunction(type, "Take", &CFnReceiver::Take, kFunctionTextCallable);
    DeclareFunction(type, "Three", &CFnReceiver::Three);
    DeclareFunction(type, "Sender", &CFnReceiver::Sender);
    DeclareFunction(type, "Count", &CFnReceiver::Count);
    SetFunctionAlias(DeclareFunction(type, "Say", &CFnReceiver::Say, kFunctionTextCallable), "say");
    ApplyFunctionFlags(DeclareFunction(type, "SayTwice", &CFnReceiver::SayTwice), kFunctionTextCallable);
    DeclareFunction(type, "Poke", static_cast<void (CFnReceiver::*)(int32_t)>(&CFnReceiver::Poke));
    DeclareFunction(type, "Poke", static_cast<void (CFnReceiver::*)()>(&CFnReceiver::Poke));
    DeclareFunction(type, "Act", &CFnReceiver::Act);
    DeclareFunction(type, "Quiet", &CFnReceiver::Quiet);
    DeclareFunction(type, "Free", &FreeFunction, kFunctionTextCallable);
    return true;
}

bool CFnSender::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)()>(type, "OnClick");
    DeclareTrigger<void (*)(bool)>(type, "OnToggle");
    DeclareTrigger<void (*)(int32_t, float)>(type, "OnPair");
    return true;
}

bool CFnOtherSender::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)()>(type, "OnClick");
    return true;
}

std::vector<std::string>& CallJournal() {
    static std::vector<std::string> journal;
    return journal;
}

void CFnReceiver::Record(const std::string& text) {
    calls.push_back(text);
    CallJournal().push_back(GetName() + "." + text);
}

void FreeFunction(int32_t value) { CallJournal().push_back("Free " + std::to_string(value)); }

}  // namespace reftest
