#pragma once

namespace terkepimport {

// How a running import reports its progress and learns that the user cancelled it; the dialog's
// progress bar and the command line's percentage stand behind it, a test drives it directly.
class TFolyamat {
public:
    virtual ~TFolyamat() = default;
    // The share done so far, 0..1 (the bytes of the file read in the passes over it).
    virtual void Halad(double resz) = 0;
    virtual bool Megszakitva() const = 0;
};

// Thrown where the import notices the cancel; nothing has been written by then.
struct TMegszakitva {};

}  // namespace terkepimport
