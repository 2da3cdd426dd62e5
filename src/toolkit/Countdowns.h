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
struct Countdowns {
    // ---- Plain timers ----
    static Countdown* Function(Component* component, Helpers::Void callback, float initialCountdown);
    static Countdown* Function(Component* component, float initialCountdown, Helpers::Void callback) {
        return Function(component, std::move(callback), initialCountdown);
    }
    static Countdown* Function(GameObject* sceneObject, Helpers::Void callback, float initialCountdown);
    static Countdown* Function(GameObject* sceneObject, float initialCountdown, Helpers::Void callback) {
        return Function(sceneObject, std::move(callback), initialCountdown);
    }
    template <class T>
    static Countdown* Function(Component* component, std::type_identity_t<Helpers::VoidT<T>> callback,
                               T parameter, float initialCountdown) {
        Countdown* c = Function(component, Helpers::Void(), initialCountdown);
        if (c) c->SetCompleteFunction<T>(std::move(callback), std::move(parameter));
        return c;
    }
    template <class T>
    static Countdown* Function(GameObject* sceneObject, std::type_identity_t<Helpers::VoidT<T>> callback,
                               T parameter, float initialCountdown) {
        Countdown* c = Function(sceneObject, Helpers::Void(), initialCountdown);
        if (c) c->SetCompleteFunction<T>(std::move(callback), std::move(parameter));
        return c;
    }

    // ---- Handling countdowns (none and already removed ones are skipped) ----
    // Stops the countdown at once; it is gone at the end of the frame.
    static void Destroy(const Ref<Countdown>& countdown);
    static void Complete(const Ref<Countdown>& countdown);
    // Removes every countdown on the component's own object (not on its children).
    template <class C>
    static C* KillAll(C* component) {
        KillAllOn(component ? component->gameObject : nullptr);
        return component;
    }
    template <class C>
    static C* AddTo(C* countdown, CountdownGroup& group) {
        group.Add(countdown);
        return countdown;
    }
    // The countdown as a flash countdown, or none (logged) when it is another kind.
    static ::FlashCountdown* FlashCountdown(Countdown* countdown);
    // The countdown's smooth as a move smooth, or none.
    static ::MoveSmooth* MoveSmooth(Countdown* countdown);

    // ---- Transforms (physics step) ----
    static Countdown* Move(Transform* transform, Vector3 destination, float initialCountdown);
    static Countdown* Move(Transform* transform, Vector3 start, Vector3 destination, float initialCountdown);
    static Countdown* MoveAroundTransform(Transform* transform, Transform* targetTransform,
                                          Vector3 destinationInTargetTransform, float initialCountdown);
    static Countdown* FollowTransform(Transform* transform, Transform* destination, float initialCountdown);
    static Countdown* FollowTransform(Transform* transform, Transform* startTransform, Transform* destination,
                                      float initialCountdown);
    static TranslateXCountdown* TranslateX(Transform* transform, float start, float translateDestination,
                                           float initialCountdown);
    static TranslateXCountdown* TranslateX(Transform* transform, float translateDistance,
                                           float initialCountdown);
    static TranslateYCountdown* TranslateY(Transform* transform, float start, float translateDestination,
                                           float initialCountdown);
    static TranslateYCountdown* TranslateY(Transform* transform, float translateDistance,
                                           float initialCountdown);
    static TranslateCountdown* Translate(Transform* transform, Vector3 start, Vector3 translateDestination,
                                         float initialCountdown);
    static TranslateCountdown* Translate(Transform* transform, Vector3 translateDestination,
                                         float initialCountdown);
    static Countdown* Scale(Transform* transform, Vector3 destinationScale, float initialCountdown);
    static Countdown* Scale(Transform* transform, float destinationScale, float initialCountdown);
    // Turns to `destinationAngle` (degrees) the short way, never more than 180 degrees.
    static Countdown* Rotate180(Transform* transform, float destinationAngle, float initialCountdown);

    // ---- Rigid bodies (physics step) ----
    // Moves the body to the world point `destinationTranslate` through its velocity.
    static Countdown* DestinationVelocity(Rigidbody2D* body, Vector3 destinationTranslate,
                                          float initialCountdown);
    static Countdown* DestinationVelocity(Rigidbody2D* body, Vector3 startPosition, Vector3 destination,
                                          float initialCountdown);
    // Moves the body by `translate` through its velocity.
    static Countdown* Velocity(Rigidbody2D* body, Vector3 translate, float initialCountdown);

