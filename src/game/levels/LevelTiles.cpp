/*
 * Fills the level and grade tiles and turns their taps into scene loads, and keeps the selected
 * grade in both a game variable and the preferences. A level tile takes its Number in
 * SetupDisplay, and a tap then runs through the checks in ClickUnlocked, the selection in
 * LoadLevelDirectly and the counting and loading in LoadLevel. A grade tile opens on a stored flag
 * and records its grade before the level grid loads.
 */
#include "game/levels/LevelTiles.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyLevel.h"
#include "game/levels/ChapterUnlocks.h"
#include "game/levels/LevelDataManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Its presence alone marks the first lesson's tap as logged; the value stored under it is not read
// here.
constexpr std::string_view FirstTapKey = "FTUE_tap_level_1";

// The enumerator's name is part of the stored key, so renaming a grade would make its saved unlock
// unreachable.
std::string DifficultyFlag(ACADEMYDIFFICULTY difficulty) {
    return std::string(VeskGameConstants::KEY_ISDIFFICULTYUNLOCKED) + EnumName(difficulty);
}

// The fallback of 1 makes number - minimum + 1 return the plain number for a mode without a range.
int WorldMinimum(GameMode mode) {
    const auto& ranges = GameManager::Instance->WorldLevelNumbers;
    const size_t index = static_cast<size_t>(mode);
    return index < ranges.size() ? ranges[index].Min : 1;
}

int AddToCount(const std::string& key) {
    const int count = Prefs::GetInt(key) + 1;
    Prefs::SetInt(key, count);
    Prefs::Save();
    return count;
}

}  // namespace

// The text is looked up by the grade's numeric value, so value 2 reads "Difficulty2", and
// reordering the grades would swap their names. The result is dereferenced unchecked, so the
// lookup has to yield a text.
std::string DifficultyText(ACADEMYDIFFICULTY difficulty) {
    return *GlobalLocalisation::GetText(fmt::format("Difficulty{}", static_cast<int>(difficulty)), {}, true);
}

// The game variable wins over the stored preference, which answers when there is no active game or
// no such variable. SetSelectedDifficulty writes both so that they agree.
int SelectedDifficulty() {
    if (GameManager::IsActive())
        if (IntVariable* variable = GameManager::Instance->Variables.GetInt("AcademyDifficulty"))
            return variable->Value;
    return Prefs::GetInt("AcademyDifficulty");
}

void SetSelectedDifficulty(ACADEMYDIFFICULTY difficulty) {
    const int value = static_cast<int>(difficulty);
    if (GameManager::IsActive())
        if (IntVariable* variable = GameManager::Instance->Variables.GetInt("AcademyDifficulty"))
            variable->Value = value;
    Prefs::SetInt("AcademyDifficulty", value);
    Prefs::Save();
}

void TazuLevelButton::Describe(Type<TazuLevelButton>& type) {
    type.Extends<LevelButton>()
        .Field("LevelScene", &TazuLevelButton::LevelScene)
        .Field("LevelStatus", &TazuLevelButton::LevelStatus)
        .Field("LevelNumber", &TazuLevelButton::LevelNumber)
        .Field("Glow", &TazuLevelButton::Glow);
}

