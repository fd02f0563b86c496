#include "Core/Source/FunctionInfo/FunctionSignature.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/TypeInfo.h"

namespace zk {
namespace {

std::string ArgumentTypeName(const STypeDescriptor& argument) {
    const std::shared_ptr<CTypeInfo> type = argument.type.lock();
    if (!type) return "<unknown>";
    if (type->GetName() == "char" && (argument.modifier & kTypeModPointer)) return "string";
    return type->GetName();
}

}  // namespace

std::string FormatFunctionSignature(const CFunctionDef& function) {
    std::string text = function.GetName() + "(";
    const STypeDescriptor* arguments = function.GetArgumentDescs();
    const uint32_t count = arguments ? function.GetArgumentCount() : 0;
    for (uint32_t i = 0; i < count; ++i) text += (i ? " , " : " ") + ArgumentTypeName(arguments[i]);
    if (count) text += " ";
    text += ")";
    if (!function.GetDescription().empty()) text += " - " + function.GetDescription();
    return text;
}

}  // namespace zk
