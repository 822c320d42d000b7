/*
 * Runs the loading screen as a chain of timed steps rather than by measuring the loads. OnCreate
 * sets the titles and tip and starts the bar, OnFrame moves it until the queued scenes may load,
 * Step finishes it in random jumps and freezes the clock, and the Play button or a key releases
 * the level and removes the screen. loadingfloat carries the bar's value from OnFrame to Step. The
 * coroutines behind PassLoader keep loadPercentage and admit the scenes; they do not move the bar.
 */
#include "game/shell/LoadingVisualiser.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/garage/BaseGarage.h"
#include "game/play/GamePlayManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void LoadingVisualiser::Describe(Type<LoadingVisualiser>& type) {
    type.Field("m_ProgressSlider", &LoadingVisualiser::m_ProgressSlider)
        .Field("m_ProgressText", &LoadingVisualiser::m_ProgressText)
        .Field("LevelText", &LoadingVisualiser::LevelText)
        .Field("levelText", &LoadingVisualiser::levelText)
        .Field("chapterName", &LoadingVisualiser::chapterName)
        .Field("descText", &LoadingVisualiser::descText)
        .Field("firstTimeText_Android", &LoadingVisualiser::firstTimeText_Android)
        .Field("desctiptionTexts", &LoadingVisualiser::desctiptionTexts)
        .Field("nextPlayButton", &LoadingVisualiser::nextPlayButton)
        .Field("loadingGameObj", &LoadingVisualiser::loadingGameObj)
        .Method("AllLevelDetailsLoadedOpenScenesNow", &LoadingVisualiser::AllLevelDetailsLoadedOpenScenesNow)
        .Method("Destruct", &LoadingVisualiser::Destruct);
}

void LoadingVisualiser::OnCreate() {
    // The screen persists across scene loads, so a second one can appear while the first still
    // lives; the newcomer removes its own object and leaves the first in charge.
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
    BaseGarage::abaundendTriggered = false;
    Owner().MakePersistent();
    Time::SetScale(1);
    if (nextPlayButton) nextPlayButton->SetActive(false);
    ShowTitles();
    ShowTip();
    startLoadingAnim = true;
}

void LoadingVisualiser::ShowTitles() {
    const bool freeDrive = VeskGameConstants::gameMode() == GameMode::Open_World;
    if (LevelText) {
        LevelText->Owner().SetActive(!freeDrive);
        // The number is padded to two digits: level 7 gives "07" and, with the default pattern,
        // "LEVEL 07". Upper case is applied after the number is filled in, so it covers the whole
        // label.
        const FormatArg number = fmt::format("{:02}", VeskGameConstants::CurrentLevelNumber());
        LevelText->SetText(ToUpper(levelText.FormatValue(std::span(&number, 1))));
    }
    if (!chapterName) return;
    const char* key = freeDrive ? "Openworld.Freedrive.Text" : "Menu.Career.Text";
    chapterName->SetText(ToUpper(GlobalLocalisation::GetText(key).value_or(key)));
}

void LoadingVisualiser::ShowTip() {
    if (!Prefs::GetInt("firstTimeTextLoad", 0)) {
        if (descText) descText->SetText(firstTimeText_Android.GetValue());
        Prefs::SetInt("firstTimeTextLoad", 1);
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_intro_screen", "action", "tap", true);
        return;
    }
    if (desctiptionTexts.empty()) return;
    const int count = static_cast<int>(desctiptionTexts.size());
    // A stored index past the list (a shorter list in a later version) starts it again.
    const int index = std::clamp(Prefs::GetInt("loadingTextCount", 0), 0, count - 1);
    if (descText) descText->SetText(desctiptionTexts[static_cast<size_t>(index)].GetValue());
    // With five tips, index 2 stores 3 and index 4 wraps to 0. A stored 7 is clamped to 4, so the
    // last tip shows before the wrap. The modulo needs a non-empty list, which the return above
    // ensures.
    Prefs::SetInt("loadingTextCount", (index + 1) % count);
}

void LoadingVisualiser::ShowFill(float fill) {
    loadingfloat = fill;
    if (m_ProgressSlider) m_ProgressSlider->SetFillAmount(fill);
    if (m_ProgressText) m_ProgressText->SetText(std::to_string(static_cast<int>(fill * 100)) + "%");
}

void LoadingVisualiser::OnFrame() {
    // Enter or Space presses Play once it shows.
    const bool pressed = Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Space);
    // AllLevelDetailsLoadedOpenScenesNow hides the button, so pressing the key again does not
    // start the level twice.
    if (pressed && nextPlayButton && nextPlayButton->IsActive()) AllLevelDetailsLoadedOpenScenesNow();
    if (!startLoadingAnim) return;
    const float fill = 0.8f * std::clamp(t, 0.f, 1.f);
    ShowFill(fill);
    t += Time::Delta() * 0.25f;
    // The bar can reach 0.8 at most, so startPercentage must stay below that or the scenes are
    // never loaded. At 0.75, t must pass 0.9375, which takes about 3.75 seconds at a quarter per
    // second.
    if (fill <= startPercentage) return;
    // Clearing the flag makes the lines below run once. OnFrame no longer writes the bar, and Step
    // takes over from the value in loadingfloat.
    startLoadingAnim = false;
    Repeat("Step", 0, 0.6f, [this] { Step(); });
    LoadingMultipleScenes::LoadLevels(false);
}

