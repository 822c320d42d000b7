/*
 * Turns the star count into an experience level, animates the bar towards it and unlocks the
 * chapters and cars that the level reaches. Both bar components first show the stored fill, then
 * call `FromStars`, which stores `totalXPCount`, and run the unlock checks last because those read
 * that count. The two bars share the stored previous values and `isIntroXPAnimPlayed`, which keeps
 * the end screen's bar from animating while the flag is set by the level-up panel. On a new level
 * the panel leads on from the fill to the bonus, and closing it starts the coin offer.
 */
#include "game/results/ExperienceLevels.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyLevel.h"
#include "game/play/SceneEffects.h"
#include "game/results/CoinFlipper.h"
#include "game/results/ResultEvents.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Holds the whole level last handled by `InterimScreenXPManager`, counted from 0, and not an
// amount of experience despite the key's text. It is what decides whether a level is new.
constexpr std::string_view LastShownLevelKey = "currentXPValue";

// World numbers count from 1 and mode values from 0, so world 1 takes the name of the mode with
// value 0.
std::string ModeName(int worldNumber) { return EnumName(static_cast<GameMode>(worldNumber - 1)); }

void ReportChapterUnlock(const TazuChapter& chapter, bool fromWinScreen) {
    const std::string mode = ModeName(chapter.Number);
    const std::string chapterPlayed = VeskGameConstants::ChapterPlayed();
    const int level = VeskGameConstants::LastPlayedLevelNo();
    VeskFirebaseHelper::UserProperty("unlock_" + mode, "1");
    const std::string spend = "spend_virtual_currency";
    LogEvent(spend,
             {{"item_name", "chapter_" + mode},
              {"virtual_currency_name", "xp"},
              {"xp", chapter.XPValueToUnlock},
              {"content_name", chapterPlayed}},
             false);
    if (fromWinScreen) LogEvent(spend, {{"chapter_played", chapterPlayed}}, false);
    LogEvent(spend, {{"level", level}});
    if (!fromWinScreen) return;
    LogEvent("chapter_unlock", {{"content_name", chapterPlayed},
                                {"chapter_played", chapterPlayed},
                                {"level", level},
                                {"xp_count", chapter.XPValueToUnlock},
                                {"source", "interim_screen"},
                                {"chapter_unlocked", ToLower(mode)},
                                {"action", "xp"}});
}

}  // namespace

// With 37 stars `xpLevel` is 3.7, so `totalXPCount` becomes 4, `xpLevelUP` 3 and `fraction` 0.7.
// The call writes stored state, so it must come before anything that compares against
// `totalXPCount`.
ExperienceLevel ExperienceLevel::FromStars() {
    ExperienceLevel level;
    level.xpLevel = VeskGameConstants::XPMultiplier * static_cast<float>(VeskGameConstants::totalStarCount());
    VeskGameConstants::totalXPCount.Set(static_cast<int>(level.xpLevel) + 1);
    // Read from the two-decimal text, as the stored values always were.
    const std::string shown = fmt::format("{:.2f}", level.xpLevel);
    const size_t point = shown.find('.');
    level.xpLevelUP = std::stoi(shown.substr(0, point));
    // For "3.70" the tail is ".70", and the added zero makes it "0.70". The point is always found
    // because the format prints two decimals.
    level.fraction = std::stof("0" + shown.substr(point));
    return level;
}

void CheckForChapterUnlock(bool fromWinScreen) {
    if (!GameManager::IsActive()) return;
    for (const auto& world : GameManager::Instance->Worlds().Items()) {
        auto* chapter = dynamic_cast<TazuChapter*>(world.get());
        // Chapters already unlocked are passed over, which keeps an unlock from being reported
        // again on a later screen.
        if (!chapter || VeskGameConstants::totalXPCount() < chapter->XPValueToUnlock || chapter->IsUnlocked) continue;
        chapter->IsUnlocked = true;
        chapter->UpdatePlayerPrefs();
        // The end screen reads this flag, keyed by mode name, to decide whether a chapter may be
        // entered, so the key must be built alike in both places.
        Prefs::SetInt(std::string(VeskGameConstants::KEY_ISCHAPTERUNLOCKED) + ModeName(chapter->Number), 1);
        Prefs::Save();
        // Chapter 1 is stored like the others but raises no events.
        if (chapter->Number >= 2) ReportChapterUnlock(*chapter, fromWinScreen);
    }
}