void TazuLevelButton::SetupDisplay() {
    LevelButton::SetupDisplay();
    Level* level = Item();
    if (!level || !GameManager::IsActive()) return;
    // LoadLevelDirectly and LoadLevel rely on this number, so the tile must be set up before
    // either runs; until then it is 0.
    l = level->Number;
    if (StarsWonGameObject) StarsWonGameObject->SetActive(level->IsUnlocked);
    if (LevelStatus) LevelStatus->SetActive(level->IsUnlocked);
    const GameManager& game = *GameManager::Instance;
    const World* world = game.Worlds().Selected();
    // A world's Number is one more than its mode's value: world 1 is mode 0. The label counts
    // within the selected world, so with a minimum of 151 level 153 shows 3.
    const int selectedMinimum = world ? WorldMinimum(static_cast<GameMode>(world->Number - 1)) : 1;
    if (LevelNumber) LevelNumber->SetText(std::to_string(level->Number - selectedMinimum + 1));
    if (Glow) {
        const GameMode mode = VeskGameConstants::gameMode();
        const auto& ranges = game.WorldLevelNumbers;
        const size_t index = static_cast<size_t>(mode);
        const int maximum = index < ranges.size() ? ranges[index].Max : 0;
        const int frontier = LevelDataManager::instance ? LevelDataManager::instance->GetLastUnlockedLevel(mode) : 0;
        // The last level of the mode's range does not glow even when it is the frontier. Without a
        // LevelDataManager the frontier is 0, which matches no level numbered from 1.
        Glow->SetActive(level->Number == frontier && level->Number != maximum);
    }
}

// The checks run before anything is selected or counted, so a refused tap leaves the selection and
// the played counts as they were.
void TazuLevelButton::ClickUnlocked() {
    Level* level = Item();
    if (!level || !GameManager::IsActive() || !LevelDataManager::instance) return;
    const GameMode mode = VeskGameConstants::gameMode();
    if (mode == GameMode::Open_World && !ChapterIsUnlocked(GameMode::Open_World)) {
        if (ShowUnlockChapterPopUp::instance) ShowUnlockChapterPopUp::instance->CheckForChapterUnlocked();
        return;
    }
    VeskGameConstants::levelFromSource = "level_select";
    const int number = level->Number;
    const int minimum = WorldMinimum(mode);
    if (!LevelDataManager::PassesGracePlays(number - minimum + 1)) return;
    if (mode == GameMode::Open_World) {
        // Free drive needs the connection for every level, even those within the grace count.
        if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
        // The place in the world, counted from 0, is the drive mode: level 153 with a minimum of
        // 151 gives value 2. The levels must therefore stay in the order of the FreeDriveModes
        // values.
        VeskGameConstants::freeDriveMode = static_cast<FreeDriveModes>(number - minimum);
    } else if (number == minimum && !Prefs::Has(FirstTapKey)) {
        Prefs::SetString(FirstTapKey, "oneTime");
        VeskFirebaseHelper::LogFireBaseEvent("academy_ftue_tap_level_1", "tap", "tap", false);
    }
    LoadLevelDirectly();
}

// Selects and saves first, since LoadLevel reads the selected level to find the lesson's grade. A
// direct call skips the checks made in ClickUnlocked.
void TazuLevelButton::LoadLevelDirectly() {
    LevelGameItemManager& levels = GameManager::Instance->Levels();
    levels.SetSelected(l);
    if (Level* selected = levels.Selected()) selected->UpdatePlayerPrefs();
    Prefs::Save();
    LoadLevel();
}

void TazuLevelButton::LoadLevel() {
    const GameMode mode = VeskGameConstants::gameMode();
    // A start is counted per mode, and an academy lesson once more under its grade: a NOVICE
    // lesson adds to "academy_played" and "novice_played". The lower-cased names are stored keys,
    // so they must not change.
    AddToCount(ToLower(EnumName(mode)) + "_played");
    if (mode == GameMode::Academy) {
        if (auto* lesson = dynamic_cast<AcademyLevel*>(GameManager::Instance->Levels().Selected())) {
            lesson->ShowNewTag = false;
            const std::string key = ToLower(EnumName(lesson->Difficulty)) + "_played";
            VeskFirebaseHelper::UserProperty(key, std::to_string(AddToCount(key)));
        }
    }
    VeskGameConstants::LevelSceneToLoad = fmt::format(fmt::runtime(LevelScene), l);
    LoadingMultipleScenes::LoadScenes(VeskGameConstants::CityPartsToLoad());
}

