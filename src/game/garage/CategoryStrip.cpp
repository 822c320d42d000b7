#include "game/garage/CategoryStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/garage/GarageTexts.h"
#include "game/results/ResultEvents.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/InfiniteScroll.h"

namespace kerbside {
namespace {

/// Canvas units from the centre over which the magnification falls away.
constexpr float MagnifyReach = 200;
/// The scale of the item at the very centre.
constexpr float CentreScale = 1.05f;

/// The selected car's category; with a garage open, the one it shows, which the shop or the new-car screen may have
/// chosen instead.
std::string StartingCategory() {
    return BaseGarage::_inst ? VeskGameConstants::CurrentCarCategory() : VeskGameConstants::GetCarCategoryForGarage();
}

VehicleCategory SelectedCarsCategory() {
    return ParseEnum<VehicleCategory>(StartingCategory()).value_or(VehicleCategory::SUV);
}

Vec2 CentreOf(const UiRect& box) {
    const std::array<Vec2, 4> corners = box.ScreenCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void UIMagnifyScroller::Describe(Type<UIMagnifyScroller>& type) {
    type.Field("_scrollingPanel", &UIMagnifyScroller::_scrollingPanel)
        .Field("_arrayOfElements", &UIMagnifyScroller::_arrayOfElements)
        .Field("_center", &UIMagnifyScroller::_center)
        .Field("Magnify", &UIMagnifyScroller::Magnify)
        .Field("centerInteractable", &UIMagnifyScroller::centerInteractable)
        .Field("OnlyOnClick", &UIMagnifyScroller::OnlyOnClick)
        .Field("snapDistance", &UIMagnifyScroller::snapDistance)
        .Field("scrollSpeedThreshold", &UIMagnifyScroller::scrollSpeedThreshold)
        .Field("ScrollSpeed", &UIMagnifyScroller::ScrollSpeed)
        .Field("snapFactor", &UIMagnifyScroller::snapFactor)
        .Field("_centerFactor", &UIMagnifyScroller::_centerFactor)
        .Field("currentElementNum", &UIMagnifyScroller::currentElementNum)
        .Field("minElementsNum", &UIMagnifyScroller::minElementsNum)
        .Method("ScrollNext", &UIMagnifyScroller::ScrollNext)
        .Method("ScrollPrev", &UIMagnifyScroller::ScrollPrev)
        .Method("ScrollToElement", &UIMagnifyScroller::ScrollToElement)
        .Method("SnapToElement", &UIMagnifyScroller::SnapToElement)
        .Method("ResetToggles", &UIMagnifyScroller::ResetToggles)
        .Method("TogglePressed", &UIMagnifyScroller::TogglePressed);
}

void UIMagnifyScroller::OnCreate() {
    if (!_inst) _inst = this;
    scrollRect = Get<ScrollRect>();
    currentElementNum = GetCategoryNumberForGarage(SelectedCarsCategory());
    if (scrollRect) isVertical = scrollRect->Vertical() && !scrollRect->Horizontal();
    if (!_scrollingPanel && scrollRect) _scrollingPanel = scrollRect->Content();
    if (!_center) Log::Error("{}: define the rectangle of the centre of the scrollable area", Owner().Name());
    if (_arrayOfElements.empty()) TakeElements();
}

void UIMagnifyScroller::OnStart() {
    scrollRect = Get<ScrollRect>();
    if (_arrayOfElements.empty()) TakeElements();
    elementLength = static_cast<int>(_arrayOfElements.size());
    distance.assign(_arrayOfElements.size(), 0);
    distReposition.assign(_arrayOfElements.size(), 0);
    isButtonScroll = true;
    currentElementNum = GetCategoryNumberForGarage(SelectedCarsCategory());
    StandOnCurrent();
}

// The garage opens with its strip already on the category, rather than gliding there past others while the car
// arrows wait.
void UIMagnifyScroller::StandOnCurrent() {
    const Ref<InfiniteScroll> loop = Get<InfiniteScroll>();
    if (loop) loop->Wrap();
    const size_t n = static_cast<size_t>(currentElementNum);
    const Ref<UiRect> box =
        n < _arrayOfElements.size() && _arrayOfElements[n] ? _arrayOfElements[n]->Get<UiRect>() : nullptr;
    if (!box || !_scrollingPanel) return;
    Vec2 panel = _scrollingPanel->AnchoredPosition();
    panel[Axis()] = box->Size()[Axis()] * snapFactor - box->AnchoredPosition()[Axis()];
    _scrollingPanel->SetAnchoredPosition(panel);
    if (loop) loop->Wrap();
}

void UIMagnifyScroller::OnDestroy() {
    if (_inst.Get() == this) _inst = nullptr;
}

void UIMagnifyScroller::TakeElements() {
    if (!scrollRect || !scrollRect->Content()) return;
    _arrayOfElements = scrollRect->Content()->Owner().Children();
    if (const Ref<InfiniteScroll> loop = Get<InfiniteScroll>()) loop->Init();
}

int UIMagnifyScroller::Wrapped(int element) const {
    const int count = static_cast<int>(_arrayOfElements.size());
    return count == 0 ? 0 : ((element % count) + count) % count;
}

Ref<Toggle> UIMagnifyScroller::ToggleOf(size_t i) const {
    const Ref<CategoryButton> button = _arrayOfElements[i] ? _arrayOfElements[i]->Get<CategoryButton>() : nullptr;
    return button ? button->Get<Toggle>() : nullptr;
}

int UIMagnifyScroller::GetCategoryNumberForGarage(VehicleCategory cat) {
    for (size_t i = 0; i < _arrayOfElements.size(); ++i) {
        const Ref<CategoryButton> button = _arrayOfElements[i] ? _arrayOfElements[i]->Get<CategoryButton>() : nullptr;
        if (!button || button->CarCategory != cat) continue;
        DisableToggle(_arrayOfElements[i]);
        return static_cast<int>(i);
    }
    return 0;
}

void UIMagnifyScroller::DisableToggle(const Ref<Object>& toggle) {
    for (size_t i = 0; i < _arrayOfElements.size(); ++i) {
        if (const Ref<Toggle> each = ToggleOf(i)) {
            each->SetEnabled(true);
            each->SetIsOn(false);
        }
    }
    const Ref<Toggle> chosen = toggle ? toggle->Get<Toggle>() : nullptr;
    if (!chosen) return;
    chosen->SetIsOn(true);
    chosen->SetEnabled(false);
}

void UIMagnifyScroller::ScrollNext() {
    isButtonScroll = true;
    currentElementNum = Wrapped(currentElementNum + 1);
    if (OnlyOnClick)
        if (const Ref<Toggle> toggle = ToggleOf(static_cast<size_t>(currentElementNum))) toggle->SetIsOn(true);
}

void UIMagnifyScroller::ScrollPrev() {
    isButtonScroll = true;
    currentElementNum = Wrapped(currentElementNum - 1);
    if (OnlyOnClick)
        if (const Ref<Toggle> toggle = ToggleOf(static_cast<size_t>(currentElementNum))) toggle->SetIsOn(true);
}

void UIMagnifyScroller::ScrollToElement(int element) {
    isButtonScroll = true;
    currentElementNum = Wrapped(element);
}

void UIMagnifyScroller::SnapToElement(int element) {
    if (_arrayOfElements.empty() || !_scrollingPanel) return;
    const Ref<UiRect> first = _arrayOfElements.front()->Get<UiRect>();
    Vec2 position = _scrollingPanel->AnchoredPosition();
    position[Axis()] = (first ? first->Size()[Axis()] : 0) * static_cast<float>(element) + 1;
    _scrollingPanel->SetAnchoredPosition(position);
}

void UIMagnifyScroller::ScrollingElements(float position) {
    if (!_scrollingPanel || _arrayOfElements.empty()) return;
    const Ref<UiRect> first = _arrayOfElements.front()->Get<UiRect>();
    const float tolerance = (first ? first->Size()[Axis()] : 0) / _centerFactor;
    Vec2 panel = _scrollingPanel->AnchoredPosition();
    if (std::abs(panel[Axis()] - position) < tolerance && isButtonScroll) isButtonScroll = false;
    panel[Axis()] = Lerp(panel[Axis()], position, Time::Delta() * ScrollSpeed);
    _scrollingPanel->SetAnchoredPosition(panel);
}

void UIMagnifyScroller::Measure() {
    if (const Ref<InfiniteScroll> loop = Get<InfiniteScroll>()) loop->Wrap();
    const Ref<UiRect> viewport = scrollRect->Viewport();
    const Vec2 centre = _center ? viewport->ScreenToLocal(CentreOf(*_center)) : viewport->LocalRect().Center();
    distance.resize(_arrayOfElements.size());
    distReposition.resize(_arrayOfElements.size());
    for (size_t i = 0; i < _arrayOfElements.size(); ++i) {
        const Ref<UiRect> box = _arrayOfElements[i] ? _arrayOfElements[i]->Get<UiRect>() : nullptr;
        distReposition[i] = box ? viewport->ScreenToLocal(CentreOf(*box))[Axis()] - centre[Axis()] : 0;
        distance[i] = std::abs(distReposition[i]);
        Grow(i);
    }
}

// Only an item within a few units of the centre grows, up to its full size there.
void UIMagnifyScroller::Grow(size_t i) {
    if (!Magnify || !_arrayOfElements[i]) return;
    const float scale = std::max(1.f, CentreScale / (distance[i] / MagnifyReach + 1));
    _arrayOfElements[i]->SetLocalScale({scale, scale, 1});
}

void UIMagnifyScroller::Settle(size_t i) {
    const Ref<CanvasGroup> group = _arrayOfElements[i] ? _arrayOfElements[i]->Get<CanvasGroup>() : nullptr;
    minElementsNum = static_cast<int>(i);
    if (group) {
        group->SetInteractable(true);
        group->SetAlpha(1);
    }
    result = static_cast<int>(i) + 1;
    if (OnlyOnClick) return;
    const float speed = scrollRect ? Length(scrollRect->Velocity()) : 0;
    if (distance[i] < snapDistance && speed < scrollSpeedThreshold && currentElementNum == static_cast<int>(i)) {
        if (const Ref<Toggle> toggle = ToggleOf(i)) toggle->SetIsOn(true);
    } else if (const Ref<BaseGarage> garage = BaseGarage::_inst) {
        // The garage shows its arrows again with the next car.
        for (const Ref<Object>& arrow : {garage->NextButton, garage->PreviousButton})
            if (arrow) arrow->SetActive(false);
    }
}

int UIMagnifyScroller::ElementToCentre() {
    if (isButtonScroll) return currentElementNum;
    if (OnlyOnClick) return -1;
    currentElementNum = minElementsNum;
    return currentElementNum;
}

void UIMagnifyScroller::OnFrame() {
    if (_arrayOfElements.empty() || !scrollRect || !scrollRect->Viewport()) return;
    Measure();
    const float nearest = *std::ranges::min_element(distance);
    for (size_t i = 0; i < _arrayOfElements.size(); ++i) {
        if (centerInteractable && _arrayOfElements[i])
            if (const Ref<CanvasGroup> group = _arrayOfElements[i]->Get<CanvasGroup>()) {
                group->SetInteractable(false);
                group->SetAlpha(1);
            }
        // Of items equally near, the last one is taken.
        if (distance[i] == nearest) Settle(i);
    }
    const int n = ElementToCentre();
    if (n < 0 || n >= static_cast<int>(_arrayOfElements.size()) || !_arrayOfElements[static_cast<size_t>(n)]) return;
    const Ref<UiRect> box = _arrayOfElements[static_cast<size_t>(n)]->Get<UiRect>();
    if (!box) return;
    ScrollingElements(box->Size()[Axis()] * snapFactor - box->AnchoredPosition()[Axis()]);
}

void CategoryButton::Describe(Type<CategoryButton>& type) {
    type.Field("CarCategory", &CategoryButton::CarCategory)
        .Field("_text", &CategoryButton::_text)
        .Field("SelectedTextColor", &CategoryButton::SelectedTextColor)
        .Field("OriginalColor", &CategoryButton::OriginalColor)
        .Method("SelectCategory", &CategoryButton::SelectCategory)
        .Method("SelectCategoryToggle", &CategoryButton::SelectCategoryToggle)
        .Method("SendFireBaseMessage", &CategoryButton::SendFireBaseMessage)
        .Method("SetButtonImages", &CategoryButton::SetButtonImages);
}

// The label is the category's name in the player's language ("911" for _911).
void CategoryButton::OnCreate() {
    _catButton = Get<Toggle>();
    if (!_text) _text = Owner().GetInChildren<Text>(Search::IncludeInactive);
    if (_text) _text->SetText(garage::Tr("Garage.Category." + EnumName(CarCategory)));
    if (_catButton) _catButton->OnValueChanged().AddListener(this, [this](bool on) { SelectCategoryToggle(on); });
}

void CategoryButton::OnStart() {
    if (_catButton) _catButton->SetIsOnWithoutNotify(EnumName(CarCategory) == StartingCategory());
}

void CategoryButton::SelectCategoryToggle(bool flag) {
    if (_text) _text->SetColor(flag ? SelectedTextColor : OriginalColor);
    if (!flag) return;
    SelectCategory();
}

void CategoryButton::SendFireBaseMessage() {
    LogEvent("display_item",
             {{"item_category", VeskGameConstants::CurrentCarCategory()},
              {"item_name", BaseGarageUIManager::instance ? BaseGarageUIManager::instance->currentlyDisplayingVehicle
                                                          : std::string()},
              {"button", "category_tap"},
              {"content_name", VeskGameConstants::ChapterPlayed()},
              {"level", VeskGameConstants::LastPlayedLevelNo()},
              {"item_no", VeskGameConstants::Last_Current_Index() + 1}});
}

void CategoryButton::SelectCategory() {
    const Ref<BaseGarage> garage = BaseGarage::_inst;
    if (!garage) return;
    SendFireBaseMessage();
    garage->SetCarCategory(EnumName(CarCategory), 0);
}

void CategoryButton::SetButtonImages() {
    const std::string name = EnumName(CarCategory);
    Owner().SetName(name + "Button");
    if (!_catButton) return;
    const Asset<Sprite> label = Resources::Load<Sprite>("CategoryLabels/" + name + "_Text");
    for (const Ref<Object>& child : Owner().Children()) {
        const Ref<Image> picture = child->GetInChildren<Image>(Search::IncludeInactive);
        if (!picture) continue;
        if (label) picture->SetSprite(label);
        break;
    }
    if (const Asset<Sprite> unselected = Resources::Load<Sprite>("CategoryLabels/" + name + "_UnselectedText"))
        _catButton->Sprites().disabled = unselected;
}

}  // namespace kerbside
