/*
 * Connects lives, health and stars to what the scene shows, and changes lives, health and stars by
 * the same rules. The message-driven components share one path: RunMethod reacts to each message,
 * and several OnStart methods build a message from the present state, so the display is right
 * before anything changes. The icon makers copy a prefab and number the copies, and each copy then
 * decides by its number whether it shows. Player and level are looked up at each use, and either
 * may be missing.
 */
#include "game/gamestructure/components/StatusComponents.h"

#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"

namespace kerbside {
namespace {

// Null while no manager is active, so each caller has to handle a missing player.
Player* CurrentPlayer() { return GameManager::IsActive() ? GameManager::Instance->GetPlayer() : nullptr; }

/// Copies of the template under `holder`, numbered 1 to `count`, each telling its first T its number.
template <class T>
void MakeIcons(Object& holder, const Ref<Object>& prefab, int count, int T::*number) {
    if (!prefab) return;
    // Numbers start at 1 because they are thresholds: with 3 icons and 2 lives, icons 1 and 2 meet
    // NewLives >= Lives and icon 3 does not.
    for (int i = 1; i <= count; ++i) {
        Object& icon = prefab->Instantiate(&holder);
        icon.SetParent(&holder, false);
        // Inactive children are searched too, since a template may be stored switched off. A copy
        // without a T stays in place unnumbered.
        if (Ref<T> shown = icon.GetInChildren<T>(Search::IncludeInactive)) shown.Get()->*number = i;
    }
}

}  // namespace

void ShowHealthImage::Describe(Type<ShowHealthImage>& type) {
    type.Extends<RunOnMessage<HealthChangedMessage>>()
        .Field("HealthTintFull", &ShowHealthImage::HealthTintFull)
        .Field("HealthTintEmpty", &ShowHealthImage::HealthTintEmpty);
}

void ShowHealthImage::OnCreate() {
    image = Owner().Get<Image>();
    // Both tints are converted once here, because every health message blends between them in HSV.
    fullColor = ColorHSV(HealthTintFull);
    emptyColor = ColorHSV(HealthTintEmpty);
    RunOnMessage::OnCreate();
}

void ShowHealthImage::OnStart() {
    // No change has been announced yet, so the present health goes through RunMethod by hand, old
    // and new being equal. Without a player it counts as 0 and the image gets the empty tint.
    const float health = CurrentPlayer() ? CurrentPlayer()->Health() : 0;
    HealthChangedMessage now(health, health);
    RunMethod(now);
    RunOnMessage::OnStart();
}

bool ShowHealthImage::RunMethod(HealthChangedMessage& message) {
    if (!image) return true;
    image->SetFillAmount(message.NewHealth);
    // Only the blend is clamped: health 0.25 lies a quarter of the way from emptyColor to
    // fullColor, and 1.5 still gives fullColor.
    image->SetColor(ColorHelper::LerpHSV(emptyColor, fullColor, Clamp01(message.NewHealth)));
    return true;
}

bool DecreaseLivesWhenHealthIsZero::RunMethod(HealthChangedMessage& message) {
    Player* player = CurrentPlayer();
    // Health above 0 ends here, which also covers a message caused by the refill to 1 below.
    if (message.NewHealth > 0 || !player) return true;
    player->SetLives(player->Lives() - 1);
    // Lives are read again after the decrease: 3 become 2 and health is refilled, while 1 becomes
    // 0 and health stays spent.
    if (player->Lives() > 0) player->SetHealth(1);
    return true;
}

void OnLifeLostEnableGameobject::Describe(Type<OnLifeLostEnableGameobject>& type) {
    type.Extends<RunOnMessage<LivesChangedMessage>>()
        .Field("Target", &OnLifeLostEnableGameobject::Target)
        .Field("DisableDelay", &OnLifeLostEnableGameobject::DisableDelay);
}

bool OnLifeLostEnableGameobject::RunMethod(LivesChangedMessage&) {
    if (Target) Target->SetActive(true);
    if (DisableDelay > 0) Start(HideLater());
    return true;
}

Task OnLifeLostEnableGameobject::HideLater() {
    co_await Seconds(DisableDelay);
    // Tested again because Target may have changed during the wait.
    if (Target) Target->SetActive(false);
}

void EnableBasedUponNumberOfLives::Describe(Type<EnableBasedUponNumberOfLives>& type) {
    type.Extends<EnableDisableGameObjectMessaging<LivesChangedMessage>>().Field("Lives",
                                                                                &EnableBasedUponNumberOfLives::Lives);
}

void EnableBasedUponNumberOfLives::OnStart() {
    const int lives = CurrentPlayer() ? CurrentPlayer()->Lives() : 0;
    LivesChangedMessage now(lives, lives);
    RunMethod(now);
    EnableDisableGameObjectMessaging::OnStart();
}

void CreateLivesIcons::Describe(Type<CreateLivesIcons>& type) {
    type.Field("Prefab", &CreateLivesIcons::Prefab)
        .Field("UseGlobalLifeCount", &CreateLivesIcons::UseGlobalLifeCount)
        .Field("Lives", &CreateLivesIcons::Lives);
}

void CreateLivesIcons::OnCreate() {
    // The manager's default needs both the flag and an active manager; otherwise Lives is the
    // count, and 0 makes no icons.
    const int count = UseGlobalLifeCount && GameManager::IsActive() ? GameManager::Instance->DefaultLives() : Lives;
    MakeIcons(Owner(), Prefab, count, &EnableBasedUponNumberOfLives::Lives);
}

void SetLives::Describe(Type<SetLives>& type) {
    type.Field("UseGlobalLifeCount", &SetLives::UseGlobalLifeCount).Field("Lives", &SetLives::Lives);
}

void SetLives::OnStart() {
    Player* player = CurrentPlayer();
    if (!player) return;
    // Finding a player implies an active manager, so Instance needs no check of its own.
    player->SetLives(UseGlobalLifeCount ? GameManager::Instance->DefaultLives() : Lives);
}

void SetHealth::Describe(Type<SetHealth>& type) { type.Field("Health", &SetHealth::Health); }

void SetHealth::OnStart() {
    if (Player* player = CurrentPlayer()) player->SetHealth(static_cast<float>(Health));
}

void EnableBasedUponNumberOfStarsWon::Describe(Type<EnableBasedUponNumberOfStarsWon>& type) {
    type.Extends<EnableDisableGameObjectMessaging<StarsWonMessage>>().Field("Star",
                                                                            &EnableBasedUponNumberOfStarsWon::Star);
}

void EnableBasedUponNumberOfStarsWon::OnStart() {
    if (Level* level = LevelManager::Level()) {
        StarsWonMessage now(level, level->StarsWon(), level->StarsWon());
        RunMethod(now);
    }
    EnableDisableGameObjectMessaging::OnStart();
}

void CreateStarIcons::Describe(Type<CreateStarIcons>& type) {
    type.Field("Prefab", &CreateStarIcons::Prefab)
        .Field("UseLevelStarCount", &CreateStarIcons::UseLevelStarCount)
        .Field("Stars", &CreateStarIcons::Stars);
}

void CreateStarIcons::OnStart() {
    const Level* level = LevelManager::Level();
    // With the flag set and no level the count is 0; Stars is not a fallback here.
    const int count = UseLevelStarCount ? (level ? level->StarTotalCount : 0) : Stars;
    MakeIcons(Owner(), Prefab, count, &EnableBasedUponNumberOfStarsWon::Star);
}

template <class Message>
bool StarsWonHandler<Message>::Award(int value) {
    Level* level = LevelManager::Level();
    if (!level) return true;
    const float fromLevel[] = {level->Star1Target, level->Star2Target, level->Star3Target, level->Star4Target};
    const int ownTargets[] = {Target1Star, Target2Stars, Target3Stars, Target4Stars};
    for (int n = 1; n <= 4; ++n) {
        const bool reached =
            TargetsFromLevelConfig ? fromLevel[n - 1] <= static_cast<float>(value) : value >= ownTargets[n - 1];
        // Star n is bit n - 1. With the default targets a value of 25 reaches stars 1 and 2,
        // setting bits 1 and 2 for a mask of 3. The OR keeps stars won earlier when the value
        // drops.
        if (reached) level->SetStarsWon(level->StarsWon() | 1 << (n - 1));
    }
    return true;
}

// Award is defined in this source file, so each message type used with the handler needs an
// instantiation here to link.
template class StarsWonHandler<LevelCoinsChangedMessage>;
template class StarsWonHandler<LevelScoreChangedMessage>;

}  // namespace kerbside
