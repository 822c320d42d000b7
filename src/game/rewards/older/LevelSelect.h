#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

class Animator;
class Button;
class Image;
class Text;

/// The older level-select screen ("LevelSelect"), reached only from the older chapter screen: free drive by day,
/// dusk or night, fog and snow unlock popups, the level tiles and the daily calendar on top while days are left.
class LevelSelect : public Component {
public:
    static void Describe(Type<LevelSelect>& type);

    static inline int FreeDriveRestartNumber = 0;

    void OpenFreeDrive(int DriveMode);
    void FogUnlocked();
    void SnowUnlocked();
    void FogLater() { Hide(fogUnlockedPopUp); }
    void SnowLater() { Hide(snowUnlockedPopUp); }
    void FogLaterLocked() { Hide(fogLockedPopUp); }
    void SnowLaterLocked() { Hide(snowLockedPopUp); }
    void FogCongratsLater() { Hide(fogCongratsPopUp); }
    void SnowCongratsLater() { Hide(snowCongratsPopUp); }
    void FogCongratsTryNow();
    void SnowCongratsTryNow();
    void OpenFog() {}
    void OpenSnow() {}
    void OpenStore();
    void BackButton();
    void BackFromSeasons();
    void GarageBtn();
    void SettingsBtn();
    void LightOnOff();
    /// Starts the level named like "Level_12" through the level loader: its number is the name's trailing digits.
    void StartLevel(std::string levelNo);
    static bool GetLoadedSceneByName(const std::string& name);

    Ref<Text> coinBalance, gracePlayMsg, LightText;
    Ref<Image> CarOnGarageBtn;
    /// Where the garage button's pictures "1" to "9" live.
    std::string garagePictures = "art/older/cars/";
    Ref<Object> noInternetPopup, LightButton;
    Ref<Object> fogUnlockedPopUp, fogLockedPopUp, fogCongratsPopUp, snowUnlockedPopUp, snowLockedPopUp,
        snowCongratsPopUp;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void ShowACarOnTheGarageButton();
    static void Hide(const Ref<Object>& popup);
    void Unlock(std::string_view key, const Ref<Object>& locked, const Ref<Object>& unlocked,
                const Ref<Object>& congrats);
    Task LoadLevelScene(std::string scene, int number);
    Task LoadFreeDrive();
};

/// Slides between the panels of a level-select screen, keeping the panel last shown under a key chosen by the flags.
class LevelSelectionAnim : public Component {
public:
    static void Describe(Type<LevelSelectionAnim>& type);

    static inline bool canSwitch = true;
    static inline bool swipeenable = false;

    void OpenPanel(int n);
    void Leftbutton();
    void RightBtn();
    void buttonEnable();
    std::string ProgressKey() const;

    std::vector<Ref<Object>> panels;
    int currentPanel = 0;
    Ref<Button> left, right;
    int panelNum = 0;
    bool isBasement = false, isCartest = false, isCity = false, isSnow = false, isRain = false, isRoadSigns = false,
         isNewCity1 = false, isNewCity2 = false, isNewCity3 = false;

private:
    void OnEnable() override;
    static void Play(const Ref<Object>& panel, const std::string& state);
};

/// A level tile named by its level number: locked, or its stars from the stored "Level" + number.
class SelectLevelButtons : public Component {
public:
    static void Describe(Type<SelectLevelButtons>& type);

    int myButtonNumber = 1;
    /// A won star; an empty slot keeps the picture the scene gave it.
    Asset<Sprite> star, noStar, lockIcon;
    Ref<Image> star1, star2, star3;
    Ref<Object> locksprite, text;
    Ref<Animator> _anim;
    Ref<Button> thisButton;
    bool isNight = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void ShowStar(const Ref<Image>& slot) const;
};

/// Shows a level-select panel's tiles one after another.
class AnimatedLevels : public Component {
public:
    static void Describe(Type<AnimatedLevels>& type);
    static constexpr int Most = 10;
    static constexpr float Step = 0.06f;  // s between two tiles

    std::vector<Ref<Object>> levels;

private:
    void OnEnable() override;
    Task Reveal();
};

/// The free-stars offer screen ("Offers"): a video counts towards stars, offers need the internet.
class EarnFreeStars : public Component {
public:
    static void Describe(Type<EarnFreeStars>& type);
    static int numOfAdsWatched();
    static void SetNumOfAdsWatched(int count);

    void ShowAd();
    void ShowOffers();
    void CloseOffers();
    void CloseThankYouPopUp();
    void ShowThankYou(int stars);

    Ref<Object> congratsPopUp;
    Ref<Text> starsText;

private:
    void OnFrame() override;
};

}  // namespace kerbside

namespace kerbside {

/// An older level tile whose name is letters then its level number; it reads its number and its lock at start.
class LevelStatus : public Component {
public:
    static void Describe(Type<LevelStatus>& type);
    /// The number after a tile name's leading letters and underscores: 3 for "Level_3_2"; none without one.
    static std::optional<int> NumberOf(const std::string& name);

    /// Opens the tile with its stars. The screens leave their tiles as the scene drew them and never call it.
    void Unlock();
    /// Shows the tile's lock. Never called by the screens either.
    void Lock();

    int stars = 0;  ///< 0 to 3
    std::vector<Ref<Object>> star;
    Ref<Object> LockImg;
    Asset<Sprite> StarON, StarOff;
    int CurrentLevelNumber = 0;

private:
    void OnStart() override;
    void Dim(bool animated);
};

/// An older badge of the stars a car needs; it hides itself once that car is had.
class StarsRequired : public Component {
public:
    static void Describe(Type<StarsRequired>& type);
    void LogMyFlurry() {}

    int myCarNumber = 0;
    int starsRequiredForThisCar = 0;
    /// Which car the badge stands for; only the last car hides its badge once it is had.
    bool isPorscheStars = false, isMiniTruckStars = false, isMercStars = false, isCadillacStars = false,
         isLamboStars = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void HideWhenHad();
};

}  // namespace kerbside
