/*
 * Connects counters of game items to the scene: showing them as text, turning their amount into a
 * colour, setting them once and changing them over time. The display and set components do their
 * work in RunMethod, which runs at the first frame and again on changes, and look up the counter
 * on each run. ChangeCounterOverTime instead works each frame on a counter pointer it keeps, and
 * binds it again when the item's number changes. A missing item, counter or text component makes a
 * run do nothing.
 */
#include "game/gamestructure/components/CounterComponents.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/levels/LevelManager.h"

namespace kerbside {

void ColourGradient::Key::Describe(Type<Key>& type) { type.Field("Time", &Key::Time).Field("Colour", &Key::Colour); }
void ColourGradient::Describe(Type<ColourGradient>& type) { type.Field("Keys", &ColourGradient::Keys); }

// Expects the keys in ascending order of Time, since the first key at or after the given time ends
// the search. Two keys at the same time make a hard step: the earlier one's colour at that time,
// the later one's just above it.
Color ColourGradient::Evaluate(float time) const {
    if (Keys.empty()) return Colors::White;
    if (time <= Keys.front().Time) return Keys.front().Colour;
    for (size_t i = 1; i < Keys.size(); ++i) {
        if (time > Keys[i].Time) continue;
        const float span = Keys[i].Time - Keys[i - 1].Time;
        // The fraction is the position between the two keys: with keys at 0.2 and 0.6, a time of
        // 0.3 gives 0.1 / 0.4, a quarter of the way to the second colour.
        return Lerp(Keys[i - 1].Colour, Keys[i].Colour, span > 0 ? (time - Keys[i - 1].Time) / span : 1);
    }
    return Keys.back().Colour;
}

void ShowGameItemCounter::Describe(Type<ShowGameItemCounter>& type) {
    type.Extends<GameItemContextBaseSelectableTypeRunnableCounter>().Field("Text", &ShowGameItemCounter::Text);
}

void ShowGameItemCounter::OnCreate() {
    GameItemContextBaseSelectableTypeRunnableCounter::OnCreate();
    textComponent = Owner().Get<::kerbside::Text>();
    CacheText();
}

void ShowGameItemCounter::CacheText() {
    std::string format = Text.GetValue();
    // An empty format is stored as no value, which RunMethod takes as the sign to show the bare
    // amount.
    cachedText = format.empty() ? std::nullopt : std::optional(std::move(format));
}

void ShowGameItemCounter::OnEnable() {
    GameItemContextBaseSelectableTypeRunnableCounter::OnEnable();
    // The result is kept so that OnDisable removes the listener only if it was really added.
    listensLocalisation =
        GameManager::SafeAddListener<LocalisationChangedMessage>({*this, &ShowGameItemCounter::OnLocalisationChanged});
}

void ShowGameItemCounter::OnDisable() {
    GameItemContextBaseSelectableTypeRunnableCounter::OnDisable();
    if (listensLocalisation) {
        GameManager::SafeRemoveListener<LocalisationChangedMessage>(
            {*this, &ShowGameItemCounter::OnLocalisationChanged});
    }
    listensLocalisation = false;
}

bool ShowGameItemCounter::OnLocalisationChanged(LocalisationChangedMessage&) {
    CacheText();
    // The counter is unchanged, but the text on screen was built from the old format and has to be
    // made again.
    RunMethod(false);
    return true;
}

void ShowGameItemCounter::RunMethod(bool) {
    const kerbside::Counter* counter = CounterReference();
    if (!counter || !textComponent) return;
    const CounterConfiguration& configuration = counter->Configuration();
    const float percent = counter->GetNormalisedAmount() * 100;
    if (configuration.CounterType == CounterConfiguration::CounterTypeEnum::Float) {
        // The order of these values is what the format's numbers refer to, so it must stay the
        // same as in the int list below; one format then serves both counter types.
        const std::vector<FormatArg> values{counter->FloatAmount(),
                                            counter->FloatAmountBest(),
                                            counter->FloatAmountSaved,
                                            counter->FloatAmountBestSaved,
                                            configuration.FloatMinimum,
                                            configuration.FloatMaximum,
                                            percent};
        textComponent->SetText(cachedText ? FormatList(*cachedText, values) : ToText(counter->FloatAmount(), "n2"));
    } else {
        // Int amounts stay ints here, while the percentage is a float in both lists: a normalised
        // amount of 0.25 arrives as 25.
        const std::vector<FormatArg> values{counter->IntAmount(),
                                            counter->IntAmountBest(),
                                            counter->IntAmountSaved,
                                            counter->IntAmountBestSaved,
                                            configuration.IntMinimum,
                                            configuration.IntMaximum,
                                            percent};
        textComponent->SetText(cachedText ? FormatList(*cachedText, values) : std::to_string(counter->IntAmount()));
    }
}

void SetCounter::Describe(Type<SetCounter>& type) {
    type.Extends<GameItemContextBaseSelectableTypeRunnableCounter>()
        .Field("UseDefaultAmount", &SetCounter::UseDefaultAmount)
        .Field("IntAmount", &SetCounter::IntAmount)
        .Field("FloatAmount", &SetCounter::FloatAmount);
}

void SetCounter::RunMethod(bool isStart) {
    kerbside::Counter* counter = CounterReference();
    // Only the first run sets the counter. Acting on later runs too would put the amount back
    // whenever something else changed it.
    if (!isStart || !counter) return;
    if (UseDefaultAmount) {
        // The default comes from the counter itself; IntAmount and FloatAmount are ignored in this
        // case.
        counter->Reset();
    } else if (counter->Configuration().CounterType == CounterConfiguration::CounterTypeEnum::Float) {
        counter->SetFloatAmount(FloatAmount);
    } else {
        counter->SetIntAmount(IntAmount);
    }
}

void ChangeCounterOverTime::Describe(Type<ChangeCounterOverTime>& type) {
    type.Extends<GameItemContextBase>()
        .Field("GameItemType", &ChangeCounterOverTime::GameItemType)
        .Field("Counter", &ChangeCounterOverTime::Counter)
        .Field("OnlyWhenLevelRunning", &ChangeCounterOverTime::OnlyWhenLevelRunning)
        .Field("IntAmount", &ChangeCounterOverTime::IntAmount)
        .Field("FloatAmount", &ChangeCounterOverTime::FloatAmount);
}

IBaseGameItemManager* ChangeCounterOverTime::GetIBaseGameItemManager() {
    return GameManager::GetIBaseGameItemManager(GameItemType);
}

void ChangeCounterOverTime::OnCreate() {
    GameItemContextBase::OnCreate();
    Bind();
}

void ChangeCounterOverTime::Bind() {
    // Cleared first, so that a missing item or an unknown counter name leaves nothing bound and
    // the old item's counter is no longer changed.
    counterReference = nullptr;
    GameItem* item = GetGameItem();
    if (!item) return;
    // Recorded at every binding, so that going back to an earlier item binds its counter again.
    oldGameItemNumber = item->Number;
    // A negative index means that the item has no counter of this name. Its number is already
    // recorded, so the search is not repeated each frame.
    const int index = item->GetCounterIndex(Counter);
    if (index >= 0) counterReference = &item->GetCounter(index);
}

void ChangeCounterOverTime::OnFrame() {
    // Returning before anything else keeps the collected fraction while the level is not running,
    // and counting goes on from there.
    if (OnlyWhenLevelRunning && !(LevelManager::Instance && LevelManager::Instance->IsLevelRunning())) return;
    const GameItem* item = GetGameItem();
    if (item && item->Number != oldGameItemNumber) Bind();
    if (!counterReference) return;
    if (counterReference->Configuration().CounterType == CounterConfiguration::CounterTypeEnum::Float) {
        // A float counter takes the frame's share at once: at 2 a second, a frame of 0.25 s adds
        // 0.5.
        counterReference->SetFloatAmount(counterReference->FloatAmount() + FloatAmount * Time::Delta());
        return;
    }
    // Int counters change in whole steps, so the frame shares are collected first. At 1 a second
    // with frames of 0.25 s, the fourth frame reaches exactly 1 and still waits; the fifth makes
    // 1.25, raises the counter by 1 and leaves 0.25.
    counterIncrease += IntAmount * Time::Delta();
    if (counterIncrease > 1) {
        counterReference->Increase(1);
        // Taking off the step instead of clearing the sum keeps the long-term rate right. After a
        // long frame the rest is worked off over the following frames.
        counterIncrease -= 1;
    } else if (counterIncrease < -1) {
        // A negative IntAmount collects downwards in the same way: -1.25 lowers the counter by 1
        // and leaves -0.25.
        counterReference->Decrease(1);
        counterIncrease += 1;
    }
}

}  // namespace kerbside
