#pragma once
// A hierarchy of the call fixtures written to a file in a temporary folder
// and loaded by the engine's hierarchy loader: an element, an element of the
// derived class, an item, a widget and an unrelated object, each under a
// fixed identity. Unload and Load again give new objects under the same
// identities; LoadSwapped gives the element's identity to the unrelated
// object.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/RTTI/Methods/KitCallClasses.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>

namespace kitcall {

inline const char* const kDoorId = "7805:1:1:0:0:0:0:0:0:0:1";
inline const char* const kChestId = "7805:1:1:0:0:0:0:0:0:0:2";
inline const char* const kKeyId = "7805:1:1:0:0:0:0:0:0:0:3";
inline const char* const kHandleId = "7805:1:1:0:0:0:0:0:0:0:4";
inline const char* const kStoneId = "7805:1:1:0:0:0:0:0:0:0:5";
// Names no object.
inline const char* const kMissingId = "7805:1:1:0:0:0:0:0:0:0:99";

// The element's method of the name (the one registered last for overloads).
inline FunctionDefPtr ElementMethod(const char* name) {
    return KitCallElement::GetStaticTypeInfo()->FindFunction(name, nullptr);
}

class KitCallScene {
public:
    KitCallScene() {
        Write("scene.morlmap", kDoorId, kStoneId);
        Write("swapped.morlmap", kStoneId, kDoorId);
    }
    ~KitCallScene() { Unload(); }
    KitCallScene(const KitCallScene&) = delete;
    KitCallScene& operator=(const KitCallScene&) = delete;

    bool Load() { return LoadFile("scene.morlmap"); }
    bool LoadSwapped() { return LoadFile("swapped.morlmap"); }
    void Unload() {
        if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
        m_Hierarchy.reset();
    }

    template <class T>
    static std::shared_ptr<T> Find(const char* id) {
        return rtti_pointer_cast<T>(CMorl::Morl()->FindObjectById(CharsToGuid(id)));
    }
    static std::shared_ptr<KitCallElement> Door() { return Find<KitCallElement>(kDoorId); }
    static std::shared_ptr<KitCallElement> Chest() { return Find<KitCallElement>(kChestId); }
    static std::shared_ptr<KitCallItem> Key() { return Find<KitCallItem>(kKeyId); }
    static std::shared_ptr<KitCallOther> Stone() { return Find<KitCallOther>(kStoneId); }

private:
    bool LoadFile(const char* name) {
        Unload();
        m_Hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
        return m_Hierarchy->Load(m_Folder / name, true);
    }
    void Write(const char* name, const char* doorId, const char* stoneId) {
        const std::string text =
            std::string(
                "<HIERARCHY><OBJECT CLASSNAME=\"CHierarchyRoot\" GUID=\"7805:1:1:0:0:0:0:0:0:0:100\" "
                "NAME=\"root\">") +
            "<OBJECT CLASSNAME=\"KitCallElement\" GUID=\"" + doorId + "\" NAME=\"door\"/>" +
            "<OBJECT CLASSNAME=\"KitCallElementChild\" GUID=\"" + kChestId + "\" NAME=\"chest\"/>" +
            "<OBJECT CLASSNAME=\"KitCallItem\" GUID=\"" + kKeyId + "\" NAME=\"key\"/>" +
            "<OBJECT CLASSNAME=\"KitCallWidget\" GUID=\"" + kHandleId + "\" NAME=\"handle\"/>" +
            "<OBJECT CLASSNAME=\"KitCallOther\" GUID=\"" + stoneId + "\" NAME=\"stone\"/>" + "</OBJECT></HIERARCHY>";
        ZarnelTest::WriteFileBytes(m_Folder / name, text);
    }

    ZarnelTest::TempFolder m_Folder{"zarnel-kit-call"};
    std::shared_ptr<CHierarchy> m_Hierarchy;
};

}  // namespace kitcall
