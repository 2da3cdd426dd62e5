#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "toolkit/Countdown.h"
#include "toolkit/CountdownGroup.h"
#include "toolkit/CountdownKinds.h"
#include "toolkit/FlashCountdown.h"
#include "toolkit/ValueSmooths.h"

class Transform;
class Rigidbody2D;
class MoveSmooth;
class SpriteRenderer;
class LineRenderer;
class TextMesh;
class Image;
class Text;

// The factory through which the game makes its timers. Each operation attaches a new countdown to the
// right host object (the object of its first argument), builds the matching smooth and returns the
// countdown running at once, removed on completion and eased out-cubic, for further chained setup.
// Movement kinds tick in the physics step, the others each frame. Durations are seconds.
//
// Without a host (a null first argument) the operation logs, and answers a stopped countdown that is
// removed at the end of the frame, so chained calls stay harmless. Countdowns made for a component with
// a callback are tied to that component: they run nothing once it is destroyed.
struct _Countdown {
    // ---- Plain timers ----
    static Countdown* _Function(Component* component, _F::Void callback, float initialCountdown);
    static Countdown* _Function(Component* component, float initialCountdown, _F::Void callback) {
        return _Function(component, std::move(callback), initialCountdown);
    }
    static Countdown* _Function(GameObject* sceneObject, _F::Void callback, float initialCountdown);
    static Countdown* _Function(GameObject* sceneObject, float initialCountdown, _F::Void callback) {
        return _Function(sceneObject, std::move(callback), initialCountdown);
    }
    template <class T>
    static Countdown* _Function(Component* component, std::type_identity_t<_F::VoidT<T>> callback,
                                T parameter, float initialCountdown) {
        Countdown* c = _Function(component, _F::Void(), initialCountdown);
        if (c) c->SetCompleteFunction<T>(std::move(callback), std::move(parameter));
        return c;
    }
    template <class T>
    static Countdown* _Function(GameObject* sceneObject, std::type_identity_t<_F::VoidT<T>> callback,
                                T parameter, float initialCountdown) {
        Countdown* c = _Function(sceneObject, _F::Void(), initialCountdown);
        if (c) c->SetCompleteFunction<T>(std::move(callback), std::move(parameter));
        return c;
    }

    // ---- Handling countdowns (none and already removed ones are skipped) ----
    // Stops the countdown at once; it is gone at the end of the frame.
    static void _Destroy(const Ref<Countdown>& countdown);
    static void _Complete(const Ref<Countdown>& countdown);
    // Removes every countdown on the component's own object (not on its children).
    template <class C>
    static C* _KillAll(C* component) {
        KillAllOn(component ? component->gameObject : nullptr);
        return component;
    }
    template <class C>
    static C* _AddTo(C* countdown, CountdownGroup& group) {
        group.Add(countdown);
        return countdown;
    }
    // The countdown as a flash countdown, or none (logged) when it is another kind.
    static ::FlashCountdown* FlashCountdown(Countdown* countdown);
    // The countdown's smooth as a move smooth, or none.
    static ::MoveSmooth* MoveSmooth(Countdown* countdown);

    // ---- Transforms (physics step) ----
    static Countdown* _Move(Transform* transform, Vector3 destination, float initialCountdown);
    static Countdown* _Move(Transform* transform, Vector3 start, Vector3 destination, float initialCountdown);
    static Countdown* _MoveAroundTransform(Transform* transform, Transform* targetTransform,
                                           Vector3 destinationInTargetTransform, float initialCountdown);
    static Countdown* _Transform(Transform* transform, Transform* destination, float initialCountdown);
    static Countdown* _Transform(Transform* transform, Transform* startTransform, Transform* destination,
                                 float initialCountdown);
    static TranslateXCountdown* _TranslateX(Transform* transform, float start, float translateDestination,
                                            float initialCountdown);
    static TranslateXCountdown* _TranslateX(Transform* transform, float translateDistance,
                                            float initialCountdown);
    static TranslateYCountdown* _TranslateY(Transform* transform, float start, float translateDestination,
                                            float initialCountdown);
    static TranslateYCountdown* _TranslateY(Transform* transform, float translateDistance,
                                            float initialCountdown);
    static TranslateCountdown* _Translate(Transform* transform, Vector3 start, Vector3 translateDestination,
                                          float initialCountdown);
    static TranslateCountdown* _Translate(Transform* transform, Vector3 translateDestination,
                                          float initialCountdown);
    static Countdown* _Scale(Transform* transform, Vector3 destinationScale, float initialCountdown);
    static Countdown* _Scale(Transform* transform, float destinationScale, float initialCountdown);
    // Turns to `destinationAngle` (degrees) the short way, never more than 180 degrees.
    static Countdown* _Rotate180(Transform* transform, float destinationAngle, float initialCountdown);

