/*
 * Runs the older menu screens: starting levels and free drive, paging between panels of tiles,
 * drawing each tile's lock and stars, and the star badge and free-stars screens. The components
 * hardly touch each other; what they share is Prefs, where "Level" plus a number holds a tile's
 * progress and other keys hold unlocks, cars and the panel to show. Starting a level goes from a
 * name to its trailing number, through the network check, and into a short coroutine that selects
 * the level before loading it. Scene references may be unset, so the helpers skip empty ones.
 */
#include "game/rewards/older/LevelSelect.h"

#include <algorithm>
#include <regex>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/LevelDataManager.h"
#include "game/rewards/older/GaragePictures.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/DateMaster.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr int CalendarDays = 30;
constexpr float SlideSeconds = 0.3f;
constexpr std::string_view FirstLevelScene = "Level_1_1";
/// A tile's name: its leading letters and underscores, then its number.
constexpr std::string_view TileNamePattern = "(?<Alpha>[a-zA-Z_]*)(?<Numeric>[0-9]*)";
// Checked before std::stoi, so a long run of digits is refused instead of overflowing; five digits
// still reach 99999, which is why Largest is tested afterwards.
constexpr int MostDigits = 5;
constexpr int Largest = 32767;  // tile numbers are 16-bit
const Color Dimmed{0, 0, 0, 0.58f};

// Takes unset references quietly, so callers pass optional scene objects without testing them
// first.
void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// The free-stars screen uses this alert; LevelSelect shows its own noInternetPopup object instead.
void NoInternetAlert() {
    Alerts::Show({"NO INTERNET CONNECTION.", "YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.", {"OK"}, nullptr});
}

/// The number at the end of a name such as "Level_1_12", or none.
std::optional<int> TrailingNumber(std::string_view name) {
    // Walks back from the end over the digits, so "Level_1_12" stops at the last underscore and
    // leaves "12".
    size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // A name such as "Level_123456" gives none rather than a cut number, which also keeps
    // std::stoi within int.
    if (start == name.size() || name.size() - start > 5) return std::nullopt;
    return std::stoi(std::string(name.substr(start)));
}

}  // namespace

void LevelSelect::Describe(Type<LevelSelect>& type) {
    // "FogOpenStore" and "SnowOpenStore" are extra names for OpenStore, so three names lead to one
    // handler.
    type.Field("coinBalance", &LevelSelect::coinBalance)
        .Field("gracePlayMsg", &LevelSelect::gracePlayMsg)
        .Field("LightText", &LevelSelect::LightText)
        .Field("noInternetPopup", &LevelSelect::noInternetPopup)
        .Field("LightButton", &LevelSelect::LightButton)
        .Field("CarOnGarageBtn", &LevelSelect::CarOnGarageBtn)
        .Field("garagePictures", &LevelSelect::garagePictures)
        .Field("fogUnlockedPopUp", &LevelSelect::fogUnlockedPopUp)
        .Field("fogLockedPopUp", &LevelSelect::fogLockedPopUp)
        .Field("fogCongratsPopUp", &LevelSelect::fogCongratsPopUp)
        .Field("snowUnlockedPopUp", &LevelSelect::snowUnlockedPopUp)
        .Field("snowLockedPopUp", &LevelSelect::snowLockedPopUp)
        .Field("snowCongratsPopUp", &LevelSelect::snowCongratsPopUp)
        .Method("OpenFreeDrive", &LevelSelect::OpenFreeDrive)
        .Method("FogUnlocked", &LevelSelect::FogUnlocked)
        .Method("SnowUnlocked", &LevelSelect::SnowUnlocked)
        .Method("FogLater", &LevelSelect::FogLater)
        .Method("SnowLater", &LevelSelect::SnowLater)
        .Method("FogLaterLocked", &LevelSelect::FogLaterLocked)
        .Method("SnowLaterLocked", &LevelSelect::SnowLaterLocked)
        .Method("FogCongratsLater", &LevelSelect::FogCongratsLater)
        .Method("SnowCongratsLater", &LevelSelect::SnowCongratsLater)
        .Method("FogCongratsTryNow", &LevelSelect::FogCongratsTryNow)
        .Method("SnowCongratsTryNow", &LevelSelect::SnowCongratsTryNow)
        .Method("OpenFog", &LevelSelect::OpenFog)
        .Method("OpenSnow", &LevelSelect::OpenSnow)
        .Method("OpenStore", &LevelSelect::OpenStore)
        .Method("FogOpenStore", &LevelSelect::OpenStore)
        .Method("SnowOpenStore", &LevelSelect::OpenStore)
        .Method("BackButton", &LevelSelect::BackButton)
        .Method("BackFromSeasons", &LevelSelect::BackFromSeasons)
        .Method("GarageBtn", &LevelSelect::GarageBtn)
        .Method("SettingsBtn", &LevelSelect::SettingsBtn)
        .Method("LightOnOff", &LevelSelect::LightOnOff)
        .Method("StartLevel", &LevelSelect::StartLevel);
}

