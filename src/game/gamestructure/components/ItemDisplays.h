/*
 * Puts an item's text, template, picture or variables onto scene objects, with one template for
 * each sort of display and thin classes that fix the item kind. Apart from InstantiatePrefab, the
 * templates build on GameItemContextBaseRunnable: RunMethod is called at the start and after each
 * selection change it follows, and asks GetGameItem for the item every time. Target components are
 * looked up once in OnCreate, and a run without its item or target does nothing. InstantiatePrefab
 * runs on a state instead and works with the item that was selected when it was created.
 */
#pragma once

#include <map>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/objects/RunOnState.h"
#include "game/framework/ui/GradientBackground.h"
#include "game/gamestructure/components/GameItemContextBase.h"
#include "game/gamestructure/components/ItemKinds.h"

namespace kerbside {

// Components that show or apply an item's name, description, template, picture or variables. Each family is one
// template over the item kind; the typed members at the end only say which kind.

/// Writes the item into the text on its object through a format: {0} the number, {1} the name in capitals, {2} the
/// first or second description, {3} the price; a typed "\n" breaks the line.
template <class T>
class ShowGameItemInfo : public GameItemContextBaseRunnable<T> {
public:
    // GameItemContextBase is named as the base directly, because the runnable class in between
    // registers no fields of its own.
    static void Describe(Type<ShowGameItemInfo>& type) {
        type.template Extends<GameItemContextBase>()
            .Field("Key", &ShowGameItemInfo::Key)
            .Field("Text", &ShowGameItemInfo::Text)
            .Field("description1", &ShowGameItemInfo::description1)
            .Field("description2", &ShowGameItemInfo::description2);
    }

    /// Deprecated: copied into Text at creation.
    std::string Key;
    LocalisableText Text;
    // At least one must be set or RunMethod writes nothing, even for a format that uses only the
    // number or the name. With both set, the first description is used.
    bool description1 = false, description2 = false;

    GameItemManager<T>* GetGameItemManager() override { return ItemKind<T>::Manager(); }

    void RunMethod(bool) override {
        T* item = this->template GetGameItem<T>();
        if (!item || !textComponent || (!description1 && !description2)) return;
        std::string name = item->Name();
        // The cast matters because toupper is undefined for negative values, which bytes outside
        // ASCII have where char is signed.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::vector<FormatArg> values{
            item->Number, name, description1 ? item->Description() : item->Description2(), item->ValueToUnlock};
        // For item 3 named Dock with a price of 50, the format {0} {1}\n{3} ends up as 3 DOCK, a
        // line break and 50 once the loop below has run.
        std::string shown = Text.FormatValue(values);
        // Looks for two typed characters, a backslash and an n, and puts a single line feed in
        // their place, so a\nb shrinks from four characters to three. The search resumes just past
        // that line feed. As this happens after formatting, a typed break inside the item's
        // description is turned as well.
        for (size_t at = shown.find("\\n"); at != std::string::npos; at = shown.find("\\n", at + 1)) {
            shown.replace(at, 2, "\n");
        }
        textComponent->SetText(shown);
    }

protected:
    void OnCreate() override {
        GameItemContextBaseRunnable<T>::OnCreate();
        // A key that is set wins over whatever Text held, as it is assigned over it here, before
        // the first run.
        if (!Key.empty()) {
            Log::Warning(
                "The Key property on the ShowXxxInfo component on {} is deprecated and will be removed. Copy the value "
                "over to the Text property instead and set Key to empty.",
                this->Owner().Name());
            Text = LocalisableText::CreateLocalised(Key);
        }
        textComponent = this->Owner().template Get<::kerbside::Text>();
    }

private:
    // Spelled with its full namespace because the member Text hides the component type of the same
    // name inside this class.
    Ref<::kerbside::Text> textComponent;
};

/// Shows the item's template of one purpose under a parent, making each item's copy once and swapping between them.
template <class T>
class ShowPrefab : public GameItemContextBaseRunnable<T> {
public:
    static void Describe(Type<ShowPrefab>& type) {
        type.template Extends<GameItemContextBase>()
            .Field("PrefabType", &ShowPrefab::PrefabType)
            .Field("Name", &ShowPrefab::Name)
            .Field("Parent", &ShowPrefab::Parent)
            .Field("WorldPositionStays", &ShowPrefab::WorldPositionStays);
    }

