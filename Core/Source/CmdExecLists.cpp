// Classes: CListPropertyExec
// The console's list-property commands: each finds the list property of the
// current object, hands the index to it and reports the list as it is
// afterwards. A refused index is reported by the list field itself.

#include "Core/Source/CmdExecLists.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstddef>
#include <functional>
#include <string>

namespace zk {
namespace {

const char kListPropertySource[] = "Core/Source/CmdExecLists";

// The list property named on the line, or null after a message.
std::shared_ptr<cFieldPropertyBase> FindListProperty(const char* command, const char* name) {
    std::shared_ptr<IProperty> property = exec::GetObjectProperty(command, name ? name : "", std::string());
    if (!property) return nullptr;
    auto list = std::dynamic_pointer_cast<cFieldPropertyBase>(property);
    if (!list || !property->IsList()) {
        LogError(kListPropertySource, __LINE__, "zk::CListPropertyExec", 0, "%s: property '%s' is not a list", command,
                 property->GetFullName().c_str());
        return nullptr;
    }
    return list;
}

// A negative index stands for no item at all: it becomes the largest one,
// which every list refuses.
size_t IndexOf(int index) { return index < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(index); }

void Edit(const char* command, const char* name, const std::function<bool(cFieldPropertyBase&)>& change) {
    std::shared_ptr<cFieldPropertyBase> list = FindListProperty(command, name);
    if (!list || !change(*list)) return;
    LogMessage(kListPropertySource, __LINE__, "zk::CListPropertyExec", 0, "%s: New value = '%s'", command,
               list->GetString().c_str());
}

}  // namespace

ZK_RTTI_IMPLEMENT(CListPropertyExec, CRttiClass, kClassNotCreatable | kClassAbstract)

void CListPropertyExec::set(const char* property, int index, const char* value) {
    Edit("plist.set", property,
         [&](cFieldPropertyBase& list) { return list.SetItemFromString(IndexOf(index), value ? value : ""); });
}

void CListPropertyExec::insert(const char* property, int index, const char* value) {
    Edit("plist.insert", property,
         [&](cFieldPropertyBase& list) { return list.InsertFromText(IndexOf(index), value ? value : ""); });
}

void CListPropertyExec::remove(const char* property, int index) {
    Edit("plist.remove", property, [&](cFieldPropertyBase& list) { return list.RemoveItem(IndexOf(index)); });
}

void CListPropertyExec::moveup(const char* property, int index) {
    Edit("plist.moveup", property, [&](cFieldPropertyBase& list) { return list.MoveItemUp(IndexOf(index)); });
}

void CListPropertyExec::movedown(const char* property, int index) {
    Edit("plist.movedown", property, [&](cFieldPropertyBase& list) { return list.MoveItemDown(IndexOf(index)); });
}

bool CListPropertyExec::DeclareFields(const ClassTypeInfoPtr& type) {
    type->SetShortName("plist");
    const auto command = [&](const char* name, auto function, const char* help) {
        SetFunctionDescription(DeclareFunction(type, name, function, kFunctionTextCallable), help);
    };
    command("set", &CListPropertyExec::set, "set the item with given index of given list property");
    command("insert", &CListPropertyExec::insert, "insert an item before given index into given list property");
    command("remove", &CListPropertyExec::remove, "remove the item with given index from given list property");
    command("moveup", &CListPropertyExec::moveup, "swap the item with given index with the one before it");
    command("movedown", &CListPropertyExec::movedown, "swap the item with given index with the one after it");
    return true;
}

}  // namespace zk