void AcademyDifficultyButton::Describe(Type<AcademyDifficultyButton>& type) {
    type.Field("Adifficulty", &AcademyDifficultyButton::Adifficulty)
        .Field("SceneToLoad", &AcademyDifficultyButton::SceneToLoad)
        .Field("DifficultyLabel", &AcademyDifficultyButton::DifficultyLabel)
        .Field("starsCollected", &AcademyDifficultyButton::starsCollected)
        .Field("ProgressFill", &AcademyDifficultyButton::ProgressFill)
        .Field("Lock", &AcademyDifficultyButton::Lock)
        .Field("LockText", &AcademyDifficultyButton::LockText)
        .Field("Glow", &AcademyDifficultyButton::Glow)
        .Field("LocalLocktext", &AcademyDifficultyButton::LocalLocktext)
        .Method("OpenAcademyLevelScene", &AcademyDifficultyButton::OpenAcademyLevelScene);
}

bool AcademyDifficultyButton::IsOpen() const { return Prefs::GetInt(DifficultyFlag(Adifficulty)) == 1; }

void AcademyDifficultyButton::OnCreate() {
    // Every tile writes this, whatever its own grade, so the first grade needs no unlocking. The
    // other grades stay locked until their flag is set to 1 elsewhere.
    Prefs::SetInt(DifficultyFlag(ACADEMYDIFFICULTY::NOVICE), 1);
    b = Get<Button>();
    if (b) b->OnClick().AddListener(this, &AcademyDifficultyButton::OpenAcademyLevelScene);
    if (Glow) Glow->SetActive(SelectedDifficulty() == static_cast<int>(Adifficulty));
}

void AcademyDifficultyButton::OnStart() {
    if (DifficultyLabel) DifficultyLabel->SetText(DifficultyText(Adifficulty));
    const LevelDataManager* levels = LevelDataManager::instance.Get();
    const int stars = levels ? levels->GetTotalStarsWonForDifficulty(Adifficulty) : 0;
    // A lesson gives up to three stars: 20 lessons make 60, so 15 stars read "15/60" and fill a
    // quarter of the bar. Without a LevelDataManager both figures are 0.
    const int total = 3 * (levels ? levels->GetTotalLevelsForDifficulty(Adifficulty) : 0);
    if (starsCollected) starsCollected->SetText(fmt::format("{}/{}", stars, total));
    // A grade without lessons fills nothing, rather than dividing by zero.
    if (ProgressFill)
        ProgressFill->SetFillAmount(total > 0 ? static_cast<float>(stars) / static_cast<float>(total) : 0.f);
    const bool open = IsOpen();
    if (Lock) Lock->SetActive(!open);
    if (starsCollected) starsCollected->Owner().SetActive(open);
    // The first grade has no grade before it, and the subtraction below would leave the enum's
    // range. For the others it needs grades with consecutive values in unlocking order.
    if (open || !LockText || Adifficulty == ACADEMYDIFFICULTY::NOVICE) return;
    const auto previous = static_cast<ACADEMYDIFFICULTY>(static_cast<int>(Adifficulty) - 1);
    const int last = levels ? levels->GetLastLevelNumberForDifficulty(previous) : 0;
    const std::vector<FormatArg> arguments{DifficultyText(previous), last};
    LockText->SetText(LocalLocktext.FormatValue(arguments));
}

void AcademyDifficultyButton::OpenAcademyLevelScene() {
    // The button is wired on locked tiles too, so this check is what keeps a locked grade shut.
    if (!IsOpen()) return;
    const std::string tapKey = ToLower(EnumName(Adifficulty)) + "_tap";
    VeskFirebaseHelper::UserProperty(tapKey, std::to_string(AddToCount(tapKey)));
    VeskFirebaseHelper::LogFireBaseEvent("select_content", "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent("select_content", "chapter_state", "unlocked", true);
    // Stored before the scene changes, so that the level grid can read the chosen grade as it
    // starts.
    SetSelectedDifficulty(Adifficulty);
    Scenes::Load(SceneToLoad);
}

}  // namespace kerbside
