#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace porgeto {

// A drop-down list of evenly spaced numbers. The items are computed, not stored: after a few big
// wins the stake list runs to millions of entries.
class Kombi {
public:
    std::int64_t darab() const { return darab_; }
    std::string elem(std::int64_t index) const { return std::to_string(tol_ + index * lepes_); }
    // -1: nothing selected.
    std::int64_t kijelolt() const { return kijelolt_; }
    std::optional<std::int64_t> kijeloltErtek() const;
    void kijelol(std::int64_t index);
    // Same items, whatever is selected.
    bool azonosElemek(const Kombi& masik) const {
        return darab_ == masik.darab_ && (darab_ == 0 || (tol_ == masik.tol_ && lepes_ == masik.lepes_));
    }

    friend void KombiFeltolt(Kombi& lista, std::int64_t tol, const std::string& kijelolt, std::int64_t lepes,
                             std::int64_t ig);

private:
    std::int64_t tol_ = 0;
    std::int64_t lepes_ = 1;
    std::int64_t darab_ = 0;
    std::int64_t kijelolt_ = -1;
};

// Fills the list with tol, tol + lepes, ... up to ig inclusive, then selects the item whose text
// equals kijelolt, or none.
void KombiFeltolt(Kombi& lista, std::int64_t tol, const std::string& kijelolt, std::int64_t lepes,
                  std::int64_t ig);

}  // namespace porgeto
