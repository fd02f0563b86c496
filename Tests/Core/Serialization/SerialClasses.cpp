#include "Tests/Core/Serialization/SerialClasses.h"

#include "Core/Source/RTTI/Serialization/CustomDataChunk.h"
#include "ZarnelKernel/Source/IO/Stream.h"

namespace sertest {

ZK_RTTI_IMPLEMENT(CSerialThing, CRttiClass, 0)
ZK_RTTI_IMPLEMENT(CSerialPlain, CRttiClass, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CSerialCustom, CSerialPlain, 0)

bool CSerialPlain::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSerialPlain> fields(type);
    fields.Field("Value", &CSerialPlain::m_value);
    return true;
}

bool CSerialThing::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSerialThing;
    FieldTable<C> fields(type);
    fields.Field("Count", &C::m_count);
    fields.Field("Weight", &C::m_weight);
    fields.Field("Label", &C::m_label);
    fields.Field("Position", &C::m_position);
    fields.Field("Values", &C::m_values);
    fields.Field("Names", &C::m_names);
    fields.Field("Group", "Inner", &C::m_inner);
    fields.Field("NotBinary", &C::m_notBinary, kFieldNoBinary);
    fields.Field("Always", &C::m_always, kFieldAlwaysSaved);
    fields.Field("Target", &C::m_target);
    fields.Field("Link", &C::m_link);
    fields.Bit("Visible", &C::m_boolFields, kVisibleBit);
    fields.Bit("Locked", &C::m_boolFields, kLockedBit);
    return true;
}

bool CSerialCustom::SaveCustomData(const std::shared_ptr<IStreamWriter>& writer) {
    const uint32_t position = BeginCustomDataChunk(kTag, *writer);
    writer->Write(m_blob.data(), static_cast<uint32_t>(m_blob.size()));
    return EndCustomDataChunk(position, static_cast<uint32_t>(m_blob.size()), *writer);
}

bool CSerialCustom::LoadCustomData(const std::shared_ptr<IStreamReader>& reader, const SLoadContext&) {
    uint32_t size = ReadCustomDataChunkHeader(kTag, *reader);
    // The blob reader holds exactly the stored blob; a damaged size is cut
    // to it.
    const uint32_t available = reader->GetStream()->GetSize() - reader->GetStream()->Tell();
    if (size > available) size = available;
    m_blob.resize(size);
    m_blob.resize(reader->Read(m_blob.data(), size));
    return true;
}

}  // namespace sertest
