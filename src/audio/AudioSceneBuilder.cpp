#include "audio/AudioSceneBuilder.h"

#include "audio/AudioManager.h"
#include "audio/MyAudio.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"

namespace {

// How a one-shot sound plays: its own volume, its voices, and the two refusal times (seconds).
struct SoundRow {
    const char* name;
    float volume;
    int voices;
    float canReplayAfter;
    float canPlayAfterLast;
};

// Frequent sounds get several voices and a short minimum spacing, so a burst of shots or hits reads
// as a rattle rather than a wall of noise; one-off moments get a single voice.
constexpr SoundRow kSounds[] = {
    {"gunShot", 0.55f, 4, 0.05f, 0.04f},
    {"missileLaunch", 0.7f, 3, 0.1f, 0.06f},
    {"lightning", 0.8f, 3, 0.08f, 0.04f},
    {"laserStart", 0.8f, 1, 0.1f, 0},
    {"laserHit", 0.5f, 3, 0.05f, 0.05f},
    {"megaLaserCharge", 1, 1, 0.1f, 0},
    {"megaLaserFire", 1, 1, 0.1f, 0},
    {"megaLaserPart", 0.9f, 2, 0.1f, 0.05f},
    {"bomb", 1, 2, 0.1f, 0},
    {"explodeSkill", 0.9f, 2, 0.1f, 0.05f},
    {"shieldOrb", 0.8f, 3, 0.08f, 0.04f},
    {"shieldBreak", 0.9f, 2, 0.1f, 0},
    {"shieldRecharge", 0.8f, 1, 0.1f, 0},
    {"tankExplode", 1, 1, 0.1f, 0},
    {"eatItem", 0.9f, 2, 0.1f, 0.03f},
    {"powerUp", 0.8f, 2, 0.1f, 0.05f},
    {"enemyHit", 0.45f, 4, 0.04f, 0.03f},
    {"enemyShot", 0.45f, 4, 0.05f, 0.04f},
    {"enemyMissile", 0.6f, 3, 0.1f, 0.06f},
    {"explosionSmall", 0.7f, 4, 0.1f, 0.03f},
    {"explosionMedium", 0.8f, 3, 0.12f, 0.05f},
    {"explosionBig", 0.9f, 3, 0.2f, 0.06f},
    {"bigMissile", 1, 1, 0.1f, 0},
    {"warning", 1, 1, 0.1f, 0},
    {"bossDyeing", 0.8f, 3, 0.1f, 0.05f},
    {"bossDestroy", 1, 1, 0.1f, 0},
    {"bossJump", 0.9f, 1, 0.1f, 0},
    {"bossLand", 0.9f, 2, 0.1f, 0},
    {"buttonClick", 0.7f, 2, 0.03f, 0.03f},
    {"countTick", 0.4f, 2, 0.03f, 0.03f},
    {"coin", 0.8f, 2, 0.08f, 0.05f},
    {"win", 1, 1, 0.1f, 0},
    {"lose", 1, 1, 0.1f, 0},
};

// The tracks loop through their own clips (which carry any intro), so no window is set.
constexpr const char* kMusic[] = {"menu", "inGame", "boss"};
constexpr const char* kLoopingSounds[] = {"laserLoop"};

// A music fade takes a little over a second from full volume to silence.
constexpr float kMusicTransformSpeed = 0.8f;

}  // namespace

AudioManager* BuildAudioManager(Scene& scene, Transform* parent) {
    GameObject* root = scene.CreateGameObject("AudioManager", parent);
    auto* manager = root->AddComponent<AudioManager>();
    manager->musicTransformSpeed = kMusicTransformSpeed;
    manager->music1 = scene.CreateGameObject("Music1", root->transform)->AddComponent<AudioSource>();
    manager->music2 = scene.CreateGameObject("Music2", root->transform)->AddComponent<AudioSource>();
    // Silent until a track fades in on them.
    manager->music1->SetVolume(0);
    manager->music2->SetVolume(0);
    manager->soundParent = scene.CreateGameObject("Sounds", root->transform)->transform;
    manager->loopingSoundParent = scene.CreateGameObject("LoopingSounds", root->transform)->transform;

    for (const char* name : kMusic) manager->AddMusic(name, AudioLibrary::Get(name))->canLoop = true;
    for (const SoundRow& row : kSounds) {
        Sound* sound = manager->AddSound(row.name, AudioLibrary::Get(row.name), row.voices);
        sound->volume = row.volume;
        sound->canReplayAfterPassXSeconds = row.canReplayAfter;
        sound->canPlayAfterLastSound = row.canPlayAfterLast;
    }
    for (const char* name : kLoopingSounds) manager->AddLoopingSound(name, AudioLibrary::Get(name));

    auto* tracks = scene.CreateGameObject("MyAudio", root->transform)->AddComponent<MyAudio>();
    tracks->menu = manager->FindMusic("menu");
    tracks->inGame = manager->FindMusic("inGame");
    tracks->boss = manager->FindMusic("boss");
    // The menu leads into play, play into the boss, and the boss back to the menu screens.
    if (tracks->menu && tracks->inGame && tracks->boss) {
        tracks->menu->next = tracks->inGame;
        tracks->inGame->next = tracks->boss;
        tracks->boss->next = tracks->menu;
    }
    tracks->win = manager->FindSound("win");
    tracks->lose = manager->FindSound("lose");
    tracks->bigMissile = manager->FindSound("bigMissile");
    return manager;
}
