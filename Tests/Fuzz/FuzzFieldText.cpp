// The field and value parsers over any bytes: the first byte picks the
// reader (list, reference and vec3 texts of the fields, list texts of the
// values with item edits at indices from the input, the binary readers of a
// list, a reference and a vec3, bounded by the stored size and not), the
// rest is its input. Printed texts must read back to the same text.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Value.h"
#include "Tests/Core/RTTI/Fields/KitFieldClasses.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using kitfield::KitFieldHolder;

zk::FieldPtr Field(const char* name) { return KitFieldHolder::GetStaticTypeInfo()->FindField(name); }

// Parses, prints, parses the print and prints again: both prints agree.
void RoundTrip(const char* name, KitFieldHolder& holder, const std::string& text) {
    zk::FieldPtr field = Field(name);
    std::string printed;
    field->FromString(&holder, text, 3);
    if (!field->ToString(&holder, printed)) return;
    KitFieldHolder again;
    field->FromString(&again, printed, 3);
    std::string second;
    field->ToString(&again, second);
    if (second != printed) __builtin_trap();
}

void EditValue(const std::string& text, const uint8_t* data, size_t size) {
    std::shared_ptr<zk::IValue> value = Field("Targets")->CreateValue();
    value->FromString(text, 1);
    std::string out;
    value->ToString(out);
    for (size_t i = 0; i + 1 < size && i < 32; i += 2) {
        const size_t index = data[i + 1];
        switch (data[i] % 6) {
            case 0:
                value->InsertEmptyItem(index);
                break;
            case 1:
                value->RemoveItem(index);
                break;
            case 2:
                value->MoveItemUp(index);
                break;
            case 3:
                value->MoveItemDown(index);
                break;
            case 4:
                value->SetItemFromString(index, text);
                break;
            default:
                value->RemoveLastItem();
                break;
        }
    }
    value->GetItemAsString(0, out);
}

void ReadBinary(const uint8_t* data, size_t size) {
    const uint32_t length = static_cast<uint32_t>(size);
    for (const char* name : {"Targets", "Target", "Position", "Rotation"}) {
        zk::FieldPtr field = Field(name);
        KitFieldHolder holder;
        auto reader = zk::StreamReader::Create(zk::MemoryStream::Create(data, length, false, true, "fuzz"), true);
        field->LoadStored(&holder, *reader, length);
        reader = zk::StreamReader::Create(zk::MemoryStream::Create(data, length, false, true, "fuzz"), true);
        if (field->Load(&holder, *reader) > length) __builtin_trap();
        field->LoadElement(&holder, *reader);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        static zk::CMorl* root = new zk::CMorl();
        (void)root;
        return zk::CRTTISystem::RegisterStaticTypes();
    }();
    if (!registered || size == 0 || size > 0xFFFFFFFFu) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    KitFieldHolder holder;
    switch (data[0] % 5) {
        case 0:
            RoundTrip("Targets", holder, text);
            break;
        case 1:
            RoundTrip("Target", holder, text);
            break;
        case 2:
            RoundTrip("Position", holder, text);
            break;
        case 3:
            EditValue(text, data + 1, size - 1);
            break;
        default:
            ReadBinary(data + 1, size - 1);
            break;
    }
    return 0;
}
