#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "toolkit/EnumName.h"
#include "toolkit/Rotation.h"

class Transform;
class Component;
class BoxCollider2D;
class CircleCollider2D;
class RectTransform;
class Image;
class Text;
class Renderer;
class SpriteRenderer;
class LineRenderer;
class TextMesh;

// Stateless helpers used all over the game: screen edges, vectors and angles, placement, random picks,
// rounding, wrap-around indices, visibility and text formatting. Angles are degrees counter-clockwise
// from +x; world units are the game camera's.
struct Helpers {
    // Callback types: no argument, one argument, and a yes/no answer.
    using Void = std::function<void()>;
    template <class T>
    using VoidT = std::function<void(T)>;
    using Bool = std::function<bool()>;

    // ---- Screen edges and camera sizes (read the game camera on each call; 0 without a camera) ----
    static float TopScreenWorldPosition();
    static float BottomScreenWorldPosition();
    static float LeftScreenWorldPosition();
    static float RightScreenWorldPosition();
    // Relative to the camera centre: the half height h and half width h * aspect.
    static float TopScreenUIPosition();
    static float BotScreenUIPosition();
    static float LeftScreenUIPosition();
    static float RightScreenUIPosition();
    static float ScreenUIHeight() { return 2 * TopScreenUIPosition(); }
    static float MasterCanvasUIHeight() { return 2 * TopScreenUIPosition(); }
    static float ScreenUIWidth() { return 2 * RightScreenUIPosition(); }
    static float MasterCanvasUIWidth() { return 2 * RightScreenUIPosition(); }
    static float CameraWidth();
    static float CameraHeight();
    // The first touch converted to world coordinates by the game camera; (0, 0) without a touch.
    static Vector2 GetTouchWorldPosition();

    // ---- Canvas and UI rectangles: "Size" in canvas units, "UI" in world units ----
    // The root rectangle of the user interface (none without a canvas).
    static RectTransform* MasterCanvasRect();
    static float MasterCanvasSizeWidth();
    static float MasterCanvasSizeHeight();
    static float MasterCanvasLossyScaleX();
    static float MasterCanvasLossyScaleY();
    // World units per canvas unit (0 without a canvas).
    static float WidthSizeToUIFactor();
    static float HeightSizeToUIFactor();
    // The transform's UI rectangle; none for none, and none (logged) for an object without one.
    static RectTransform* Rect(Transform* t);
    static float AnchorSizeWidth(const RectTransform* r);
    static float AnchorSizeHeight(const RectTransform* r);
    static float RectSizeWidth(const RectTransform* r);
    static float RectSizeHeight(const RectTransform* r);
    static float RectLossyScaleX(const RectTransform* r);
    static float RectLossyScaleY(const RectTransform* r);
    static float RectUIWidth(const RectTransform* r);
    static float RectUIHeight(const RectTransform* r);
    // Edges in world units, the rectangle's position taken as its centre.
    static float RectLeftUIPosition(const RectTransform* r);
    static float RectRightUIPosition(const RectTransform* r);
    static float RectBottomUIPosition(const RectTransform* r);
    static float RectTopUIPosition(const RectTransform* r);
    static float AnchorUIWidth(const RectTransform* r);
    static float AnchorUIHeight(const RectTransform* r);
    // Where the rectangle sits across its parent: 0 at the left (bottom) edge, 1 at the right (top).
    // Without a parent rectangle, or across an empty one, 0.
    static float GetXPositionFollowingParentRect(const RectTransform* r);
    static float GetYPositionFollowingParentRect(const RectTransform* r);
    static void SetXPositionFollowingParentRect(RectTransform* r, float offset);
    static void SetYPositionFollowingParentRect(RectTransform* r, float offset);
    // Fractions of the parent's extent at which the rectangle's edges lie.
    static float GetAnchorLeftToCurrentRealSizePosition(const RectTransform* r);
    static float GetAnchorRightToCurrentRealSizePosition(const RectTransform* r);
    static float GetAnchorBottomToCurrentRealSizePosition(const RectTransform* r);
    static float GetAnchorTopToCurrentRealSizePosition(const RectTransform* r);
    // Edge insets from the anchor box.
    static void SetLeft(RectTransform* r, float left);
    static void SetRight(RectTransform* r, float right);
    static void SetTop(RectTransform* r, float top);
    static void SetBottom(RectTransform* r, float bottom);
    // Fills the anchor box.
    static void Zero(RectTransform* r);
    static void SetAnchorToFull(RectTransform* r);
    // Keeps the rectangle's place and size while stretching it by its anchors.
    static void SetAnchorToCurrentRealSize(RectTransform* r);
    // Keeps place and size with both anchors at the top-left corner / at the centre.
    static void SetAnchorToCurrentRealSizeTopLeft(RectTransform* r);
    static void SetAnchorToCurrentRealSizeMiddle(RectTransform* r);
    static bool IsAnchorPoint(const RectTransform* r);
    static bool IsCenterToAnchor(const RectTransform* r);
    static void SetPositionToAnchorPoint(RectTransform* r);
    // Pixel size of the image's sprite (0 without one).
    static int SpriteWidth(const Image* image);
    static int SpriteHeight(const Image* image);