void LoadingVisualiser::Step() {
    float next = loadingfloat + Random::Range(0.f, 0.2f);
    // Each step adds up to 0.2, and anything from 0.9 is raised to full: 0.765 plus 0.1 shows 86%,
    // and a further 0.05 gives 0.915 and ends at 100%. Cancelling the repeat keeps Step from
    // freezing the clock again after Play.
    if (next >= 0.9f) {
        next = 1;
        CancelDelayed("Step");
        if (loadingGameObj) loadingGameObj->SetActive(false);
        if (nextPlayButton) nextPlayButton->SetActive(true);
        Time::SetScale(0);
    }
    ShowFill(next);
}

void LoadingVisualiser::AllLevelDetailsLoadedOpenScenesNow() {
    // Whatever the analytics meet, the level must run and the screen go.
    Time::SetScale(1);
    if (nextPlayButton) nextPlayButton->SetActive(false);
    Delay("Destruct", 0.5f, [this] { Destruct(); });
    LogLevelStart();
}

void LoadingVisualiser::LogLevelStart() {
    // A level scene that failed to load has no hub; its number then comes from the selection.
    const int level = GamePlayManager::gameManager ? GamePlayManager::gameManager->CurrentLevelNumber()
                                                   : VeskGameConstants::CurrentLevelNumber();
    if (!Prefs::Has("FTUE_tap_level_info")) {
        Prefs::SetString("FTUE_tap_level_info", "oneTime");
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_level_start", "content_name", "career", false);
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_level_start", "level", level, true);
    }
    const std::string event = "start_level";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "level", level, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "opening_coin_balance", ScoreManager::GetCoinBalance(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "opening_bp_balance", ScoreManager::GetBluePrintsBalance(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "session_count", VeskGameConstants::SessionCounter(), false);
    const auto control = static_cast<ControlType>(VeskGameConstants::CurrentControlType());
    VeskFirebaseHelper::LogFireBaseEvent(event, "controls", ToLower(EnumName(control)), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "manual", VeskGameConstants::IsManualTransmission() ? "on" : "off",
                                         false);
    if (VeskGameConstants::isTestDriving()) {
        const std::string car = VeskGameConstants::CurrentCar();
        // The catalogue may be absent; the car is then reported as number 0 with an empty category
        // rather than left out of the event.
        const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
        VeskFirebaseHelper::LogFireBaseEvent(event, "type", "test_drive", false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "item_name", car, false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "item_no", catalogue ? catalogue->GetCurrentCarNumber(car) : 0,
                                             false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "item_category",
                                             catalogue ? EnumName(catalogue->GetCurrentCarCategory(car)) : "", false);
    }
    VeskFirebaseHelper::LogFireBaseEvent(event, "source", VeskGameConstants::levelFromSource, true);
    if (!Prefs::Has("display_ftue_tutorial")) {
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_tutorial", "shown", "shown", false);
        Prefs::SetInt("display_ftue_tutorial", 1);
    }
}

void LoadingVisualiser::Destruct() { Owner().Destroy(); }

void LoadingVisualiser::PassLoader(std::vector<std::shared_ptr<SceneLoad>> operations) {
    Start(FollowLoads(std::move(operations)));
}

void LoadingVisualiser::PassLoader(std::shared_ptr<SceneLoad> operation) { Start(FollowLoad(std::move(operation))); }

// The list is taken by value because the coroutine outlives the PassLoader call; a reference would
// dangle after the first wait.
Task LoadingVisualiser::FollowLoads(std::vector<std::shared_ptr<SceneLoad>> operations) {
    // A load held back from activation stops at 0.9, which counts as ready here.
    const auto ready = [](const std::shared_ptr<SceneLoad>& load) { return load->done || load->Progress() >= 0.9f; };
    for (;;) {
        float sum = 0;
        for (const std::shared_ptr<SceneLoad>& load : operations) sum += load->Progress();
        // Loads at 0.9 and 0.3 give 0.6. An empty list counts as complete, which also avoids a
        // division by zero, and all_of then ends the loop at once.
        loadPercentage = operations.empty() ? 1 : sum / static_cast<float>(operations.size());
        if (std::all_of(operations.begin(), operations.end(), ready)) break;
        Log::Info("Loading {}", loadPercentage);
        co_await NextFrame();
    }
    // Admission waits for the slowest load, so this loop lets no scene of the group in before the
    // others are ready.
    for (const std::shared_ptr<SceneLoad>& load : operations) load->allowActivation = true;
}

Task LoadingVisualiser::FollowLoad(std::shared_ptr<SceneLoad> operation) {
    // Must come before the loop: a load still held back stops short of done, and the wait would
    // never end.
    operation->allowActivation = true;
    while (!operation->done) {
        loadPercentage = operation->Progress();
        co_await NextFrame();
    }
    loadPercentage = 1;
}

}  // namespace kerbside