void LevelSelect::OnCreate() { SetActive(LightButton, false); }

void LevelSelect::OnStart() {
    Log::Info("current Date {}", DateMaster::instance ? DateMaster::instance->returnDays() : 1.0);
    if (gracePlayMsg) gracePlayMsg->SetText(VeskGameConstants::Grace_plays_message());
    // The calendar opens on top while the stored day is below 30: day 29 still brings it up, day
    // 30 does not.
    if (Prefs::GetInt("currentDay") < CalendarDays) Scenes::Load("DailyReward", LoadMode::Additive);
    // Fills in the balance now instead of leaving the scene's text until the first frame update.
    OnFrame();
    ShowACarOnTheGarageButton();
    if (Scenes::IsLoaded("Pause")) Scenes::Unload("Pause");
    // The menu runs at normal speed whatever time scale was left before it.
    Time::SetScale(1);
}

// Rereads the balance on every frame, so coins gained or spent in a screen loaded on top appear
// without a message to this one.
void LevelSelect::OnFrame() {
    if (coinBalance) coinBalance->SetText(std::to_string(ScoreManager::GetCoinBalance()));
}

void LevelSelect::ShowACarOnTheGarageButton() {
    if (!CarOnGarageBtn) return;
    // A missing picture leaves the button with the one the scene gave it.
    if (Asset<Sprite> car = GaragePictures::AnyCar(garagePictures)) CarOnGarageBtn->SetSprite(std::move(car));
}

void LevelSelect::Hide(const Ref<Object>& popup) { SetActive(popup, false); }

// Stores the flag and saves it before touching the popups, then closes both the locked and the
// unlocked popup, since it is not told which one led here. The three popups have the same type, so
// swapped arguments would still compile.
void LevelSelect::Unlock(std::string_view key, const Ref<Object>& locked, const Ref<Object>& unlocked,
                         const Ref<Object>& congrats) {
    Prefs::SetInt(key, 1);
    Prefs::Save();
    Hide(locked);
    Hide(unlocked);
    SetActive(congrats, true);
    OnFrame();
}

void LevelSelect::FogUnlocked() { Unlock("IsFogUnlocked", fogLockedPopUp, fogUnlockedPopUp, fogCongratsPopUp); }
void LevelSelect::SnowUnlocked() { Unlock("IsSnowUnlocked", snowLockedPopUp, snowUnlockedPopUp, snowCongratsPopUp); }
void LevelSelect::FogCongratsTryNow() { Scenes::Load("LevelSelect_fog"); }
void LevelSelect::SnowCongratsTryNow() { Scenes::Load("LevelSelect_snow"); }
// The store and the settings load on top and leave this screen in place, while the garage and back
// buttons replace it.
void LevelSelect::OpenStore() { Scenes::Load("Store", LoadMode::Additive); }
void LevelSelect::BackButton() { Scenes::Load("ChapterSelect"); }
void LevelSelect::BackFromSeasons() { Scenes::Load("LevelSelect_Seasons"); }
void LevelSelect::GarageBtn() { Scenes::Load("Garage"); }
void LevelSelect::SettingsBtn() { Scenes::Load("Settings", LoadMode::Additive); }
bool LevelSelect::GetLoadedSceneByName(const std::string& name) { return Scenes::IsLoaded(name); }

// The label itself is the state: "Day" and "Dusk" swap on each press and another text is left
// alone, so rewording the label in the scene stops the toggle.
void LevelSelect::LightOnOff() {
    if (!LightText) return;
    if (LightText->GetText() == "Day")
        LightText->SetText("Dusk");
    else if (LightText->GetText() == "Dusk")
        LightText->SetText("Day");
}

