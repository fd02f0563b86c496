#pragma once
// The played game of the item-owner tests: real map files through the real
// project, with the dummy audio driver. Its location "Shelf" (shelf.morlmap)
// holds the scene "ShelfScene" with the owners the tests move items between
// and, under the map's root, the item definitions. Every owner has a log
// action under each of its events writing "<owner> <event>", so the journal
// of a step is the order its events ran in, with the sounds played between
// them.
//
// Owners (top-left corner, size):
// - "Left" (100, 100) 80 x 60 and "Right" (400, 100) 120 x 90: plain slots;
// - "OffCentre" (100, 300) 100 x 50 with its pivot at (25, 50), not centred;
// - "Far" (400, 300) 64 x 64 with "Force Dock In Center" off;
// - "Sized" (700, 300) 80 x 60 with "Default Size" 30 x 50; "Shy" and
//   "Narrow" (both 80 x 60) loaded with "Default Size" (-1, 50) and (30, -5);
// - "Picky" (700, 100) 80 x 80: an owner the test can make refuse items;
// - "Zoomed" in the hidden zoom content "Closeup" of the scene; the scene
//   also holds the hidden content "Elsewhere"; the zoom scene "Zooms" (a
//   current layout) shows them;
// - the item inventory "Bag" (0, 650) 400 x 100 with its slot "BagSlot",
//   the one slot its layout lists.
//
// Definitions: "Key" and "Gem" with their pick and insert sounds
// ("key_pick.wav", "key_insert.wav", "gem_pick.wav", "gem_insert.wav"),
// "Still" ("No Insert Animation", "still_insert.wav"), "Big" (owner size
// 150 x 40), "Framed" (owner size 150 x 40, and an owner look of its own of
// 30 x 20), "Other" (a look for inventory slots of 10 x 10 only) and
// "Capped" ("Max Instances" 1). The project's mechanics sounds list
// "Item_Finding".

#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Items/ItemV2Owner.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CItemV2Def;
class CItemV2Instance;
class CItemV2Widget;
}  // namespace zk

namespace owntest {

// An owner the test makes refuse the items of one definition (by the
// definition's object name): in its acceptance test, or only when it is
// asked to insert one. Like a pickup it lists the event "OnPick".
class COwnPickyOwner : public zk::CItemV2Owner {
    ZK_RTTI_CLASS(COwnPickyOwner)

public:
    COwnPickyOwner() noexcept = default;

    bool CanAcceptItem(const std::shared_ptr<zk::CItemV2Instance>& item, bool ignoreHeldItem,
                       bool ignoreItemOwner) override;
    bool CanInsertItem(const std::shared_ptr<zk::CItemV2Instance>& item) override;

    std::string refusedToAccept;
    std::string refusedToInsert;
};

struct OwnShelfOptions {
    // Without the bag no item has an inventory.
    bool bag = true;
};

class OwnShelf : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    explicit OwnShelf(OwnShelfOptions options = {});

    // Entered, with the sound device open.
    bool Ready() const { return m_Entered && m_Audio; }
    std::shared_ptr<zk::CItemV2Owner> Owner(const std::string& name) const;
    std::shared_ptr<COwnPickyOwner> Picky() const;
    std::shared_ptr<zk::CItemV2Def> Def(const std::string& name) const;
    // A new item of the definition (a failed creation fails the test).
    std::shared_ptr<zk::CItemV2Instance> Make(const std::string& definition) const;
    // A new item inserted into the owner without a flight; the journal is
    // cleared afterwards.
    std::shared_ptr<zk::CItemV2Instance> Put(const std::string& definition, const std::string& owner);
    // "<owner> <event>" for every event and "sound <name>" for every sound
    // played since the last call, in order.
    std::vector<std::string> Journal();

    zk::TestSupport::LogCapture log;
    ZarnelTest::PlayedSounds played;

private:
    bool m_Audio = false;
    bool m_Entered = false;
};

}  // namespace owntest
