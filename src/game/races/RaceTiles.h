#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class Image;
class InstantiateVehicle;
class Level;
class MultiplayerLevel;
class RaceMode;
class RawImage;
class Text;

/// The race screen ("Races"): opening it selects the race world, leaving it selects the academy again. The game mode
/// stays the academy's throughout.
class RaceMenu : public Component {
public:
    static void Describe(Type<RaceMenu>& type);

    static constexpr int RaceWorld = 3;
    /// The academy's world and its levels become the current ones again.
    static void SelectAcademy();
    void Back();

    /// Closed by the back key before the screen is left.
    Ref<Object> NotEnoughCoins;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// The academy menu's way into the races.
class RaceTile : public Component {
public:
    static void Describe(Type<RaceTile>& type);
    void Open();
};

/// A race mode's tile: the next race level of its mode, its name, prize and fee and the videos still to watch, and
/// the two ways in (coins, or the last of its rewarded videos).
class RaceModeButton : public Component {
public:
    static void Describe(Type<RaceModeButton>& type);

    /// Coins taken for the race being started, given back when it cannot load.
    static inline int feePaid = 0;

    void CoinsToEnter();
    void WatchVideoToEnter();
    int CurrentLevelNumber() const { return currentLevelNumber; }

    RaceModes Mode = RaceModes::SKILLED;
    std::string pathPrefix = "RaceMode/RaceMode_";
    std::string LevelScene = "Level_{0}";
    Ref<Text> ModeName, PrizeValue, CoinValue, VideoValue;
    /// Shown when the coins do not reach the fee.
    Ref<Object> NotEnoughCoinsPopup;

private:
    void OnCreate() override;
    std::shared_ptr<const RaceMode> ModeData();
    void Initialise();
    void LoadLevel();
    void EntrybyAds();
    void VideoNoAds();
    std::string LowerModeName() const;

    std::shared_ptr<const RaceMode> _modeData;
    /// The chosen race level, drawn when the tile is created; the game manager owns it.
    const Level* currentLevel = nullptr;
    int currentLevelNumber = 0;
};

/// The staged matchmaking of "RaceIntro": the player's car and flag beside the drawn opponent, its car in a random
/// colour, its name and flag; the race level loads after `LevelLoadDelay`.
class MatchMakingPanel : public Component {
public:
    static void Describe(Type<MatchMakingPanel>& type);

    void LoadLevelWithDelay();

    Ref<Text> PlayerName;
    Ref<RawImage> PlayerFlag;
    Ref<InstantiateVehicle> PlayerCarSpawnPoint;
    Ref<Text> AIName;
    Ref<RawImage> AIFlag;
    Ref<InstantiateVehicle> AICarSpawnPoint;
    /// The selected level, which must be a race.
    const MultiplayerLevel* currentLevelData = nullptr;
    float LevelLoadDelay = 3;  ///< seconds
    /// Raised at start once both sides are shown; the scene wires it to LoadLevelWithDelay.
    Event<> onMatched;

private:
    void OnCreate() override;
    void OnStart() override {
        if (ready) onMatched();
    }
    Task LoadAfter(float seconds);
    void LoadLevel();
    /// Back to the menu with the fee returned.
    void CallOff(std::string_view why);

    bool ready = false;
};

/// Paints a car on show once its own start has put on the player's stored look, so the asked-for colour is the one
/// seen. Nothing is stored.
Task PaintShownCar(Ref<Object> car, int colour);

}  // namespace kerbside
