#pragma once

#include <chrono>
#include <functional>

#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tidozito.h"

namespace tippkaro {

// A one-shot timer of the game flow. Its start and its expiry both wait for the card movements
// queued on the table, so a pause is counted from the end of the movement before it and an expiry
// that comes during a movement is handled after it. A stop also cancels a start or an expiry that
// is still waiting in the table's queue.
class TAsztalIdozito {
public:
    TAsztalIdozito(TIdozito& idozito, TAsztalNezet& nezet) : idozito_(idozito), nezet_(nezet) {}

    void Indit(std::chrono::milliseconds ido, std::function<void()> lejart);
    void Leallit();
    // Started and neither expired nor stopped since.
    bool Fut() const { return fut_; }

private:
    TIdozito& idozito_;
    TAsztalNezet& nezet_;
    unsigned sorszam_ = 0;
    bool fut_ = false;
};

}  // namespace tippkaro
