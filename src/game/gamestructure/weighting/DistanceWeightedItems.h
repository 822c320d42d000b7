#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// One weight from a distance on.
struct DistanceWeightValue {
    static void Describe(Type<DistanceWeightValue>& type);
    DistanceWeightValue() = default;
    DistanceWeightValue(int distance, int weight) : Distance(distance), Weight(weight) {}
    int Distance = 0;
    int Weight = 0;
};

/// The weights of a scene object's item.
class DistanceWeight : public Component {
public:
    static void Describe(Type<DistanceWeight>& type);
    std::vector<DistanceWeightValue> Weights;
};

/// Draws one item at random with weights that change with a distance (the distance driven, say). Each item names
/// weights at some distances; its weight holds from each distance it names until the next, and is 0 before the
/// first. Add every item, prepare once, then draw.
template <class T>
class DistanceWeightedItems {
public:
    /// One distance band: where it begins, and each item's weight within it.
    struct DistanceWithWeights {
        int Distance = 0;
        int Total = 0;
        std::vector<int> ItemWeights;
    };

    /// An item and the caller's own list of its weights.
    struct DistanceWeightedItem {
        T Item;
        std::shared_ptr<const std::vector<DistanceWeightValue>> DistanceWeights;
    };

    int ItemCount() const { return static_cast<int>(items.size()); }

    /// False, adding nothing, without weights. The weights are kept by reference.
    bool AddItem(T item, std::shared_ptr<const std::vector<DistanceWeightValue>> distanceWeights) {
        if (!distanceWeights || distanceWeights->empty()) return false;
        items.push_back({std::move(item), distanceWeights});
        for (const DistanceWeightValue& pair : *distanceWeights) {
            const bool known = std::any_of(bands.begin(), bands.end(), [&](const DistanceWithWeights& band) {
                return band.Distance == pair.Distance;
            });
            if (!known) bands.push_back({pair.Distance, 0, {}});
        }
        return true;
    }

    void PrepareForUse() {
        std::stable_sort(bands.begin(), bands.end(), [](const DistanceWithWeights& a, const DistanceWithWeights& b) {
            return a.Distance < b.Distance;
        });
        for (const DistanceWeightedItem& entry : items) {
            int weight = 0;
            for (DistanceWithWeights& band : bands) {
                const auto named =
                    std::find_if(entry.DistanceWeights->begin(), entry.DistanceWeights->end(),
                                 [&](const DistanceWeightValue& pair) { return pair.Distance == band.Distance; });
                if (named != entry.DistanceWeights->end()) weight = named->Weight;
                band.ItemWeights.push_back(weight);
                band.Total += weight;
            }
        }
        isPreparedForUse = true;
    }

    /// The draw runs from 0 to the band's total, both included, so the band's first weighted item also takes 0.
    const T& GetItemForDistance(int distance) const {
        const DistanceWithWeights& band = GetAssociatedDistance(distance);
        const int target = Random::Range(0, band.Total + 1);
        return items[static_cast<size_t>(GetIndexFromWeights(band.ItemWeights, target))].Item;
    }

    /// The band with the greatest distance not above `distance`; the first one below every band.
    const DistanceWithWeights& GetAssociatedDistance(int distance) const {
        const DistanceWithWeights* found = &bands.front();
        for (const DistanceWithWeights& band : bands) {
            if (band.Distance <= distance) found = &band;
        }
        return *found;
    }

    /// Where the running sum of the non-zero weights first reaches the target; 0 when it never does.
    static int GetIndexFromWeights(const std::vector<int>& itemWeights, int targetWeight) {
        int sum = 0;
        for (size_t i = 0; i < itemWeights.size(); ++i) {
            if (itemWeights[i] == 0) continue;
            sum += itemWeights[i];
            if (sum >= targetWeight) return static_cast<int>(i);
        }
        return 0;
    }

    std::vector<int> GetDistances() const {
        std::vector<int> distances;
        for (const DistanceWithWeights& band : bands) distances.push_back(band.Distance);
        return distances;
    }

    /// -1 when no band begins exactly there.
    int GetDistanceTotalWeight(int distance) const {
        for (const DistanceWithWeights& band : bands) {
            if (band.Distance == distance) return band.Total;
        }
        return -1;
    }

    std::string ToString() const {
        std::string text;
        for (const DistanceWithWeights& band : bands) {
            text +=
                "Distance: " + std::to_string(band.Distance) + ", Total: " + std::to_string(band.Total) + ", Values:";
            for (const int weight : band.ItemWeights) text += std::to_string(weight) + ", ";
            text += "\n";
        }
        return text;
    }

private:
    std::vector<DistanceWeightedItem> items;
    std::vector<DistanceWithWeights> bands;
    bool isPreparedForUse = false;
};

}  // namespace kerbside
