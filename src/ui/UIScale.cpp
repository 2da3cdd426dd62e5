#include "ui/UIScale.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "components/LocalizedText.h"
#include "data/GameStatsController.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toolkit/Helpers.h"

namespace {
constexpr std::string_view kScreenPrefix = "UIE - ";

// Whether the object or one above it keeps its size at every scale.
bool UnderFixed(const Transform* t) {
    for (; t; t = t->parent())
        if (const auto* rule = t->gameObject->GetComponent<UIScaleRule>();
            rule && (rule->mode == UIScaleRule::Mode::Fixed || rule->mode == UIScaleRule::Mode::Overlay))
            return true;
    return false;
}

bool Fills(const RectTransform* r) {
    return r->anchorMin() == Vector2{0, 0} && r->anchorMax() == Vector2{1, 1};
}

// The point of the parent's rect the piece's pivot is anchored to, in the parent's space.
Vector2 AnchorPoint(const RectTransform* r) {
    RectTransform* parent = r->parentRect();
    if (!parent) return {};
    Rect pr = parent->rect();
    Vector2 a = r->anchorMin() + Vector2{(r->anchorMax().x - r->anchorMin().x) * r->pivot().x,
                                         (r->anchorMax().y - r->anchorMin().y) * r->pivot().y};
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

// The box every element of the piece covers (itself and everything under it, shown or not), in the
// parent's space.
Rect Extent(const RectTransform* piece) {
    RectTransform* parent = piece->parentRect();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (RectTransform* r : piece->gameObject->GetComponentsInChildren<RectTransform>(true)) {
        Vector3 c[4];
        r->GetWorldCorners(c);
        for (const Vector3& w : c) {
            Vector2 p = parent ? parent->WorldToLocal({w.x, w.y}) : Vector2{w.x, w.y};
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The largest k at which lo..hi (relative to the anchor a, grown by k about it) stays inside min..max.
float AxisLimit(float a, float lo, float hi, float min, float max) {
    float k = 1e9f;
    if (lo < 0) k = std::min(k, (a - min) / -lo);
    if (hi > 0) k = std::min(k, (max - a) / hi);
    return k;
}
}  // namespace

float UIScale::AskedScale() {
    GameStatsController* stats = GameStatsController::Instance();
    return stats ? float(stats->config.uiScale) / 100.f : 1.f;
}

void UIScale::LateUpdate() {
    GameObject* root = canvasRoot.get();
    Canvas* canvas = root ? Canvas::RootOf(root) : nullptr;
    if (!canvas) return;
    float scale = AskedScale();
    Vector2 size = canvas->canvasSize();
    if (collected_ && scale == appliedScale_ && size == appliedCanvas_) return;
    Apply(scale, size);
}

void UIScale::Collect() {
    collected_ = true;
    screens_.clear();
    GameObject* root = canvasRoot.get();
    if (!root) return;
    for (Transform* s : root->transform->children()) {
        const std::string& name = s->gameObject->name;
        if (name.rfind(kScreenPrefix, 0) != 0) continue;
        Screen screen;
        screen.element = name.substr(kScreenPrefix.size());
        for (Transform* c : s->children()) CollectPiece(c, screen);
        for (Text* t : s->gameObject->GetComponentsInChildren<Text>(true))
            if (t->bestFit && t->fontSize < kLargeText)
                screen.labels.push_back({t, t->fontSize, t->bestFitMinSize, UnderFixed(t->transform),
                                         !t->GetComponent<LocalizedText>()});
        screens_.push_back(std::move(screen));
    }
}

void UIScale::CollectPiece(Transform* t, Screen& screen) {
    auto* r = t->gameObject->GetComponent<RectTransform>();
    if (!r) return;
    const UIScaleRule* rule = t->gameObject->GetComponent<UIScaleRule>();
    if (rule && rule->mode == UIScaleRule::Mode::Overlay) return;
    if (rule && rule->mode == UIScaleRule::Mode::Fixed) {
        Piece p;
        p.rect = r;
        p.fixed = true;
        screen.pieces.push_back(p);
        return;
    }
    bool row = rule && rule->mode == UIScaleRule::Mode::Row;
    if (!row && Fills(r)) {
        // A backdrop or a veil stays; a container's children are pieces of their own.
        if (t->gameObject->GetComponent<Graphic>()) return;
        for (Transform* c : t->children()) CollectPiece(c, screen);
        return;
    }
    Piece p;
    p.rect = r;
    p.row = row;
    p.minWidth = row ? rule->minWidth : 0;
    p.text = t->gameObject->GetComponent<Text>() != nullptr;
    p.position = r->anchoredPosition();
    p.size = r->sizeDelta();
    p.scale = t->localScale;
    screen.pieces.push_back(p);
}

void UIScale::Reset(Piece& p) {
    RectTransform* r = p.rect.get();
    if (!r || p.fixed) return;
    r->transform->localScale = p.scale;
    r->SetSizeDelta(p.size);
    r->SetAnchoredPosition(p.position);
}

void UIScale::Grow(Piece& p, float k, Vector2 bounds) {
    RectTransform* r = p.rect.get();
    if (!r || p.fixed) return;
    r->transform->localScale = {p.scale.x * k, p.scale.y * k, p.scale.z};
    Vector2 size = p.size;
    if (p.row) {
        // The strip keeps the screen's width on screen: its own width is that divided by k.
        size.x = bounds.x / k - bounds.x * (r->anchorMax().x - r->anchorMin().x);
    } else if (p.text && r->anchorMin().x == r->anchorMax().x) {
        // A text too wide for the canvas at k gets a box that fits it.
        float a = AnchorPoint(r).x, x = p.position.x * k, px = r->pivot().x;
        float left = -bounds.x / 2 + kMargin, right = bounds.x / 2 - kMargin;
        float w = size.x;
        if (px > 0) w = std::min(w, (a + x - left) / (k * px));
        if (px < 1) w = std::min(w, (right - a - x) / (k * (1 - px)));
        size.x = std::max(w, 1.f);
    }
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(p.position * k);
}

namespace {
// A piece's extent grown by k about its anchor a (a row keeps its width).
Rect Grown(const Rect& e, Vector2 a, float k, bool row, bool fixed) {
    if (fixed) return e;
    float x0 = row ? e.xMin() : a.x + k * (e.xMin() - a.x), x1 = row ? e.xMax() : a.x + k * (e.xMax() - a.x);
    float y0 = a.y + k * (e.yMin() - a.y), y1 = a.y + k * (e.yMax() - a.y);
    return {x0, y0, x1 - x0, y1 - y0};
}
bool Apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
}
}  // namespace

float UIScale::Limit(Screen& screen, float scale, Vector2 canvas) {
    float k = scale;
    std::vector<std::pair<Rect, Vector2>> extents;  // each piece's extent and anchor, as built
    const float left = -canvas.x / 2 + kMargin, right = canvas.x / 2 - kMargin;
    const float bottom = -canvas.y / 2 + kMargin, top = canvas.y / 2 - kMargin;
    for (Piece& p : screen.pieces) {
        RectTransform* r = p.rect.get();
        if (!r) {
            extents.emplace_back(Rect{1e9f, 1e9f, 0, 0}, Vector2{});  // gone: far from every other piece
            continue;
        }
        Reset(p);
        if (p.fixed) {
            // Only in the way of the others: its own code places it.
            RectTransform* own = r;
            Rect box;
            Vector3 c[4];
            own->GetWorldCorners(c);
            RectTransform* parent = own->parentRect();
            Vector2 lo = parent ? parent->WorldToLocal({c[0].x, c[0].y}) : Vector2{c[0].x, c[0].y};
            Vector2 hi = parent ? parent->WorldToLocal({c[2].x, c[2].y}) : Vector2{c[2].x, c[2].y};
            box = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x),
                   std::fabs(hi.y - lo.y)};
            extents.emplace_back(box, AnchorPoint(own));
            continue;
        }
        if (p.row && p.minWidth > 0) k = std::min(k, canvas.x / p.minWidth);
        Vector2 a = AnchorPoint(r);
        Rect e = Extent(r);
        extents.emplace_back(e, a);
        k = std::min(k, AxisLimit(a.y, e.yMin() - a.y, e.yMax() - a.y, bottom, top));
        if (!p.text && !p.row) k = std::min(k, AxisLimit(a.x, e.xMin() - a.x, e.xMax() - a.x, left, right));
    }
    // Pieces apart as built stay apart: the largest step of 1/100 at which every such pair still is.
    const size_t n = std::min(extents.size(), screen.pieces.size());
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const auto& [ei, ai] = extents[i];
            const auto& [ej, aj] = extents[j];
            const Piece &pi = screen.pieces[i], &pj = screen.pieces[j];
            if ((pi.fixed && pj.fixed) || !Apart(ei, ej)) continue;
            for (float step = 1.01f; step <= k + 1e-4f; step += 0.01f)
                if (!Apart(Grown(ei, ai, step, pi.row, pi.fixed), Grown(ej, aj, step, pj.row, pj.fixed))) {
                    k = step - 0.01f;
                    break;
                }
        }
    // A screen that does not fit even as built stays as built.
    return std::max(1.f, k);
}

