#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "kits/cameras/CameraPose.h"

namespace kerbside {

struct FieldInfo;
class VirtualCamera;

/// Sits on the object of the real camera and puts it where the live virtual camera is, each late frame. The live
/// camera is the enabled one of highest priority, and of those the one enabled last. When it changes, the view blends
/// from where it was over `blendSeconds`, eased by `blendCurve`, unless a cut was asked for. The field of view goes to
/// the described field "fieldOfView" of a component on the same object, if one has it.
///
///     - name: MainCamera
///       Camera: {}
///       CameraBrain: {blendSeconds: 1.5}
class CameraBrain : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    /// The next change of live camera cuts instead of blending.
    void Cut() { cutNext = true; }
    Ref<VirtualCamera> LiveCamera() const { return live; }
    bool IsBlending() const { return blending; }

private:
    void OnLateFrame() override;
    Ref<VirtualCamera> Choose() const;
    void GoLive(VirtualCamera& camera, float seconds);
    void Show(const CameraPose& pose);

    float blendSeconds = 2;
    Curve blendCurve{{{0, 0}, {0.25f, 0.1f}, {0.5f, 0.5f}, {0.75f, 0.9f}, {1, 1}}};  ///< progress to share of the blend
    bool ignoreTimeScale = false;  ///< for cameras that move while the game is paused

    Ref<VirtualCamera> live;
    bool cutNext = false;
    bool blending = false;
    float blended = 0;  ///< seconds into the blend
    CameraPose blendFrom;
    CameraPose shown;
    bool hasShown = false;
    Ref<Component> lens;
    const FieldInfo* lensField = nullptr;
};

}  // namespace kerbside
