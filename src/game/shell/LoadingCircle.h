#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace kerbside {

class Image;
class Text;

/// The start-up bar of the first scene. It fixes the language, eases its fill towards a target that each progress
/// report raises, loads the title scene once nearly full, and removes itself when that scene is up. It reports once
/// by itself when it is enabled and once when "MainScene" has loaded. One persistent instance.
class LoadingCircle : public Component {
public:
    static void Describe(Type<LoadingCircle>& type);

    static inline Ref<LoadingCircle> instance;

    /// One progress report.
    void UpdateLoadedTo();
    /// A progress report from outside the game code; the text is ignored.
    void UpdateLoadedTo(const std::string&) { UpdateLoadedTo(); }
    /// The device locale as language, "_" and country: "en_US".
    static std::string GetLocaleCode();
    /// The game's language name for a locale code, by the start-up's rules.
    static std::string LanguageForLocale(const std::string& localeCode, const std::string& systemLanguage);

    float LoadedTo() const { return loadedTo; }
    void SetLoadedTo(float value);

    Ref<Image> LoadingBarFill;
    Ref<Text> loadingPercentage;
    float t = 0;                       ///< eased progress, 0..1
    float loadIncrementValue = 0.35f;  ///< added to the target per report
    bool startLoadingAnim = false;
    std::string SceneToLoad = "Intro";

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void SceneLoaded(const std::string& name, LoadMode mode);
    void ShowFill(float fill);
    static void PickLanguage();

    float loadedTo = 0.35f;  ///< the target of `t`, 0..1
    bool reportedMainScene = false;
    ListenerId sceneListener = ListenerId::None;
};

}  // namespace kerbside