    // ---- Vectors, angles and rotations ----
    static float Mid(float a, float b) { return (a + b) * 0.5f; }
    static Vector3 MidPosition(Vector3 a, Vector3 b) { return (a + b) / 2.f; }
    static Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0}; }
    static Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
    static Vector2 ReverseVectorX(Vector2 v) { return {-v.x, v.y}; }
    static Vector2 CalculatePerpendicularVector(Vector2 v, bool turnToTheRight) {
        return turnToTheRight ? Vector2{v.y, -v.x} : Vector2{-v.y, v.x};
    }
    static Vector3 CalculateVector(Vector3 targetPosition, Vector3 currentPosition) {
        return targetPosition - currentPosition;
    }
    // The unit vector along the rotation's z angle.
    static Vector2 CalculateVector(Rotation rotation);
    static Vector2 CalculateVector(Rotation rotation, int num_digits);
    static Vector2 CalculateVector(float angle);
    // atan2 of the direction in degrees, in (-180, 180].
    static float CalculateAngle(Vector2 direction);
    // The rotation's z angle in [0, 360).
    static float CalculateAngle(Rotation rotation);
    // Rotation along `direction`, plus a spread drawn in [-randomAngle, randomAngle] (nothing is drawn
    // when the spread is 0).
    static Rotation CalculateQuaternionRotation(Vector2 direction, float randomAngle);
    static Rotation CalculateQuaternionRotation(Vector2 target, Vector2 current);
    static Rotation CalculateQuaternionRotation(float _degreeAngle) { return Rotation::AboutZ(_degreeAngle); }
    static Rotation CalculateQuaternionRotation(Rotation q, float _degreeAngle) {
        return Rotation::Euler(q.eulerAngles.x, q.eulerAngles.y, _degreeAngle);
    }
    static Rotation RandomRotationQuaternion(float min, float max) {
        return Rotation::AboutZ(Random::Range(min, max));
    }
    // Each component drawn in [-1, 1]; not normalised.
    static Vector2 GetRandomVector2();
    static Vector3 GetRandomVector3();

    // ---- Transform placement ----
    static Transform* SetX(Transform* t, float value);
    static Transform* SetY(Transform* t, float value);
    static Transform* FlipX(Transform* t, bool positive);
    // True when the transform has a previous and a next sibling.
    static bool IsInMiddle(const Transform* t);
    // Between the previous and the next sibling's positions, `percent` of the way (only when IsInMiddle).
    static void SetMiddlePosition(Transform* t, float percent);
    // Local scale (+-1, +-1, 1), keeping the signs of x and y (0 counts as positive).
    static void OneScale(Transform* t);

    // ---- Random picks within shapes (world points; collider rotation is ignored) ----
    static Vector2 GetRandomPosition(const BoxCollider2D* box);
    static Vector2 GetRandomPosition(std::span<BoxCollider2D* const> boxes);
    static Vector2 GetRandomPosition(const CircleCollider2D* circle);
    static float Rand() { return Random::Range(0.f, 1.f); }
    // True with probability `_percent` (a fraction); logs "_percent > 1" above 1.
    static bool Rand(float _percent);

    // ---- Rounding and percentages (halves go to the even neighbour in Round) ----
    static float Rounddown(float num, int num_digits);
    static float Roundup(float num, int num_digits);
    static float Round(float num, int num_digits);
    static int Rounddown(float num);
    static int Roundup(float num);
    static int Round(float num);
    // 0 at or before `start`, 1 at or after `end`, linear between.
    static float CalculatePercent(float start, float end, float t);

    // ---- List and index helpers (bad input logs and answers the stated fallback) ----
    static int NextIndex(int index, int count);
    static int NextIndexButRollBack(int index, int count, int rollbackNum);
    static int PrevIndex(int index, int count);
    // Wraps any index into [0, count); count <= 0 logs and answers 0.
    static int Index(int index, int count);

    // A random element; an empty list logs "RandomElement: empty list" and answers a default value.
    template <class List>
    static auto RandomElement(const List& list) -> std::decay_t<decltype(list[0])> {
        if (std::size(list) == 0) {
            Log::Line("RandomElement: empty list");
            return {};
        }
        return list[size_t(Random::Range(0, int(std::size(list))))];
    }
    // Removes list[index] and steps the caller's index back, for removal inside a forward loop.
    template <class T>
    static void RemoveListElement(std::vector<T>& list, int& index) {
        if (index < 0 || index >= int(list.size())) {
            Log::Line("RemoveListElement: index out of range");
            return;
        }
        list.erase(list.begin() + index);
        --index;
    }
    template <class T>
    static std::vector<T> NewList(const std::vector<T>& list) {
        return list;
    }
    // Drops every missing entry (null pointers, references to destroyed objects), keeping the order.
    template <class T>
    static void ClearNull(std::vector<T>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const T& e) { return !static_cast<bool>(e); }),
                   list.end());
    }
    template <class T>
    static void ClearNull(std::vector<T>* list) {
        if (list) ClearNull(*list);
    }

    // ---- Visibility ----
    static void ConditionSetActive(bool condition, GameObject* object);
    static void ConditionSetActive(bool condition, std::span<GameObject* const> objects);
    static void SetActiveByCondition(GameObject* object, bool condition) {
        ConditionSetActive(condition, object);
    }
    // Alpha 1 when the condition holds, else 0.
    static void ConditionAlpha(bool condition, Image* image);
    static void ConditionAlpha(bool condition, std::span<Image* const> images);
    // Alpha only; r, g and b are kept. Each returns its argument.
    static Image* alpha_zero(Image* image);
    static Text* alpha_zero(Text* text);
    static SpriteRenderer* alpha_zero(SpriteRenderer* renderer);
    static TextMesh* alpha_zero(TextMesh* text);
    static Image* alpha_max(Image* image);
    static SpriteRenderer* alpha_max(SpriteRenderer* renderer);
    static TextMesh* alpha_max(TextMesh* text);
    static Text* alpha(Text* text, float value);
    // Alpha of the first alpha key of the line's gradient / of its first two keys.
    static float GetAlpha(const LineRenderer* line);
    static void SetAlpha(LineRenderer* line, float value);
    // Makes sure later material changes touch this renderer alone. Renderers hold their material by
    // value, so each already owns its copy; returns its argument.
    static Renderer* NewMaterial(Renderer* renderer);

    // ---- Text and formatting (lengths and cuts count characters, not bytes) ----
    // Digit grouping of the current language ("1,234,567"; Vietnamese groups with ".").
    static std::string AddComma(long long number);
    // "m:ss" from whole seconds: 75.9 gives "1:15".
    static std::string ToTime(float time);
    // The translation of `term`, or the term itself when none exists.
    static std::string Localize(const std::string& term);
    // Rich-text colour tag around `text`: "<color=#RRGGBBAA>text</color>".
    static std::string Color(const std::string& text, ::Color colour);
    static std::string Color(const std::string& text, const std::string& colourText);
    template <class E>
    static std::string Enum(E value) {
        return EnumName::Get(value);
    }
    // Drops the 7-character "(Clone)" suffix; a shorter name comes back unchanged.
    static std::string NotCloneName(const std::string& name);
    // The first `maxLength` characters; the text itself when it is not longer (or maxLength < 0).
    static std::string Left(const std::string& value, int maxLength);
    // `maxLength` characters from `startNum`; out-of-range cuts are clamped to the text.
    static std::string Mid(const std::string& value, int startNum, int maxLength);
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    static bool IsNotNullOrEmpty(std::string_view text) { return !text.empty(); }
    // Number of characters (UTF-8 code points).
    static int Length(std::string_view text);
    // Advance of a character in the text's font at its own size, canvas units.
    static float CharacterWidth(const Text* text, uint32_t character);
    // Half of each character's width: the distance between their centres when set side by side.
    static float DistanceBetweenCharacterInSize(const Text* text, uint32_t a, uint32_t b);
    static float DistanceBetweenCharacterInUI(const Text* text, uint32_t a, uint32_t b);
    // Centre-to-centre length of the text's characters (0 below two characters), canvas / world units.
    static float TextLengthInSize(const Text* text);
    static float TextLengthInUI(const Text* text);

    // ---- Debug texts, flags and component lookup ----
    // Names from the root down to the object, joined by "/".
    static std::string ScenePath(const GameObject* object);
    // A multi-line outline of the object's place in the scene; empty for none.
    static std::string SiblingIndexString(const GameObject* object);
    // Logs the object's name, path and outline (nothing without an outline).
    static void GoInfo(const GameObject* object, const std::string& text = "");
    // The same description for a component, returned instead of logged.
    static std::string GoInfo(const Component* component, const std::string& text = "");
    // A one-shot trigger: when both hold, clears the flag and runs the callback.
    static void Check(bool& flag, bool condition, const Void& callback);
    // Keeps two mutually exclusive switches consistent.
    static void TwoBoolSwitcher(bool& a, bool& b, bool& last_is_a);
    // Fills an empty slot with the component of its type on the same object, and logs that it did.
    template <class T>
    static void GetComponent(Component* component, T*& field) {
        if (field || !component) return;
        field = component->GetComponent<T>();
        Log::Line("AutoGetComponent " + Describe(component) + " in " + component->name());
    }
    // "name (Type)", the text form of a component.
    static std::string Describe(const Component* component);
    // The readable name of a C++ type.
    static std::string TypeName(const std::type_info& type);
    // Name of the game's one scene, used by the outlines.
    static constexpr const char* kSceneName = "Main";
};