// Modes 1 to 3 share one free-drive start, 4 and 5 open the fog and snow screens, and another
// number loads nothing. Offline, the popup appears before FreeDriveRestartNumber is written, so
// the earlier mode stays stored.
void LevelSelect::OpenFreeDrive(int DriveMode) {
    if (!Network::IsReachable()) return SetActive(noInternetPopup, true);
    FreeDriveRestartNumber = DriveMode;
    switch (DriveMode) {
        case 1:
        case 2:
        case 3: Start(LoadFreeDrive()); break;
        case 4: Scenes::Load("LevelSelect_fog"); break;
        case 5: Scenes::Load("LevelSelect_snow"); break;
        default: break;
    }
}

// The menu state has to be set before the load, so that it is in place when "Menu" starts.
Task LevelSelect::LoadFreeDrive() {
    co_await Seconds(0.1f);
    // Day, dusk and night all lead to the town's free drive, which the menu's free-drive state starts.
    VeskGameConstants::MainMenuState.Set(MENUSTATE::FreeDrive_Menu);
    Scenes::Load("Menu");
}

// The full name travels on beside the number because LoadLevelScene() still compares it with
// FirstLevelScene.
void LevelSelect::StartLevel(std::string levelNo) {
    const std::optional<int> number = TrailingNumber(levelNo);
    // A name without a number cannot say which level it starts, and the tile stays as it is.
    if (!number) {
        Log::Info("The level \"{}\" has no number and cannot be started", levelNo);
        return;
    }
    // Offline, levels up to Grace_plays() still start: if it returned 3, level 3 would go on and
    // level 4 would show the popup.
    if (!Network::IsReachable() && *number > VeskGameConstants::Grace_plays()) return SetActive(noInternetPopup, true);
    Start(LoadLevelScene(std::move(levelNo), *number));
}

// Takes the name by value because the coroutine is still running after StartLevel() has returned,
// when a reference would dangle. The managers are tested after the wait, just before use, and the
// load is dropped when either is missing.
Task LevelSelect::LoadLevelScene(std::string scene, int number) {
    Log::Info("levelno {}", scene);
    // Matches the whole name, so "Level_1" records no tap time although its number is also 1.
    if (scene == FirstLevelScene) VeskGameConstants::level_1TapTime = Time::LocalDate();
    co_await Seconds(0.1f);
    // Levels come with their town now: the level loader brings the level and its parts in.
    if (!GameManager::Instance || !LevelDataManager::instance) co_return;
    // The load call takes no number and relies on this selection, so the order matters.
    GameManager::Instance->Levels().SetSelected(number);
    LevelDataManager::instance->LoadCurrentSelectedLevel();
}

void LevelSelectionAnim::Describe(Type<LevelSelectionAnim>& type) {
    type.Field("panels", &LevelSelectionAnim::panels)
        .Field("currentPanel", &LevelSelectionAnim::currentPanel)
        .Field("left", &LevelSelectionAnim::left)
        .Field("right", &LevelSelectionAnim::right)
        .Field("panelNum", &LevelSelectionAnim::panelNum)
        .Field("isBasement", &LevelSelectionAnim::isBasement)
        .Field("isCartest", &LevelSelectionAnim::isCartest)
        .Field("isCity", &LevelSelectionAnim::isCity)
        .Field("isSnow", &LevelSelectionAnim::isSnow)
        .Field("isRain", &LevelSelectionAnim::isRain)
        .Field("isRoadSigns", &LevelSelectionAnim::isRoadSigns)
        .Field("isNewCity1", &LevelSelectionAnim::isNewCity1)
        .Field("isNewCity2", &LevelSelectionAnim::isNewCity2)
        .Field("isNewCity3", &LevelSelectionAnim::isNewCity3)
        .Method("OpenPanel", &LevelSelectionAnim::OpenPanel)
        .Method("Leftbutton", &LevelSelectionAnim::Leftbutton)
        .Method("RightBtn", &LevelSelectionAnim::RightBtn)
        .Method("buttonEnable", &LevelSelectionAnim::buttonEnable);
}

// Returns the key of the first flag set, in table order: with both isCity and isSnow on it is
// "status4". With none on, the key is plain "status".
std::string LevelSelectionAnim::ProgressKey() const {
    const std::pair<bool, const char*> keys[] = {
        {isBasement, "status2"}, {isCartest, "status3"},  {isCity, "status4"},
        {isSnow, "status5"},     {isRain, "status6"},     {isRoadSigns, "status7"},
        {isNewCity1, "status8"}, {isNewCity2, "status9"}, {isNewCity3, "status10"}};
    for (const auto& [flag, key] : keys)
        if (flag) return key;
    return "status";
}

