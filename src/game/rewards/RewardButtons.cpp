/*
 * Opens the free-gift screen from buttons, drives two kinds of badge and handles the back key
 * while the gift lies over another screen. The menu's bottom bar splits the ways: with it, opening
 * is a tab choice and the back handler here stands aside; without it, scenes are loaded and
 * unloaded. The gift badge asks the reward system on a repeating call, while the "new" badge
 * compares a stored tap count with its limit.
 */
#include "game/rewards/RewardButtons.h"

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "game/rewards/RewardInterface.h"
#include "game/rewards/RewardSystem.h"
#include "game/rewards/ShopMenu.h"
#include "game/shell/MenuStates.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

constexpr std::string_view BlipCall = "UpdateBlip";

}  // namespace

void RewardButton::Describe(Type<RewardButton>& type) {
    type.Field("SourceForGA", &RewardButton::SourceForGA).Method("OpenRewardScreen", &RewardButton::OpenRewardScreen);
}

void RewardButton::OnCreate() {
    _button = Get<Button>();
    if (_button) _button->OnClick().AddListener(this, &RewardButton::OpenRewardScreen);
}

void RewardButton::OpenRewardScreen() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    // Set before the screen opens, since RewardInterface reads it for the multiplier and its
    // reports.
    VeskGameConstants::rewardsystemClickedFrom = SourceForGA;
    if (MenuBottomToggle::instance && MenuBottomToggle::instance->MenuButtons) {
        // The state's number doubles as the index of the tab, so the enum's order and the bar's
        // order must agree.
        MenuBottomToggle::instance->MenuButtons->SetSelectedIndex(static_cast<int>(MENUSTATE::Rewards));
        return;
    }
    const std::vector<std::string> loaded = Scenes::LoadedNames();
    if (Scenes::ActiveName() == "Settings" && loaded.size() > 1) Scenes::Unload(loaded[1]);
    if (!Scenes::IsLoaded("Rewards")) Scenes::Load("Rewards", LoadMode::Additive);
}

void FreeGiftButtonFireEvents::Describe(Type<FreeGiftButtonFireEvents>& type) {
    type.Field("source", &FreeGiftButtonFireEvents::source);
}

void FreeGiftBlip::Describe(Type<FreeGiftBlip>& type) {
    type.Field("blip", &FreeGiftBlip::blip).Method("UpdateBlip", &FreeGiftBlip::UpdateBlip);
}

void FreeGiftBlip::Hide() {
    if (blip) blip->SetAlpha(0);
}

void FreeGiftBlip::OnCreate() { Hide(); }

void FreeGiftBlip::OnEnable() {
    Hide();
    // The first check comes after 0.1 s, then one every 0.5 s; the marker stays dark until then.
    Repeat(std::string(BlipCall), 0.1f, 0.5f, [this] { UpdateBlip(); });
}

void FreeGiftBlip::OnDisable() { CancelDelayed(BlipCall); }

void FreeGiftBlip::UpdateBlip() {
    if (!RewardSystem::instance) return;
    // The system checks its timer first, so that the answer read below is current.
    RewardSystem::instance->CheckifRewardsAvailable();
    if (blip) blip->SetAlpha(RewardInterface::IsRewardAvailable() ? 1.f : 0.f);
}

void NewIconBlip::Describe(Type<NewIconBlip>& type) {
    type.Field("Key", &NewIconBlip::Key)
        .Field("tapCount", &NewIconBlip::tapCount)
        .Method("UpdateBlip", &NewIconBlip::UpdateBlip);
}

void NewIconBlip::OnCreate() {
    if (VeskGameConstants::isNewUser() && !Key.empty()) {
        // One above the limit, so Show finds the count not below tapCount and hides the badge: a
        // limit of 1 stores 2.
        Prefs::SetInt(Key, tapCount + 1);
        Prefs::Save();
    }
    Show();
}

void NewIconBlip::OnEnable() { Show(); }

void NewIconBlip::Show() {
    if (Ref<CanvasGroup> group = Get<CanvasGroup>()) group->SetAlpha(Prefs::GetInt(Key) < tapCount ? 1.f : 0.f);
}

void NewIconBlip::UpdateBlip() {
    const int count = Prefs::GetInt(Key);
    // Counting stops at tapCount + 1. With a limit of 1 the stored count goes 0, 1, 2 and then
    // stays, which spares further writes; the badge is already out at 1.
    if (count <= tapCount) {
        tapcounter = count + 1;
        Prefs::SetInt(Key, tapcounter);
        Prefs::Save();
    }
    Show();
}

void RewardBackButtonFunction::Describe(Type<RewardBackButtonFunction>& type) { type.Extends<BackButtonFunction>(); }

void RewardBackButtonFunction::GoBack() {
    // In the menu the gift is a state, and the menu's own back handler leaves it.
    if (MenuBottomToggle::instance) return;
    Log::Info("Reward back button ");
    // Each step that closed something ends the call, so one press of back takes away one layer.
    if (CloseNoInternetPopup()) return;
    if (UnloadTopScene()) return;
    if (RewardInterface* screen = RewardInterface::instance.Get()) return LeaveScreen(*screen);
    LeaveScene();
}

void RewardBackButtonFunction::LeaveScreen(RewardInterface& screen) {
    if (screen.CoinsWonPanel && screen.CoinsWonPanel->IsActive()) return screen.CloseCoinsWonPanel();
    const std::string active = Scenes::ActiveName();
    if (active != "Profile" && active != "Garage" && ShopMenu::instance) screen.CloseRewardInterface();
}

void RewardBackButtonFunction::LeaveScene() {
    const std::string active = Scenes::ActiveName();
    if (SceneName.empty()) {
        const std::string& previous = VeskGameConstants::PreviousScene();
        // Without a named scene or a usable previous one, back leaves the player where they are.
        if (!previous.empty() && previous != "MainScene") Scenes::Load(previous);
        return;
    }
    // The menu state is stored before the load below replaces the scene.
    if (active == "Settings") StoreModeMenuState();
    Scenes::Load(active == "Garage" || active == "Settings" ? active : SceneName);
}

}  // namespace kerbside
