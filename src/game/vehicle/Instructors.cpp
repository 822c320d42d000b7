/*
 * Runs the intro character and the choice of instructor, with preferences and `VeskGameConstants`
 * carrying state between scenes. `InstantiateIntroCharacter` picks a template by a stored counter
 * and advances it, while `CharacterIntroSmb` keeps a separate counter in memory for the animation.
 * `InstructorScreen` stores the chosen group and decides which scene follows.
 * `LoadInstructorImage` later reads that group and the stored mood, and asks `InstructorData` for
 * a random matching face.
 */
#include "game/vehicle/Instructors.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CharacterGroup.h"
#include "game/vehicle/Characters.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

constexpr const char* AnimCounterKey = "animCounter";
constexpr const char* FirstLevelSelect = "FTUE_LevelSelect";

// Gives 0 without a manager, which puts every index out of range, so both counter functions then
// fall back to 0.
size_t IntroTemplates() { return CharacterManager::instance ? CharacterManager::instance->IntroCharacter.size() : 0; }

// Tells whether the player came from the start of the game, the one case in which the group
// control may be switched off.
bool AfterIntro() {
    const std::string& previous = VeskGameConstants::PreviousScene();
    return previous == "Intro" || previous == "MainScene";
}

}  // namespace

void InstantiateIntroCharacter::Describe(Type<InstantiateIntroCharacter>& type) {
    type.Field("NextAnimTest", &InstantiateIntroCharacter::NextAnimTest)
        .Field("CharacterCamera", &InstantiateIntroCharacter::CharacterCamera);
}

int InstantiateIntroCharacter::animCounter() {
    // A stored index beyond the templates (the list has shrunk since) starts again at the first.
    const int stored = PreferencesFactory::GetInt(AnimCounterKey);
    return stored >= 0 && static_cast<size_t>(stored) < IntroTemplates() ? stored : 0;
}

// This is where the turn wraps round: with 3 templates, `OnStart` passes 3 after showing index 2,
// and 0 is stored. Saving at once keeps the turn if the game ends soon after.
void InstantiateIntroCharacter::SetAnimCounter(int value) {
    PreferencesFactory::SetInt(AnimCounterKey, value >= 0 && static_cast<size_t>(value) < IntroTemplates() ? value : 0);
    PreferencesFactory::Save();
}

// Needs the `CharacterManager` instance to be set before this runs. Each early return leaves
// `IntroCharacter` unset, which `IntroAnimTest` checks for.
void InstantiateIntroCharacter::OnStart() {
    if (NextAnimTest) NextAnimTest->Owner().SetActive(false);
    if (!CharacterManager::instance) {
        Log::Error("Add the character manager, with its intro templates, to this scene");
        return;
    }
    const std::vector<Ref<Object>>& templates = CharacterManager::instance->IntroCharacter;
    if (templates.empty()) {
        Log::Error("Give the character manager its intro templates");
        return;
    }
    const int index = animCounter();
    const Ref<Object>& chosen = templates[static_cast<size_t>(index)];
    if (!chosen) return;
    IntroCharacter = &chosen->Instantiate(&Owner());
    // Advances only after a character has been made, so a failed start does not use up a turn.
    SetAnimCounter(index + 1);
    const std::string& name = chosen->Name();
    // These pose corrections go by the exact template name; renaming a template loses its
    // correction.
    if (name == "FTeacher1Intro") IntroCharacter->SetLocalEuler({0, -10, 0});
    if (name == "FTeacher2Intro") IntroCharacter->SetLocalEuler({-10, 0, 0});
    if (name == "MVip1Intro") IntroCharacter->SetLocalPosition({0, -0.05f, 0});
    if (CharacterCamera)
        if (Ref<IK> ik = IntroCharacter->Get<IK>()) ik->lookAtObj = CharacterCamera;
}

// Hides the character for a second and shows it again. The label is written before the character
// returns, so it shows the animation counter as it stood before any state entered on reactivation
// draws a new one.
Task InstantiateIntroCharacter::IntroAnimTest() {
    if (!IntroCharacter) co_return;
    IntroCharacter->SetActive(false);
    co_await Seconds(1);
    if (NextAnimTest)
        if (Ref<Text> label = NextAnimTest->Owner().GetInChildren<Text>())
            label->SetText("Anim " + std::to_string(CharacterIntroSmb::animCounter) + " >>");
    IntroCharacter->SetActive(true);
}

void CharacterIntroSmb::Describe(Type<CharacterIntroSmb>& type) {
    type.Field("NoOfAnims", &CharacterIntroSmb::NoOfAnims);
}

// Plays the number drawn at the previous entry, starting with 0, then draws the next. The counter
// is static, so all characters with this behaviour share one sequence.
void CharacterIntroSmb::OnStateEnter(Animator& animator) {
    // At least 2, because the next line divides by `count - 1`.
    const int count = std::max(NoOfAnims, 2);
    // Spreads the animations evenly over the blend parameter: with 6 of them, counter 2 gives 2 /
    // 5 = 0.4.
    _animId = static_cast<float>(animCounter) / static_cast<float>(count - 1);
    animator.SetFloat("animID", _animId);
    animCounter = Random::Range(0, count + 1);
}

void Instructor::Describe(Type<Instructor>& type) {
    type.Field("Name", &Instructor::Name).Field("Happy", &Instructor::Happy).Field("Stern", &Instructor::Stern);
}