    GameItem::LocalisablePrefabType PrefabType = GameItem::LocalisablePrefabType::Custom;
    std::string Name;
    // Copies go under this object, or under the component's own object when it is null.
    Ref<Object> Parent;
    bool WorldPositionStays = false;

    GameItemManager<T>* GetGameItemManager() override { return ItemKind<T>::Manager(); }

    void RunMethod(bool) override {
        T* item = this->template GetGameItem<T>();
        if (!item) return;
        // For a number not seen before, the map adds an empty entry, and the reference lets the
        // code below fill it in place. If no copy could be made, the entry stays empty and the
        // next run for that item tries again.
        Ref<Object>& shown = cachedPrefabInstances[item->Number];
        if (!shown) {
            shown = item->InstantiatePrefab(PrefabType, Name, Parent ? Parent : Ref<Object>(&this->Owner()),
                                            WorldPositionStays);
            // Kept hidden until the former item's copy has been switched off below, so that the
            // two are not left showing together.
            if (shown) shown->SetActive(false);
        }
        // The animated swap of the framework swaps at once as well, so both cases are the same.
        if (selectedPrefabInstance && selectedPrefabInstance != shown) selectedPrefabInstance->SetActive(false);
        // This also brings back a copy made on an earlier run, which was hidden when another item
        // took its place.
        if (shown) shown->SetActive(true);
        // May be null when the item gave no copy. The former copy is hidden by then, so nothing is
        // shown and the next run has nothing to hide.
        selectedPrefabInstance = shown;
    }

private:
    // Keyed by item number, which must therefore be unique within the kind. Going from item 1 to
    // item 2 and back to item 1 makes two copies, not three; the one not shown stays in the scene,
    // inactive.
    std::map<int, Ref<Object>> cachedPrefabInstances;
    Ref<Object> selectedPrefabInstance;
};

/// Makes a copy of the selected item's template each time it runs.
template <class T>
class InstantiatePrefab : public RunOnState {
public:
    static void Describe(Type<InstantiatePrefab>& type) {
        type.template Extends<RunOnState>()
            .Field("PrefabType", &InstantiatePrefab::PrefabType)
            .Field("Name", &InstantiatePrefab::Name)
            .Field("Parent", &InstantiatePrefab::Parent)
            .Field("WorldPositionStays", &InstantiatePrefab::WorldPositionStays);
    }

    GameItem::LocalisablePrefabType PrefabType = GameItem::LocalisablePrefabType::Custom;
    std::string Name;
    Ref<Object> Parent;
    bool WorldPositionStays = false;
    // Set once in OnCreate and not updated here when the selection changes later.
    Ref<T> CurrentItem;

    // Unlike ShowPrefab this keeps no hold on its copies: three runs leave three of them under the
    // parent, and none is hidden or removed here.
    void RunMethod() override {
        if (CurrentItem) {
            CurrentItem->InstantiatePrefab(PrefabType, Name, Parent ? Parent : Ref<Object>(&Owner()),
                                           WorldPositionStays);
        }
    }

protected:
    void OnCreate() override {
        // Set before the base's own creation step, so that a run started from there would already
        // find its item.
        CurrentItem = GetCurrentItem();
        RunOnState::OnCreate();
    }
    /// The item whose template it copies: the manager's selection.
    virtual Ref<T> GetCurrentItem() {
        // Without a manager the reference is empty, and RunMethod then makes nothing.
        GameItemManager<T>* manager = ItemKind<T>::Manager();
        return manager ? Ref<T>(manager->Selected()) : Ref<T>();
    }
};

/// Puts the item's picture of one purpose on a component of its object.
template <class Target, class T>
class SetSprite : public GameItemContextBaseRunnable<T> {
public:
    static void Describe(Type<SetSprite>& type) {
        type.template Extends<GameItemContextBase>()
            .Field("SpriteType", &SetSprite::SpriteType)
            .Field("Name", &SetSprite::Name);
    }

