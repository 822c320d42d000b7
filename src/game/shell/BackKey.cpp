/*
 * Turns the back key and the on-screen back buttons into one event and decides what a press does
 * on the current screen. An enabled BackButtonFunction listens to that event, and its GoBack tries
 * cases in a fixed order, returning after the first that applies, so one press takes one step
 * back. SceneLoaded keeps the current and previous scene names, which decide where to go once
 * nothing is left to close. Subclasses replace the order of cases or just the test for returning
 * to the menu.
 */
#include "game/shell/BackKey.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/levels/ChapterUnlocks.h"
#include "game/results/CoinFlipper.h"
#include "game/services/FeedbackScript.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr std::string_view NoInternetPopup = "NoInternetPopup(Clone)";
constexpr std::string_view ServicesScene = "MainScene";

MENUSTATE ModeMenuState() {
    // Every mode other than Open_World leads to the academy menu.
    return Vesk::gameMode() == GameMode::Open_World ? MENUSTATE::FreeDrive_Menu : MENUSTATE::Academy_Menu;
}

bool IsOverlayOfEndScreen() {
    if (Vesk::CurrentScene() != "GameOver") return false;
    for (std::string_view overlay : {"HowToPlay", "Sounds", "Controls", "Language", "MoreGames_Menu"}) {
        if (Scenes::IsLoaded(overlay)) return true;
    }
    return false;
}