void CheckForCarUnlock(bool flush) {
    CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue) return;
    for (_DynamicCarProperties& car : catalogue->DynamicCars) {
        const std::string key = std::string(VeskGameConstants::KEY_ISCARUNLOCKED) + car._CarName;
        // The stored flag decides whether a car still needs unlocking, not `_IsCarUnlocked`. A car
        // without `_UnlockByXP` is skipped whatever its experience value.
        if (VeskGameConstants::totalXPCount() < car._XPValue || !car._UnlockByXP || Prefs::GetInt(key) == 1) continue;
        VeskGameConstants::UnlockCar(car._CarName);
        if (flush) Prefs::Save();
        car._IsCarUnlocked = true;
    }
}

void CalculateXP::Describe(Type<CalculateXP>& type) {
    type.Field("XPFillSlider", &CalculateXP::XPFillSlider)
        .Field("XPBarGlow", &CalculateXP::XPBarGlow)
        .Field("duration", &CalculateXP::duration);
}

void CalculateXP::ShowFill(float fill) {
    if (XPFillSlider) XPFillSlider->SetValueWithoutNotify(fill);
}

void CalculateXP::OnStart() {
    // The old fill goes up first, so an animation starts from where the player last saw the bar.
    ShowFill(VeskGameConstants::previousXPFloat());
    const ExperienceLevel level = ExperienceLevel::FromStars();
    xpLevel = level.xpLevel;
    xpLevelUP = level.xpLevelUP;
    // The bar animates only on the end screen, and only when the level-up panel has not left its
    // flag set. Elsewhere it jumps to the current fraction.
    if (Scenes::ActiveName() == "GameOver" && !VeskGameConstants::isIntroXPAnimPlayed) {
        Start(FillBar(xpLevel - VeskGameConstants::previousXP(), {}, {}));
    } else {
        ShowFill(level.fraction);
        VeskGameConstants::previousXPFloat.Set(level.fraction);
        if (XPBarGlow) XPBarGlow->SetActive(false);
    }
    CheckForChapterUnlock(false);
    CheckForCarUnlock(false);
}

// `target` is a difference in levels, not an end position: going from level 3.8 to 4.2 passes 0.4.
// With a duration of 0 the loop is skipped and `onDone` runs straight away.
Task CalculateXP::FillBar(float target, std::function<void()> onWrap, std::function<void()> onDone) {
    if (XPBarGlow) XPBarGlow->SetActive(true);
    float from = VeskGameConstants::previousXPFloat();
    float to = from + target;
    // Both values are stored before the first wait, so leaving the screen during the fill does not
    // lose them. From 0.8 with a target of 0.4, `to` is 1.2 and 0.2 is stored.
    VeskGameConstants::previousXPFloat.Set(to > 1 ? to - 1 : to);
    VeskGameConstants::previousXP.Set(xpLevel);
    for (float elapsed = 0; elapsed < static_cast<float>(duration); elapsed += Time::Delta()) {
        const float value = Lerp(from, to, elapsed / static_cast<float>(duration));
        // In that example the value passes 0.99 just before halfway. The range then becomes 0 to
        // 0.2 while `elapsed` runs on, so the bar resumes near 0.1 on the next frame; this frame
        // still draws the nearly full value.
        if (value > 0.99f) {
            from = 0;
            to -= 1;
            if (onWrap) onWrap();
        }
        ShowFill(value);
        co_await NextFrame();
    }
    if (XPBarGlow) XPBarGlow->SetActive(false);
    if (onDone) onDone();
}

void InterimScreenXPManager::Describe(Type<InterimScreenXPManager>& type) {
    type.Extends<CalculateXP>()
        .Field("XPPanel", &InterimScreenXPManager::XPPanel)
        .Field("okButton", &InterimScreenXPManager::okButton)
        .Field("XPLevelText", &InterimScreenXPManager::XPLevelText)
        .Field("BonusCoinsText", &InterimScreenXPManager::BonusCoinsText)
        .Field("interimCar", &InterimScreenXPManager::interimCar)
        .Method("StartXPAnim", &InterimScreenXPManager::StartXPAnim)
        .Method("GiveBonus", &InterimScreenXPManager::GiveBonus)
        .Method("CloseXpPanel", &InterimScreenXPManager::CloseXpPanel);
}

void InterimScreenXPManager::OnCreate() {
    if (!_inst) _inst = this;
}