    GameItem::LocalisableSpriteType SpriteType = GameItem::LocalisableSpriteType::Custom;
    std::string Name;

    GameItemManager<T>* GetGameItemManager() override { return ItemKind<T>::Manager(); }

    void RunMethod(bool) override {
        T* item = this->template GetGameItem<T>();
        if (!item || !component) return;
        Asset<Sprite> sprite = item->GetSprite(SpriteType, Name);
        // No picture exists for this purpose and name, so the item's general one stands in. That
        // one may be empty too, and Assign is still called.
        if (!sprite) {
            sprite = item->Sprite();
            Log::Info(
                "The Sprite you are trying to instantiate is not setup. Please add it to the target GameItem {}_{} or "
                "put a default sprint in the resources folder.",
                item->IdentifierBase(), item->Number);
        }
        Assign(*component, sprite);
    }

protected:
    void OnCreate() override {
        GameItemContextBaseRunnable<T>::OnCreate();
        component = this->Owner().template Get<Target>();
    }
    // The one step that differs between targets. An override must accept an empty sprite, which
    // arrives when neither the wanted picture nor the general one exists.
    virtual void Assign(Target& target, const Asset<Sprite>& sprite) = 0;

    Ref<Target> component;
};

// Shows the picture on a UI image and hands an empty sprite on as it is.
template <class T>
class SetImageToSprite : public SetSprite<Image, T> {
protected:
    void Assign(Image& image, const Asset<Sprite>& sprite) override { image.SetSprite(sprite); }
};

// Shows the picture on a sprite renderer, which is given the sprite's texture and not the sprite
// itself.
template <class T>
class SetSpriteRendererToSprite : public SetSprite<SpriteRenderer, T> {
protected:
    void Assign(SpriteRenderer& renderer, const Asset<Sprite>& sprite) override {
        // An empty sprite has no texture to read, so the renderer gets an empty one instead of a
        // null being followed.
        renderer.SetPicture(sprite ? sprite->texture : Asset<Texture>());
    }
};

/// Places, turns or scales its object by one of the item's three-number variables (metres, degrees, factors).
template <class T>
class SetTransformFromGameItemVariable : public GameItemContextBaseRunnable<T> {
public:
    // Global and Local choose between the object's world setters and those relative to its parent;
    // the derived classes expose this choice under their own names.
    enum class Space { Global, Local };
    enum class Part { Position, Rotation, Scale };

    GameItemManager<T>* GetGameItemManager() override { return ItemKind<T>::Manager(); }

protected:
    // Looks up the item's variable by tag and writes it to one part of the transform. A missing
    // item is passed over silently, while a missing variable is logged; in both cases the object
    // stays as it was.
    void Apply(const std::string& tag, Part part, Space space) {
        T* item = this->template GetGameItem<T>();
        if (!item) return;
        const Vector3Variable* variable = item->Variables.GetVector3(tag);
        if (!variable) {
            Log::Error("{}: {} {} has no variable \"{}\"", this->Owner().Path(), item->IdentifierBase(), item->Number,
                       tag);
            return;
        }
        Object& object = this->Owner();
        const Vec3 value = variable->Value;
        // The part decides how the three numbers are read: (1, 2, 1) is a point in metres as
        // Position, three angles in degrees as Rotation, and double size along the second axis
        // alone as Scale.
        switch (part) {
            case Part::Position:
                space == Space::Local ? object.SetLocalPosition(value) : object.SetPosition(value);
                break;
            case Part::Rotation: space == Space::Local ? object.SetLocalEuler(value) : object.SetEuler(value); break;
            // Scale is set locally whatever space was passed in.
            case Part::Scale: object.SetLocalScale(value); break;
        }
    }
};

