#pragma once

#include <array>

#include "tippkaro/table/asztalelrendezes.h"

namespace tippkaro {

inline constexpr int MozgasLepesek = 15;

// a / b rounded to the nearest integer, halves to the even neighbour; b > 0.
int KerekitParosra(long long szamlalo, long long nevezo);

// The places of a moving card after steps 1-15; the last one is the target.
std::array<TPont, MozgasLepesek> LapUtvonal(TPont honnan, TPont hova);

}  // namespace tippkaro
