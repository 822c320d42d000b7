#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Button;
class Text;
class Traffic;
struct Sprite;

/// Buttons of a test scene: win or lose the lesson, grant coins, and a hidden tap counter that turns cheat mode on
/// and unlocks everything. Developer runs only.
class CheatButton : public Component {
public:
    static void Describe(Type<CheatButton>& type);

    void WIN();
    void Lose();
    void GiveCoins();
    void CheatMode();
    static void UnlockAllCarsandLevels();
    /// The unlock of everything, for a test scene's button.
    void UnlockEverything() {
        if (IsAllowed()) UnlockAllCarsandLevels();
    }
    static bool IsAllowed();

    int CheatCounter = 0;
    int coinstoGive = 2000;
};

/// Unlocks every car and the current level list when its scene starts. Developer runs only.
class UnlockAll : public Component {
public:
    static void Describe(Type<UnlockAll>&) {}

private:
    void OnStart() override;
};

/// Prints how near a time comes to the ideal: (1 - sqrt(best / max)) / ((3 - damage) x 0.35 + 1).
class Caltime : public Component {
public:
    static void Describe(Type<Caltime>& type);
    static float IdealTime(int maxTimeInSeconds, int besttime, int currentDamage);

    int maxTimeInSeconds = 0, timeRemaining = 0, currentDamage = 0, besttime = 0;

private:
    void OnStart() override;
};

/// One car's star thresholds: the keys that must exist before their stored thresholds are read.
struct carUnlockStats {
    static void Describe(Type<carUnlockStats>& type);
    std::string minPlayerPrefs, maxPlayerPrefs;
    int carNumber = 0;
};

/// An older table of the stars that unlock cars. Key P asks for the latest unlocked car.
class CarAndLevelUnlockManager : public Component {
public:
    static void Describe(Type<CarAndLevelUnlockManager>& type);

    static inline Ref<CarAndLevelUnlockManager> instance;

    /// The car number of the first entry; 0 when there is none.
    int GetLatestUnlockedCar() const;
    static int GetLatestUnlockedCar2() { return 0; }
    int GetNextLowerStars(int curStars) const;
    int GetNextHigherStars(int curStars) const;
    /// What is left of the older unlock notices: the store is saved, the notice's subheading emptied.
    static void CheckIfLevelIsAlreadyUnlocked();
    void CheckIfCarIsAlreadyUnlocked() { subHeader.clear(); }

    Asset<Sprite> notificationSprite;
    std::string subHeader;
    std::vector<Asset<Sprite>> allLevelSprites, allCarSprites;
    std::vector<Vec3> minMaxStarForCars;
    std::vector<carUnlockStats> carStats;
    std::vector<int> carStars = std::vector<int>(32, 0);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

/// Shows one of its cars, chosen by the stored "Car"; nothing for a number out of range.
class CarChanger : public Component {
public:
    static void Describe(Type<CarChanger>& type);
    std::vector<Ref<Object>> cars;

private:
    void OnStart() override;
};

/// A slider for the catalogue's brake boost, in tenths.
class BrakeBoostCustomise : public Component {
public:
    static void Describe(Type<BrakeBoostCustomise>& type);
    void SetBrakeBoostPercentage(int percent);
    Ref<Text> value;

private:
    void OnCreate() override;
    void Show();
};

/// The player's gear and engine speed, every frame of a lesson.
class ShowCarStats : public Component {
public:
    static void Describe(Type<ShowCarStats>& type);
    Ref<Text> Gear, RPM;

private:
    void OnFrame() override;
};

/// Key A clears the car-bundle cache and every stored download status; keys 1 to 3 restart a progress check that
/// has nothing left to check. Developer runs only.
class Invoker : public Component {
public:
    static void Describe(Type<Invoker>& type);
    void DownloadComplete();
    void CheckProgress() {}

private:
    void OnFrame() override;
};

/// A car-switch button of an older test scene; it hides itself, and its switch changes nothing.
class ChangeCarCheat : public Component {
public:
    static void Describe(Type<ChangeCarCheat>& type);
    void ChangeCar() {}

    Ref<Button> b;
    std::string _CarName;

private:
    void OnStart() override;
    void OnEnable() override;
};

/// Keys W and S widen and narrow the range around the player in which the traffic on the same object puts cars.
/// Developer runs only.
class DynamicRange : public Component {
public:
    static void Describe(Type<DynamicRange>&) {}
    static constexpr float Wide = 180, Narrow = 80;  ///< m

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Traffic> tst;
};

/// A placeholder of a compression test scene; it does nothing.
class TestCompression : public Component {
public:
    static void Describe(Type<TestCompression>&) {}
};

}  // namespace kerbside
