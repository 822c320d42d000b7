#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class WheelCollider;

/// Tyre marks on the road: a ring of mark sections, drawn as one mesh of strips in world space. The car root makes one
/// from its template; each wheel adds a section in every step in which it slides sideways.
class Skidmarks : public Component {
public:
    static void Describe(Type<Skidmarks>& type);

    struct markSection {
        Vec3 pos{0};  ///< metres, lifted off the ground
        Vec3 normal{0};
        Vec4 tangent{0};
        Vec3 posl{0};  ///< metres, the strip's left edge
        Vec3 posr{0};
        float intensity = 0;  ///< 0..1
        int lastIndex = 0;    ///< running index of the strip's previous section; -1 starts a strip
    };

    /// Gives the new section's running index, or -1 when the intensity is negative.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);
    void Set_wheels(std::vector<Ref<WheelCollider>> making) { wheels = std::move(making); }
    const std::vector<markSection>& Sections() const { return skidmarks; }
    int NumMarks() const { return numMarks; }
    /// The quads drawn at the last rebuild.
    int Quads() const { return quads; }

    int maxMarks = 1024;
    float markWidth = 0.275f;    ///< metres
    float groundOffset = 0.02f;  ///< metres

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void Rebuild();

    int numMarks = 0;
    std::vector<markSection> skidmarks;
    bool updated = false;
    bool skidmake = false;
    std::vector<Ref<WheelCollider>> wheels;
    bool wheelsSet = false;
    int quads = 0;
};

/// Lays one wheel's marks while it slides sideways beyond `startSlipValue`.
class WheelSkidmarks : public Component {
public:
    static void Describe(Type<WheelSkidmarks>& type);

    float startSlipValue = 0.4f;  ///< metres a second of sideways slip
    int lastSkidmark = -1;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Object> skidCaller;
    Ref<Skidmarks> skidmarks;
    Ref<WheelCollider> wheel_col;
};

}  // namespace kerbside
