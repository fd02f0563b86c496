// The object XML form: fields as PROPERTY children, connected triggers under
// TRIGGERS, the class's own blob as CUSTOMDATA.

#include "Core/Source/HierarchyAndObjects/HierarchyInterface.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/XmlForm/MultiValue.h"
#include "Core/Source/RTTI/XmlForm/XmlEscape.h"
#include "Core/Source/RTTI/XmlForm/XmlObjectTriggers.h"
#include "Core/Source/RTTI/XmlForm/XmlVocabulary.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstring>
#include <vector>

namespace zk {
namespace {

const char kRttiClassXmlSource[] = "Core/Source/RTTI/XmlForm/RttiClassXml";

// Reads the CUSTOMDATA text ("x" and two hex digits per byte) back into the
// blob; the buffer keeps one zero byte more than the digits fill.
void LoadCustomDataText(CRttiClass& object, const char* text, const SLoadContext& context) {
    const size_t length = std::strlen(text);
    if (length == 0) return;
    std::vector<uint8_t> blob(length / 2 + 1, 0);
    if (!HexLiteralToBytes(text, blob.data(), blob.size(), false)) return;
    std::shared_ptr<IStream> stream =
        MemoryStream::Create(blob.data(), static_cast<uint32_t>(blob.size()), false, false);
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(stream, false);
    if (reader) object.LoadCustomData(reader, context);
}

}  // namespace

bool CRttiClass::Load(const std::shared_ptr<IXMLNode>& node, const SLoadContext& context) {
    if (!node) {
        LogError(kRttiClassXmlSource, __LINE__, "zk::CRttiClass::Load", 0, "Empty node in loading!");
        return false;
    }
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const int count = node->GetChildCount();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<IXMLNode> child = node->GetChild(i);
        if (!child) continue;
        if (child->IsNamed(xmlform::kProperty)) {
            LoadField(type, child, context);
        } else if (child->IsNamed(xmlform::kTriggers)) {
            xmlform::LoadTriggers(*this, child, context);
        } else if (child->IsNamed(xmlform::kCustomData)) {
            LoadCustomDataText(*this, child->GetValue(), context);
        }
    }
    SetObjectFlag(kObjectLoadedFromXml, true);
    return true;
}

void CRttiClass::LoadField(const ClassTypeInfoPtr& type, const std::shared_ptr<IXMLNode>& node,
                           const SLoadContext& context) {
    if (!node) return;
    const std::string fullName = node->GetAttribute(xmlform::kName);
    const size_t dot = fullName.rfind('.');
    const std::string group = dot == std::string::npos ? std::string() : fullName.substr(0, dot);
    const std::string name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    if (name.empty()) {
        const std::string path = GetPath();
        LogError(kRttiClassXmlSource, __LINE__, "zk::CRttiClass::LoadField", 0,
                 "Read of property without name, object %s", path.c_str());
        return;
    }

    const char* multiValued = node->GetAttribute(xmlform::kMultiValued);
    const std::string text =
        XmlUnescape(multiValued[0] == '1' ? ChooseMultiValue(node) : std::string(node->GetValue()));

    std::shared_ptr<IHierarchy> hierarchy = GetHierarchy();
    const uint32_t tag = hierarchy ? hierarchy->GetInstanceTag() : 0;

    std::shared_ptr<CClassField> field = type ? type->FindPrefixedField(name, group) : nullptr;
    if (field) {
        if (!field->HasFlags(kFieldNoXmlLoad)) field->FromString(this, text, tag, context.guidMap);
        return;
    }

    bool wholeValue = false;
    field = FindLegacyField(name, group, wholeValue);
    // Only a field of this object's class (own or inherited) may be written
    // through this object.
    const ClassTypeInfoPtr ownType = GetClassTypeInfo();
    if (field && ownType && ownType->FindField(field->GetFullName()) == field) {
        if (field->HasFlags(kFieldNoXmlLoad)) return;
        if (field->IsVector() && !wholeValue) {
            field->AddItemFromString(this, text, tag);
            field->RemapReferences(this, context.guidMap);
        } else {
            field->FromString(this, text, tag, context.guidMap);
        }
        return;
    }
    LoadMissingField(name, group, text);
}

bool CRttiClass::Save(const std::shared_ptr<IXMLNode>& node) {
    if (!node) return false;
    SaveFields(node, GetClassTypeInfo());
    xmlform::SaveTriggers(*this, node);
    if (HasCustomData(false)) {
        std::shared_ptr<IStream> stream = MemoryStream::Create();
        std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
        if (writer && SaveCustomData(writer)) {
            const uint32_t size = stream->GetSize();
            std::vector<uint8_t> blob(size);
            stream->Seek(0, 0);
            const uint32_t read = size ? stream->Read(blob.data(), size) : 0;
            std::shared_ptr<IXMLNode> child = node->AddChild();
            child->SetName(xmlform::kCustomData);
            child->SetValue(BytesToHexLiteral(blob.data(), read, false));
        }
    }
    return true;
}

void CRttiClass::SaveFields(const std::shared_ptr<IXMLNode>& node, const ClassTypeInfoPtr& type) {
    if (!node || !type) return;
    for (const std::shared_ptr<CClassField>& field : type->GetFields()) {
        if (!field || field->HasFlags(kFieldNoXmlSave)) continue;
        if (!field->HasFlags(kFieldAlwaysSaved) && field->IsDefault(this)) continue;
        std::string text;
        field->ToString(this, text);
        std::shared_ptr<IXMLNode> child = node->AddChild();
        child->SetName(xmlform::kProperty);
        child->SetAttribute(xmlform::kName, field->GetFullName().c_str());
        child->SetValue(XmlEscape(text));
    }
}

std::shared_ptr<CClassField> CRttiClass::FindLegacyField(const std::string&, const std::string&, bool&) {
    return std::shared_ptr<CClassField>();
}

void CRttiClass::LoadMissingField(const std::string&, const std::string&, const std::string&) {}

}  // namespace zk
