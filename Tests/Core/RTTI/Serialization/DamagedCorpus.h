#pragma once
// The damaged-save corpus: a save of varied objects in both binary forms
// and its mutations (cut at many lengths, single bytes changed). The test
// loads every one of them; DamagedCorpusGenerator writes them to a folder,
// and its seeds start the fuzzer's corpus.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Core/RTTI/Serialization/ObjectFile.h"
#include "Tests/Core/RTTI/Serialization/SerialClasses.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corpus {

using Bytes = std::vector<uint8_t>;

inline objfile::ObjectList MakeObjects() {
    objfile::ObjectList objects;
    for (uint32_t i = 0; i < 24; ++i) {
        std::shared_ptr<zk::CRttiClass> object;
        zk::MORL_GUID id;
        id.data1 = i + 1;
        if (i % 5 == 4) {
            // Connected triggers, one connection unbound.
            sertest::CSerialSender::GetStaticTypeInfo()->CreateInstance(object, id, "");
            auto* sender = static_cast<sertest::CSerialSender*>(object.get());
            const auto& methods = sertest::CSerialSender::GetStaticTypeInfo()->GetFunctionMap();
            zk::TriggerInstancePtr onOpen = sender->GetOrCreateTrigger("OnOpen");
            methods.at("Open")->Bind(onOpen->CreateConnection(), id);
            onOpen->CreateConnection();
            methods.at("Close")->Bind(sender->GetOrCreateTrigger("OnClose")->CreateConnection(), id);
            objects.push_back(object);
            continue;
        }
        switch (i % 3) {
            case 0: {
                sertest::CSerialThing::GetStaticTypeInfo()->CreateInstance(object, id, "");
                auto* thing = static_cast<sertest::CSerialThing*>(object.get());
                thing->m_Count = static_cast<int32_t>(i);
                thing->m_Label.assign(i * 11, static_cast<char>('a' + i % 26));
                thing->m_Values.assign(i, static_cast<int32_t>(i));
                thing->m_Names = {std::string(i, 'n'), "x"};
                thing->m_Link.SetGuid(id);
                thing->SetBoolFields(i);
                break;
            }
            case 1:
                sertest::CSerialPlain::GetStaticTypeInfo()->CreateInstance(object, id, "");
                static_cast<sertest::CSerialPlain*>(object.get())->m_Value = static_cast<int32_t>(i * 1000);
                break;
            default: {
                sertest::CSerialCustom::GetStaticTypeInfo()->CreateInstance(object, id, "");
                auto* custom = static_cast<sertest::CSerialCustom*>(object.get());
                custom->m_Blob.assign(i * 3, 'c');
                break;
            }
        }
        objects.push_back(object);
    }
    return objects;
}

inline Bytes ChunkSeed() {
    std::shared_ptr<zk::IStream> stream = objfile::SaveToMemory(MakeObjects());
    return stream ? Bytes(stream->GetData(), stream->GetData() + stream->GetSize()) : Bytes();
}

// Stream form: class name, then the record, object after object.
inline Bytes StreamSeed() {
    std::shared_ptr<zk::IStream> stream = zk::MemoryStream::Create("records");
    std::shared_ptr<zk::IStreamWriter> writer = zk::StreamWriter::Create(stream, false);
    for (const auto& object : MakeObjects()) {
        writer->Write(object->GetClassName());
        uint32_t count = 0;
        object->Save(*writer, count);
    }
    return Bytes(stream->GetData(), stream->GetData() + stream->GetSize());
}

// Objects read back from a stream-form seed until a record is refused.
inline size_t LoadStreamForm(const Bytes& bytes) {
    auto reader = zk::StreamReader::Create(
        zk::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, false, "records"), true);
    size_t loaded = 0;
    for (;;) {
        std::string className;
        if (reader->Read(className) < 4) break;
        std::shared_ptr<zk::CRttiClass> object;
        if (zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false))
            type->CreateInstance(object, zk::MORL_GUID(), "");
        uint32_t count = 0;
        if (!object || !object->Load(*reader, zk::SLoadContext(), count)) break;
        ++loaded;
    }
    return loaded;
}

struct SMutation {
    std::string name;
    Bytes bytes;
};

// Cut after every 97th byte, in the first 64 and the last 16; every byte inverted; every
// 13th byte set to 0x00, 0x7F, 0x80 and 0xFF.
inline std::vector<SMutation> Mutate(const Bytes& seed) {
    std::vector<SMutation> out;
    for (size_t length = 0; length < seed.size(); ++length)
        if (length < 64 || length % 97 == 0 || length + 16 >= seed.size())
            out.push_back({"cut-" + std::to_string(length), Bytes(seed.begin(), seed.begin() + length)});
    for (size_t at = 0; at < seed.size(); ++at) {
        Bytes flipped = seed;
        flipped[at] ^= 0xFF;
        out.push_back({"flip-" + std::to_string(at), flipped});
        if (at % 13) continue;
        for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
            Bytes set = seed;
            set[at] = value;
            out.push_back({"set-" + std::to_string(at) + "-" + std::to_string(value), set});
        }
    }
    return out;
}

}  // namespace corpus