    // ---- Renderers and UI: fades change alpha only, colours r, g and b only (each frame) ----
    // Start values not given are the target's current ones.
    static FadeSpriteRendererCountdown* Fade(SpriteRenderer* renderer, float destinationAlpha,
                                             float initialCountdown);
    static FadeSpriteRendererCountdown* Fade(SpriteRenderer* renderer, float startAlpha,
                                             float destinationAlpha, float initialCountdown);
    static Countdown* Tint(SpriteRenderer* renderer, Color destinationColor, float initialCountdown);
    static Countdown* Fade(LineRenderer* line, float startAlpha, float destinationAlpha,
                           float initialCountdown);
    static Countdown* Fade(LineRenderer* line, float destinationAlpha, float initialCountdown);
    static Countdown* Fade(Text* text, float destinationAlpha, float initialCountdown);
    static Countdown* Tint(Text* text, Color destinationColor, float initialCountdown);
    static Countdown* Fade(Image* image, float destinationAlpha, float initialCountdown);
    static Countdown* Tint(Image* image, Color destinationColor, float initialCountdown);
    static Countdown* Fade(TextMesh* text, float destinationAlpha, float initialCountdown);
    static Countdown* Tint(TextMesh* text, Color destinationColor, float initialCountdown);
    // Types `text` (or the text's current content) into the UI text over the duration.
    static TextSmoothCountdown* TypeText(Text* uiText, std::string text, float initialCountdown);
    static TextSmoothCountdown* TypeText(Text* uiText, float initialCountdown);

    // ---- Values handed to callbacks (each frame) ----
    static Countdown* Lerp(Component* component, LerpSmooth::VoidFloat callback, float initialCountdown);
    static Countdown* Float(Component* component, FloatSmooth::VoidFloat callback, float startFloat,
                            float destinationFloat, float initialCountdown);
    static Countdown* Float(GameObject* sceneObject, FloatSmooth::VoidFloat callback, float startFloat,
                            float destinationFloat, float initialCountdown);
    static Countdown* Percent(Component* component, PercentSmooth::VoidFloat callback,
                              float initialCountdown);
    // Rounded to nearest, upward, downward.
    static Countdown* Int(Component* component, IntSmooth::VoidInt callback, float startFloat,
                          float destinationFloat, float initialCountdown);
    static Countdown* IntRUp(Component* component, IntSmooth::VoidInt callback, float startFloat,
                             float destinationFloat, float initialCountdown);
    static Countdown* IntRDown(Component* component, IntSmooth::VoidInt callback, float startFloat,
                               float destinationFloat, float initialCountdown);

    // ---- Flashes: phase i goes from element i to element i + 1, the last back to the first; 0.1 s per
    // phase, linear, looping. An empty list logs and answers a stopped flash removed at the end of the frame.
    static ::FlashCountdown* FlashMove(Transform* transform, const std::vector<Vector3>& positions);
    // Phase i moves by translates[i].
    static ::FlashCountdown* FlashTranslate(Transform* transform, const std::vector<Vector3>& translates);
    static ::FlashCountdown* FlashScale(Transform* transform, const std::vector<float>& scaleFactors);
    static ::FlashCountdown* FlashScale(Transform* transform, const std::vector<Vector3>& scales);
    static ::FlashCountdown* FlashFloat(Component* component, FloatSmooth::VoidFloat callback,
                                        const std::vector<float>& floats);
    static ::FlashCountdown* FlashInt(Component* component, IntSmooth::VoidInt callback,
                                      const std::vector<float>& floats);

    static ::FlashCountdown* FlashFade(SpriteRenderer* renderer, const std::vector<float>& alphas);
    static ::FlashCountdown* FlashColor(SpriteRenderer* renderer, const std::vector<Color>& colors);
    static ::FlashCountdown* FlashColor(Text* text, const std::vector<Color>& colors);
    static ::FlashCountdown* FlashFade(Image* image, const std::vector<float>& alphas);
    static ::FlashCountdown* FlashColor(TextMesh* text, const std::vector<Color>& colors);

private:
    static void KillAllOn(GameObject* host);
};
