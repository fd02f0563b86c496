#pragma once
// What the project keeps for the players: login kinds and the difficulty
// values record. The project's own loading and game
// flow build on this.

#include "Core/Source/RTTI/Guid.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CProject_GameContent;

// Login services a project can sign the player into automatically.
struct Credentials {
    enum Type : int32_t {
        None = 0,
        GameCenter = 1,
        Facebook = 2,
        GameCircle = 3,
        Steam = 4,
        GooglePlayGames = 5,
        XboxOne = 6,
    };
    // The kind's name; other values log an error and give "None".
    static std::string ToString(int32_t type);
};

// The tuning a difficulty level gives the hidden-object scenes, minigames,
// hints and tutorials, in the order profiles store it.
struct SDifficultyParameters {
    float GlimmerInterval = 6.0f;
    float MGSkipTime = 10.0f;
    float HOHintTime = 5.0f;
    float HintTime = 5.0f;
    float HOPunishSeverity = 0.25f;
    float MGDifficulty = 0.25f;
    float HODifficulty = 0.25f;
    float AdditionalComments = 0.25f;
    int32_t HOClicksToPunish = 10;
    float HOClickTimeToPunish = 4.0f;
    float HOPunishmentTime = 3.0f;
    bool GlimmeringEnabled = true;
    bool HOSparkles = true;
    bool TutorialEnabled = true;
    bool ShowAvailableActions = true;
    bool HintAndSkipEnabled = true;
    bool HOPunishmentEnabled = true;
    // Identity text of the predefined difficulty these were taken from.
    std::string DifficultyLevel;
};

}  // namespace zk
