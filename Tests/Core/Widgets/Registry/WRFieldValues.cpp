#include "Tests/Core/Widgets/Registry/WRFieldValues.h"

#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/TypeInfo.h"

#include <cstdint>
#include <cstdio>
#include <regex>

namespace wrtest {
namespace {

std::string TypeName(const zk::CClassField& field) {
    const std::shared_ptr<zk::CTypeInfo> type = field.GetValueType().type.lock();
    return type ? type->GetName() : std::string();
}

bool IsReference(const zk::CClassField& field) {
    return (field.GetValueType().modifier & zk::kTypeModObjectReference) != 0 || TypeName(field) == "MORL_GUID";
}

// Every number of the text plus one: integers stay integers.
std::string GrowNumbers(const std::string& text) {
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
    std::string out;
    size_t last = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        out += text.substr(last, it->position() - last);
        const std::string found = it->str();
        if (found.find_first_of(".eE") == std::string::npos) {
            // A value at the top of its integer range ("no limit" defaults
            // such as 2147483647) steps down: one more would not fit the field.
            const long long value = std::stoll(found);
            const bool atTop = value == INT32_MAX || value == UINT32_MAX;
            out += std::to_string(atTop ? value - 1 : value + 1);
        } else {
            char grown[40];
            std::snprintf(grown, sizeof(grown), "%g", std::stod(found) + 1.0);
            out += grown;
        }
        last = it->position() + it->length();
    }
    return out + text.substr(last);
}

std::string ChangedText(const zk::CClassField& field, const std::string& text) {
    if (IsReference(field)) return zk::GuidToString(zk::NewGuid());
    const std::string type = TypeName(field);
    if (type == "bool") return (!text.empty() && (text[0] == '1' || text[0] == 't' || text[0] == 'T')) ? "0" : "1";
    if (type == "string") return "WR " + field.GetFullName() + " value";
    // Colours travel as bytes in the binary forms: channels stay in 0..1.
    if (type == "color") return text.find_first_of("123456789") == 0 ? "0:0:0:0" : "1:1:1:1";
    return GrowNumbers(text);
}

}  // namespace

bool HoldsValue(const zk::CClassField& field) {
    return !field.GetValueType().type.expired() && !field.HasFlags(zk::kFieldUnusedMember);
}

FieldTexts DescribeFields(const zk::CClassTypeInfo& type, const void* object) {
    FieldTexts texts;
    for (const zk::FieldPtr& field : type.GetFields()) {
        if (!HoldsValue(*field)) continue;
        std::string text;
        if (field->IsVector()) {
            const uint32_t count = field->GetItemCount(object);
            text = std::to_string(count);
            for (uint32_t i = 0; i < count; ++i) {
                std::string item;
                field->GetItemAsString(object, i, item);
                text += "|" + item;
            }
        } else {
            field->ToString(object, text);
        }
        texts[field->GetFullName()] = text;
    }
    return texts;
}

void ChangeEveryField(const zk::CClassTypeInfo& type, void* object) {
    // Whole words first, then the flag bits, which may lie in such a word;
    // each new value is made from the value the object had at the start.
    const FieldTexts start = DescribeFields(type, object);
    for (bool bits : {false, true}) {
        for (const zk::FieldPtr& field : type.GetFields()) {
            if (!HoldsValue(*field) || (field->GetMask() != 0) != bits) continue;
            if (field->IsVector()) {
                field->InsertEmptyItem(object, field->GetItemCount(object));
                continue;
            }
            field->FromString(object, ChangedText(*field, start.at(field->GetFullName())), 0);
        }
    }
}

bool IsStoredIn(const zk::CClassField& field, EStoredForm form) {
    if (form == EStoredForm::kMapFile) return !field.HasFlags(zk::kFieldNoXmlSave | zk::kFieldNoXmlLoad);
    return !field.HasFlags(zk::kFieldNoBinary);
}

FieldTexts CarriedBy(const zk::CClassTypeInfo& type, zk::CRttiClass& object, EStoredForm form) {
    std::shared_ptr<zk::CRttiClass> fresh;
    const_cast<zk::CClassTypeInfo&>(type).CreateInstance(fresh, zk::NewGuid(), "carried");
    if (!fresh) return FieldTexts();
    if (form == EStoredForm::kBinaryTwin) fresh->SetBoolFields(object.GetBoolFields());
    for (const zk::FieldPtr& field : type.GetFields()) {
        if (!HoldsValue(*field) || !IsStoredIn(*field, form)) continue;
        if (form == EStoredForm::kMapFile && field->IsDefault(&object)) continue;
        field->SetValue(fresh.get(), field->GetValueAddress(&object), 0);
    }
    return DescribeFields(type, fresh.get());
}

}  // namespace wrtest
