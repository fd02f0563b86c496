#pragma once
// The survey's game, on real map files through the real project:
//   hud.morlmap   HUDScene with the HUD "Hud" at the origin and the full
//                 screen inventory "Inventory" (one label column)
//   hub.morlmap   HubScene with the hidden survey "Survey" (its picture
//                 room "ImageRoom" of 40 x 60 holding "Image", the label
//                 "Name", the dialog "Dialog" with the buttons "Fun" and
//                 'Not "fun"'), the hidden object "HubThing" and the HO
//                 switcher "ToRoom" leading to Room
//   room.morlmap  RoomScene with the panel "Shelf" holding the items and
//                 the instance "Scene" (order 4) over them
// The game enters the hub (or the first node asked for) from the main menu; the mouse moves and clicks through the real
// input queue, and the engine's random source is seeded.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHOInstance;
class CHOItemBase;
class CHOSurvey;
}  // namespace zk

namespace projecttest {

// An item of the shelf: its name and size (positions follow the list).
struct SSurveyShelfItem {
    std::string name;
    float width = 80.0f;
    float height = 80.0f;
};

struct SSurveyGameSetup {
    std::vector<SSurveyShelfItem> items;
    int32_t requiredItems = 3;
    bool showDialogs = true;
    // The survey's "HO Dialog" is left unset.
    bool withoutDialog = false;
    // The node the game enters from the main menu, the content's start:
    // "Hub" or "Room".
    std::string firstNode = "Hub";
    // The project's name; empty keeps the one of its file.
    std::string projectName;
};

// Items of 80 x 80, the second one 30 x 120, the third one with a quote in
// its name.
std::vector<SSurveyShelfItem> SurveyShelf(int count);
// A shelf of the count, the scene's number of items to find, the dialogs.
SSurveyGameSetup SurveySetup(int items, int32_t requiredItems, bool showDialogs);

class SurveyGame : public MapGame {
public:
    explicit SurveyGame(const SSurveyGameSetup& setup);
    ~SurveyGame();

    std::shared_ptr<zk::CHOSurvey> Survey() const;
    std::shared_ptr<zk::CHOInstance> Scene(const std::string& name = "Scene") const;
    // The items the scene lists, in list order.
    std::vector<std::shared_ptr<zk::CHOItemBase>> Listed(const std::string& scene = "Scene") const;
    // A left click (the game's Click) at the middle of the widget.
    void ClickOn(const std::string& name);
    static zk::vec2 Middle(zk::CHierarchyObject2D& object);

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
};

// A screen point of the room that no item and no survey widget covers.
inline const zk::vec2 kSurveyFloor{300.0f, 700.0f};

}  // namespace projecttest
