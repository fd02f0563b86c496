#pragma once
// A credits roll as a map file gives it: templates for the five styles
// (headings, paragraphs and copyright lines with one label each, images
// with one panel), a credits widget "Credits" pointing at them and at a
// credits file of the game folder, written by the engine's writer and
// loaded back through the real loader; the DejaVu face as the font
// "Default" of the engine root (13 points: lines 20 high), a dictionary,
// and pictures of known sizes in the game folder, read through the
// engine's file system and the null renderer.

#include "Core/Source/GameObjects/Credits.h"
#include "Tests/Core/GameObjects/Extras/XtrJournal.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DictionaryLocale.h"

#include <memory>
#include <string>
#include <vector>

namespace xtrtest {

// The templates' geometry: each text template is kTextTemplateHeight high
// around a label kLabelHeight high; the image template kImageTemplateHeight
// high around a panel kPanelWidth by kPanelHeight, with its pivot and
// position.
inline constexpr float kTextTemplateHeight = 40.0f;
inline constexpr float kLabelHeight = 20.0f;
inline constexpr float kLabelWidth = 90.0f;
inline constexpr float kLabelSpacing = 2.0f;
inline constexpr float kImageTemplateHeight = 60.0f;
inline constexpr float kPanelWidth = 50.0f;
inline constexpr float kPanelHeight = 25.0f;
inline const zk::vec2 kPanelPivot{10.0f, 5.0f};
inline const zk::vec2 kPanelPosition{4.0f, 8.0f};

struct SXtrCreditsOptions {
    std::string fileName = "credits.txt";
    // Leaves the COPY style unset.
    bool withoutCopy = false;
    // A creation probe beside the heading's label.
    bool probe = false;
    // A second panel, of no width, in the image template.
    bool flatPanel = false;
};

class CreditsWorld {
public:
    explicit CreditsWorld(const SXtrCreditsOptions& options = {});
    ~CreditsWorld();
    CreditsWorld(const CreditsWorld&) = delete;
    CreditsWorld& operator=(const CreditsWorld&) = delete;

    bool Ready() const { return credits != nullptr; }
    // Writes a file of the game folder; the file system lists the folder
    // anew.
    void Write(const std::string& name, const std::string& bytes);
    // The hierarchy enters its location again (leaving it first).
    void Enter();
    // One entry per child of the credits widget: "<name> (x, y) h=<height>",
    // then its labels' captions in quotes and its panels' textures in
    // brackets.
    std::vector<std::string> Column() const;
    std::shared_ptr<zk::CWidget> Clone(uint32_t index) const;

    JournalScope journal;
    // The window of the null renderer that reads the game folder's pictures
    // and draws the root's fonts (it outlives the world, which releases it).
    ZarnelTest::FixedSizeHost host{1024, 768};
    actiontest::ActionWorld world;
    // Texts not in the dictionary show as they are written.
    projecttest::DictionaryLocale locale;
    std::shared_ptr<zk::CHierarchy> hierarchy;
    std::shared_ptr<zk::CCredits> credits;

private:
    void Build(const SXtrCreditsOptions& options);
};

}  // namespace xtrtest
