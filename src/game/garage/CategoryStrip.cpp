#include "game/garage/CategoryStrip.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/garage/GarageTexts.h"
#include "game/results/ResultEvents.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SnapScroller.h"

namespace kerbside {

void UIMagnifyScroller::Describe(Type<UIMagnifyScroller>& type) {
    type.Method("ScrollNext", &UIMagnifyScroller::ScrollNext)
        .Method("ScrollPrev", &UIMagnifyScroller::ScrollPrev)
        .Method("ScrollToElement", &UIMagnifyScroller::ScrollToElement);
}

void UIMagnifyScroller::OnCreate() {
    if (!_inst) _inst = this;
}

void UIMagnifyScroller::OnDestroy() {
    if (_inst.Get() == this) _inst = nullptr;
}

Ref<MagnifyScroller> UIMagnifyScroller::Scroller() const { return Get<MagnifyScroller>(); }

int UIMagnifyScroller::GetCategoryNumberForGarage(VehicleCategory category) const {
    const std::vector<Ref<CategoryButton>> buttons = Owner().GetAllInChildren<CategoryButton>(Search::IncludeInactive);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->CarCategory == category) return static_cast<int>(i);
    return 0;
}

void UIMagnifyScroller::ShowCategory(VehicleCategory category) {
    for (const Ref<CategoryButton>& button : Owner().GetAllInChildren<CategoryButton>(Search::IncludeInactive)) {
        const bool chosen = button->CarCategory == category;
        if (const Ref<Toggle> toggle = button->Get<Toggle>()) toggle->SetIsOnWithoutNotify(chosen);
        if (button->_text) button->_text->SetColor(chosen ? button->SelectedTextColor : button->OriginalColor);
    }
    ScrollToElement(GetCategoryNumberForGarage(category));
}

void UIMagnifyScroller::ScrollNext() {
    if (const Ref<MagnifyScroller> scroller = Scroller()) scroller->Next();
}

void UIMagnifyScroller::ScrollPrev() {
    if (const Ref<MagnifyScroller> scroller = Scroller()) scroller->Previous();
}

void UIMagnifyScroller::ScrollToElement(int element) {
    if (const Ref<MagnifyScroller> scroller = Scroller()) scroller->ScrollTo(element);
}

void CategoryButton::Describe(Type<CategoryButton>& type) {
    type.Field("CarCategory", &CategoryButton::CarCategory)
        .Field("_text", &CategoryButton::_text)
        .Field("SelectedTextColor", &CategoryButton::SelectedTextColor)
        .Field("OriginalColor", &CategoryButton::OriginalColor)
        .Method("SelectCategory", &CategoryButton::SelectCategory)
        .Method("SendFireBaseMessage", &CategoryButton::SendFireBaseMessage);
}

void CategoryButton::OnCreate() {
    if (!_text) _text = Owner().GetInChildren<Text>(Search::IncludeInactive);
    if (_text) _text->SetText(garage::Tr("Garage.Category." + EnumName(CarCategory)));
    if (const Ref<Toggle> toggle = Get<Toggle>())
        toggle->OnValueChanged().AddListener(this, [this](bool on) { SelectCategoryToggle(on); });
}

void CategoryButton::OnStart() {
    if (const Ref<Toggle> toggle = Get<Toggle>())
        toggle->SetIsOnWithoutNotify(EnumName(CarCategory) == VeskGameConstants::GetCarCategoryForGarage());
}

void CategoryButton::SelectCategoryToggle(bool on) {
    if (_text) _text->SetColor(on ? SelectedTextColor : OriginalColor);
    if (!on) return;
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
    // A tapped category glides to the centre of the strip.
    if (UIMagnifyScroller::_inst)
        UIMagnifyScroller::_inst->ScrollToElement(UIMagnifyScroller::_inst->GetCategoryNumberForGarage(CarCategory));
}

}  // namespace kerbside
