// Console commands that show and change reflected properties of the current
// object and class fields.

#include "Core/Source/CmdExec.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char kPropertiesSource[] = "Core/Source/CmdExecProperties";

// The class fields carry no static storage in this engine: every field
// lives in its object, so the static forms find the field and say so.
bool IsStaticField(const CClassField&) { return false; }

std::string TextOf(const char* text) { return text ? text : ""; }

FieldPtr FindClassField(const CClassTypeInfo& type, const std::string& qualifier, const std::string& name) {
    for (size_t i = 0; i < type.GetFieldCount(); ++i) {
        FieldPtr field = type.GetField(i);
        if (field && field->GetName() == name && field->GetGroup() == qualifier) return field;
    }
    return nullptr;
}

// Steps shared by the static forms of getp and setp: the class, then its
// field. command is "getp" or "setp".
FieldPtr LookUpStaticField(const char* command, const std::string& className, const std::string& separator,
                           const std::string& qualifier, const std::string& name) {
    if (separator != ".") return nullptr;
    const ClassTypeInfoPtr type = CRTTISystem::FindType(className, true);
    if (!type) {
        LogError(kPropertiesSource, __LINE__, "zk::exec::getp", 0, "%s: there is no class '%s'", command,
                 className.c_str());
        return nullptr;
    }
    FieldPtr field = FindClassField(*type, qualifier, name);
    if (!field) {
        LogError(kPropertiesSource, __LINE__, "zk::exec::getp", 0, "%s: there is no field '%s.%s' in class '%s'",
                 command, qualifier.c_str(), name.c_str(), type->GetName().c_str());
        return nullptr;
    }
    if (!IsStaticField(*field)) {
        LogError(kPropertiesSource, __LINE__, "zk::exec::getp", 0, "%s: field '%s.%s' is not static", command,
                 qualifier.c_str(), name.c_str());
        return nullptr;
    }
    return field;
}

}  // namespace

std::shared_ptr<IProperty> exec::GetObjectProperty(const char* command, const std::string& property,
                                                   const std::string& objectPath) {
    std::shared_ptr<CHierarchyObject> current = GetCurrentHierarchyObject();
    if (!current) {
        LogMessage(kPropertiesSource, __LINE__, "zk::exec::GetObjectProperty", 0, "%s: There is no current object",
                   command);
        return nullptr;
    }
    if (std::shared_ptr<IProperty> found = current->FindProperty(property, objectPath)) return found;
    const std::string shown = objectPath.empty() ? property : objectPath + "." + property;
    LogMessage(kPropertiesSource, __LINE__, "zk::exec::GetObjectProperty", 0,
               "%s: There is no property '%s' in '%s' object", command, shown.c_str(), current->GetName().c_str());
    return nullptr;
}

void exec::listp() {
    const char* function = "zk::exec::listp";
    std::shared_ptr<CHierarchyObject> current = GetCurrentHierarchyObject();
    if (!current) {
        LogMessage(kPropertiesSource, __LINE__, function, 0, "listp: There is no current object");
        return;
    }
    const ClassTypeInfoPtr type = current->GetClassTypeInfo();
    LogMessage(kPropertiesSource, __LINE__, function, 0,
               "List of properties for '%s' (%s): ", current->GetName().c_str(), type ? type->GetName().c_str() : "");
    if (!type) return;
    const size_t count = type->GetFieldCount();
    for (size_t i = 0; i < count; ++i) {
        FieldPtr field = type->GetField(i);
        if (!field || field->GetStorageKind() == 0) continue;
        std::shared_ptr<CTypeInfo> valueType = field->GetValueType().type.lock();
        std::shared_ptr<CClassTypeInfo> owner = field->GetOwner();
        const std::string qualifier = field->GetGroup().empty() ? "" : field->GetGroup() + ".";
        LogMessage(kPropertiesSource, __LINE__, function, 0, "  [%02d/%02d] %s %s::%s%s", static_cast<int>(i),
                   static_cast<int>(count), valueType ? valueType->GetName().c_str() : "<NULL>",
                   owner ? owner->GetName().c_str() : "", qualifier.c_str(), field->GetName().c_str());
    }
}

void exec::getallp() {
    const char* function = "zk::exec::getallp";
    std::shared_ptr<CHierarchyObject> current = GetCurrentHierarchyObject();
    if (!current) {
        LogMessage(kPropertiesSource, __LINE__, function, 0, "getallp: There is no current object");
        return;
    }
    const int32_t count = current->GetPropertyCount();
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<IProperty> property = current->GetProperty(i);
        if (!property || property->GetKind() == 0 || property->GetKind() == 1) continue;
        FieldPtr field = property->GetField();
        LogMessage(kPropertiesSource, __LINE__, function, 0, "getallp: value of '%s'= '%s'",
                   field ? field->GetName().c_str() : property->GetName().c_str(), property->GetString().c_str());
    }
}

void exec::getallp(const char* className) {
    const ClassTypeInfoPtr type = CRTTISystem::FindType(TextOf(className), true);
    if (!type) {
        LogError(kPropertiesSource, __LINE__, "zk::exec::getallp", 0, "getp: there is no class '%s'",
                 TextOf(className).c_str());
        return;
    }
    // Only static fields are listed, and fields here are never static.
    for (size_t i = 0; i < type->GetFieldCount(); ++i) {
        FieldPtr field = type->GetField(i);
        if (field && IsStaticField(*field))
            LogMessage(kPropertiesSource, __LINE__, "zk::exec::getallp", 0, "getallp: value of '%s'= '%s'",
                       field->GetName().c_str(), "");
    }
}

void exec::getp(const char* property) { getp("", property); }

void exec::getp(const char* objectPath, const char* property) {
    if (std::shared_ptr<IProperty> found = GetObjectProperty("getp", TextOf(property), TextOf(objectPath))) {
        FieldPtr field = found->GetField();
        LogMessage(kPropertiesSource, __LINE__, "zk::exec::getp", 0, "getp: value of '%s'= '%s'",
                   field ? field->GetName().c_str() : found->GetName().c_str(), found->GetString().c_str());
    }
}

void exec::getp(const char* className, const char* separator, const char* field) {
    getp(className, separator, "", field);
}

void exec::getp(const char* className, const char* separator, const char* qualifier, const char* field) {
    LookUpStaticField("getp", TextOf(className), TextOf(separator), TextOf(qualifier), TextOf(field));
}

void exec::setp(const char* property, const char* value) { setp("", property, value); }

void exec::setp(const char* objectPath, const char* property, const char* value) {
    std::shared_ptr<IProperty> found = GetObjectProperty("setp", TextOf(property), TextOf(objectPath));
    if (!found) return;
    LogMessage(kPropertiesSource, __LINE__, "zk::exec::setp", 0, "setp: Old value = '%s'", found->GetString().c_str());
    found->SetFromText(TextOf(value));
    LogMessage(kPropertiesSource, __LINE__, "zk::exec::setp", 0, "setp: New value = '%s'", found->GetString().c_str());
}

void exec::setp(const char* className, const char* separator, const char* field, const char* value) {
    setp(className, separator, "", field, value);
}

void exec::setp(const char* className, const char* separator, const char* qualifier, const char* field, const char*) {
    LookUpStaticField("setp", TextOf(className), TextOf(separator), TextOf(qualifier), TextOf(field));
}

}  // namespace zk
