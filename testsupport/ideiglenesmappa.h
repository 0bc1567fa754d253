#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace teszt {

// A fresh folder of its own for one test, removed with the object. ctest runs tests in parallel
// processes, so a fixed name would be shared between them.
class IdeiglenesMappa {
public:
    IdeiglenesMappa() {
        std::string minta = (std::filesystem::temp_directory_path() / "kisprogramok_XXXXXX").string();
        if (::mkdtemp(minta.data()) == nullptr) throw std::runtime_error("mkdtemp: " + minta);
        ut_ = minta;
    }
    ~IdeiglenesMappa() {
        std::error_code hiba;
        std::filesystem::remove_all(ut_, hiba);
    }
    IdeiglenesMappa(const IdeiglenesMappa&) = delete;
    IdeiglenesMappa& operator=(const IdeiglenesMappa&) = delete;

    const std::filesystem::path& ut() const { return ut_; }
    std::filesystem::path operator/(const std::filesystem::path& nev) const { return ut_ / nev; }

private:
    std::filesystem::path ut_;
};

}  // namespace teszt
