#include "tippkaro/game/tiltotttipp.h"

#include <array>

namespace tippkaro {
namespace {

// The accusative ending of a number 0-10 as it is read out: "2-t", "3-at", "5-öt".
std::string Targyrag(int szam) {
    static constexpr std::array<const char*, 11> Ragok{"t",  "et", "t",  "at", "et", "öt",
                                                       "ot", "et", "at", "et", "et"};
    const std::string rag = (szam >= 0 && szam <= 10) ? Ragok[szam] : "t";
    return std::to_string(szam) + "-" + rag;
}

}  // namespace

std::string TiltottTippOka(int tiltott, int lapok) {
    return "Az osztó nem vállalhat " + Targyrag(tiltott) + ": a vállalások összege nem lehet " +
           std::to_string(lapok) + ".";
}

}  // namespace tippkaro
