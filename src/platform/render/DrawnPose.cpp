/*
 * Blends a transform's world matrix from the one it had before the last simulation step to the
 * current one. RecordAll stores the old matrices before the step runs; Blend, called afterwards,
 * either mixes old and new through Lerp or gives the current matrix when the record is stale or
 * the move looks like a jump.
 */
#include "platform/render/DrawnPose.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"

void DrawnPose::Record(const Transform& t) {
    previous_ = t.localToWorld();
    // The step about to run gets this number: recorded at count 41, it stores 42, which Blend
    // matches only until step 43.
    recordedAt_ = Time::stepCount() + 1;
}

Transform::Affine DrawnPose::Lerp(const Transform::Affine& p, const Transform::Affine& c, float a) {
    Transform::Affine out = c;
    out.tx = p.tx + (c.tx - p.tx) * a;
    out.ty = p.ty + (c.ty - p.ty) * a;
    out.z = p.z + (c.z - p.z) * a;
    if (p.a == c.a && p.b == c.b && p.c == c.c && p.d == c.d) return out;
    // Turn the current linear part back by the step's rotation, blend what is left (scale) linearly,
    // then turn by the blended share of the rotation.
    float turn = std::atan2(c.b, c.a) - std::atan2(p.b, p.a);
    // Keeps the short way round: from 170 to -170 degrees the raw difference is -340, which
    // becomes 20.
    if (turn > Mathf::PI) turn -= 2 * Mathf::PI;
    if (turn < -Mathf::PI) turn += 2 * Mathf::PI;
    float cs = std::cos(-turn), sn = std::sin(-turn);
    float ua = cs * c.a - sn * c.b, ub = sn * c.a + cs * c.b;
    float uc = cs * c.c - sn * c.d, ud = sn * c.c + cs * c.d;
    float la = p.a + (ua - p.a) * a, lb = p.b + (ub - p.b) * a;
    float lc = p.c + (uc - p.c) * a, ld = p.d + (ud - p.d) * a;
    float rc = std::cos(turn * a), rs = std::sin(turn * a);
    out.a = rc * la - rs * lb;
    out.b = rs * la + rc * lb;
    out.c = rc * lc - rs * ld;
    out.d = rs * lc + rc * ld;
    return out;
}

Transform::Affine DrawnPose::Blend(const Transform& t) const {
    Transform::Affine current = t.localToWorld();
    float a = Time::interpolation();
    if (!blending || a >= 1.f || recordedAt_ == 0 || recordedAt_ != Time::stepCount()) return current;
    for (const Transform* p = &t; p; p = p->parent())
        if (p->snapStep() >= recordedAt_) return current;
    float dx = current.tx - previous_.tx, dy = current.ty - previous_.ty;
    if (dx * dx + dy * dy > kJumpDistance * kJumpDistance) return current;
    float turn = std::atan2(current.b, current.a) - std::atan2(previous_.b, previous_.a);
    // Wraps the difference, so 350 degrees counts as 10, while a mirrored x axis gives 180 and
    // snaps.
    turn = std::fabs(std::remainder(turn, 2 * Mathf::PI));
    if (turn > kJumpDegrees * Mathf::Deg2Rad) return current;
    return Lerp(previous_, current, a);
}

void DrawnPose::RecordAll() {
    for (Renderer* r : Renderer::registry()) r->RecordDrawnPose();
    if (Camera* camera = Camera::main()) camera->RecordDrawnPose();
}
