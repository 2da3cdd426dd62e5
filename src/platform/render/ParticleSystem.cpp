/*
 * Moves, spawns and draws a pool of particles, of which the first count_ entries are alive. Update
 * passes the frame's time to Simulate, which first ages and moves the living ones and then emits
 * new ones through EmitAt and Spawn; Draw turns what is left into quads. Reserve sizes the pool
 * and must have run before Spawn writes to it, which Play, Emit and Simulate see to. Positions and
 * velocities are kept in the space that main.simulationSpace names, so directions are converted
 * between the emitter's axes and the world where the two differ.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/WorldView.h"

namespace {
constexpr float kGravity = 9.81f;

Vector2 Rotated(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Direction conversion between the emitter's local axes and the world, without the transform's scale.
Vector2 LocalToWorldDir(const Transform::Affine& m, Vector2 v) {
    Vector2 w = m.ApplyDir(v);
    float lv = v.magnitude(), lw = w.magnitude();
    // Restores the length: under a scale of 3, (1,0) maps to (3,0) and comes back to (1,0). A
    // vector flattened to nearly nothing is left as it is, avoiding a division by zero.
    return lw > 1e-6f ? w * (lv / lw) : w;
}
Vector2 WorldToLocalDir(const Transform::Affine& inv, Vector2 v) {
    Vector2 l = inv.ApplyDir(v);
    float lv = v.magnitude(), ll = l.magnitude();
    return ll > 1e-6f ? l * (lv / ll) : l;
}
}  // namespace

float ParticleSystem::MinMax::Draw() const {
    return min == max ? min : Random::Range(min, max);
}

Color ParticleSystem::MinMaxColor::Draw() const {
    if (min == max) return min;
    return Color::Lerp(min, max, Random::value());
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    fn(*this);
    if (!withChildren) return;
    // Depth first over the children, without building a list.
    struct Walk {
        static void Visit(Transform* t, Fn& f) {
            for (Transform* c : t->children()) {
                if (auto* ps = c->gameObject->GetComponent<ParticleSystem>()) f(*ps);
                // Goes deeper whether or not the child has a system, so one below a plain object
                // is still reached.
                Visit(c, f);
            }
        }
    };
    Walk::Visit(transform, fn);
}

void ParticleSystem::Reserve() {
    size_t want = size_t(std::max(main.maxParticles, 1));
    if (particles_.size() != want) particles_.resize(want);
    if (count_ > int(want)) count_ = int(want);
    if (burstFired_.size() != emission.bursts.size()) burstFired_.assign(emission.bursts.size(), 0);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // A system already playing is left alone; otherwise the clock, delay and bursts restart,
        // while living particles stay.
        if (ps.playing_) return;
        ps.Reserve();
        ps.playing_ = ps.emitting_ = true;
        ps.time_ = 0;
        ps.emitCarry_ = 0;
        ps.delay_ = std::max(ps.main.startDelay.Draw(), 0.f);
        std::fill(ps.burstFired_.begin(), ps.burstFired_.end(), 0);
        // Makes the next Simulate start its path at the present position, not where the emitter
        // last was.
        ps.haveLastPos_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.playing_ = ps.emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) ps.count_ = 0;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.count_ = 0; });
}

// Works without Play, since Simulate runs as long as particles are alive. Equal end points and a
// zero time put the new ones at the emitter with no age.
void ParticleSystem::Emit(int count) {
    Reserve();
    Vector2 p = transform->position();
    EmitAt(count, p, p, 0);
}

void ParticleSystem::OnRendererEnable() {
    if (!main.playOnAwake) return;
    // Needed because Play ignores a system that is already playing.
    Stop(false, StopBehavior::StopEmittingAndClear);
    Play(false);
}

void ParticleSystem::Update() {
    Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::EmitAt(int count, Vector2 fromWorld, Vector2 toWorld, float dt) {
    if (count <= 0) return;
    Transform::Affine m = transform->localToWorld();
    Transform::Affine inv = m.Inverse();
    // Once the pool is full the rest of the batch is dropped. With 4 particles over 0.02 s, f is
    // 0.25, 0.5, 0.75 and 1, and the ages are 0.015, 0.01, 0.005 and 0.
    for (int k = 0; k < count && count_ < int(particles_.size()); ++k) {
        // Spread the frame's particles along the emitter's path, older ones further back.
        float f = float(k + 1) / float(count);
        Vector2 at = Vector2::Lerp(fromWorld, toWorld, f);
        Transform::Affine mk = m;
        mk.tx = at.x;
        mk.ty = at.y;
        Spawn(mk, inv, (1 - f) * dt);
    }
}

void ParticleSystem::Spawn(const Transform::Affine& m, const Transform::Affine& nowInverse, float preAge) {
    Vector2 pos{}, dir = Rotated({1, 0}, shape.rotation);
    if (shape.enabled) {
        float thickness = Mathf::Clamp01(shape.radiusThickness);
        if (shape.shapeType == ShapeType::Cone) {
            Vector2 axis = dir, across{-axis.y, axis.x};
            if (shape.radius > 1e-4f) {
                // A point across the cone's base; the spread follows where it starts.
                float s = Random::Range(1 - thickness, 1.f) * (Random::value() < 0.5f ? -1.f : 1.f);
                // s is signed and reaches 1 at the rim: with an angle of 20, s = 0.5 starts half
                // the radius out and leans 10 degrees to that side. A thickness of 0 leaves only
                // the two ends.
                pos = across * (s * shape.radius);
                dir = Rotated(axis, s * shape.angle);
            } else {
                dir = Rotated(axis, Random::Range(-shape.angle, shape.angle));
            }
        } else {
            float a = shape.rotation + Random::Range(0.f, shape.arc);
            float inner = 1 - thickness;
            // The square root spreads particles evenly by area: in a full disc a draw of 0.25
            // gives half the radius, and that inner circle holds a quarter of the area.
            float r = shape.radius * std::sqrt(Random::Range(inner * inner, 1.f));
            dir = Rotated({1, 0}, a);
            pos = dir * r;
        }
    }
    // Takes the next slot unchecked; EmitAt's loop has made sure there is one.
    Particle& p = particles_[size_t(count_++)];
    float speed = main.startSpeed.Draw();
    if (main.simulationSpace == SimulationSpace::World) {
        p.pos = m.Apply(pos);
        p.vel = LocalToWorldDir(m, dir) * speed;
    } else {
        // Local: relative to the emitter as it is now; `m` may be shifted along the frame's path.
        p.pos = nowInverse.Apply(m.Apply(pos));
        p.vel = dir * speed;
    }
    // Stays above zero because Draw divides the age by it.
    p.lifetime = std::max(main.startLifetime.Draw(), 0.001f);
    p.size = main.startSize.Draw();
    p.rotation = main.startRotation.Draw();
    p.color = main.startColor.Draw();
    p.angularVelocity = rotationOverLifetime.enabled ? rotationOverLifetime.angularVelocity.Draw() : 0;
    // Storing fractions rather than values lets later edits of the ranges reach living particles.
    p.extraVel = {Random::value(), Random::value()};  // fractions into the module ranges
    p.force = {Random::value(), Random::value()};
    p.age = 0;
    if (preAge > 0) {
        p.age = preAge;
        p.pos += p.vel * preAge;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_ && count_ == 0) return;
    // Modules may be edited while playing; resizing happens only when a size actually changed.
    if (particles_.size() != size_t(std::max(main.maxParticles, 1)) ||
        burstFired_.size() != emission.bursts.size())
        Reserve();
    Transform::Affine m = transform->localToWorld();
    Transform::Affine inv = m.Inverse();
    Vector2 worldPos{m.tx, m.ty};
    if (!haveLastPos_) {
        lastWorldPos_ = worldPos;
        haveLastPos_ = true;
    }
    const bool local = main.simulationSpace == SimulationSpace::Local;

    if (dt > 0 && count_ > 0) {
        Vector2 gravity{0, -kGravity * main.gravityModifier};
        // Gravity points down in the world, so a turned emitter's local particles need it in their
        // own axes.
        if (local) gravity = WorldToLocalDir(inv, gravity);
        auto toSim = [&](Vector2 v, SimulationSpace space) {
            if (space == main.simulationSpace) return v;
            return local ? WorldToLocalDir(inv, v) : LocalToWorldDir(m, v);
        };
        const auto& vo = velocityOverLifetime;
        const auto& fo = forceOverLifetime;
        // A drag of 2 over 0.1 s keeps 0.8 of the speed; the floor of 0 stops a long step from
        // reversing it.
        float dragKeep =
            limitVelocityOverLifetime.enabled ? std::max(0.f, 1 - limitVelocityOverLifetime.drag * dt) : 1;
        // Survivors are packed towards the front; w never passes i, so no unread particle is
        // overwritten.
        int w = 0;
        for (int i = 0; i < count_; ++i) {
            Particle p = particles_[size_t(i)];
            p.age += dt;
            if (p.age >= p.lifetime) continue;
            p.vel += gravity * dt;
            if (fo.enabled) {
                Vector2 f{Mathf::LerpUnclamped(fo.x.min, fo.x.max, p.force.x),
                          Mathf::LerpUnclamped(fo.y.min, fo.y.max, p.force.y)};
                p.vel += toSim(f, fo.space) * dt;
            }
            p.vel *= dragKeep;
            // The module's velocity goes into v alone, so it shifts the particle this step without
            // building up in p.vel or being dragged.
            Vector2 v = p.vel;
            if (vo.enabled) {
                Vector2 e{Mathf::LerpUnclamped(vo.x.min, vo.x.max, p.extraVel.x),
                          Mathf::LerpUnclamped(vo.y.min, vo.y.max, p.extraVel.y)};
                v += toSim(e, vo.space);
            }
            p.pos += v * dt;
            p.rotation += p.angularVelocity * dt;
            particles_[size_t(w++)] = p;  // keeps spawn order, so overlapping particles do not pop
        }
        count_ = w;
    }

    if (emitting_ && dt > 0) {
        float remaining = dt;
        if (delay_ > 0) {
            float used = std::min(delay_, remaining);
            delay_ -= used;
            // What the delay does not use still emits: 0.01 s of delay in a 0.016 s step leaves
            // 0.006 s.
            remaining -= used;
        }
        // The lower bound keeps the loop below advancing; a looping cycle of zero length would
        // give steps of zero for ever.
        const float duration = std::max(main.duration, 0.05f);
        while (remaining > 0 && emitting_) {
            if (time_ >= duration) time_ = main.loop ? 0 : duration;  // the duration was shortened
            if (!main.loop && time_ >= duration) {
                emitting_ = false;
                break;
            }
            // Cuts the step at the cycle's end: at 0.99 of 1 s, 0.03 s is handled as 0.01 s and
            // then 0.02 s of the next cycle.
            float step = std::min(remaining, duration - time_);
            float t1 = time_ + step;
            if (emission.enabled) {
                // Carries the fraction on: 50 a second over 0.016 s adds 0.8, so the first step
                // emits none and the second, at 1.6, emits one and keeps 0.6.
                emitCarry_ += emission.rateOverTime * step;
                int n = int(emitCarry_);
                emitCarry_ -= float(n);
                EmitAt(n, lastWorldPos_, worldPos, step);
                for (size_t b = 0; b < emission.bursts.size() && b < burstFired_.size(); ++b) {
                    const Burst& burst = emission.bursts[b];
                    // Steps cover the cycle without gaps, so every burst due by t1 and not yet fired fires
                    // now.
                    while (burstFired_[b] < std::max(burst.cycles, 1)) {
                        // A time of 0.1, an interval of 0.2 and 3 cycles come due at 0.1, 0.3 and
                        // 0.5; with no interval they go off together.
                        float at = burst.time + float(burstFired_[b]) * std::max(burst.repeatInterval, 0.f);
                        if (at > t1) break;
                        int lo = std::min(burst.minCount, burst.maxCount),
                            hi = std::max(burst.minCount, burst.maxCount);
                        EmitAt(lo == hi ? lo : Random::Range(lo, hi + 1), worldPos, worldPos, 0);
                        ++burstFired_[b];
                    }
                }
            }
            time_ = t1;
            remaining -= step;
            if (time_ >= duration - 1e-6f) {
                if (main.loop) {
                    time_ = 0;
                    std::fill(burstFired_.begin(), burstFired_.end(), 0);
                } else {
                    time_ = duration;
                    emitting_ = false;
                }
            }
        }
    }
    // A one-shot system ends when its last particle dies, which lets Play start it again.
    if (!emitting_ && !main.loop && count_ == 0) playing_ = false;
    lastWorldPos_ = worldPos;
}

Vector2 ParticleSystem::ParticleWorldPosition(int index) const {
    if (index < 0 || index >= count_) return {};
    const Particle& p = particles_[size_t(index)];
    return main.simulationSpace == SimulationSpace::Local ? transform->localToWorld().Apply(p.pos) : p.pos;
}

void ParticleSystem::Draw(RenderBatch& batch, const WorldView& view) {
    if (count_ == 0) return;
    if (!sprite) {
        sprite = SpriteLibrary::Find("fx/dot");
        if (!sprite) sprite = SpriteLibrary::white();
    }
    const bool local = main.simulationSpace == SimulationSpace::Local;
    Transform::Affine m = local ? drawnMatrix() : Transform::Affine{};
    const Color tint = material.color;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[size_t(i)];
        float t = p.age / p.lifetime;
        float size = p.size * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(t) : 1);
        if (size <= 0) continue;
        Color c = p.color;
        if (colorOverLifetime.enabled) {
            Color g = colorOverLifetime.color.Evaluate(t);
            c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
        }
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        if (c.a <= 0.002f) continue;
        Vector2 centre = local ? m.Apply(p.pos) : p.pos;
        Vector2 ex, ey;
        if (renderMode == RenderMode::Stretch) {
            Vector2 v = local ? LocalToWorldDir(m, p.vel) : p.vel;
            float speed = v.magnitude();
            Vector2 d = speed > 1e-4f ? v / speed : Vector2{1, 0};
            // Size 0.2, lengthScale 2, speed 5 and velocityScale 0.1 give a length of 0.4 + 0.5 =
            // 0.9 and a width of 0.2.
            float len = size * lengthScale + speed * velocityScale;
            ex = d * (len * 0.5f);
            ey = Vector2{-d.y, d.x} * (size * 0.5f);
        } else {
            float r = p.rotation * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
            ex = Vector2{cs, sn} * (size * 0.5f);
            ey = Vector2{-sn, cs} * (size * 0.5f);
        }
        // A corner lies at most the square root of 2 times the longer half side from the centre;
        // 1.42 is just above that, so the circle covers the whole quad.
        float radius = std::max(ex.magnitude(), ey.magnitude()) * 1.42f;
        if (!view.Visible(centre, radius)) continue;
        Vector2 corners[4] = {view.ToPixel(centre - ex - ey), view.ToPixel(centre + ex - ey),
                              view.ToPixel(centre + ex + ey), view.ToPixel(centre - ex + ey)};
        batch.Picture(*sprite, corners, c, material.blend);
    }
}
