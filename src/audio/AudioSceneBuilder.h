#pragma once

class AudioManager;
class Scene;
class Transform;

// Builds the audio part of the game's scene: the audio manager with its two music players and the
// parents of its voices, every sound, music track and looping sound of the game registered with the
// voice rules it plays by (clips from the audio library, by name), and the MyAudio holder filled.
// Components fetch their assets by name from the manager (FindSound("gunShot")).
AudioManager* BuildAudioManager(Scene& scene, Transform* parent = nullptr);
