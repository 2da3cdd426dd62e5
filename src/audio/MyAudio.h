#pragma once

#include "audio/Music.h"
#include "audio/Sound.h"
#include "core/MyBehaviour.h"
#include "platform/Object.h"

// The few assets the game's flow plays by name: the menu, in-game and boss music, and the win, lose
// and big-missile sounds. Set in the scene; an empty slot plays nothing.
class MyAudio : public MyBehaviour {
public:
    // The one holder, set at creation.
    static inline MyAudio* instance = nullptr;

    Ref<Music> menu;
    Ref<Music> inGame;
    Ref<Music> boss;
    Ref<Sound> win;
    Ref<Sound> lose;
    Ref<Sound> bigMissile;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