void LevelSelectionAnim::OnEnable() {
    Time::SetScale(1);
    // A switch cut off by the screen closing within its slide would otherwise keep the pager still for the run.
    canSwitch = true;
    // Casting before subtracting turns an empty list into -1 rather than a huge unsigned value,
    // and the max lifts it to 0, since std::clamp needs a low bound that is not above the high
    // one.
    const int last = std::max(0, static_cast<int>(panels.size()) - 1);
    // With five panels, a stored 7 opens panel 4, the last, and a negative value opens panel 0.
    const int stored = std::clamp(Prefs::GetInt(ProgressKey()), 0, last);
    OpenPanel(stored);
    // The arrows count from panelNum, so it has to follow the restored panel.
    panelNum = stored;
}

void LevelSelectionAnim::Play(const Ref<Object>& panel, const std::string& state) {
    if (!panel) return;
    if (Ref<Animator> animator = panel->Get<Animator>()) animator->Play(state);
}

// Slides from currentPanel to n when n is a valid, different panel and no slide is running;
// otherwise it just refreshes the arrows. canSwitch is static, so one pager's slide holds back the
// others too.
void LevelSelectionAnim::OpenPanel(int n) {
    if (n >= 0 && n < static_cast<int>(panels.size()) && n != currentPanel && canSwitch) {
        canSwitch = false;
        const int old = currentPanel;
        // Kept as its own reference because currentPanel changes below, before the delayed step
        // runs. An index out of range gives an empty reference, which Play() and SetActive() skip.
        const Ref<Object> leaving = old >= 0 && old < static_cast<int>(panels.size()) ? panels[old] : Ref<Object>();
        SetActive(panels[static_cast<size_t>(n)], true);
        // Going from panel 1 to 2 sends the old one out to the left and brings the new one in from
        // the right; going back mirrors this.
        Play(leaving, old < n ? "slideOutLeft" : "SlideOutRight");
        Play(panels[static_cast<size_t>(n)], old < n ? "slideInRight" : "slideInLeft");
        // The old panel stays active for the 0.3 seconds of the slide so it can be seen leaving;
        // hiding it and allowing the next switch happen together at the end.
        Delay("Slide", SlideSeconds, [leaving] {
            SetActive(leaving, false);
            swipeenable = true;
            canSwitch = true;
        });
        // Set at once, not after the slide, so buttonEnable() already judges by the new panel.
        currentPanel = n;
    }
    buttonEnable();
}

// With three panels, panel 0 turns left off, panel 1 has both on and panel 2 turns right off.
void LevelSelectionAnim::buttonEnable() {
    if (currentPanel == 0) {
        if (right) right->SetInteractable(true);
        if (left) left->SetInteractable(false);
        return;
    }
    if (left) left->SetInteractable(true);
    if (right) right->SetInteractable(currentPanel != static_cast<int>(panels.size()) - 1);
}

void LevelSelectionAnim::Leftbutton() {
    if (panelNum <= 0) return;
    OpenPanel(--panelNum);
}

void LevelSelectionAnim::RightBtn() {
    // The cast makes an empty list's limit -1, so a panelNum of 0 returns here.
    if (panelNum >= static_cast<int>(panels.size()) - 1) return;
    ++panelNum;
    Log::Info("next panel");
    OpenPanel(panelNum);
}

void SelectLevelButtons::Describe(Type<SelectLevelButtons>& type) {
    type.Field("myButtonNumber", &SelectLevelButtons::myButtonNumber)
        .Field("star", &SelectLevelButtons::star)
        .Field("noStar", &SelectLevelButtons::noStar)
        .Field("lockIcon", &SelectLevelButtons::lockIcon)
        .Field("isNight", &SelectLevelButtons::isNight)
        .Field("star1", &SelectLevelButtons::star1)
        .Field("star2", &SelectLevelButtons::star2)
        .Field("star3", &SelectLevelButtons::star3)
        .Field("locksprite", &SelectLevelButtons::locksprite)
        .Field("text", &SelectLevelButtons::text)
        .Field("_anim", &SelectLevelButtons::_anim)
        .Field("thisButton", &SelectLevelButtons::thisButton);
}

// Plays the animation each time the tile is enabled; OnStart() plays it as well, after the tile's
// name may have changed the number.
void SelectLevelButtons::OnEnable() {
    if (Prefs::GetInt("Level" + std::to_string(myButtonNumber)) == 1 && _anim) _anim->Play("pingpong");
}

