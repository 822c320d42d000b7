#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// The base of a service of which one instance runs. The first T created registers as `Instance` and runs
/// `GameSetup`; a later T removes its whole object. The registered one saves its state on pause, resume and quit and
/// when it is destroyed, and then runs `GameDestroy`. A destroyed instance reads as absent, so a new one can register.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> Instance;
    static bool IsActive() { return static_cast<bool>(Instance); }

    /// Writes the service's state.
    virtual void SaveState() {}

    std::string TypeName;

protected:
    virtual void GameSetup() {}
    virtual void GameDestroy() {}

    void OnCreate() override {
        TypeName = kerbside::TypeName(typeid(T));
        Log::Info("{}: created", TypeName);
        if (Instance) {
            Owner().Destroy();
            return;
        }
        Instance = static_cast<T*>(this);
        GameSetup();
    }

    void OnApplicationPause(bool) override {
        if (!IsRegistered()) return;
        Log::Info("{}: pause", TypeName);
        SaveState();
    }

    void OnApplicationQuit() override {
        if (!IsRegistered()) return;
        Log::Info("{}: quit", TypeName);
        SaveState();
    }

    void OnDestroy() override {
        Log::Info("{}: destroyed", TypeName);
        if (!IsRegistered()) return;
        SaveState();
        GameDestroy();
    }

    bool IsRegistered() const { return Instance.Get() == this; }
};

/// A Singleton whose object outlives scene loads.
template <class T>
class SingletonPersistant : public Singleton<T> {
protected:
    void GameSetup() override {
        this->Owner().MakePersistent();
        Singleton<T>::GameSetup();
    }
};

}  // namespace kerbside
