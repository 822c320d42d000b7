#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {

/// When a message-driven component is on the bus: from creation or from its start until it is destroyed, or while it
/// is enabled.
enum class SubscribeTypeOptions { AwakeDestroy, StartDestroy, EnableDisable };

/// A component that hears one kind of message for a chosen part of its life, through the game manager's bus. A
/// subscription made while no game manager exists fails, and is then never undone.
///
///     class ShowCoins : public RunOnMessage<CoinsChangedMessage> {
///         bool RunMethod(CoinsChangedMessage& message) override { ...; return true; }
///     };
template <class... Messages>
class RunOnMessage;

template <class T>
class RunOnMessage<T> : public Component {
public:
    static void Describe(Type<RunOnMessage>& type) { type.Field("SubscribeType", &RunOnMessage::SubscribeType); }

    SubscribeTypeOptions SubscribeType = SubscribeTypeOptions::EnableDisable;

protected:
    void OnCreate() override { SubscribeWhen(SubscribeTypeOptions::AwakeDestroy); }
    void OnStart() override { SubscribeWhen(SubscribeTypeOptions::StartDestroy); }
    void OnEnable() override { SubscribeWhen(SubscribeTypeOptions::EnableDisable); }
    void OnDisable() override {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable) Unsubscribe();
    }
    void OnDestroy() override {
        if (SubscribeType != SubscribeTypeOptions::EnableDisable) Unsubscribe();
    }

    virtual bool RunMethod(T& message) = 0;

private:
    bool Hear(T& message) { return RunMethod(message); }
    MessageListenerDelegate Handler() { return {*this, &RunOnMessage::Hear}; }
    void SubscribeWhen(SubscribeTypeOptions when) {
        if (SubscribeType == when) isListenerAdded = GameManager::SafeAddListener<T>(Handler());
    }
    // The flag stays set, as a later enable subscribes afresh and sets it again.
    void Unsubscribe() {
        if (isListenerAdded) GameManager::SafeRemoveListener<T>(Handler());
    }

    bool isListenerAdded = false;
};

/// The same for two kinds of message, each with a handler of its own.
template <class T1, class T2>
class RunOnMessage<T1, T2> : public Component {
public:
    static void Describe(Type<RunOnMessage>& type) { type.Field("SubscribeType", &RunOnMessage::SubscribeType); }

    SubscribeTypeOptions SubscribeType = SubscribeTypeOptions::EnableDisable;

protected:
    void OnCreate() override { SubscribeWhen(SubscribeTypeOptions::AwakeDestroy); }
    void OnStart() override { SubscribeWhen(SubscribeTypeOptions::StartDestroy); }
    void OnEnable() override { SubscribeWhen(SubscribeTypeOptions::EnableDisable); }
    void OnDisable() override {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable) Unsubscribe();
    }
    void OnDestroy() override {
        if (SubscribeType != SubscribeTypeOptions::EnableDisable) Unsubscribe();
    }

    virtual bool RunMethod(T1& message) = 0;
    virtual bool RunMethod(T2& message) = 0;

private:
    bool Hear1(T1& message) { return RunMethod(message); }
    bool Hear2(T2& message) { return RunMethod(message); }
    void SubscribeWhen(SubscribeTypeOptions when) {
        if (SubscribeType != when) return;
        isListener1Added = GameManager::SafeAddListener<T1>({*this, &RunOnMessage::Hear1});
        isListener2Added = GameManager::SafeAddListener<T2>({*this, &RunOnMessage::Hear2});
    }
    void Unsubscribe() {
        if (isListener1Added) GameManager::SafeRemoveListener<T1>({*this, &RunOnMessage::Hear1});
        if (isListener2Added) GameManager::SafeRemoveListener<T2>({*this, &RunOnMessage::Hear2});
    }

    bool isListener1Added = false;
    bool isListener2Added = false;
};

}  // namespace kerbside
