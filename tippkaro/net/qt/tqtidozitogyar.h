/*
 * Hands out a new, separately owned QTimer-based timer per request, behind the TIdozito interface.
 */
#pragma once

#include <memory>

#include "tippkaro/net/qt/tqtidozito.h"
#include "tippkaro/net/tidozitogyar.h"

namespace tippkaro {

class TQtIdozitoGyar final : public TIdozitoGyar {
public:
    std::unique_ptr<TIdozito> Uj() override { return std::make_unique<TQtIdozito>(); }
};

}  // namespace tippkaro
