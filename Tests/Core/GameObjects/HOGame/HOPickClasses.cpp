// The journal and the reflected objects of the picking and punishment tests.

#include "Tests/Core/GameObjects/HOGame/HOPickClasses.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace projecttest {

ZK_RTTI_IMPLEMENT(CHOPickGame, zk::CHOGame, 0)
ZK_RTTI_IMPLEMENT(CHOPickEar, zk::CHierarchyObject, 0)

namespace {

zk::CHierarchyObject* HOPickSender(const zk::SEventCallInfo& info) {
    return zk::CHierarchyObject::From(zk::rtti_pointer_cast<zk::CHierarchyObject>(info.sender));
}

std::string HOPickSenderName(const zk::SEventCallInfo& info) {
    zk::CHierarchyObject* sender = HOPickSender(info);
    return sender ? sender->GetName() : std::string("nobody");
}

}  // namespace

std::vector<std::string>& HOPickJournal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CHOPickGame::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CHOPickGame> fields(type);
    for (const char* event : {"OnPunish", "OnPunishEnd"})
        fields.Plain("Events", event, zk::kFieldDropDown).DropDown(&zk::ActionClassDropDownProvider);
    return true;
}

void CHOPickGame::EndGame() {
    HOPickJournal().push_back(GetName() + ".EndGame()");
    zk::CHOGame::EndGame();
}

void CHOPickGame::SwitchBack() { HOPickJournal().push_back(GetName() + ".SwitchBack()"); }

bool CHOPickEar::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Note", &CHOPickEar::Note);
    zk::DeclareFunction(type, "HeardItemFound", &CHOPickEar::HeardItemFound);
    zk::DeclareFunction(type, "HeardItemActivated", &CHOPickEar::HeardItemActivated);
    zk::DeclareFunction(type, "HeardItemDeactivated", &CHOPickEar::HeardItemDeactivated);
    return true;
}

void CHOPickEar::Note(const zk::SEventCallInfo& info) {
    zk::CHierarchyObject* action = HOPickSender(info);
    zk::CHierarchyObject* owner = action ? action->GetParentRaw() : nullptr;
    std::string event = action ? action->GetName() : std::string("nobody");
    event = event.substr(0, event.find('_'));
    HOPickJournal().push_back((owner ? owner->GetName() : std::string("nobody")) + "/" + event);
}

void CHOPickEar::HeardItemFound(const zk::SEventCallInfo& info) {
    HOPickJournal().push_back(HOPickSenderName(info) + ".OnItemFound");
}

void CHOPickEar::HeardItemActivated(const zk::SEventCallInfo& info) {
    HOPickJournal().push_back(HOPickSenderName(info) + ".OnItemActivated");
}

void CHOPickEar::HeardItemDeactivated(const zk::SEventCallInfo& info) {
    HOPickJournal().push_back(HOPickSenderName(info) + ".OnItemDeactivated");
}

}  // namespace projecttest