/// A settings page over the menu closes itself on the back key; the menu under it stays as it is.
bool IsSettingsPageOpen() {
    for (std::string_view page : {"Controls", "Sounds", "Language", "HowToPlay", "Profile"}) {
        if (Scenes::IsLoaded(page)) return true;
    }
    return false;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

void VeskBackButtonHelper::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

void VeskBackButtonHelper::OnEnable() {
    sceneListener = Scenes::Loaded().AddListener(this, std::function<void(const std::string&, LoadMode)>(SceneLoaded));
}

void VeskBackButtonHelper::OnDisable() {
    // The exchange leaves None in the member, so an id that was removed is not kept.
    Scenes::Loaded().RemoveListener(std::exchange(sceneListener, ListenerId::None));
}

void VeskBackButtonHelper::OnFrame() {
    if (Input::BackPressed()) BackButtonPressed();
}

void VeskBackButtonHelper::SceneLoaded(const std::string& name, LoadMode mode) {
    // Additive scenes lie over the current one and do not enter the history.
    if (mode == LoadMode::Additive) return;
    if (name == Vesk::CommonCitySceneToLoad()) return;
    // The current name has to move to previous before it is overwritten. Going from Menu to Garage
    // leaves Menu as previous; loading Garage again makes previous Garage too.
    Vesk::SetPreviousScene(Vesk::CurrentScene());
    Vesk::SetCurrentScene(name);
}

void BackButton::Describe(Type<BackButton>& type) { type.Field("button", &BackButton::button); }

void BackButton::OnCreate() {
    instance = this;
    // A button set in the scene wins over the one on the same object. With neither, no click is
    // listened to.
    if (!button) button = Get<Button>();
    if (button)
        button->OnClick().AddListener(this, std::function<void()>([] { VeskBackButtonHelper::BackButtonPressed(); }));
}

void BackButtonFunction::Describe(Type<BackButtonFunction>& type) {
    type.Field("PopupsToDisable", &BackButtonFunction::PopupsToDisable)
        .Field("SceneName", &BackButtonFunction::SceneName)
        .Method("GoBack", &BackButtonFunction::GoBack);
}

void BackButtonFunction::OnEnable() {
    // GoBack is virtual, so a subclass changes what back does by overriding it and needs no
    // listener of its own.
    listener = VeskBackButtonHelper::BackButtonPressed.AddListener(this, std::function<void()>([this] { GoBack(); }));
}

void BackButtonFunction::OnDisable() {
    VeskBackButtonHelper::BackButtonPressed.RemoveListener(std::exchange(listener, ListenerId::None));
}

bool BackButtonFunction::CloseNoInternetPopup() {
    const Ref<Object> popup = Object::Find(NoInternetPopup);
    if (!popup) return false;
    popup->Destroy();
    return true;
}

bool BackButtonFunction::CloseFirstPopup() {
    for (const Ref<Object>& popup : PopupsToDisable) {
        // Empty entries and popups already hidden are passed over, so a press is not spent on
        // them.
        if (!popup || !popup->IsActiveSelf()) continue;
        popup->SetActive(false);
        return true;
    }
    return false;
}

bool BackButtonFunction::UnloadTopScene() {
    const std::vector<std::string> loaded = Scenes::LoadedNames();
    // The last remaining scene is never unloaded here; leaving it takes a Load.
    if (loaded.size() <= 1) return false;
    // The last name in the list is taken as the top scene: with Menu and Sounds loaded in that
    // order, Sounds goes.
    Scenes::Unload(loaded.back());
    return true;
}

void BackButtonFunction::StoreModeMenuState() { Vesk::MainMenuState.Set(ModeMenuState()); }

void BackButtonFunction::GoBack() {
    // Has to come before UnloadTopScene, which could otherwise take down the overlay on the same
    // press.
    if (IsOverlayOfEndScreen()) return;
    if (CloseNoInternetPopup()) return;
    if (CloseFirstPopup()) {
        // A popup over the win screen held up the multiplier's offer, which runs afresh.
        if (Scenes::ActiveName() == "InterimScreen" && CoinFlipper::instance) CoinFlipper::instance->InitTimer();
        return;
    }
    if (UnloadTopScene()) return;
    if (Vesk::MainMenuState() == MENUSTATE::Shop_Menu && Scenes::IsLoaded("Shop_Menu")) {
        StoreModeMenuState();
        Scenes::Unload("Shop_Menu");
        return;
    }
    const std::string active = Scenes::ActiveName();
    // Matched by part of the name, so both InterimScreen and GameOverPanel stay put when back is
    // pressed.
    if (Contains(active, "Interim") || Contains(active, "GameOver")) return;
    if (!SceneName.empty()) {
        StoreModeMenuState();
        // A player who came from the garage returns there, even though SceneName points elsewhere.
        Scenes::Load(Vesk::PreviousScene() == "Garage" ? "Garage" : SceneName);
        return;
    }
    const std::string& previous = Vesk::PreviousScene();
    if (previous == "Settings" || previous == "Profile") {
        StoreModeMenuState();
        Scenes::Load("Menu");
        return;
    }
    // The history is empty before a second scene has loaded, and the services scene is not one to
    // return to; in both cases the press does nothing.
    if (!previous.empty() && previous != ServicesScene) Scenes::Load(previous);
}

void MenuBackButtonFunction::Describe(Type<MenuBackButtonFunction>& type) {
    type.Extends<BackButtonFunction>().Field("MenuButtons", &MenuBackButtonFunction::MenuButtons);
}

void MenuBackButtonFunction::GoBack() {
    if (CloseNoInternetPopup()) return;
    const std::vector<std::string> loaded = Scenes::LoadedNames();
    // Rewards on top is tested before the popups, and the menu is loaded anew instead of just
    // being uncovered.
    if (loaded.size() > 1 && loaded.back() == "Rewards") {
        Scenes::Unload("Rewards");
        Scenes::Load("Menu");
        return;
    }
    if (CloseFirstPopup()) return;
    // The page hears the same key in SettingsPage::OnFrame. Going on from here would also switch
    // the tab or leave for the title on that one press.
    if (IsSettingsPageOpen()) return;
    // The settings' feedback form closes like a popup, rather than the key leaving the settings under it.
    if (const Ref<FeedbackScript> form = Object::FindOfType<FeedbackScript>()) {
        form->HideFeedBackPanel();
        return;
    }
    // The settings hub is a tab of the bar like the shop: back returns to the first tab, not to the title.
    const MENUSTATE state = Vesk::MainMenuState();
    if (state == MENUSTATE::Shop_Menu || state == MENUSTATE::MoreGames_Menu || state == MENUSTATE::Setings) {
        // The press is used up even when no bar is set, so it does not fall through to the title.
        if (MenuButtons) MenuButtons->SetSelectedIndex(0);
        return;
    }
    if (const Ref<NotEnoughCoinsIAP> offer = NotEnoughCoinsIAP::instance;
        offer && offer->NotEnoughCoinsPopup && offer->NotEnoughCoinsPopup->IsActive()) {
        offer->NotEnoughCoinsPopup->SetActive(false);
        return;
    }
    // Reached when none of the cases above applied. Unlike the base class, this handler does not
    // unload whatever scene is on top.
    Scenes::Load("Intro");
}

void SettingsBackButtonFunction::Describe(Type<SettingsBackButtonFunction>& type) {
    type.Extends<BackButtonFunction>();
}

bool SettingsBackButtonFunction::LeadsToMenu(const std::string& previous) const {
    return previous == "Settings" || previous == "Profile";
}

void SettingsBackButtonFunction::GoBack() {
    if (CloseNoInternetPopup()) return;
    // PopupsToDisable is not consulted on these screens; an additive scene on top is the next
    // thing to go.
    if (UnloadTopScene()) return;
    // A set SceneName wins over the history.
    if (!SceneName.empty()) {
        Scenes::Load(SceneName);
        return;
    }
    const std::string& previous = Vesk::PreviousScene();
    if (LeadsToMenu(previous)) {
        // The academy tab is stored whatever the game mode, where the base class picks the tab by
        // mode. With no SceneName, a previous Profile ends here, while a previous Garage is loaded
        // directly below.
        Vesk::MainMenuState.Set(MENUSTATE::Academy_Menu);
        Scenes::Load("Menu");
        return;
    }
    if (!previous.empty() && previous != ServicesScene) Scenes::Load(previous);
}

void AlsoPlayBackButtonFunction::Describe(Type<AlsoPlayBackButtonFunction>& type) {
    type.Extends<SettingsBackButtonFunction>();
}

bool AlsoPlayBackButtonFunction::LeadsToMenu(const std::string& previous) const {
    // GoBack is inherited, and only this list differs. Profile is not in it, so coming from
    // Profile loads Profile again and not the menu.
    return previous == "MoreGames_Menu" || previous == "GameOver" || previous == "Settings";
}

}  // namespace kerbside
