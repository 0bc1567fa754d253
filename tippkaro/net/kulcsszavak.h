/*
 * Holds the keywords as constants, so that the code building a message and the code recognising it
 * share one spelling. The text itself goes over the connection, so a changed value is no longer
 * understood by a peer that still uses the old one. In a login the host speaks first with KIVAGY,
 * the client answers with BELEP, and the host replies with KAPCS_OK or a refusal; the lobby and
 * game messages count only after that acceptance.
 */
#pragma once

#include <string_view>

// The message keywords of the wire protocol.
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

}  // namespace tippkaro::Kulcsszo
