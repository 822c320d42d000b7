#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/gamestructure/buttons/GameItemButtons.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class Button;
class Image;
class Text;

/// A lesson's tile in the level grid, also used by free drive: the lesson's number within its world, the glow on the
/// player's frontier, and a tap that checks the chapter, the grace plays and the connection before loading it.
class TazuLevelButton : public LevelButton {
public:
    static void Describe(Type<TazuLevelButton>& type);

    void SetupDisplay() override;
    void ClickUnlocked() override;
    void LoadLevelDirectly();
    void LoadLevel();

    std::string LevelScene = "Level_{0}";
    Ref<Object> LevelStatus;
    Ref<Text> LevelNumber;
    Ref<Object> Glow;
    int l = 0;  ///< the tile's level Number
};

/// A grade's tile on the academy menu: its name, stars won of the grade's total, and a lock naming the grade and
/// lesson that open it. A tap on an open grade opens its level grid.
class AcademyDifficultyButton : public Component {
public:
    static void Describe(Type<AcademyDifficultyButton>& type);

    void OpenAcademyLevelScene();

    ACADEMYDIFFICULTY Adifficulty = ACADEMYDIFFICULTY::NOVICE;
    std::string SceneToLoad = "Academy_LevelSelect";
    Ref<Text> DifficultyLabel, starsCollected;
    Ref<Image> ProgressFill;
    Ref<Object> Lock;
    Ref<Text> LockText;
    Ref<Object> Glow;
    /// {0} the grade before, {1} the Number of its last lesson.
    LocalisableText LocalLocktext;
    Ref<Button> b;

private:
    void OnCreate() override;
    void OnStart() override;
    bool IsOpen() const;
};

/// The name of a grade in the current language.
std::string DifficultyText(ACADEMYDIFFICULTY difficulty);

}  // namespace kerbside
