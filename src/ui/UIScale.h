#pragma once

#include <string>
#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/UIScaleRule.h"

class RectTransform;
class Text;
class GameObject;
class Transform;

// Grows the screens and the HUD to the player's UI scale (the settings' uiScale: 100, 125 or 150 %),
// applied at once whenever the setting or the canvas size changes; nothing is rebuilt.
//
// Each screen ("UIE - " child of the canvas root) is made of pieces: its children, and the children of
// a full-screen container without a picture of its own. Every piece grows about its anchor, so a piece
// in a corner grows in place from that corner and a centred pop-up panel grows about the centre, all
// pieces of one screen by the same factor. That factor is the scale asked for, limited so that every
// piece stays inside the canvas (a margin of kMargin): a tall pop-up in a portrait window grows less.
// A text piece too wide for the canvas at that factor is laid out on a narrower box (it wraps or
// shrinks to fit, as every label does). Backdrops and veils (full-screen pictures) never change; a
// piece with a UIScaleRule keeps its size (Fixed: the growing pieces keep clear of it; Overlay: it may
// lie over them) or is a strip across the screen (Row).
//
// Where a screen grows less than asked, its labels (texts from the translation tables, and the fixed
// words of choices) grow inside their boxes for the rest: each set of labels alike (one font, size and
// box) takes the largest size, up to the rest asked for, at which every one of them fits its box in
// every language, so that labels alike stay alike and a switch of language needs no new layout. A
// text filled by code (a score, a description) is asked for the rest and shrinks to fit what it shows.
// Texts of kLargeText units or more grow with their piece only.
class UIScale : public MyBehaviour {
public:
    // Canvas units every piece keeps from the canvas edges.
    static constexpr float kMargin = 16;
    // Texts built at this size or larger (titles on their ribbons, the big Go, the game's name) are large
    // enough: they grow with their piece only, never inside their box.
    static constexpr int kLargeText = 70;

    // The screens' parent (the canvas root).
    Ref<GameObject> canvasRoot;

    // Lays every screen out for `scale` (1 = as built) in a canvas of `canvas` canvas units.
    void Apply(float scale, Vector2 canvas);
    // The factor the screen `element` ("Menu", "InGame", ...) grows by now; 1 for an unknown one.
    float ScreenScale(const std::string& element) const;
    // The scale the settings ask for (1, 1.25 or 1.5).
    static float AskedScale();

    // Follows the setting and the canvas size.
    void LateUpdate() override;

private:
    struct Piece {
        Ref<RectTransform> rect;
        bool row = false;
        bool fixed = false;  // keeps its size and place; the others keep clear of it
        float minWidth = 0;
        bool text = false;
        // As built.
        Vector2 position, size;
        Vector3 scale;
    };
    // A label of a screen, with the size it was built with.
    struct Label {
        Ref<Text> text;
        int size = 0, minSize = 0;
        bool fixed = false;   // on a piece that keeps its size
        bool filled = false;  // filled by code (a score, a description), not from a table key
    };
    struct Screen {
        std::string element;
        std::vector<Piece> pieces;
        std::vector<Label> labels;
        float applied = 1;
    };
    void Collect();
    void CollectPiece(Transform* t, Screen& screen);
    // Puts a piece back as built.
    static void Reset(Piece& p);
    // Grows a piece by k in a parent `bounds` wide and tall.
    static void Grow(Piece& p, float k, Vector2 bounds);
    // The largest factor up to `scale` at which every piece of `screen` stays inside the canvas.
    static float Limit(Screen& screen, float scale, Vector2 canvas);
    // Grows the labels of `screen` inside their boxes, by up to what `scale` asks beyond the screen's growth.
    static void GrowLabels(Screen& screen, float scale);

    std::vector<Screen> screens_;
    bool collected_ = false;
    float appliedScale_ = 1;
    Vector2 appliedCanvas_{};
};
