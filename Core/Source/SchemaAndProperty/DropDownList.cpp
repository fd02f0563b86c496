#include "Core/Source/SchemaAndProperty/DropDownList.h"

#include "Core/Source/RTTI/BasicTypes.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdio>

namespace zk {
namespace {

const char kDropDownListSource[] = "Core/Source/SchemaAndProperty/DropDownList";

bool IsListValueType(int32_t valueType) {
    return static_cast<uint32_t>(valueType - kValueInt16) <= static_cast<uint32_t>(kValueReference - kValueInt16);
}

template <class T>
T At(const std::vector<T>& values, int32_t index) {
    // Typed arrays can be shorter than the entry count in a list of mixed
    // entries; an index past them answers the type's zero.
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[index] : T();
}

template <class T>
int32_t Find(const std::vector<T>& values, const T& value) {
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return static_cast<int32_t>(i);
    return -1;
}

void AddClassSubtree(IDropDownList& list, const CClassTypeInfo& type) {
    if (!type.HasClassFlags(kClassAbstract)) {
        if (type.HasClassFlags(kClassDeprecated))
            list.AddTextItem(type.GetName(), type.GetName() + " [DEPRECATED]");
        else
            list.AddTextItem(type.GetName(), type.GetName());
    }
    const int32_t childCount = type.GetChildClassCount();
    for (int32_t i = 0; i < childCount; ++i)
        if (ClassTypeInfoPtr child = type.GetChildClass(i)) AddClassSubtree(list, *child);
}

}  // namespace

std::shared_ptr<CDropDownList> CDropDownList::Create(int32_t valueType) {
    if (!IsListValueType(valueType)) {
        LogError(kDropDownListSource, __LINE__, "zk::CDropDownList::Create", 0, "Creaing DDL with unsupported type: %s",
                 GetValueTypeName(valueType));
        return std::shared_ptr<CDropDownList>();
    }
    return std::make_shared<CDropDownList>(valueType);
}

std::string CDropDownList::GetLabel(int32_t index) const { return At(m_Labels, index); }
int32_t CDropDownList::GetIntValue(int32_t index) const { return At(m_IntValues, index); }
std::string CDropDownList::GetText(int32_t index) const { return At(m_Texts, index); }
double CDropDownList::GetFloatValue(int32_t index) const { return At(m_FloatValues, index); }

int32_t CDropDownList::GetItemIndex(const std::shared_ptr<IProperty>& property) const {
    if (!IsListValueType(m_ValueType)) {
        LogError(kDropDownListSource, __LINE__, "zk::CDropDownList::GetItemIndex", 0,
                 "Search for index in DDL with property of different type");
        return 0;
    }
    int32_t index = -1;
    if (property) {
        switch (m_ValueType) {
            case kValueFloat:
            case kValueDouble:
                index = Find(m_FloatValues, property->GetDouble());
                break;
            case kValueString:
                index = Find(m_Texts, property->GetString());
                break;
            case kValueGuid:
            case kValueReference: {
                MORL_GUID value;
                property->GetGuid(value);
                index = Find(m_GuidValues, value);
                break;
            }
            default:
                index = Find(m_IntValues, property->GetInt32());
                break;
        }
    }
    if (index < 0)
        LogError(kDropDownListSource, __LINE__, "zk::CDropDownList::GetItemIndex", 0,
                 "Property value not found in DDL!");
    return index;
}

void CDropDownList::AddGuidItem(const MORL_GUID& value, const std::string& label) {
    m_Labels.push_back(label);
    m_GuidValues.push_back(value);
    m_Texts.push_back(MORL_GUID::ToString(value));
}

void CDropDownList::AddFloatItem(double value, const std::string& label) {
    char text[64];
    std::snprintf(text, sizeof(text), "%g", value);
    m_Labels.push_back(label);
    m_FloatValues.push_back(value);
    m_Texts.push_back(text);
}

void CDropDownList::AddTextItem(const std::string& value, const std::string& label) {
    m_Labels.push_back(label);
    m_Texts.push_back(value);
}

void CDropDownList::AddIntItem(int32_t value, const std::string& label) {
    m_Labels.push_back(label);
    m_IntValues.push_back(value);
    m_Texts.push_back(std::to_string(value));
}

void CDropDownList::Clear() {
    m_Labels.clear();
    m_IntValues.clear();
    m_Texts.clear();
    m_FloatValues.clear();
    m_GuidValues.clear();
}

void FillClassDropDownList(IDropDownList& list, const std::string& className) {
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    list.AddTextItem("...", "...");
    if (type) AddClassSubtree(list, *type);
}

std::shared_ptr<CDropDownList> CreateClassDropDownList(const std::string& className, int32_t valueType) {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(valueType);
    if (list) FillClassDropDownList(*list, className);
    return list;
}

}  // namespace zk
