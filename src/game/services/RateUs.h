#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Offers the menu's rate-us button while rating prompts are on. Starting offline turns them off for good.
class DynamicRateUs : public Component {
public:
    static void Describe(Type<DynamicRateUs>& type);

    Ref<Object> rateUsButton;

private:
    void OnStart() override;
};

/// On the rate-us button itself: hides it, and the star badge beside it, once prompts are off or the player rated.
class RateUsButton : public Component {
public:
    static void Describe(Type<RateUsButton>& type);

    Ref<Object> starsRequiredBadge;

private:
    void OnStart() override;
    void Hide();
};

/// Counts rate-us occasions; from the fifth on it records that the prompt was due.
class rateuscount : public Component {
public:
    static void ShowRateUsPopUps();
};

/// Where a platform's own review dialog would be asked for; this platform has none.
struct NativeReviewRequest {
    static void RequestReview() {}
};

}  // namespace kerbside
