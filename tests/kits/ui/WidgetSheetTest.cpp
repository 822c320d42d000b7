#include <cstdlib>

#include "engine/core/FileIo.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

/// Every widget template on one screen; @name@ stands for a word of the language drawn.
constexpr std::string_view Sheet = R"(
- name: Canvas
  Canvas: {referenceResolution: [1280, 720], match: 1}
  children:
    - name: Backdrop
      UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
      Image: {color: "#DCE4EC"}
    - name: TopBar
      UiRect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 72]}
      Image: {color: =color.panelDark}
      children:
        - name: Title
          UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-64, 0]}
          Text: {text: "@title@", fontSize: =type.heading, fontStyle: bold, color: =color.textOnDark,
                 alignment: middleLeft, wrap: false}
    - name: Columns
      UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, -72], anchoredPosition: [0, -36]}
      LinearLayout: {spacing: 24, padding: {left: 32, right: 32, top: 24, bottom: 200}, controlChildWidth: true,
                     expandChildWidth: true, controlChildHeight: true, expandChildHeight: true}
      children:
        - name: Actions
          LayoutElement: {preferredSize: [0, -1], flexibleSize: [1, 1]}
          Image: {color: =color.panel, cornerRadius: =radius.panel}
          LinearLayout: {vertical: true, spacing: 8, padding: {left: 24, right: 24, top: 24, bottom: 24},
                         controlChildWidth: true, expandChildWidth: true, controlChildHeight: true}
          children:
            - {from: ui/widgets/Button, name: Play, with: {label: "@play@"}}
            - {from: ui/widgets/SecondaryButton, name: Settings, with: {label: "@settings@"}}
            - {from: ui/widgets/Button, name: Locked, with: {label: "@locked@"}, Button: {interactable: false}}
            - name: SoundRow
              LayoutElement: {preferredSize: [-1, 48]}
              LinearLayout: {controlChildWidth: true, controlChildHeight: true, expandChildWidth: true,
                             expandChildHeight: true}
              children:
                - name: Label
                  LayoutElement: {flexibleSize: [1, 1]}
                  Text: {text: "@sound@", fontSize: =type.body, color: =color.text, alignment: middleLeft, wrap: false}
                - {from: ui/widgets/Switch, name: Switch, with: {isOn: true}, LayoutElement: {flexibleSize: [0, 1]}}
            - name: MusicRow
              LayoutElement: {preferredSize: [-1, 48]}
              LinearLayout: {controlChildWidth: true, controlChildHeight: true, expandChildWidth: true,
                             expandChildHeight: true}
              children:
                - name: Label
                  LayoutElement: {flexibleSize: [1, 1]}
                  Text: {text: "@music@", fontSize: =type.body, color: =color.text, alignment: middleLeft, wrap: false}
                - {from: ui/widgets/Switch, name: Switch, LayoutElement: {flexibleSize: [0, 1]}}
            - {from: ui/widgets/Checkbox, name: Remember, with: {label: "@remember@", isOn: true}}
        - name: Choices
          LayoutElement: {preferredSize: [0, -1], flexibleSize: [1, 1]}
          Image: {color: =color.panel, cornerRadius: =radius.panel}
          LinearLayout: {vertical: true, spacing: 12, padding: {left: 24, right: 24, top: 24, bottom: 24},
                         controlChildWidth: true, expandChildWidth: true, controlChildHeight: true}
          children:
            - {from: ui/widgets/SegmentedControl, name: Shop, with: {a: "@cars@", b: "@coins@", c: "@keys@", selected: 1}}
            - name: Volume
              LayoutElement: {preferredSize: [-1, 32]}
              Text: {text: "@volume@", fontSize: =type.label, color: =color.textMuted, alignment: lowerLeft, wrap: false}
            - {from: ui/widgets/Slider, name: Slider, with: {value: 0.65}}
            - {from: ui/widgets/Dropdown, name: Language, with: {options: ["English", "Русский", "العربية"], value: @language@}}
            - {from: ui/widgets/InputField, name: Name, with: {text: "@name@", limit: 16}}
            - {from: ui/widgets/InputField, name: Town, with: {placeholder: "@town@"}}
        - name: Lists
          LayoutElement: {preferredSize: [0, -1], flexibleSize: [1, 1]}
          Image: {color: =color.panel, cornerRadius: =radius.panel}
          LinearLayout: {vertical: true, spacing: 16, padding: {left: 24, right: 24, top: 24, bottom: 24},
                         controlChildWidth: true, expandChildWidth: true, controlChildHeight: true}
          children:
            - from: ui/widgets/ScrollView
              name: Lessons
              LayoutElement: {preferredSize: [-1, 196]}
              children:
                - {from: ui/widgets/ListRow, name: Row1, with: {label: "@lesson@ 1", note: "★★★"}}
                - {from: ui/widgets/ListRow, name: Row2, with: {label: "@lesson@ 2", note: "★★☆"}}
                - {from: ui/widgets/ListRow, name: Row3, with: {label: "@lesson@ 3", note: "★☆☆"}}
                - {from: ui/widgets/ListRow, name: Row4, with: {label: "@lesson@ 4", note: "<icon=lock>"}}
            - from: ui/widgets/ColorPicker
              name: Paint
              LayoutElement: {preferredSize: [-1, 160]}
    - from: ui/widgets/Carousel
      name: Garage
      UiRect: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0], anchoredPosition: [0, 12], sizeDelta: [1216, 184]}
      children:
        - {from: ui/widgets/CarouselCard, name: Card1, with: {label: "@saloon@", glyph: "<icon=directions_car>"}}
        - {from: ui/widgets/CarouselCard, name: Card2, with: {label: "@bus@", glyph: "<icon=directions_bus>"}}
        - {from: ui/widgets/CarouselCard, name: Card3, with: {label: "@taxi@", glyph: "<icon=local_taxi>"}}
        - {from: ui/widgets/CarouselCard, name: Card4, with: {label: "@truck@", glyph: "<icon=local_shipping>"}}
        - {from: ui/widgets/CarouselCard, name: Card5, with: {label: "@bike@", glyph: "<icon=two_wheeler>"}}
)";

