#pragma once

#include <deque>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/framework/messaging/RunOnMessage.h"

namespace kerbside {

/// How a display takes values that come faster than its animation: the newest at once, the newest after the
/// running animation, or each in turn.
enum class UpdateModeType { Immediate, Aggregated, Queued };

/// The shared part of the two value displays: the text, its format and the animator.
struct ValueDisplayFields {
    Ref<kerbside::Text> Text;
    /// When set, the text is this key's format with the value as {0}.
    std::string LocalisationKey;
    /// Its triggers "Increased" and "Decreased" play the change; the clips call UpdateDisplay at the moment the
    /// number should change and UpdateCompleted at their end.
    Ref<kerbside::Animator> Animator;
    UpdateModeType UpdateMode = UpdateModeType::Aggregated;
};

template <class Display>
void DescribeValueDisplay(Type<Display>& type) {
    type.Field("Text", &Display::Text)
        .Field("LocalisationKey", &Display::LocalisationKey)
        .Field("Animator", &Display::Animator)
        .Field("UpdateMode", &Display::UpdateMode)
        .Method("UpdateDisplay", &Display::UpdateDisplay)
        .Method("UpdateCompleted", &Display::UpdateCompleted);
}

std::string LocalisedFormat(const std::string& key);
std::string FormatShownValue(const std::string& format, const FormatArg& value);
void FireChange(kerbside::Animator& animator, bool increased);

/// A number on screen that learns of changes from message M, and plays an animation before it shows the new one.
template <class T, class M>
class ShowValueAnimatedMessaging : public RunOnMessage<M>, public ValueDisplayFields {
public:
    static void Describe(Type<ShowValueAnimatedMessaging>& type) {
        type.template Extends<RunOnMessage<M>>();
        DescribeValueDisplay(type);
    }

    void UpdateDisplay() {
        if (pending.empty()) return;
        shown = pending.front();
        pending.pop_front();
        RefreshDisplayedValue();
    }
    void UpdateCompleted() {
        isAnimationRunning = false;
        ProcessQueuedMessages();
    }
    void RefreshDisplayedValue() {
        if (Text) Text->SetText(FormatShownValue(localisationString, shown));
    }
    const T& DisplayedValue() const { return shown; }

protected:
    /// The value that the message carries; with none, the present value.
    virtual T GetValueFromMessage(const M* message) = 0;

    void OnStart() override {
        if (!Text) Text = this->template Get<kerbside::Text>();
        localisationString = LocalisedFormat(LocalisationKey);
        pending.clear();
        pending.push_back(GetValueFromMessage(nullptr));
        UpdateDisplay();
        localisationHandlerAdded = GameManager::SafeAddListener<LocalisationChangedMessage>(LanguageHandler());
        RunOnMessage<M>::OnStart();
    }
    void OnDestroy() override {
        if (localisationHandlerAdded) GameManager::SafeRemoveListener<LocalisationChangedMessage>(LanguageHandler());
        RunOnMessage<M>::OnDestroy();
    }
    bool RunMethod(M& message) override {
        const T value = GetValueFromMessage(&message);
        if (!Animator) {
            if (value != shown) {
                pending.push_back(value);
                UpdateDisplay();
            }
            return true;
        }
        if (UpdateMode == UpdateModeType::Queued) {
            if (pending.empty() || value != lastQueuedItem) pending.push_back(value);
            lastQueuedItem = value;
        } else {
            pending.clear();
            pending.push_back(value);
        }
        ProcessQueuedMessages();
        return true;
    }

private:
    void ProcessQueuedMessages() {
        if (UpdateMode != UpdateModeType::Immediate && isAnimationRunning) return;
        // A value that is already shown has nothing to play; left at the head, it would hold back all after it.
        while (!pending.empty() && pending.front() == shown) pending.pop_front();
        if (pending.empty() || !Animator) return;
        FireChange(*Animator, shown < pending.front());
        isAnimationRunning = true;
    }
    bool LocalisationChangedHandler(LocalisationChangedMessage&) {
        localisationString = LocalisedFormat(LocalisationKey);
        RefreshDisplayedValue();
        return true;
    }
    MessageListenerDelegate LanguageHandler() {
        return {*this, &ShowValueAnimatedMessaging::LocalisationChangedHandler};
    }

    std::string localisationString;
    bool localisationHandlerAdded = false;
    bool isAnimationRunning = false;
    std::deque<T> pending;
    T lastQueuedItem{};
    T shown{};
};

/// A number on screen that is read every frame, and plays an animation before it shows a new one.
template <class T>
class ShowValueAnimated : public Component, public ValueDisplayFields {
public:
    static void Describe(Type<ShowValueAnimated>& type) { DescribeValueDisplay(type); }

    void UpdateDisplay() {
        shown = nextValue;
        if (Text) Text->SetText(FormatShownValue(localisationString, shown));
    }
    void UpdateCompleted() { isAnimationRunning = false; }
    const T& DisplayedValue() const { return shown; }

protected:
    virtual T GetLatestValue() = 0;

    void OnStart() override {
        if (!Text) Text = this->template Get<kerbside::Text>();
        localisationString = LocalisedFormat(LocalisationKey);
        pending.clear();
        nextValue = GetLatestValue();
        UpdateDisplay();
    }
    void OnFrame() override {
        const T latest = GetLatestValue();
        if (latest == shown && pending.empty()) return;
        if (!Animator) {
            nextValue = latest;
            UpdateDisplay();
            UpdateCompleted();
            return;
        }
        T chosen = latest;
        switch (UpdateMode) {
            case UpdateModeType::Queued:
                if (latest != shown) pending.push_back(latest);
                if (isAnimationRunning || pending.empty()) return;
                chosen = pending.front();
                pending.pop_front();
                break;
            case UpdateModeType::Immediate:
                if (latest == nextValue) return;
                break;
            case UpdateModeType::Aggregated:
                if (isAnimationRunning) return;
                break;
        }
        nextValue = chosen;
        // Only a fired trigger brings an UpdateCompleted; marking an equal value as running would freeze the display.
        if (nextValue == shown) return;
        FireChange(*Animator, shown < nextValue);
        isAnimationRunning = true;
    }

private:
    std::string localisationString;
    bool isAnimationRunning = false;
    std::deque<T> pending;
    T shown{};
    T nextValue{};
};

}  // namespace kerbside
