#include "Tests/Core/RTTI/XmlForm/XmlFormClasses.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace xmltest {

ZK_RTTI_IMPLEMENT(CXmlDoor, reftest::CTestNode, 0)

bool CXmlDoor::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CXmlDoor> fields(type);
    fields.Field("Title", &CXmlDoor::m_Title);
    fields.Field("Speed", &CXmlDoor::m_Speed);
    fields.Field("Appearance", "Color", &CXmlDoor::m_Color);
    fields.Field("A.B", "C", &CXmlDoor::m_Deep);
    fields.Field("Hidden", &CXmlDoor::m_Hidden, kFieldNoXmlSave);
    fields.Field("Fixed", &CXmlDoor::m_Fixed, kFieldNoXmlLoad);
    fields.Field("Version", &CXmlDoor::m_Version, kFieldAlwaysSaved);
    fields.Field("NoBinary", &CXmlDoor::m_NoBinary, kFieldNoBinary);
    fields.Field("Tags", &CXmlDoor::m_Tags);
    DeclareTrigger<void (*)()>(type, "OnOpen");
    DeclareTrigger<void (*)()>(type, "OnClose");
    DeclareTrigger<void (*)()>(type, "OnKnock");
    DeclareFunction(type, "Ring", &CXmlDoor::Ring);
    return true;
}

bool CXmlDoor::SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) {
    return blob && blob->Write(m_Blob.data(), static_cast<uint32_t>(m_Blob.size())) == m_Blob.size();
}

bool CXmlDoor::LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext&) {
    if (!blob) return false;
    const std::string bytes = blob->ReadAll();
    m_LoadedBlob.assign(bytes.begin(), bytes.end());
    ++m_BlobLoads;
    return true;
}

std::shared_ptr<CClassField> CXmlDoor::FindLegacyField(const std::string& name, const std::string& group,
                                                       bool& wholeValue) {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    if (group.empty() && name == "Caption") return type->FindField("Title");
    if (group.empty() && name == "Label") return type->FindField("Tags");  // one more tag per property
    if (group.empty() && name == "AllLabels") {
        wholeValue = true;
        return type->FindField("Tags");
    }
    if (group.empty() && name == "Sealed") return type->FindField("Fixed");
    // A field of another class must not be written through this object.
    if (group.empty() && name == "Foreign")
        return reftest::CTestBasicTypes::GetStaticTypeInfo()->GetOwnFields().front();
    return CTestNode::FindLegacyField(name, group, wholeValue);
}

void CXmlDoor::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    m_Missing.push_back({name, group, value});
}

}  // namespace xmltest
