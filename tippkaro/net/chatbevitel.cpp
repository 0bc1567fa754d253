/*
 * Screens a chat line before it is sent, because kuld receives the text unchanged and a separator
 * or end byte in it would split the message.
 */
#include "tippkaro/net/chatbevitel.h"

#include "tippkaro/net/tuzenet.h"

namespace tippkaro {

bool ChatEnter(std::string_view szoveg, platform::UzenetAblakok& uzenetek,
               const std::function<void(std::string_view)>& kuld) {
    if (szoveg.empty()) return false;
    if (szoveg.find(MezoElvalaszto) != std::string_view::npos ||
        szoveg.find(UzenetVege) != std::string_view::npos) {
        uzenetek.mutat(platform::UzenetTipus::Informacio, "Chat", "Nem megengedett karakterek az üzenetben!");
        return false;
    }
    kuld(szoveg);
    return true;
}

}  // namespace tippkaro
