#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Fetches the remote configuration once a run and copies its values, once, into the settings store and a few other
/// places; persisted ones stay in force in later runs, offline too. The copy waits for a successful fetch, checking
/// every second, and is given up for the run when a check finds no connection. One persistent instance.
class VeskFirebaseRemoteConfig : public Component {
public:
    static inline Ref<VeskFirebaseRemoteConfig> instance;
    /// Nothing here sets these; the catalogue and the level data wait on them.
    static inline bool isFirebaseRemoteDataFetched = false;
    static inline Event<> OnFirebaseRemoteConfigDataFetched;
    /// Raised when the fetch has been asked for.
    static inline Event<> OnFirebaseRemoteDataFetched;

    // The values of the last fetch; a missing key reads as 0 or empty.
    static int FetchInt(const std::string& key);
    static float FetchFloat(const std::string& key);
    static std::string FetchString(const std::string& key);

    double cacheExpiration = 30;
    bool valsFetched = false;
    bool valsSet = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void FetchOnce();
    void TrySetValsOnce();
    void CopyValues();
};

}  // namespace kerbside
