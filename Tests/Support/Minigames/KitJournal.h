#pragma once
// The one journal the kit's observers write into, in the order things
// happen: triggers heard by the listeners, actions that record their firing,
// the project's achievement events, the engine event reporter's minigame
// reports and the feature pack's custom events. Each line carries the game
// time it was written at, so a test reads the whole end of a game as one
// table. The journal is process-wide because the recording actions are made
// from map files; the world clears it when it starts.

#include <cstdint>
#include <string>
#include <vector>

namespace mgkit {

struct SJournalLine {
    // "trigger", "action", "achievement", "report" or "custom".
    std::string kind;
    // The trigger or event name, the achievement event, the report name.
    std::string what;
    // Who: the trigger's sender, the action's owner, the achievement's
    // sender, the reported path.
    std::string who;
    // The report's value or the custom event's value; empty otherwise.
    std::string value;
    // The current project's game time (milliseconds) at writing; 0 without
    // a project.
    int32_t time = 0;

    // "<kind> <what>[ <who>][ = <value>]".
    std::string Text() const;
};

class Journal {
public:
    static void Write(const std::string& kind, const std::string& what, const std::string& who,
                      const std::string& value = std::string());
    static void Clear();
    static const std::vector<SJournalLine>& Lines();
    // The lines' texts, in order; of one kind only when kind is not empty.
    static std::vector<std::string> Texts(const std::string& kind = std::string());
    // The texts of the lines whose who is the name (or path) given.
    static std::vector<std::string> TextsAbout(const std::string& who);
    // How many lines have exactly this text.
    static size_t Count(const std::string& text);
};

}  // namespace mgkit
