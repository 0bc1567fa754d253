#pragma once

#include <stdexcept>

namespace terkepimport {

// An import that cannot go on; the text is the Hungarian message for the user.
class TImportHiba : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace terkepimport