void SelectLevelButtons::ShowStar(const Ref<Image>& slot) const {
    if (slot && star) slot->SetSprite(star);
}

// Draws the tile from one stored value: 0 is locked, 1 is open and animated, and 2 to 4 stand for
// one to three stars.
void SelectLevelButtons::OnStart() {
    if (!thisButton) thisButton = Get<Button>();
    if (thisButton) thisButton->OnClick().AddListener(this, [] { Scenes::Load("Loading", LoadMode::Additive); });
    // The tile's name is its number; another name keeps the number set in the scene.
    const std::string& name = Name();
    // The all-digits test is needed because TrailingNumber() alone would also accept "Level_12".
    if (const std::optional<int> number = TrailingNumber(name);
        number && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
        myButtonNumber = *number;
    // Read after the name has settled the number, since the number is part of the key.
    const int state = Prefs::GetInt("Level" + std::to_string(myButtonNumber));
    // Tile 1 stays open at 0, so there is a level to begin with.
    if (state == 0 && myButtonNumber != 1) {
        if (thisButton) thisButton->SetInteractable(false);
        for (const Ref<Image>& slot : {star1, star2, star3})
            if (slot) slot->Owner().SetActive(false);
        SetActive(text, false);
        SetActive(locksprite, true);
        return;
    }
    SetActive(locksprite, false);
    // A stored 3 lights star1 and star2 and leaves star3 with the scene's picture.
    if (state >= 2 && state <= 4) {
        ShowStar(star1);
        if (state >= 3) ShowStar(star2);
        if (state == 4) ShowStar(star3);
        SetActive(text, true);
    } else if (state == 1 && _anim) {
        _anim->Play("pingpong");
    }
}

void AnimatedLevels::Describe(Type<AnimatedLevels>& type) { type.Field("levels", &AnimatedLevels::levels); }

void AnimatedLevels::OnEnable() {
    // Each enable rebuilds the list from the children; without clearing it, tiles would be listed
    // twice.
    levels.clear();
    for (const Ref<Object>& child : Owner().Children()) {
        if (!child || child->Name() == "Image") continue;
        // Tiles past the tenth are neither hidden nor revealed and keep the state they had.
        if (static_cast<int>(levels.size()) == Most) break;
        levels.push_back(child);
        child->SetActive(false);
    }
    Start(Reveal());
}

// Loops over a copy because another OnEnable() may clear and refill levels during a wait, which
// would break iterators into the live list. The wait comes first, so the first tile appears after
// 0.06 seconds and a tenth after about 0.6.
Task AnimatedLevels::Reveal() {
    for (const Ref<Object>& level : std::vector<Ref<Object>>(levels)) {
        co_await Seconds(Step);
        SetActive(level, true);
    }
}

void LevelStatus::Describe(Type<LevelStatus>& type) {
    type.Field("stars", &LevelStatus::stars)
        .Field("star", &LevelStatus::star)
        .Field("StarON", &LevelStatus::StarON)
        .Field("StarOff", &LevelStatus::StarOff)
        .Field("CurrentLevelNumber", &LevelStatus::CurrentLevelNumber);
}

// Reads the number after the leading letters, unlike TrailingNumber(): "Level_3_2" gives 3 here
// and 2 there. Both groups may be empty, so the search already matches at the start of the name;
// "Level 3" stops at the space and gives none.
std::optional<int> LevelStatus::NumberOf(const std::string& name) {
    // The standard library knows no group names; the groups keep their order.
    static const std::regex pattern(
        std::regex_replace(std::string(TileNamePattern), std::regex(R"(\?<[A-Za-z]+>)"), ""));
    std::smatch match;
    if (!std::regex_search(name, match, pattern)) return std::nullopt;
    const std::string digits = match[2];
    if (digits.empty() || digits.size() > MostDigits) return std::nullopt;
    const int number = std::stoi(digits);
    // 32767 passes and 32768 gives none, although both have five digits.
    return number <= Largest ? std::optional<int>(number) : std::nullopt;
}

// A name without a number leaves CurrentLevelNumber as the scene set it.
void LevelStatus::OnStart() {
    if (const std::optional<int> number = NumberOf(Name()))
        CurrentLevelNumber = *number;
    else
        Log::Info("The level tile \"{}\" has no number", Name());
    // Replaces what the scene put in LockImg, so from here on Lock() and Unlock() act on the child
    // named "lock".
    LockImg = Owner().FindChild("lock");
}

// Either keeps the tile animated, with its colour untouched, or stops the animator and paints the
// image in the dark colour.
void LevelStatus::Dim(bool animated) {
    if (Ref<Animator> animator = Get<Animator>()) animator->SetEnabled(animated);
    if (animated) return;
    if (Ref<Image> image = Get<Image>()) image->SetColor(Dimmed);
}

void LevelStatus::Unlock() {
    if (Ref<Button> button = Get<Button>()) button->SetInteractable(true);
    SetActive(LockImg, false);
    // With stars at 2, slots 0 and 1 get StarON and slot 2 gets StarOff; the clamp treats -1 as 0
    // and 5 as 3.
    for (size_t at = 0; at < star.size(); ++at) {
        if (!star[at]) continue;
        star[at]->SetActive(true);
        if (Ref<Image> image = star[at]->Get<Image>())
            image->SetSprite(static_cast<int>(at) < std::clamp(stars, 0, 3) ? StarON : StarOff);
    }
    Dim(stars <= 0);
}

// Hides the star slots altogether, where Unlock() shows them and changes their pictures.
void LevelStatus::Lock() {
    SetActive(LockImg, true);
    if (Ref<Button> button = Get<Button>()) button->SetInteractable(false);
    Dim(false);
    for (const Ref<Object>& shown : star) SetActive(shown, false);
}

void StarsRequired::Describe(Type<StarsRequired>& type) {
    type.Field("myCarNumber", &StarsRequired::myCarNumber)
        .Field("starsRequiredForThisCar", &StarsRequired::starsRequiredForThisCar)
        .Field("isPorscheStars", &StarsRequired::isPorscheStars)
        .Field("isMiniTruckStars", &StarsRequired::isMiniTruckStars)
        .Field("isMercStars", &StarsRequired::isMercStars)
        .Field("isCadillacStars", &StarsRequired::isCadillacStars)
        .Field("isLamboStars", &StarsRequired::isLamboStars)
        .Method("LogMyFlurry", &StarsRequired::LogMyFlurry);
}

// Runs from both OnEnable() and OnStart(), so a badge enabled again after the car was won hides
// itself then.
void StarsRequired::HideWhenHad() {
    if (isLamboStars && Prefs::GetInt("car4") == 1) Owner().SetActive(false);
}

void StarsRequired::OnEnable() { HideWhenHad(); }

void StarsRequired::OnStart() {
    if (Ref<Text> count = Owner().GetInChildren<Text>()) count->SetText(std::to_string(starsRequiredForThisCar));
    HideWhenHad();
}

void EarnFreeStars::Describe(Type<EarnFreeStars>& type) {
    type.Field("congratsPopUp", &EarnFreeStars::congratsPopUp)
        .Field("starsText", &EarnFreeStars::starsText)
        .Method("ShowAd", &EarnFreeStars::ShowAd)
        .Method("ShowOffers", &EarnFreeStars::ShowOffers)
        .Method("CloseOffers", &EarnFreeStars::CloseOffers)
        .Method("CloseThankYouPopUp", &EarnFreeStars::CloseThankYouPopUp)
        .Method("ShowThankYou", &EarnFreeStars::ShowThankYou);
}

int EarnFreeStars::numOfAdsWatched() { return Prefs::GetInt("numOfAdsWatched"); }

// Saved at once, so the count survives the game closing straight afterwards.
void EarnFreeStars::SetNumOfAdsWatched(int count) {
    Prefs::SetInt("numOfAdsWatched", count);
    Prefs::Save();
}

void EarnFreeStars::OnFrame() {
    if (Input::BackPressed()) Delay("CloseOffers", 0.5f, [this] { CloseOffers(); });
}

// Offline, it returns before the stored count is touched.
void EarnFreeStars::ShowAd() {
    if (!Network::IsReachable()) return NoInternetAlert();
    SetNumOfAdsWatched(numOfAdsWatched() + 1);
}

void EarnFreeStars::ShowOffers() { NoInternetAlert(); }

// Unloading suits a screen loaded on top, as the one under it stays.
void EarnFreeStars::CloseOffers() { Scenes::Unload("Offers"); }

void EarnFreeStars::CloseThankYouPopUp() { SetActive(congratsPopUp, false); }

void EarnFreeStars::ShowThankYou(int stars) {
    SetActive(congratsPopUp, true);
    if (starsText) starsText->SetText("You have earned " + std::to_string(stars) + " stars!");
}

}  // namespace kerbside
