/*
 * Steers first-time help: a paged tutorial, a headlight lesson advanced by taps, zone hints, and
 * objects switched over on a first visit. What has been seen is kept in Prefs, so these steps
 * depend on stored flags as well as on fields. Tutorials keeps its flag through UIManager, while
 * NightTutorial keeps its own and is moved on by UIManager::ToggleUpperDipper calling UpdateText.
 * Left-hand and right-hand widgets are chosen at the moment of use from the driving-type setting.
 */
#include "game/play/Tutorials.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void Tutorials::Describe(Type<Tutorials>& type) {
    type.Field("tutorialPages", &Tutorials::tutorialPages)
        .Field("prevButton", &Tutorials::prevButton)
        .Field("nextButton", &Tutorials::nextButton)
        .Method("SKIP", &Tutorials::SKIP)
        .Method("ShowNextTutorial", &Tutorials::ShowNextTutorial)
        .Method("ShowPrevTutorial", &Tutorials::ShowPrevTutorial);
}

// Only the first page is touched here; the other pages keep the state the scene gave them until
// ShowOnly runs.
void Tutorials::OnStart() {
    if (!tutorialPages.empty() && tutorialPages[0]) tutorialPages[0]->SetActive(!UIManager::TutorialDone());
}

// A page outside the list hides them all, which is how SKIP clears the screen with -1. Empty slots
// are passed over.
void Tutorials::ShowOnly(int page) {
    for (int i = 0; i < static_cast<int>(tutorialPages.size()); ++i)
        if (tutorialPages[static_cast<size_t>(i)]) tutorialPages[static_cast<size_t>(i)]->SetActive(i == page);
}

void Tutorials::SKIP() {
    ShowOnly(-1);
    UIManager::SetTutorialDone(true);
}

void Tutorials::ShowNextTutorial() {
    // With three pages `last` is 2: the first call moves to page 1, the second reaches page 2 and
    // sets the done flag on arrival, and further calls stay there. An empty list gives -1, which
    // the counter of 0 does not match, so nothing is marked done.
    const int last = static_cast<int>(tutorialPages.size()) - 1;
    if (counter < last) ++counter;
    if (counter == last) UIManager::SetTutorialDone(true);
    ShowOnly(counter);
}

void Tutorials::ShowPrevTutorial() {
    if (counter > 0) --counter;
    if (counter == 0 && prevButton) prevButton->SetInteractable(false);
    if (nextButton) nextButton->SetInteractable(true);
    ShowOnly(counter);
}

namespace {
bool RightHand() { return VeskGameConstants::CurrentDrivingType() == static_cast<int>(DrivingType::RIGHTHAND); }
}  // namespace

void NightTutorial::Describe(Type<NightTutorial>& type) {
    type.Field("Instructions", &NightTutorial::Instructions)
        .Field("LeftinstructionsText", &NightTutorial::LeftinstructionsText)
        .Field("RightinstructionsText", &NightTutorial::RightinstructionsText)
        .Field("LeftPanel", &NightTutorial::LeftPanel)
        .Field("RightPanel", &NightTutorial::RightPanel)
        .Method("Show", &NightTutorial::Show)
        .Method("UpdateText", &NightTutorial::UpdateText)
        .Method("HideNotification", &NightTutorial::HideNotification);
}

bool NightTutorial::nightTutorialDone() { return Prefs::GetInt("nightTutorialDone") == 1; }

void NightTutorial::SetNightTutorialDone(bool done) {
    Prefs::SetInt("nightTutorialDone", done ? 1 : 0);
    Prefs::Save();
}

Ref<Text> NightTutorial::instructionsText() const { return RightHand() ? RightinstructionsText : LeftinstructionsText; }
Ref<Object> NightTutorial::Panel() const { return RightHand() ? RightPanel : LeftPanel; }

void NightTutorial::OnStart() {
    // Entry 0 goes up at start, matching textCounter's initial 0, so the first tap moves on to
    // entry 1.
    if (const Ref<Text> text = instructionsText(); text && !Instructions.empty())
        text->SetText(UIManager::GlobalText(Instructions[0]));
}

