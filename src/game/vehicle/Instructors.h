#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

class Button;
class Image;
class SegmentedControl;

/// Creates the next intro character in turn, a different one on each visit, kept across runs.
class InstantiateIntroCharacter : public Component {
public:
    static void Describe(Type<InstantiateIntroCharacter>& type);

    /// The intro template to show next.
    static int animCounter();
    /// Stored when within the templates, else 0.
    static void SetAnimCounter(int value);

    Task IntroAnimTest();

    Ref<Button> NextAnimTest;
    Ref<Object> IntroCharacter;
    Ref<Object> CharacterCamera;

private:
    void OnStart() override;
};

/// Plays one of several idle animations, chosen at random for the next time.
class CharacterIntroSmb : public StateBehaviour {
public:
    static void Describe(Type<CharacterIntroSmb>& type);
    void OnStateEnter(Animator& animator) override;

    int NoOfAnims = 6;
    float _animId = 0;
    static inline int animCounter = 0;
};

struct Instructor {
    static void Describe(Type<Instructor>& type);

    std::string Name;
    Asset<Sprite> Happy;
    Asset<Sprite> Stern;
};

struct InstructorGroup {
    static void Describe(Type<InstructorGroup>& type);

    std::string GroupName;
    std::vector<Instructor> _Instructors;
};

/// The instructors, in groups the player chooses between. A data asset.
struct InstructorData {
    static void Describe(Type<InstructorData>& type);

    /// A random instructor of the group; group 0 when there is no such group.
    Asset<Sprite> GetHappyImage(int _groupNo) const;
    Asset<Sprite> GetSternImage(int _groupNo) const;

    std::vector<InstructorGroup> _InstructorGroups;

private:
    const Instructor* Draw(int group) const;
};

/// Where the player picks an instructor group.
class InstructorScreen : public Component {
public:
    static void Describe(Type<InstructorScreen>& type);

    void SetInstructorGroup(int index);
    void LoadNextScene();

    Ref<SegmentedControl> InstructorControl;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void AllowSwitchingOff();
};

/// The instructor's face: a random instructor of the chosen group, happy or stern by the stored mood.
class LoadInstructorImage : public Component {
public:
    static void Describe(Type<LoadInstructorImage>& type);

    void SetProperInstructorMood();

    Ref<Image> InstructorImage;
    Asset<InstructorData> _instructorData;

private:
    void OnCreate() override;
    void OnEnable() override { SetProperInstructorMood(); }
};

}  // namespace kerbside