// This replaces the base class's `OnStart` and does not call it, so the steps both need are
// repeated here.
void InterimScreenXPManager::OnStart() {
    ShowFill(VeskGameConstants::previousXPFloat());
    xpLevelInc = VeskGameConstants::previousXPFloat();
    const ExperienceLevel level = ExperienceLevel::FromStars();
    xpLevel = level.xpLevel;
    xpLevelUP = level.xpLevelUP;
    // The comparison must come before the key is rewritten below, or no level would ever count as
    // new.
    const bool levelledUp = Prefs::GetInt(LastShownLevelKey) < xpLevelUP;
    if (BonusCoinsText) BonusCoinsText->Owner().SetActive(levelledUp);
    if (levelledUp) {
        VeskAdHelper::ToggleBanner(false);
        if (XPPanel) XPPanel->SetActive(true);
        StartXPAnim();
        if (interimCar) interimCar->SetActive(false);
        // The bonus is cut down to a multiple of ten: a multiplier of 0.5 on 470 coins gives 23.5,
        // then 23, then 230. `GiveBonus` pays this stored amount and does not work it out again.
        VeskGameConstants::XPLevelBonus =
            static_cast<int>(VeskGameConstants::XPBonusMultiplier() *
                             static_cast<float>(VeskGameConstants::totallevelCoinsEarnedMultiplied()) / 10) *
            10;
        if (BonusCoinsText) BonusCoinsText->SetText(std::to_string(VeskGameConstants::XPLevelBonus));
    } else {
        // Without a new level no bar runs here, and the cleared flag leaves the fill to the end
        // screen's bar.
        VeskGameConstants::isIntroXPAnimPlayed = false;
    }
    Prefs::SetInt(LastShownLevelKey, xpLevelUP);
    VeskGameConstants::previousXPInterimInt.Set(xpLevelUP);
    // Levels are counted from 0 internally and from 1 on screen.
    if (XPLevelText) XPLevelText->SetText(std::to_string(xpLevelUP + 1));
    CheckForChapterUnlock(true);
    CheckForCarUnlock(true);
}

void InterimScreenXPManager::StartXPAnim() {
    VeskAdHelper::ToggleBanner(false);
    VeskGameConstants::isIntroXPAnimPlayed = true;
    // The button stays hidden until `onDone` brings it back at the end of the fill.
    if (okButton) okButton->SetActive(false);
    Start(FillBar(
        xpLevel - VeskGameConstants::previousXP(),
        [this] {
            if (XPLevelText) XPLevelText->SetText(std::to_string(xpLevelUP + 1));
        },
        [this] {
            if (okButton) okButton->SetActive(true);
            VeskGameConstants::isIntroXPAnimPlayed = false;
        }));
}

void InterimScreenXPManager::GiveBonus() {
    // One level-up pays once, however often its button is tapped before the panel closes.
    if (bonusPaid) return;
    bonusPaid = true;
    if (const Ref<ParticleSpawner> spawner = Object::FindOfType<ParticleSpawner>())
        if (spawner->spawnedParticle) spawner->spawnedParticle->Destroy();
    const int bonus = VeskGameConstants::XPLevelBonus;
    ScoreManager::UpdateCoinBalance(bonus);
    VeskGameConstants::CoinsEarned.Set(VeskGameConstants::CoinsEarned() + bonus);
    const std::string chapter = VeskGameConstants::ChapterPlayed();
    LogEvent("xp_levelup_screen", {{"content_name", chapter},
                                   {"chapter_played", chapter},
                                   {"level", VeskGameConstants::LastPlayedLevelNo()},
                                   {"coins_collected", std::to_string(bonus)}});
    Delay("CloseXpPanel", 1, [this] { CloseXpPanel(); });
}

// The coin offer's clock starts here, so after a level-up it does not run behind the panel. The
// banner hidden when the panel opened comes back as well.
void InterimScreenXPManager::CloseXpPanel() {
    if (XPPanel) XPPanel->SetActive(false);
    VeskAdHelper::ToggleBanner(true);
    if (CoinFlipper::instance) CoinFlipper::instance->InitTimer();
}

void ShowXPSkilllevel::Show() {
    if (Ref<Text> text = Get<Text>()) text->SetText(ToUpper(VeskGameConstants::skillLevel()));
}

void StartXPAnim::Describe(Type<StartXPAnim>& type) { type.Method("StartXPAnimation", &StartXPAnim::StartXPAnimation); }

void StartXPAnim::StartXPAnimation() {
    if (InterimScreenXPManager::_inst) InterimScreenXPManager::_inst->StartXPAnim();
}

}  // namespace kerbside
