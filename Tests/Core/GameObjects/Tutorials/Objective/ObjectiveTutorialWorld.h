#pragma once
// The objective tutorial's game: the kit's world (a real project over real
// map files, the standard HUD, the player's profile) whose room holds a
// diary page generator "Generator" (unsorted, one page area "Area") with
// objectives "Objective<n>", the arrow widget "Arrow" and the hidden
// objective tutorial "Tutorial" in the project's tutorial group "Intro",
// shown when the check box "Ready" is ticked. Once the game runs every
// objective is unlocked through the generator in order, which makes its
// labels "title_Objective<n>" and "desc_Objective<n>", and those of state 2
// are then completed.

#include "Tests/Support/Minigames/KitWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CCheckbox;
class CDiaryObjective;
class CDiaryPageGenerator;
class CLabel;
class CObjectiveTutorialObject;
class CWidget;
}  // namespace zk

namespace ottest {

// The actions the tutorial holds for its targets.
enum class OtActions {
    kPrefixed,            // OnClickTarget1_Show, OnClickTarget1_Sound, an old OnClickTarget2_Show
    kContainers,          // OnClickTarget1 {Show, Sound}, OnClickTarget2 {Old}
    kFirstContainerOnly,  // OnClickTarget1 {Show} and OnClickTarget1_Extra, no OnClickTarget2
};

struct OtSetUp {
    std::vector<int> states = {2, 1, 1};
    bool generator = true;  // "Generator" set
    bool autoMove = true;   // "Arrow.Auto Move"
    OtActions actions = OtActions::kPrefixed;
};

// Where the generator and the labels sit (the labels in the generator's
// space, as its layout stacks them: title over description per objective).
inline const zk::vec2 kOtGeneratorAt{200, 100};
inline const zk::vec2 kOtArrowAt{40, 40};
// The generator's one page area, tall enough for three entries of labels
// of a new label's size, one under the other.
inline const zk::vec2 kOtAreaAt{300, 20};
inline const zk::vec2 kOtAreaSize{100, 640};
inline const zk::vec2 kOtLabelSize{100, 100};
zk::vec2 OtTitleAt(int index);
zk::vec2 OtDescriptionAt(int index);

class OtWorld {
public:
    explicit OtWorld(const OtSetUp& setUp = {});

    std::shared_ptr<zk::CLabel> Title(int number) const;
    std::shared_ptr<zk::CLabel> Description(int number) const;
    std::shared_ptr<zk::CDiaryObjective> Objective(int number) const;
    // Ticks "Ready" and lets a frame pass: the tutorial shows and activates.
    void Begin();
    // The tutorial's children whose names begin with "OnClickTarget", in
    // child order.
    std::vector<std::string> TargetActionNames() const;
    // The names of the tutorial's collected targets.
    std::vector<std::string> TargetNames() const;
    // The action lines of the kit's journal, from the last clear on.
    static std::vector<std::string> Actions();
    // The action lines that a click on the widget journals.
    std::vector<std::string> ActionsOfClick(const std::shared_ptr<zk::CLabel>& widget);

    mgkit::World world;
    ::testing::AssertionResult started = ::testing::AssertionFailure();
    std::shared_ptr<zk::CObjectiveTutorialObject> tutorial;
    std::shared_ptr<zk::CDiaryPageGenerator> generator;
    std::shared_ptr<zk::CWidget> arrow;
};

}  // namespace ottest
