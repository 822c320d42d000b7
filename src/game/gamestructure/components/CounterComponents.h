#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/gamestructure/components/GameItemContextBase.h"

namespace kerbside {

/// Colours along 0..1: each key's colour at its point, blended in between and held beyond the ends.
struct ColourGradient {
    struct Key {
        static void Describe(Type<Key>& type);
        float Time = 0;
        Color Colour;
    };
    static void Describe(Type<ColourGradient>& type);
    std::vector<Key> Keys;
    Color Evaluate(float time) const;
};

/// Shows a counter of its item as text through a format: {0} the amount, {1} the best, {2} and {3} their saved
/// copies, {4} and {5} the limits, {6} the percentage. Without a format, the amount alone.
class ShowGameItemCounter : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    static void Describe(Type<ShowGameItemCounter>& type);

    ShowGameItemCounter() { Text = LocalisableText::CreateNonLocalised("{0}"); }

    LocalisableText Text;
    void RunMethod(bool isStart) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool OnLocalisationChanged(LocalisationChangedMessage&);
    void CacheText();

    Ref<::kerbside::Text> textComponent;
    std::optional<std::string> cachedText;
    bool listensLocalisation = false;
};

/// The same with its item kind fixed.
template <GameConfiguration::GameItemType Kind>
class ShowKindCounter : public ShowGameItemCounter {
public:
    ShowKindCounter() { GameItemType = Kind; }
};
class ShowCounter : public ShowGameItemCounter {};
class ShowLevelCounter : public ShowKindCounter<GameConfiguration::GameItemType::Level> {};
class ShowWorldCounter : public ShowKindCounter<GameConfiguration::GameItemType::World> {};
class ShowPlayerCounter : public ShowKindCounter<GameConfiguration::GameItemType::Player> {};
class ShowCharacterCounter : public ShowKindCounter<GameConfiguration::GameItemType::Character> {};

/// Hands a counter's normalised amount (0..1) to a component on its object, at the first frame and on each change.
template <class T>
class SetFromCounterNormalisedAmount : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    void RunMethod(bool) override {
        kerbside::Counter* counter = CounterReference();
        if (counter && component) AssignAmount(*component, counter->GetNormalisedAmount());
    }

protected:
    void OnCreate() override {
        GameItemContextBaseSelectableTypeRunnableCounter::OnCreate();
        component = Owner().template Get<T>();
    }
    virtual void AssignAmount(T& target, float normalisedAmount) = 0;

    Ref<T> component;
};

/// Colours a component by a gradient over the normalised amount.
template <class T>
class SetColorFromCounter : public SetFromCounterNormalisedAmount<T> {
public:
    static void Describe(Type<SetColorFromCounter>& type) {
        type.template Extends<GameItemContextBaseSelectableTypeRunnableCounter>().Field("Gradient",
                                                                                        &SetColorFromCounter::Gradient);
    }
    ColourGradient Gradient;
};

class SetImageColorFromCounter : public SetColorFromCounter<Image> {
protected:
    void AssignAmount(Image& image, float amount) override { image.SetColor(Gradient.Evaluate(amount)); }
};
class SetTextColorFromCounter : public SetColorFromCounter<Text> {
protected:
    void AssignAmount(Text& text, float amount) override { text.SetColor(Gradient.Evaluate(amount)); }
};
class SetSpriteRendererColorFromCounter : public SetColorFromCounter<SpriteRenderer> {
protected:
    void AssignAmount(SpriteRenderer& renderer, float amount) override { renderer.SetTint(Gradient.Evaluate(amount)); }
};
class SetImageFillFromCounter : public SetFromCounterNormalisedAmount<Image> {
protected:
    void AssignAmount(Image& image, float amount) override { image.SetFillAmount(amount); }
};

/// Sets a counter once, at the first frame: to its default, or to the amount given here.
class SetCounter : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    static void Describe(Type<SetCounter>& type);
    bool UseDefaultAmount = true;
    int IntAmount = 0;
    float FloatAmount = 0;
    void RunMethod(bool isStart) override;
};

/// Changes a counter steadily, by IntAmount or FloatAmount a second, while a level runs (or always). Whole steps of
/// an int counter come one a frame at most; the fraction carries over.
class ChangeCounterOverTime : public GameItemContextBase {
public:
    static void Describe(Type<ChangeCounterOverTime>& type);

    GameConfiguration::GameItemType GameItemType = GameConfiguration::GameItemType::Character;
    std::string Counter;
    bool OnlyWhenLevelRunning = true;
    /// A second.
    int IntAmount = 1;
    float FloatAmount = 1;

    IBaseGameItemManager* GetIBaseGameItemManager() override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Bind();

    kerbside::Counter* counterReference = nullptr;
    int oldGameItemNumber = 0;
    float counterIncrease = 0;
};

}  // namespace kerbside
