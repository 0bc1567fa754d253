/*
 * Brings a controller built on fakes into eleven named states and checks which commands are
 * enabled in each. A table row pairs a function that drives the controller with the six flags
 * expected afterwards; the parameterised test builds a new fixture, runs that function and only
 * then reads the command table. A separate test exercises the command table alone, with a callback
 * that records the reported changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "treeshow/app/tests/vezerlofakek.h"

namespace treeshow {
namespace {

using teszt::VezerloFakek;

// Expected state of the controls, in this order: step buttons (Leptetes, Inditas, GyorsRajz),
// Leallitas, Ujra, insert and delete (with the pop-up items), Modositas (both), mnuFeketemagassag.
struct Sor {
    // Serves as the printed value and as the generated test name, so it must be unique and hold
    // only letters, digits and underscores.
    const char* allapot;
    // Starts from a newly built controller, so an empty function describes the state at program
    // start.
    std::function<void(TPFFaVezerlo&)> odaJut;
    // Rows fill these by position; swapping two flags still compiles but checks the wrong command.
    bool lepes, leallitas, ujra, beszurTorol, modositas, feketeMagassag;
};

// GoogleTest finds this through the namespace of Sor; without it a failing row would be printed as
// raw bytes.
void PrintTo(const Sor& sor, std::ostream* ki) {
    *ki << sor.allapot;
}

void vegigFut(TPFFaVezerlo& v) {
    v.GyorsRajzClick();
}

class EngedelyezesTabla : public testing::TestWithParam<Sor> {};

TEST_P(EngedelyezesTabla, Vezerlok) {
    const Sor& sor = GetParam();
    VezerloFakek f;
    sor.odaJut(f.vezerlo);
    const auto& p = f.parancsok;
    // The number added to the message tells which command of the loop differed.
    for (TParancs lepes : {TParancs::Leptetes, TParancs::Inditas, TParancs::GyorsRajz}) {
        EXPECT_EQ(p.engedelyezett(lepes), sor.lepes) << static_cast<int>(lepes);
    }
    EXPECT_EQ(p.engedelyezett(TParancs::Leallitas), sor.leallitas);
    EXPECT_EQ(p.engedelyezett(TParancs::Ujra), sor.ujra);
    // Both members of a pair are compared with the same flag, so enabling a button without its
    // pop-up item fails.
    for (TParancs bt : {TParancs::Beszuras, TParancs::Beszuras1, TParancs::Torles, TParancs::Torles1}) {
        EXPECT_EQ(p.engedelyezett(bt), sor.beszurTorol) << static_cast<int>(bt);
    }
    EXPECT_EQ(p.engedelyezett(TParancs::Modositas), sor.modositas);
    EXPECT_EQ(p.engedelyezett(TParancs::Modositas1), sor.modositas);
    EXPECT_EQ(p.engedelyezett(TParancs::mnuFeketemagassag), sor.feketeMagassag);
}

// In no row are beszurTorol and modositas both true: modification belongs to an undrawn document,
// insertion and deletion to a finished run.
INSTANTIATE_TEST_SUITE_P(
    Allapotok, EngedelyezesTabla,
    testing::Values(Sor{"ProgramIndulas", [](TPFFaVezerlo&) {}, false, false, false, false, false, true},
                    Sor{"UjDokumentum",
                        [](TPFFaVezerlo& v) {
                            v.UjDokumentum({"10", "20"});
                        },
                        true, false, false, false, true, true},
                    Sor{"UresDokumentum", [](TPFFaVezerlo& v) { v.UjDokumentum({}); }, false, false, false,
                        false, false, true},
                    Sor{"ElsoLepesUtan",
                        [](TPFFaVezerlo& v) {
                            v.UjDokumentum({"10", "20"});
                            v.LeptetClick();
                        },
                        true, false, true, false, false, false},
                    Sor{"FolyamatosFutas",
                        [](TPFFaVezerlo& v) {
                            v.UjDokumentum({"10", "20"});
                            // FaRajzolas switches the continuous run on and LeptetClick then
                            // advances it, which leaves Leallitas enabled and the step buttons
                            // off.
                            v.FaRajzolas();
                            v.LeptetClick();
                        },
                        false, true, true, false, false, false},
                    Sor{"FolyamatosFutasLeallitva",
                        [](TPFFaVezerlo& v) {
                            v.UjDokumentum({"10", "20"});
                            v.FaRajzolas();
                            v.LeptetClick();
                            // The second FaRajzolas acts as a stop: the flags become those seen
                            // after a single manual step.
                            v.FaRajzolas();
                        },
                        true, false, true, false, false, false},
                    Sor{"FutasVege",
                        [](TPFFaVezerlo& v) {
                            v.UjDokumentum({"10", "20"});
                            vegigFut(v);
                        },
                        false, false, true, true, false, true},
                    Sor{"FolyamatosFutasVege",
                        [](TPFFaVezerlo& v) {
                            v.UjDokumentum({"10"});
                            // The controller has to end the run by itself on the last step; the
                            // flags must then equal those after quick drawing.
                            v.FaRajzolas();
                            while (v.FolyamatosFut()) v.LeptetClick();
                        },
                        false, false, true, true, false, true},
                    Sor{"BeszurasOkUtan",
                        [](TPFFaVezerlo& v) {
                            v.UjDokumentum({"10"});
                            vegigFut(v);
                            // New keys after a finished run turn stepping on again, yet insertion
                            // and deletion stay enabled, unlike in the first run.
                            v.Beszuras({"5"});
                        },
                        true, false, true, true, false, true},
                    Sor{"TorlesOkUtan",
                        [](TPFFaVezerlo& v) {
                            v.UjDokumentum({"10", "20"});
                            vegigFut(v);
                            v.Torles({"10"});
                        },
                        true, false, true, true, false, true},
                    Sor{"Ujrarajzolas",
                        [](TPFFaVezerlo& v) {
                            v.UjDokumentum({"10"});
                            vegigFut(v);
                            // Restarting gives the same flags as the UjDokumentum row.
                            v.UjraClick();
                        },
                        true, false, false, false, true, true}),
    [](const testing::TestParamInfo<Sor>& eset) { return std::string(eset.param.allapot); });

TEST(ParancsTabla, FigyeloMindenValtozastLat) {
    std::vector<TParancs> latott;
    // The callback writes to latott by reference, so the vector is declared before the table.
    ParancsTabla tabla([&](TParancs p) { latott.push_back(p); });
    EXPECT_FALSE(tabla.engedelyezett(TParancs::Ujra));
    tabla.engedelyez(TParancs::Ujra, true);
    tabla.jelol(TParancs::mnuFeketemagassag, true);
    EXPECT_TRUE(tabla.engedelyezett(TParancs::Ujra));
    EXPECT_TRUE(tabla.jelolt(TParancs::mnuFeketemagassag));
    // Marking and enabling are separate: jelol set the mark above but left the command disabled.
    EXPECT_FALSE(tabla.engedelyezett(TParancs::mnuFeketemagassag));
    // Two entries in call order show that both setters notify and the queries do not.
    EXPECT_EQ(latott, (std::vector<TParancs>{TParancs::Ujra, TParancs::mnuFeketemagassag}));
}

}  // namespace
}  // namespace treeshow