// Moves its object to the place held in the item variable named by Tag, in world terms unless
// PositionMode says Local.
template <class T>
class SetPositionFromGameItemVariable : public SetTransformFromGameItemVariable<T> {
public:
    using PositionModeType = typename SetTransformFromGameItemVariable<T>::Space;
    static void Describe(Type<SetPositionFromGameItemVariable>& type) {
        type.template Extends<GameItemContextBase>()
            .Field("Tag", &SetPositionFromGameItemVariable::Tag)
            .Field("PositionMode", &SetPositionFromGameItemVariable::PositionMode);
    }
    std::string Tag;
    PositionModeType PositionMode = PositionModeType::Global;
    void RunMethod(bool) override {
        this->Apply(Tag, SetTransformFromGameItemVariable<T>::Part::Position, PositionMode);
    }
};

// Turns its object to the angles held in the item variable named by Tag, in world terms unless
// RotationMode says Local.
template <class T>
class SetRotationFromGameItemVariable : public SetTransformFromGameItemVariable<T> {
public:
    using RotationModeType = typename SetTransformFromGameItemVariable<T>::Space;
    static void Describe(Type<SetRotationFromGameItemVariable>& type) {
        type.template Extends<GameItemContextBase>()
            .Field("Tag", &SetRotationFromGameItemVariable::Tag)
            .Field("RotationMode", &SetRotationFromGameItemVariable::RotationMode);
    }
    std::string Tag;
    RotationModeType RotationMode = RotationModeType::Global;
    void RunMethod(bool) override {
        this->Apply(Tag, SetTransformFromGameItemVariable<T>::Part::Rotation, RotationMode);
    }
};

// Scales its object by the factors in the item variable named by Tag. It offers no choice of
// space, since Apply knows only a local scale.
template <class T>
class SetScaleFromGameItemVariable : public SetTransformFromGameItemVariable<T> {
public:
    static void Describe(Type<SetScaleFromGameItemVariable>& type) {
        type.template Extends<GameItemContextBase>().Field("Tag", &SetScaleFromGameItemVariable::Tag);
    }
    std::string Tag;
    void RunMethod(bool) override {
        // The space only fills the parameter here; Apply does not look at it for Scale.
        this->Apply(Tag, SetTransformFromGameItemVariable<T>::Part::Scale,
                    SetTransformFromGameItemVariable<T>::Space::Local);
    }
};

/// Colours the gradient background on its object from two of the item's colour variables.
template <class T>
class SetGradientBackgroundFromGameItemVariable : public GameItemContextBaseRunnable<T> {
public:
    static void Describe(Type<SetGradientBackgroundFromGameItemVariable>& type) {
        type.template Extends<GameItemContextBase>()
            .Field("TagTopColor", &SetGradientBackgroundFromGameItemVariable::TagTopColor)
            .Field("TagBottomColor", &SetGradientBackgroundFromGameItemVariable::TagBottomColor);
    }
    std::string TagTopColor, TagBottomColor;

    GameItemManager<T>* GetGameItemManager() override { return ItemKind<T>::Manager(); }

    void RunMethod(bool) override {
        T* item = this->template GetGameItem<T>();
        if (!item || !gradientBackground) return;
        // Both tags are looked up before either result is tested, so two missing variables are
        // both logged in one run. The colours are set only as a pair: if one is missing, the
        // gradient keeps the colours it had.
        const ColorVariable* top = Find(*item, TagTopColor);
        const ColorVariable* bottom = Find(*item, TagBottomColor);
        if (top && bottom) gradientBackground->SetColors(top->Value, bottom->Value);
    }

protected:
    void OnCreate() override {
        // The order of these two lines is free, because the base step only resolves a loop-made
        // component's item and does not call RunMethod.
        gradientBackground = this->Owner().template Get<GradientBackground>();
        GameItemContextBaseRunnable<T>::OnCreate();
    }

private:
    // Logs a missing tag itself, so the caller needs only a null test. The pointer leads to the
    // item's own variable and is used within the same run, not stored.
    const ColorVariable* Find(T& item, const std::string& tag) {
        const ColorVariable* variable = item.Variables.GetColor(tag);
        if (!variable) {
            Log::Error("{}: {} {} has no colour variable \"{}\"", this->Owner().Path(), item.IdentifierBase(),
                       item.Number, tag);
        }
        return variable;
    }

    Ref<GradientBackground> gradientBackground;
};

