#pragma once

#include <string_view>

// The message keywords of the wire protocol. H: the host, C: a client. The builders are in
// uzenetepites.h (SZABALYOK: szabalyokuzenet.h); a message without fields is UzenetEpit(keyword).
//
//   keyword        direction  fields
//   KIVAGY         H -> C     none; the new connection is to log in
//   NINCSHELY      H -> C     none; no free seat, the host closes the connection
//   JATEKFUT       H -> C     none; the game has started, the host closes the connection
//   BELEP          C -> H     name, password digest, protocol version; a client that can come back into
//                             a running game adds "1" as field 4 (a host that cannot ignores it)
//   ROSSZVERZIO    H -> C     none; login refused, the host closes the connection
//   ROSSZNEV       H -> C     none; likewise
//   JELSZOKELL     H -> C     none; likewise
//   ROSSZJELSZO    H -> C     none; likewise
//   KAPCS_OK       H -> C     none; logged in
//   SZEK           H -> C     the receiver's seat 1-5
//   REAKCIOIDO     H -> C     the reaction time in seconds
//   SZABALYOK      H -> C     length, open cards, compulsory trump, points per trick, bonus, penalty,
//                             points per trick for everybody
//   JATEKOS        H -> C     seat, name, seat type 0-4
//   KESZ           H -> C     seat, ready flag
//   KESZVAGYOK     C -> H     none; the sender is ready
//   NEMVAGYOKKESZ  C -> H     none; the sender is not ready
//   CHAT           both       the line; a client's line is "name: text", the host passes it on
//   JATEKINDUL     H -> C     none
//   LEOSZTAS       H -> C     the dealt hands as the receiver may see them, the trump card
//   HANYATUTSZ     H -> C     none; the receiver is to bid
//   VALLALOK       C -> H     the bid
//   VALLALT        H -> C     seat, bid
//   LAPOT          H -> C     none; the receiver is to play a card
//   LAP            C -> H     the hand slot of the card
//   LAPDOB         H -> C     seat, hand slot, card code
//   KORVEGE        H -> C     the trick's winner seat
//   LEOSZTASVEGE   H -> C     none
//   JATEKVEGE      H -> C     none
//   JATEKALLAPOT   H -> C     deal number, dealer seat, total points of seats 1-5 (empty for an empty
//                             seat); only to a client that announced it in BELEP, see below
//
// Coming back into a game. A player whose connection was lost during a game (a computer took its
// seat) may connect again while the game runs: when such a seat exists, the host answers a new
// connection with KIVAGY instead of JATEKFUT. A BELEP with field 4 "1", the departed player's name
// and the right password is accepted with the usual login messages (SZEK its seat, every seat as
// the computers hold them); at the start of the next deal the seat becomes the player's again
// (JATEKOS to the others, CHAT " * <name> visszatért"), and it gets KESZ and JATEKOS for every
// seat, JATEKALLAPOT and then the deal's LEOSZTAS. Any other BELEP during a game gets JATEKFUT,
// as a connection during a game always did: a client that does not announce the ability gets no
// message it does not know.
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
