#pragma once

#include <string_view>

// The message keywords of the wire protocol.
//
// Beyond the protocol of version "3", and only towards a client that announced it understands it:
// clang-format off
// | Keyword        | Dir. | Fields                                       | Sent when                              |
// |----------------|------|----------------------------------------------|----------------------------------------|
// | "BELEP"        | C→H  | 4 "1": the client can come back into a       | by this program's client, always (an   |
// |                |      | running game                                 | older host ignores the field)          |
// | "JATEKALLAPOT" | H→C  | 1 deal number; 2 dealer seat; 3-7 total      | a player who came back takes its seat  |
// |                |      | points of seats 1-5 (empty for empty seats)  | at a deal's start, before its LEOSZTAS |
// clang-format on
//
// A player whose connection was lost during a game (a computer took its seat) may connect again
// while the game runs: when such a seat exists, the host answers a new connection with KIVAGY
// instead of JATEKFUT. A BELEP with field 4 "1", the departed player's name and the right password
// is accepted with the usual login messages (its seat as SZEK, every seat as computer players
// hold them); at the start of the next deal the seat becomes the player's again (JATEKOS to the
// others, CHAT " * <name> visszatért"), and it gets KESZ and JATEKOS for every seat, JATEKALLAPOT
// and then the deal's LEOSZTAS. Any other BELEP during a game gets JATEKFUT, as a connection
// during a game always did; a client that did not announce the ability gets no other message.
namespace tippkaro::Kulcsszo {

inline constexpr std::string_view KIVAGY = "KIVAGY";
inline constexpr std::string_view NINCSHELY = "NINCSHELY";
inline constexpr std::string_view JATEKFUT = "JATEKFUT";
inline constexpr std::string_view BELEP = "BELEP";
inline constexpr std::string_view ROSSZVERZIO = "ROSSZVERZIO";
inline constexpr std::string_view ROSSZNEV = "ROSSZNEV";
inline constexpr std::string_view JELSZOKELL = "JELSZOKELL";
inline constexpr std::string_view ROSSZJELSZO = "ROSSZJELSZO";
inline constexpr std::string_view KAPCS_OK = "KAPCS_OK";
inline constexpr std::string_view SZEK = "SZEK";
inline constexpr std::string_view REAKCIOIDO = "REAKCIOIDO";
inline constexpr std::string_view SZABALYOK = "SZABALYOK";
inline constexpr std::string_view JATEKOS = "JATEKOS";
inline constexpr std::string_view KESZ = "KESZ";
inline constexpr std::string_view KESZVAGYOK = "KESZVAGYOK";
inline constexpr std::string_view NEMVAGYOKKESZ = "NEMVAGYOKKESZ";
inline constexpr std::string_view CHAT = "CHAT";
inline constexpr std::string_view JATEKINDUL = "JATEKINDUL";
inline constexpr std::string_view LEOSZTAS = "LEOSZTAS";
inline constexpr std::string_view HANYATUTSZ = "HANYATUTSZ";
inline constexpr std::string_view VALLALOK = "VALLALOK";
inline constexpr std::string_view VALLALT = "VALLALT";
inline constexpr std::string_view LAPOT = "LAPOT";
inline constexpr std::string_view LAP = "LAP";
inline constexpr std::string_view LAPDOB = "LAPDOB";
inline constexpr std::string_view KORVEGE = "KORVEGE";
inline constexpr std::string_view LEOSZTASVEGE = "LEOSZTASVEGE";
inline constexpr std::string_view JATEKVEGE = "JATEKVEGE";
inline constexpr std::string_view JATEKALLAPOT = "JATEKALLAPOT";

}  // namespace tippkaro::Kulcsszo