void InstructorGroup::Describe(Type<InstructorGroup>& type) {
    type.Field("GroupName", &InstructorGroup::GroupName).Field("_Instructors", &InstructorGroup::_Instructors);
}

void InstructorData::Describe(Type<InstructorData>& type) {
    type.Field("_InstructorGroups", &InstructorData::_InstructorGroups);
}

// Returns null when there are no groups or the group is empty, which the image getters pass on as
// a null sprite. The pointer refers into the group's own vector, so it must not be kept across a
// change to the data.
const Instructor* InstructorData::Draw(int group) const {
    if (_InstructorGroups.empty()) return nullptr;
    // A stored group beyond the data (or below it) shows the first group.
    const size_t index = group >= 0 && static_cast<size_t>(group) < _InstructorGroups.size() ? group : 0;
    const std::vector<Instructor>& members = _InstructorGroups[index]._Instructors;
    if (members.empty()) return nullptr;
    // The upper bound is exclusive, so the member count itself is never drawn.
    return &members[static_cast<size_t>(Random::Range(0, static_cast<int>(members.size())))];
}

// Every call draws afresh, so a happy and a stern image fetched one after the other may show
// different instructors of the group.
Asset<Sprite> InstructorData::GetHappyImage(int _groupNo) const {
    const Instructor* chosen = Draw(_groupNo);
    return chosen ? chosen->Happy : nullptr;
}

Asset<Sprite> InstructorData::GetSternImage(int _groupNo) const {
    const Instructor* chosen = Draw(_groupNo);
    return chosen ? chosen->Stern : nullptr;
}

void InstructorScreen::Describe(Type<InstructorScreen>& type) {
    type.Field("InstructorControl", &InstructorScreen::InstructorControl)
        .Method("SetInstructorGroup", &InstructorScreen::SetInstructorGroup)
        .Method("LoadNextScene", &InstructorScreen::LoadNextScene);
}

// Only ever grants the permission; in other cases the control keeps the setting it came with.
void InstructorScreen::AllowSwitchingOff() {
    if (InstructorControl && AfterIntro()) InstructorControl->SetAllowsSwitchingOff(true);
}

// Restores the stored group silently: listeners are cleared first and the index is set without
// notifying, so showing the old choice neither stores nor logs it as a new one.
void InstructorScreen::OnCreate() {
    if (!InstructorControl) return;
    InstructorControl->OnValueChanged().RemoveAllListeners();
    InstructorControl->SetSelectedIndexWithoutNotify(VeskGameConstants::SelectedInstructorGroup());
    AllowSwitchingOff();
}

// Listens only from here on, after `OnCreate` has cleared the listeners and restored the
// selection.
void InstructorScreen::OnStart() {
    if (!InstructorControl) return;
    InstructorControl->OnValueChanged().AddListener(this, &InstructorScreen::SetInstructorGroup);
    AllowSwitchingOff();
}

void InstructorScreen::OnDisable() {
    if (InstructorControl) InstructorControl->OnValueChanged().RemoveListeners(this);
}

// The index is stored unchecked. One outside the data does no harm later, since `Draw` falls back
// to the first group.
void InstructorScreen::SetInstructorGroup(int index) {
    VeskGameConstants::SelectedInstructorGroup.Set(index);
    VeskFirebaseHelper::LogFireBaseEvent("instructor", "select", VeskGameConstants::SelectedInstructorGroup(), false);
}

// Has three ways out: back to Settings when the screen was not reached from the intro, on to Menu
// when the first level selection has been shown before, and otherwise to the first-time academy
// menu.
void InstructorScreen::LoadNextScene() {
    if (VeskGameConstants::PreviousScene() != "Intro") {
        Scenes::Load("Settings");
        return;
    }
    // Only the presence of the key counts, not its text.
    if (PreferencesFactory::HasKey(FirstLevelSelect)) {
        Scenes::Load("Menu");
        return;
    }
    // Set before the load so that the next scene finds the menu state in place.
    VeskGameConstants::MainMenuState.Set(MENUSTATE::Academy_Menu);
    VeskFirebaseHelper::LogFireBaseEvent("select_content", "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent("select_content", "chapter_state", "unlocked", true);
    Scenes::Load("Academy_Menu_FTUE");
    // Written on this path alone, so the first-time menu is skipped on later passes.
    PreferencesFactory::SetString(FirstLevelSelect, "oneTime");
}

void LoadInstructorImage::Describe(Type<LoadInstructorImage>& type) {
    type.Field("_instructorData", &LoadInstructorImage::_instructorData)
        .Method("SetProperInstructorMood", &LoadInstructorImage::SetProperInstructorMood);
}

void LoadInstructorImage::OnCreate() { InstructorImage = Get<Image>(); }

// Runs on every enable, so the face may change each time the object is shown.
void LoadInstructorImage::SetProperInstructorMood() {
    // Covers a call that comes before `OnCreate` has found the image.
    if (!InstructorImage) InstructorImage = Get<Image>();
    if (!InstructorImage || !_instructorData) return;
    const int group = VeskGameConstants::SelectedInstructorGroup();
    // Any stored mood other than exactly "Happy" gives the stern face.
    InstructorImage->SetSprite(VeskGameConstants::SelectedInstructorMood() == "Happy"
                                   ? _instructorData->GetHappyImage(group)
                                   : _instructorData->GetSternImage(group));
}

}  // namespace kerbside