// The typed members.
class ShowLevelInfo : public ShowGameItemInfo<Level> {};
class ShowWorldInfo : public ShowGameItemInfo<World> {};
class ShowPlayerInfo : public ShowGameItemInfo<Player> {};
class ShowCharacterInfo : public ShowGameItemInfo<Character> {};
class ShowGenericGameItemInfo : public ShowGameItemInfo<GenericGameItem> {};
// A further kind needs only one more line of this sort, provided ItemKind supplies a manager for
// it.
class ShowLevelPrefab : public ShowPrefab<Level> {};
class ShowWorldPrefab : public ShowPrefab<World> {};
class ShowPlayerPrefab : public ShowPrefab<Player> {};
class ShowCharacterPrefab : public ShowPrefab<Character> {};
// These copy the template of the item selected at their creation, while the ShowPrefab classes
// above resolve theirs on each run.
class InstantiateLevelPrefab : public InstantiatePrefab<Level> {};
class InstantiateWorldPrefab : public InstantiatePrefab<World> {};
class InstantiatePlayerPrefab : public InstantiatePrefab<Player> {};
class InstantiateCharacterPrefab : public InstantiatePrefab<Character> {};
class SetImageToLevelSprite : public SetImageToSprite<Level> {};
/// Hides the image's object when the level has no picture at all.
class SetImageToLevelSpriteX : public SetImageToSprite<Level> {
protected:
    // The sprite is empty here only after RunMethod has also tried the level's general picture.
    // The image then keeps its former sprite and its whole object is switched off, along with
    // whatever else sits on it.
    void Assign(Image& image, const Asset<Sprite>& sprite) override {
        if (!sprite) {
            image.Owner().SetActive(false);
            return;
        }
        image.SetSprite(sprite);
    }
};
class SetImageToWorldSprite : public SetImageToSprite<World> {};
class SetImageToPlayerSprite : public SetImageToSprite<Player> {};
class SetImageToCharacterSprite : public SetImageToSprite<Character> {};
class SetSpriteRendererToLevelSprite : public SetSpriteRendererToSprite<Level> {};
class SetSpriteRendererToWorldSprite : public SetSpriteRendererToSprite<World> {};
class SetSpriteRendererToPlayerSprite : public SetSpriteRendererToSprite<Player> {};
class SetSpriteRendererToCharacterSprite : public SetSpriteRendererToSprite<Character> {};
// The position, rotation and scale classes read the item's three-number variables, and the
// gradient classes after them read its colour variables, so a tag must name a variable of the
// matching type.
class SetPositionFromLevelVariable : public SetPositionFromGameItemVariable<Level> {};
class SetPositionFromWorldVariable : public SetPositionFromGameItemVariable<World> {};
class SetPositionFromPlayerVariable : public SetPositionFromGameItemVariable<Player> {};
class SetPositionFromCharacterVariable : public SetPositionFromGameItemVariable<Character> {};
class SetRotationFromLevelVariable : public SetRotationFromGameItemVariable<Level> {};
class SetRotationFromWorldVariable : public SetRotationFromGameItemVariable<World> {};
class SetRotationFromPlayerVariable : public SetRotationFromGameItemVariable<Player> {};
class SetRotationFromCharacterVariable : public SetRotationFromGameItemVariable<Character> {};
class SetScaleFromLevelVariable : public SetScaleFromGameItemVariable<Level> {};
class SetScaleFromWorldVariable : public SetScaleFromGameItemVariable<World> {};
class SetScaleFromPlayerVariable : public SetScaleFromGameItemVariable<Player> {};
class SetScaleFromCharacterVariable : public SetScaleFromGameItemVariable<Character> {};
class SetGradientBackgroundFromLevelVariable : public SetGradientBackgroundFromGameItemVariable<Level> {};
class SetGradientBackgroundFromWorldVariable : public SetGradientBackgroundFromGameItemVariable<World> {};
class SetGradientBackgroundFromPlayerVariable : public SetGradientBackgroundFromGameItemVariable<Player> {};
class SetGradientBackgroundFromCharacterVariable : public SetGradientBackgroundFromGameItemVariable<Character> {};

}  // namespace kerbside