void NightTutorial::Show() {
    // The button is set to state 2 even when the lesson is already done; the flag holds back only
    // the panel.
    if (UIManager::ui) UIManager::ui->UpdateHeadlightButton(2);
    if (!nightTutorialDone())
        if (const Ref<Object> panel = Panel()) panel->SetActive(true);
}

// Counts taps up to the end of the lesson. With three instructions, taps 1 and 2 show entries 1
// and 2, and tap 2 also schedules the hiding; a third tap before that fires switches the whole
// object off. Both routes set the same flag, after which taps no longer count.
void NightTutorial::UpdateText() {
    if (nightTutorialDone()) return;
    ++textCounter;
    // A shorter list keeps its last text on screen, but the count goes on, so the lesson ends at
    // the same tap whatever the list's length.
    if (textCounter < static_cast<int>(Instructions.size()))
        if (const Ref<Text> text = instructionsText())
            text->SetText(UIManager::GlobalText(Instructions[static_cast<size_t>(textCounter)]));
    if (textCounter == 2) Delay("HideNotification", 4, [this] { HideNotification(); });
    if (textCounter > 2) {
        Owner().SetActive(false);
        SetNightTutorialDone(true);
    }
}

// Hiding the panel also ends the lesson for good: Show will not open it again and UpdateText
// returns at once.
void NightTutorial::HideNotification() {
    if (const Ref<Object> panel = Panel()) panel->SetActive(false);
    SetNightTutorialDone(true);
}

void MultipleNotificationCollider::Describe(Type<MultipleNotificationCollider>& type) {
    type.Field("message", &MultipleNotificationCollider::message)
        .Field("DisableAfterUse", &MultipleNotificationCollider::DisableAfterUse);
}

void MultipleNotificationCollider::OnCreate() { _col = Owner().Get<Collider>(); }

void MultipleNotificationCollider::Hint() {
    VeskGameConstants::SelectedInstructorMood.Set("Happy");
    if (UIManager::ui) UIManager::ui->ShowBlueprintNotification(UIManager::GlobalText(message));
    // Only the collider is switched off, so the object itself stays active and visible.
    if (DisableAfterUse && _col) _col->SetEnabled(false);
}

void MultipleNotificationCollider::OnTriggerEnter(Collider& other) {
    // The key is shared by all these components, so the first car to enter one zone silences the
    // trigger route of the others too.
    if (!other.HasTag("Car") || Prefs::GetInt("bluprintpopup") != 0) return;
    Prefs::SetInt("bluprintpopup", 1);
    Log::Info("message : {}", message);
    Log::Info("GlobalLocalisation.GetText(message) : {}", UIManager::GlobalText(message));
    Hint();
}

// Solid contact neither reads nor sets the stored flag, so it hints at each hit until
// DisableAfterUse turns the collider off.
void MultipleNotificationCollider::OnCollisionEnter(const Collision& collision) {
    if (collision.collider && collision.collider->HasTag("Car")) Hint();
}

void EnableDisableObjectsFTUE::Describe(Type<EnableDisableObjectsFTUE>& type) {
    type.Field("ObjectsToEnable", &EnableDisableObjectsFTUE::ObjectsToEnable)
        .Field("ObjectsToDisable", &EnableDisableObjectsFTUE::ObjectsToDisable)
        .Field("FTUEKey", &EnableDisableObjectsFTUE::FTUEKey);
}

void EnableDisableObjectsFTUE::OnEnable() {
    // The key's presence counts, not its value. Components given the same key share one first
    // time, and an empty key means nothing is switched.
    if (FTUEKey.empty() || Prefs::Has(FTUEKey)) return;
    for (const Ref<Object>& object : ObjectsToEnable)
        if (object) object->SetActive(true);
    // Runs after the enabling loop, so an object in both lists ends up off.
    for (const Ref<Object>& object : ObjectsToDisable)
        if (object) object->SetActive(false);
    Prefs::SetInt(FTUEKey, 1);
    Prefs::Save();
}

}  // namespace kerbside
