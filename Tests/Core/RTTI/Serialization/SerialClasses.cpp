#include "Tests/Core/RTTI/Serialization/SerialClasses.h"

#include "Core/Source/RTTI/Serialization/CustomDataChunk.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/IO/Stream.h"

namespace sertest {

ZK_RTTI_IMPLEMENT(CSerialThing, CRttiClass, 0)
ZK_RTTI_IMPLEMENT(CSerialPlain, CRttiClass, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CSerialCustom, CSerialPlain, 0)

ZK_RTTI_IMPLEMENT(CSerialSender, CSerialPlain, 0)

bool CSerialSender::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Open", &CSerialSender::Open);
    DeclareFunction(type, "Close", &CSerialSender::Close);
    DeclareFunction(type, "Reset", &CSerialSender::Reset);
    DeclareTrigger<void (*)()>(type, "OnOpen");
    DeclareTrigger<void (*)()>(type, "OnClose");
    return true;
}

bool CSerialPlain::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSerialPlain> fields(type);
    fields.Field("Value", &CSerialPlain::m_Value);
    return true;
}

bool CSerialThing::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSerialThing;
    FieldTable<C> fields(type);
    fields.Field("Count", &C::m_Count);
    fields.Field("Weight", &C::m_Weight);
    fields.Field("Label", &C::m_Label);
    fields.Field("Position", &C::m_Position);
    fields.Field("Values", &C::m_Values);
    fields.Field("Names", &C::m_Names);
    fields.Field("Group", "Inner", &C::m_Inner);
    fields.Field("NotBinary", &C::m_NotBinary, kFieldNoBinary);
    fields.Field("Always", &C::m_Always, kFieldAlwaysSaved);
    fields.Field("Target", &C::m_Target);
    fields.Field("Link", &C::m_Link);
    fields.Bit("Visible", &C::m_BoolFields, kVisibleBit);
    fields.Bit("Locked", &C::m_BoolFields, kLockedBit);
    return true;
}

bool CSerialCustom::SaveCustomData(const std::shared_ptr<IStreamWriter>& writer) {
    const uint32_t position = BeginCustomDataChunk(kTag, *writer);
    writer->Write(m_Blob.data(), static_cast<uint32_t>(m_Blob.size()));
    return EndCustomDataChunk(position, static_cast<uint32_t>(m_Blob.size()), *writer);
}

bool CSerialCustom::LoadCustomData(const std::shared_ptr<IStreamReader>& reader, const SLoadContext&) {
    uint32_t size = ReadCustomDataChunkHeader(kTag, *reader);
    // The blob reader holds exactly the stored blob; a damaged size is cut
    // to it.
    const uint32_t available = reader->GetStream()->GetSize() - reader->GetStream()->Tell();
    if (size > available) size = available;
    m_Blob.resize(size);
    m_Blob.resize(reader->Read(m_Blob.data(), size));
    return true;
}

}  // namespace sertest
