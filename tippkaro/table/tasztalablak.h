#pragma once

#include <string_view>
#include <vector>

#include "tippkaro/table/eredmenysorok.h"

namespace tippkaro {

// What the table asks of its window beyond drawing the model: the chat list, the status bar and
// the two dialogs.
class TAsztalAblak {
public:
    virtual ~TAsztalAblak() = default;
    // The model changed; draw it again.
    virtual void Frissit() = 0;
    virtual void AllapotValtozott(int panel, std::string_view szoveg) = 0;
    // The own player's turn began: a window in the background asks for attention.
    virtual void Figyelem() = 0;
    virtual void ChatSor(std::string_view sor) = 0;
    virtual void ChatUrit() = 0;
    virtual void UtesAblakNyit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol) = 0;
    virtual void UtesAblakZar() = 0;
    virtual void EredmenyAblakNyit(const std::vector<TEredmenySor>& sorok) = 0;
};

}  // namespace tippkaro
