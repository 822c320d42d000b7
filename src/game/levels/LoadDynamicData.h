#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Copies the tuning of the academy's lessons from the shipped level data file into the preference store, where every
/// reader finds it: coins per star result, rules watched, bonus and gift factors per lesson, and the keys reward per
/// grade. A file whose "Version" is below the one applied last is ignored. One persistent instance.
class LoadDynamicData : public Component {
public:
    static void Describe(Type<LoadDynamicData>& type);

    static inline Ref<LoadDynamicData> dynamicData;
    static constexpr int AcademyLevelCount = 150;

    /// Reads the shipped resource and applies it.
    void LoadValuesOffline();
    /// The menu's refresh.
    void LoadLevelData();

    std::string LevelDataSuffix = "_level_data_1_1";
    bool isOnline = false;
    std::string json_Academy_string;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { LoadValuesOffline(); }
    void LoadValuesOnline();
    void populateValues(const std::string& text);
    void LoadAcademyData();

    Node dynamic_Academy_Data;
};

}  // namespace kerbside