using Words = std::map<std::string, std::string>;

const std::map<std::string, Words> Languages = {
    {"en", {{"title", "Widgets"}, {"play", "Play"},      {"settings", "Settings"},    {"locked", "Locked"},
            {"sound", "Sound"},   {"music", "Music"},    {"remember", "Remember me"}, {"cars", "Cars"},
            {"coins", "Coins"},   {"keys", "Keys"},      {"volume", "Volume"},        {"language", "0"},
            {"name", "Alex"},     {"town", "Your town"}, {"lesson", "Lesson"},        {"saloon", "Saloon"},
            {"bus", "Bus"},       {"taxi", "Taxi"},      {"truck", "Truck"},          {"bike", "Scooter"}}},
    {"ru",
     {{"title", "Элементы"},
      {"play", "Играть"},
      {"settings", "Настройки"},
      {"locked", "Закрыто"},
      {"sound", "Звук"},
      {"music", "Музыка"},
      {"remember", "Запомнить меня"},
      {"cars", "Машины"},
      {"coins", "Монеты"},
      {"keys", "Ключи"},
      {"volume", "Громкость"},
      {"language", "1"},
      {"name", "Саша"},
      {"town", "Ваш город"},
      {"lesson", "Урок"},
      {"saloon", "Седан"},
      {"bus", "Автобус"},
      {"taxi", "Такси"},
      {"truck", "Грузовик"},
      {"bike", "Скутер"}}},
    {"ar", {{"title", "العناصر"}, {"play", "العب"},      {"settings", "الإعدادات"}, {"locked", "مقفل"},
            {"sound", "الصوت"},   {"music", "الموسيقى"}, {"remember", "تذكرني"},    {"cars", "السيارات"},
            {"coins", "العملات"}, {"keys", "المفاتيح"},  {"volume", "مستوى الصوت"}, {"language", "2"},
            {"name", "سامي"},     {"town", "مدينتك"},    {"lesson", "الدرس"},       {"saloon", "سيدان"},
            {"bus", "حافلة"},     {"taxi", "أجرة"},      {"truck", "شاحنة"},        {"bike", "دراجة"}}},
};

class WidgetSheetTest : public PointingTest {
protected:
    void BuildSheet(const Words& words) {
        std::string yaml(Sheet);
        for (const auto& [key, word] : words) {
            for (size_t at; (at = yaml.find("@" + key + "@")) != std::string::npos;)
                yaml.replace(at, key.size() + 2, word);
        }
        Build(yaml);
        // Rows and cards laid over a template join its top object; they belong in its content.
        for (const char* view : {"Canvas/Columns/Lists/Lessons", "Canvas/Garage"}) {
            Object& holder = Named(view);
            for (const Ref<Object>& child : holder.Children()) {
                if (child->Name() != "Content") child->SetParent(holder.FindChild("Content"), false);
            }
        }
        Step(2);
    }

    /// Writes the frame where a person can look at it, when asked to by UI_SHOTS=folder.
    static void Keep(const Picture& picture, const std::string& name) {
        const char* folder = std::getenv("UI_SHOTS");
        if (!folder) return;
        ASSERT_TRUE(WriteFile(std::filesystem::path(folder) / name, picture.EncodePng()));
    }

    void ExpectEveryTextFits() {
        for (const Ref<Text>& text : Named("Canvas").GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->Layout().overflows) << text->Owner().Path() << ": " << text->GetText();
        }
    }
};

TEST_F(WidgetSheetTest, EveryWidgetInEveryLanguageFitsAndTakesFingers) {
    for (const auto& [language, words] : Languages) {
        SCOPED_TRACE(language);
        BuildSheet(words);
        Tap("Canvas/Columns/Choices/Name");
        StepSeconds(0.2f);
        Keep(Draw(1280, 720), "widgets-" + language + ".png");
        ExpectEveryTextFits();
        for (const Ref<Selectable>& control : Named("Canvas").GetAllInChildren<Selectable>()) {
            const Vec2 size = control->Get<UiRect>()->Size();
            EXPECT_GE(std::min(size.x, size.y), 48 - 0.01f) << control->Owner().Path() << " is too small a target";
        }
        Tap("Canvas/Columns/Choices/Language");
        Keep(Draw(1280, 720), "widgets-" + language + "-open.png");
        ASSERT_TRUE(The<Dropdown>().IsShown());
    }
}

}  // namespace
}  // namespace kerbside
