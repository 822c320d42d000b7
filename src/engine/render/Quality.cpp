/*
 * Maps quality tiers to their drawing settings and tier names to tiers.
 */
#include "engine/render/Quality.h"

namespace kerbside {

// Settings a tier does not name keep their defaults, so Low and Mid have no multisampling.
QualitySettings QualitySettings::For(QualityTier tier) {
    switch (tier) {
        case QualityTier::Low: return {.shadowMapSide = 1024, .shadowReach = 30, .cullDistanceScale = 0.7f};
        case QualityTier::Mid: return {.shadowMapSide = 2048, .shadowReach = 45, .cullDistanceScale = 0.85f};
        case QualityTier::High: return {.shadowMapSide = 2048, .shadowReach = 60, .multisamples = 4};
    }
    return {};
}

// The match is exact and case-sensitive: "High" gives nullopt.
std::optional<QualityTier> ParseQualityTier(std::string_view name) {
    if (name == "low") return QualityTier::Low;
    if (name == "mid") return QualityTier::Mid;
    if (name == "high") return QualityTier::High;
    return std::nullopt;
}

}  // namespace kerbside
