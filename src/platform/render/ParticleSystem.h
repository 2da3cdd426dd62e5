#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

struct Sprite;

// A CPU particle system drawn as camera-facing quads. Particles live in a fixed array of
// main.maxParticles (allocated when the system first plays), so a running system never allocates.
// Random draws use the game's generator, so a seeded run replays exactly.
//
// Directions: the cone shape emits along the object's local +x (rotated by shape.rotation degrees);
// the circle shape emits outwards from its centre. Angles are degrees counter-clockwise.
class ParticleSystem : public Renderer {
public:
    // A float drawn per particle in [min, max] (both ends included). From one float: a constant.
    struct MinMax {
        float min = 0, max = 0;
        MinMax() = default;
        MinMax(float v) : min(v), max(v) {}
        MinMax(float lo, float hi) : min(lo), max(hi) {}
        float Draw() const;
    };
    // A colour blended between two at a random point per particle.
    struct MinMaxColor {
        Color min{1, 1, 1, 1}, max{1, 1, 1, 1};
        MinMaxColor() = default;
        MinMaxColor(Color c) : min(c), max(c) {}
        MinMaxColor(Color a, Color b) : min(a), max(b) {}
        Color Draw() const;
    };
    enum class SimulationSpace { Local, World };
    enum class ShapeType { Cone, Circle };
    enum class RenderMode { Billboard, Stretch };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct MainModule {
        float duration = 5;  // seconds of one emission cycle
        bool loop = true;
        MinMax startDelay{0};
        MinMax startLifetime{5};
        MinMax startSpeed{5};
        MinMax startSize{1};      // world units
        MinMax startRotation{0};  // degrees
        MinMaxColor startColor;
        float gravityModifier = 0;  // times 9.81 units/s² downwards in the world
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool playOnAwake = true;  // plays (afresh) every time the object is activated
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    } main;

    struct Burst {
        float time = 0;                    // seconds into the cycle
        int minCount = 10, maxCount = 10;  // particles drawn in [min, max]
        int cycles = 1;                    // how often it fires per cycle
        float repeatInterval = 0.01f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
        std::vector<Burst> bursts;
    } emission;

    struct ShapeModule {
        bool enabled = true;
        ShapeType shapeType = ShapeType::Cone;
        float angle = 25;           // cone: half-angle of the spread, degrees
        float radius = 1;           // world units
        float radiusThickness = 1;  // 0: from the rim only, 1: from anywhere inside
        float arc = 360;            // circle: degrees of the rim used, from local +x
        float rotation = 0;         // degrees added to the emission direction
    } shape;

    struct VelocityOverLifetimeModule {
        bool enabled = false;
        MinMax x{0}, y{0};  // world units per second, added to each particle's own velocity
        SimulationSpace space = SimulationSpace::Local;
    } velocityOverLifetime;

    struct ForceOverLifetimeModule {
        bool enabled = false;
        MinMax x{0}, y{0};  // world units per second²
        SimulationSpace space = SimulationSpace::Local;
    } forceOverLifetime;

    struct LimitVelocityOverLifetimeModule {
        bool enabled = false;
        float drag = 0;  // fraction of velocity lost per second
    } limitVelocityOverLifetime;

    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;  // multiplies the start colour over normalised age
    } colorOverLifetime;

    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size = AnimationCurve::Constant(1);  // multiplies the start size over normalised age
    } sizeOverLifetime;

    struct RotationOverLifetimeModule {
        bool enabled = false;
        MinMax angularVelocity{0};  // degrees per second
    } rotationOverLifetime;

    // Drawing.
    Sprite* sprite = nullptr;  // nullptr: the round "fx/dot" sprite (plain squares when that is missing)
    RenderMode renderMode = RenderMode::Billboard;
    float lengthScale = 2;  // Stretch: length = size * lengthScale + speed * velocityScale
    float velocityScale = 0;

    // Starts emitting (children too when asked). Playing an already playing system changes nothing.
    void Play(bool withChildren = true);
    // Stops emitting; live particles run out unless asked to clear.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, as if from the shape.
    void Emit(int count);

    // Between Play and Stop, or until a non-looping system's cycle has ended and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || count_ > 0; }
    int particleCount() const { return count_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // Advances the simulation by `dt` seconds (called by Update with the frame time).
    void Simulate(float dt);

    // World position of a live particle (tests and debugging).
    Vector2 ParticleWorldPosition(int index) const;

    void Update() override;
    void Draw(RenderBatch& batch, const WorldView& view) override;

protected:
    void OnRendererEnable() override;

private:
    struct Particle {
        Vector2 pos, vel;         // simulation space
        Vector2 extraVel, force;  // over-lifetime draws, in their own space
        float age, lifetime;
        float size, rotation, angularVelocity;
        Color color;
    };
    void Reserve();
    void EmitAt(int count, Vector2 fromWorld, Vector2 toWorld, float dt);
    void Spawn(const Transform::Affine& m, const Transform::Affine& nowInverse, float preAge);
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);

    std::vector<Particle> particles_;
    std::vector<int> burstFired_;  // per burst: cycles fired in the current loop
    int count_ = 0;
    float time_ = 0, delay_ = 0, emitCarry_ = 0;
    bool playing_ = false, emitting_ = false;
    Vector2 lastWorldPos_{};
    bool haveLastPos_ = false;
};
