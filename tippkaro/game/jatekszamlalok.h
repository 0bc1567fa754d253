#pragma once

namespace tippkaro {

// The game counters; host and clients keep the same set and derive them alike.
struct TJatekSzamlalok {
    int JatekosSzam = 0;
    int LeosztasSzam = 0;
    int KorSzam = 0;
    int OsztoSzek = 0;
    int KezdoSzek = 0;
    int SoronLevo = 0;
};

}  // namespace tippkaro
