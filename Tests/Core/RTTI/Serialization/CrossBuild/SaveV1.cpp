// The first build: saves 10,000 objects in the chunk form (block-compressed)
// and in the stream form, to two files.
//   SaveV1 <chunk file> <stream file>

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Core/RTTI/Serialization/CrossBuild/CrossBuildData.h"
#include "Tests/Core/RTTI/Serialization/ObjectFile.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"

namespace crossbuild {

using namespace zk;

class CCrossItem : public CRttiClass {
    ZK_RTTI_CLASS(CCrossItem)
public:
    int32_t m_Count = 0;
    float m_Weight = 0.0f;
    std::string m_Label;
    vec2 m_Position{0.0f, 0.0f};
    int32_t m_Removed = 0;
    std::vector<int32_t> m_History;
};

class CCrossBox : public CRttiClass {
    ZK_RTTI_CLASS(CCrossBox)
public:
    bool HasCustomData(bool binary) override { return binary && !m_Blob.empty(); }
    bool SaveCustomData(const std::shared_ptr<IStreamWriter>& writer) override {
        writer->WriteBytes(m_Blob);
        return true;
    }
    using CRttiClass::SaveCustomData;
    void Fill() {}
    void Empty() {}
    int32_t m_Capacity = 0;
    std::string m_Blob;
};

ZK_RTTI_IMPLEMENT(CCrossItem, CRttiClass, 0)
ZK_RTTI_IMPLEMENT(CCrossBox, CRttiClass, 0)

bool CCrossItem::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCrossItem> fields(type);
    fields.Field("Count", &CCrossItem::m_Count);
    fields.Field("Weight", &CCrossItem::m_Weight);
    fields.Field("Label", &CCrossItem::m_Label);
    fields.Field("Position", &CCrossItem::m_Position);
    fields.Field("Removed", &CCrossItem::m_Removed);
    fields.Field("History", &CCrossItem::m_History);
    fields.Bit("Open", &CCrossItem::m_BoolFields, 0x1);
    DeclareTrigger<void (*)()>(type, "OnUse");
    DeclareTrigger<void (*)()>(type, "OnDrop");
    return true;
}

bool CCrossBox::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCrossBox> fields(type);
    fields.Field("Capacity", &CCrossBox::m_Capacity);
    DeclareFunction(type, "Fill", &CCrossBox::Fill);
    DeclareFunction(type, "Empty", &CCrossBox::Empty);
    return true;
}

std::shared_ptr<CRttiClass> MakeObject(uint32_t i) {
    std::shared_ptr<CRttiClass> object;
    if (IsItem(i)) {
        CCrossItem::GetStaticTypeInfo()->CreateInstance(object, ObjectId(i), "");
        auto* item = static_cast<CCrossItem*>(object.get());
        item->m_Count = ItemCount(i);
        item->m_Weight = ItemWeight(i);
        item->m_Label = ItemLabel(i);
        item->m_Position = ItemPosition(i);
        item->m_Removed = static_cast<int32_t>(i);
        item->m_History = ItemHistory(i);
        item->SetBoolFields(ItemBools(i));
        // Connections to the next object, a box.
        const auto& methods = CCrossBox::GetStaticTypeInfo()->GetFunctionMap();
        TriggerInstancePtr onUse = item->GetOrCreateTrigger("OnUse");
        methods.at("Fill")->Bind(onUse->CreateConnection(), ObjectId(i + 1));
        methods.at("Empty")->Bind(onUse->CreateConnection(), ObjectId(i + 1));
        methods.at("Fill")->Bind(item->GetOrCreateTrigger("OnDrop")->CreateConnection(), ObjectId(i + 1));
    } else {
        CCrossBox::GetStaticTypeInfo()->CreateInstance(object, ObjectId(i), "");
        auto* box = static_cast<CCrossBox*>(object.get());
        box->m_Capacity = BoxCapacity(i);
        box->m_Blob = BoxBlob(i);
    }
    return object;
}

int Run(const std::string& chunkPath, const std::string& streamPath) {
    ZarnelTest::EngineRoot root;
    if (!root.RegisterClasses()) return 2;
    objfile::ObjectList objects;
    for (uint32_t i = 0; i < kObjectCount; ++i) objects.push_back(MakeObject(i));

    std::shared_ptr<IStream> chunks = objfile::SaveToMemory(objects);
    std::shared_ptr<IStream> compressed = chunks ? CompressStream(chunks, nullptr) : nullptr;
    if (!compressed || !WriteFileBytes(chunkPath, compressed->GetData(), compressed->GetSize())) return 3;

    // Stream form: class name, identity, record, one object after another.
    std::shared_ptr<IStream> records = MemoryStream::Create("records");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(records, false);
    for (const auto& object : objects) {
        writer->Write(object->GetClassName());
        writer->Write(object->GetGuid());
        uint32_t count = 0;
        object->Save(*writer, count);
    }
    if (!WriteFileBytes(streamPath, records->GetData(), records->GetSize())) return 4;
    std::printf("saved %u objects: %u bytes compressed chunk form (%u plain), %u bytes stream form\n", kObjectCount,
                compressed->GetSize(), chunks->GetSize(), records->GetSize());
    return 0;
}

}  // namespace crossbuild

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    return crossbuild::Run(argv[1], argv[2]);
}
