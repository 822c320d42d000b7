#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class Node;

/// The older more-games downloader, kept for the scenes that still hold it: at its start it asks the maker's data
/// address for "result" → "more_games" and caches each slot's picture and link under the same files and keys as
/// `DynamicAlsoPlay`, but no campaign. Each slot that is done (unchanged or cached) is flagged. One persistent
/// instance, `alsoPlay`.
class DynamicAlsoPlayOld : public Component {
public:
    static void Describe(Type<DynamicAlsoPlayOld>& type);

    static inline Ref<DynamicAlsoPlayOld> alsoPlay;
    /// Slot N (1 to 6) is done: AlsoPlay_1_Loaded ... AlsoPlay_6_Loaded.
    static inline std::array<bool, 6> AlsoPlay_Loaded{};
    static bool AlsoPlay_1_Loaded() { return AlsoPlay_Loaded[0]; }
    static bool AlsoPlay_6_Loaded() { return AlsoPlay_Loaded[5]; }

    bool IsFetching() const { return fetching.IsRunning(); }

    std::string dynamicDataLink;  ///< the maker's data address; empty: nothing is asked

private:
    void OnCreate() override;
    void OnStart() override;
    Task Fetch();
    Task FetchSlot(int slot, std::string image, std::string click);

    TaskHandle fetching;
};

}  // namespace kerbside