void UIScale::GrowLabels(Screen& screen, float scale) {
    const float piecesRest = scale / screen.applied;
    // Back to the sizes as built.
    for (Label& l : screen.labels)
        if (Text* t = l.text.get()) {
            t->fontSize = l.size;
            t->bestFitMinSize = l.minSize;
        }
    if (scale <= 1.001f) return;
    // Labels alike: one font, size and box. Each set grows by the least that every member allows.
    struct Set {
        FontFace font;
        int size;
        float width, height, rest;
        float grow;
    };
    std::vector<Set> sets;
    std::vector<size_t> setOf(screen.labels.size(), 0);
    const std::string language = Localization::CurrentLanguage();
    for (const char* each : {"English", "Vietnamese"}) {
        Localization::SetLanguage(each);
        for (size_t i = 0; i < screen.labels.size(); ++i) {
            Label& l = screen.labels[i];
            Text* t = l.text.get();
            if (!t || l.filled) continue;
            const Rect box = t->rectTransform()->rect();
            // A label of a piece that keeps its size grows by the whole scale, the others by the rest.
            const float rest = l.fixed ? scale : piecesRest;
            auto found = std::find_if(sets.begin(), sets.end(), [&](const Set& s) {
                return s.font == t->font && s.size == l.size && std::fabs(s.width - box.width) < 0.5f &&
                       std::fabs(s.height - box.height) < 0.5f && s.rest == rest;
            });
            if (found == sets.end())
                found = sets.insert(sets.end(), Set{t->font, l.size, box.width, box.height, rest, rest});
            setOf[i] = size_t(found - sets.begin());
            // What the label shows in this language: its translation, or its fixed word.
            const auto* localized = t->GetComponent<LocalizedText>();
            const std::string before = t->text;
            if (localized->enabled())
                t->SetText(localized->prefix + Helpers::Localize(localized->key) + localized->suffix);
            t->fontSize = int(std::floor(float(l.size) * rest));
            t->bestFitMinSize = l.size;
            const float fits = t->FitsRect() ? float(t->shownFontSize()) / float(l.size) : 1.f;
            found->grow = std::min(found->grow, std::max(1.f, fits));
            t->SetText(before);
        }
    }
    Localization::SetLanguage(language);
    for (size_t i = 0; i < screen.labels.size(); ++i) {
        const Label& l = screen.labels[i];
        Text* t = l.text.get();
        if (!t) continue;
        if (l.filled) {
            // A text filled by code may show anything: it is asked for the whole rest and shrinks to fit
            // what it shows, as far as it did as built.
            t->fontSize = int(std::floor(float(l.size) * (l.fixed ? scale : piecesRest)));
            continue;
        }
        t->fontSize = int(std::floor(float(l.size) * sets[setOf[i]].grow));
        t->bestFitMinSize = std::min(l.minSize, t->fontSize);
    }
}

void UIScale::Apply(float scale, Vector2 canvas) {
    if (!collected_) Collect();
    appliedScale_ = scale;
    appliedCanvas_ = canvas;
    for (Screen& s : screens_) {
        s.applied = Limit(s, std::max(1.f, scale), canvas);
        for (Piece& p : s.pieces) Grow(p, s.applied, canvas);
        GrowLabels(s, std::max(1.f, scale));
    }
}

float UIScale::ScreenScale(const std::string& element) const {
    for (const Screen& s : screens_)
        if (s.element == element) return s.applied;
    return 1;
}
