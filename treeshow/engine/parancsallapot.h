#pragma once

namespace treeshow {

// The menu items and tool buttons whose state the step commands change (component names of the
// main window; the ones ending in 1 are the pop-up menu's).
enum class TParancs {
    Leptetes,
    Inditas,
    GyorsRajz,
    Leallitas,
    Ujra,
    Beszuras,
    Beszuras1,
    Torles,
    Torles1,
    Modositas,
    Modositas1,
    mnuFeketemagassag,
    // Stepping through the snapshots of the run.
    VisszaLepes,
    EloreLepes,
    MuveletVegeig,
    MuveletVissza,
    MuveletElore,
};

class ParancsAllapot {
public:
    virtual ~ParancsAllapot() = default;
    virtual void engedelyez(TParancs parancs, bool be) = 0;
    // Check mark of a check item (only mnuFeketemagassag has one).
    virtual void jelol(TParancs parancs, bool be) = 0;
};

}  // namespace treeshow
