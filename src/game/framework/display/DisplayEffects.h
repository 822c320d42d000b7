#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

template <class T>
class Type;

/// Shows the nearest of several versions of a thing: the first entry whose cut-off lies beyond the distance.
class LevelOfDetail : public Component {
public:
    struct LevelOfDetailEntry {
        static void Describe(Type<LevelOfDetailEntry>& type);
        Ref<Object> Target;
        float CutOffDistance = 0;  ///< metres
    };
    static void Describe(Type<LevelOfDetail>& type);

    /// In ascending cut-off.
    std::vector<LevelOfDetailEntry> LevelOfDetailEntries;
    Ref<Object> DistanceFrom;
    /// Beyond the last cut-off, hide every version; otherwise leave them as they are.
    bool DisableOutOfBounds = false;
    float CheckInterval = 1;  ///< seconds of game time, read afresh before each wait

    void Check();

private:
    void OnStart() override { Start(Checking()); }
    Task Checking();
};

/// Removes (or only hides) an effect once its particle systems have all run out, checking every half second.
class AutoDestructWhenParticleSystemFinished : public Component {
public:
    static void Describe(Type<AutoDestructWhenParticleSystemFinished>& type);
    bool OnlyDeactivate = false;
    Ref<Object> GameObjectToDestruct;

private:
    void OnEnable() override;
    Task WaitForTheEnd();
};

}  // namespace kerbside
