#pragma once

// Static facade over the HUD displays the tank keeps up to date.
class PlayerUI {
public:
    static void UpdateTankLiveUI();
    static void UpdateBombUI();
    // The score, at once.
    static void UpdateScore();
    // The mega-laser gauge at parts collected / parts needed, animated unless `instantly`.
    static void UpdateMegaLaserUI(bool instantly);
    // The "READY" banner of a new life.
    static void ShowReady();
};