    // ---- Rigid bodies (physics step) ----
    // Moves the body to the world point `destinationTranslate` through its velocity.
    static Countdown* _DestinationVelocity(Rigidbody2D* body, Vector3 destinationTranslate,
                                           float initialCountdown);
    static Countdown* _DestinationVelocity(Rigidbody2D* body, Vector3 startPosition, Vector3 destination,
                                           float initialCountdown);
    // Moves the body by `translate` through its velocity.
    static Countdown* _Velocity(Rigidbody2D* body, Vector3 translate, float initialCountdown);

    // ---- Renderers and UI: fades change alpha only, colours r, g and b only (each frame) ----
    // Start values not given are the target's current ones.
    static FadeSpriteRendererCountdown* _Fade(SpriteRenderer* renderer, float destinationAlpha,
                                              float initialCountdown);
    static FadeSpriteRendererCountdown* _Fade(SpriteRenderer* renderer, float startAlpha,
                                              float destinationAlpha, float initialCountdown);
    static Countdown* _Color(SpriteRenderer* renderer, Color destinationColor, float initialCountdown);
    static Countdown* _Fade(LineRenderer* line, float startAlpha, float destinationAlpha,
                            float initialCountdown);
    static Countdown* _Fade(LineRenderer* line, float destinationAlpha, float initialCountdown);
    static Countdown* _Fade(Text* text, float destinationAlpha, float initialCountdown);
    static Countdown* _Color(Text* text, Color destinationColor, float initialCountdown);
    static Countdown* _Fade(Image* image, float destinationAlpha, float initialCountdown);
    static Countdown* _Color(Image* image, Color destinationColor, float initialCountdown);
    static Countdown* _Fade(TextMesh* text, float destinationAlpha, float initialCountdown);
    static Countdown* _Color(TextMesh* text, Color destinationColor, float initialCountdown);
    // Types `text` (or the text's current content) into the UI text over the duration.
    static TextSmoothCountdown* _Text(Text* uiText, std::string text, float initialCountdown);
    static TextSmoothCountdown* _Text(Text* uiText, float initialCountdown);

    // ---- Values handed to callbacks (each frame) ----
    static Countdown* _Lerp(Component* component, LerpSmooth::VoidFloat callback, float initialCountdown);
    static Countdown* _Float(Component* component, FloatSmooth::VoidFloat callback, float startFloat,
                             float destinationFloat, float initialCountdown);
    static Countdown* _Float(GameObject* sceneObject, FloatSmooth::VoidFloat callback, float startFloat,
                             float destinationFloat, float initialCountdown);
    static Countdown* _Percent(Component* component, PercentSmooth::VoidFloat callback,
                               float initialCountdown);
    // Rounded to nearest, upward, downward.
    static Countdown* _Int(Component* component, IntSmooth::VoidInt callback, float startFloat,
                           float destinationFloat, float initialCountdown);
    static Countdown* _IntRUp(Component* component, IntSmooth::VoidInt callback, float startFloat,
                              float destinationFloat, float initialCountdown);
    static Countdown* _IntRDown(Component* component, IntSmooth::VoidInt callback, float startFloat,
                                float destinationFloat, float initialCountdown);

    // ---- Flashes: phase i goes from element i to element i + 1, the last back to the first; 0.1 s per
    // phase, linear, looping. An empty list logs and answers a stopped flash removed at the end of the frame.
    static ::FlashCountdown* _FlashMove(Transform* transform, const std::vector<Vector3>& positions);
    // Phase i moves by translates[i].
    static ::FlashCountdown* _FlashTranslate(Transform* transform, const std::vector<Vector3>& translates);
    static ::FlashCountdown* _FlashScale(Transform* transform, const std::vector<float>& scaleFactors);
    static ::FlashCountdown* _FlashScale(Transform* transform, const std::vector<Vector3>& scales);
    static ::FlashCountdown* _FlashFloat(Component* component, FloatSmooth::VoidFloat callback,
                                         const std::vector<float>& floats);
    static ::FlashCountdown* _FlashInt(Component* component, IntSmooth::VoidInt callback,
                                       const std::vector<float>& floats);

    static ::FlashCountdown* _FlashFade(SpriteRenderer* renderer, const std::vector<float>& alphas);
    static ::FlashCountdown* _FlashColor(SpriteRenderer* renderer, const std::vector<Color>& colors);
    static ::FlashCountdown* _FlashColor(Text* text, const std::vector<Color>& colors);
    static ::FlashCountdown* _FlashFade(Image* image, const std::vector<float>& alphas);
    static ::FlashCountdown* _FlashColor(TextMesh* text, const std::vector<Color>& colors);

  private:
    static void KillAllOn(GameObject* host);
};
