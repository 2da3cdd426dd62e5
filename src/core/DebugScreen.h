#pragma once

#include "core/MyBehaviour.h"

// The development test panel: a column of small buttons that restart the game, jump a running level to
// its boss, shorten it, and list the live enemies and enemy bullets in the debug overlay. Only built in
// development builds started with --debug.
class DebugScreen : public MyBehaviour {
public:
    void Start() override;

    void OnClickReloadScene();
    void OnClickGoToBoss();
    void OnClickTest1();
    void OnClickPrintEnemyBlack();
    void OnClickPrintEnemyWhite();
    void OnClickClearPrint();

private:
    void SetLevelLengthLeft(float seconds);
    void PrintEnemies(Color colour);
};
