#include "game/shell/LoadingVisualiser.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void LoadingVisualiser::Describe(Type<LoadingVisualiser>& type) {
    type.Field("m_ProgressSlider", &LoadingVisualiser::m_ProgressSlider)
        .Field("m_ProgressText", &LoadingVisualiser::m_ProgressText)
        .Field("LevelText", &LoadingVisualiser::LevelText)
        .Field("nextPlayButton", &LoadingVisualiser::nextPlayButton)
        .Field("loadingGameObj", &LoadingVisualiser::loadingGameObj)
        .Method("AllLevelDetailsLoadedOpenScenesNow", &LoadingVisualiser::AllLevelDetailsLoadedOpenScenesNow)
        .Method("Destruct", &LoadingVisualiser::Destruct);
}

void LoadingVisualiser::OnCreate() {
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().MakePersistent();
    Time::SetScale(1);
    if (nextPlayButton) nextPlayButton->SetActive(false);
    if (LevelText && GameManager::IsActive() && GameManager::Instance->Levels().Selected())
        LevelText->SetText(fmt::format("LEVEL {:02}", VeskGameConstants::CurrentLevelNumber()));
    startLoadingAnim = true;
}

void LoadingVisualiser::ShowFill(float fill) {
    loadingfloat = fill;
    if (m_ProgressSlider) m_ProgressSlider->SetFillAmount(fill);
    if (m_ProgressText) m_ProgressText->SetText(std::to_string(static_cast<int>(fill * 100)) + "%");
}

void LoadingVisualiser::OnFrame() {
    if (!startLoadingAnim) return;
    const float fill = 0.8f * std::clamp(t, 0.f, 1.f);
    ShowFill(fill);
    t += Time::Delta() * 0.25f;
    if (fill <= startPercentage) return;
    startLoadingAnim = false;
    Repeat("Step", 0, 0.6f, [this] { Step(); });
    LoadingMultipleScenes::LoadLevels(false);
}

void LoadingVisualiser::Step() {
    float next = loadingfloat + Random::Range(0.f, 0.2f);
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
    const std::string event = "start_level";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "opening_coin_balance", ScoreManager::GetCoinBalance(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "source", VeskGameConstants::levelFromSource, true);
    Time::SetScale(1);
    if (nextPlayButton) nextPlayButton->SetActive(false);
    Delay("Destruct", 0.5f, [this] { Destruct(); });
}

void LoadingVisualiser::Destruct() { Owner().Destroy(); }

}  // namespace kerbside
