#pragma once

#include "game/state/GameEnums.h"
#include "game/state/Stored.h"

namespace kerbside {

/// The player's own settings. Part of VeskGameConstants.
struct PlayerSettings {
    // Volumes are 0..1.
    static constexpr Stored<float> MasterVolume{"MasterVolume", 0.5f};
    static constexpr Stored<float> MusicVolume{"MusicVolume", 0.5f};
    static constexpr Stored<float> EngineVolume{"EngineVolume", 0.5f};
    /// A ControlType number.
    static constexpr Stored<int> CurrentControlType{"CurrentControl", 0};
    /// 0 uses the HUD's left-hand set of controls, 1 the right-hand set.
    static constexpr Stored<int> CurrentDrivingType{"CurrentDrivingType", 0};
    static constexpr Stored<bool> ControlsFlipped{"ControlsFlipped", true};
    static constexpr Stored<bool> IsManualTransmission{"IsManualTransmission", true};
    static constexpr Stored<bool> ABSOn{"ABSOn", true};
    static constexpr Stored<bool> AutoParkingOn{"AutoParkingOn", true};
    static constexpr Stored<int> SelectedInstructorGroup{"SelectedInstructorGroup", 0, {.positiveOnly = true}};
    /// The instructor's face on the HUD: "Happy" or "Stern".
    static constexpr Stored<std::string> SelectedInstructorMood{"SelectedInstructorMood", "Happy"};
    static constexpr Stored<bool> CheatModeON{"CheatModeON", false};

    /// Each car keeps its own steering step, an index into `sensitivity`; stored as a float and read truncated.
    struct TiltSensitivity {
        int operator()() const;
        void Set(int step) const;
    };
    static constexpr TiltSensitivity tiltSensitivity{};
};

}  // namespace kerbside
