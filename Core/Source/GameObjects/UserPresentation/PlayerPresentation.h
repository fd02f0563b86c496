#pragma once
// CXlivePlayerPresentation: shows the signed-in player's name and picture.
// With no platform user service there is no player to show: the name label
// is emptied and the picture panel hidden. Its picture upload still works:
// pictures handed to it (LZ4-compressed RGBA) become renderer textures
// before each frame is drawn, come back after the device lost them, and a
// picture replaced by a newer one leaves once the newer one is uploaded.
//
// Files: PlayerPresentation.cpp (class, presentation, texture pass),
// PlayerPresentationPictures.cpp (making and decoding picture entries).
//
// Classes: CXlivePlayerPresentation

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBaseLabel;
class CPanel;
class IGfxImage;
class IGfxRenderer;

class CXlivePlayerPresentation : public CHierarchyObject {
    ZK_RTTI_CLASS(CXlivePlayerPresentation)

public:
    // Uploads tried for a picture before it is given up.
    static constexpr int32_t kUploadAttempts = 3;
    // The largest picture side taken.
    static constexpr int32_t kMaxPictureSide = 4096;

    struct SPictureEntry {
        std::string textureName;
        std::shared_ptr<IGfxImage> texture;  // empty until uploaded
        int32_t width = 0;
        int32_t height = 0;
        // LZ4 block of width * height RGBA pixels.
        std::vector<uint8_t> compressed;
        bool reuploadRequested = false;
        int32_t attemptsLeft = kUploadAttempts;
        // Its attempts ran out: it is not tried again.
        bool failed = false;
        std::shared_ptr<SPictureEntry> replacement;
    };
    using PictureEntryPtr = std::shared_ptr<SPictureEntry>;

    CXlivePlayerPresentation() noexcept = default;
    ~CXlivePlayerPresentation() override;

    // --- Picture entries (PlayerPresentationPictures.cpp) ---
    // A new entry, not yet listed.
    static PictureEntryPtr MakePictureEntry(const std::string& textureName, int32_t width, int32_t height,
                                            std::vector<uint8_t> compressed);
    // The decoded size of an entry's pixels, or 0 (with an error line) when
    // its sizes are out of bounds.
    static size_t GetDecodedSize(const SPictureEntry& entry);
    // Decodes the entry into pixels (resized to fit); false, with an error
    // line, unless its data is one LZ4 block of exactly its decoded size.
    static bool DecodePicture(const SPictureEntry& entry, std::vector<uint8_t>& pixels);

    // Lists the picture for upload (once); it stays listed and uploaded
    // until something replaces it.
    void AddPicture(const PictureEntryPtr& entry);
    // Lists the picture as the one to show. The first one becomes the
    // current picture; a later one replaces the newest shown picture once
    // it is uploaded.
    void PresentPicture(const PictureEntryPtr& entry);
    const std::vector<PictureEntryPtr>& GetPendingPictures() const { return m_PendingPictures; }
    const PictureEntryPtr& GetCurrentPicture() const { return m_CurrentPicture; }

    // Empties the name label and hides the picture panel.
    void RefreshPresentation();
    // The entry's texture destroyed and the entry off the pending list.
    void DestroyImage(const PictureEntryPtr& entry);
    // Each frame before drawing: uploads what is pending, brings back what
    // the device lost, retires replaced pictures.
    void ValidateTextures();

    void PreRender() override;
    void Uninitialize() override;
    void EnterLocation() override {}
    void OnLoad() override {}

    reference_ptr<CBaseLabel> m_NameLabel;  // "Name Label"
    reference_ptr<CPanel> m_PicturePanel;   // "Picture Panel"

private:
    // False when the entry is to be dropped from the list.
    bool ValidateTexture(IGfxRenderer& renderer, SPictureEntry& entry);

    int32_t m_UploadAttempts = kUploadAttempts;
    std::vector<PictureEntryPtr> m_PendingPictures;
    PictureEntryPtr m_CurrentPicture;
};

}  // namespace zk
