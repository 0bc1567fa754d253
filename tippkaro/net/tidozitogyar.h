#pragma once

#include <memory>

#include "tippkaro/net/tidozito.h"

namespace tippkaro {

// Makes the one-shot timers the host needs per connection (the login timers).
class TIdozitoGyar {
public:
    virtual ~TIdozitoGyar() = default;
    virtual std::unique_ptr<TIdozito> Uj() = 0;
};

}  // namespace tippkaro
