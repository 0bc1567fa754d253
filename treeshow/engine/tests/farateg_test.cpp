/*
 * Checks the layer painted over a finished tree: black squares for the NIL leaves and rings around
 * nodes that break a rule. A recording surface keeps the squares and rings, so the tests can
 * compare their number, place and colour without a real picture.
 */
#include <gtest/gtest.h>

#include "treeshow/engine/farateg.h"
#include "treeshow/engine/szabalyellenorzo.h"
#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

// A fill call carries no colour, so the brush of that moment is stored beside each square.
// Ellipses count as rings only when drawn with the ring pen.
class RetegRogzito : public SzamoloVaszon {
public:
    void tollSzin(TSzin szin) override { toll = szin; }
    void ecsetSzin(TSzin szin) override { ecset = szin; }
    void kitolt(int x1, int y1, int x2, int y2) override {
        negyzetek.push_back({x1, y1, x2, y2});
        szinek.push_back(ecset);
    }
    void ellipszis(int x1, int y1, int x2, int y2) override {
        if (toll == TFaRateg::GyuruSzin) gyuruk.push_back({x1, y1, x2, y2});
    }
    TSzin toll, ecset;
    std::vector<TTeglalap> negyzetek;
    std::vector<TSzin> szinek;
    std::vector<TTeglalap> gyuruk;
};

TEST(FaRateg, NilLevelekSzamaCsucsokPluszEgyEsNemFedikEgymast) {
    for (TElrendezes elrendezes : {TElrendezes::Felezo, TElrendezes::Sorrend}) {
        for (const std::vector<std::string>& kulcsok : std::vector<std::vector<std::string>>{
                 {"10"}, {"10", "20", "30", "40", "50"}, {"11", "2", "14", "1", "7", "15", "5", "8", "4"}}) {
            VezerloKornyezet k;
            k.vezerlo.ElrendezesBeallit(elrendezes);
            k.vezerlo.UjDokumentum(kulcsok);
            k.vezerlo.GyorsRajzClick();
            RetegRogzito r;
            TFaRateg(k.Fa(), {.nilLevelek = true}).Rajzol(r);
            // A binary tree of n nodes has n + 1 empty links, so the nine-key tree needs ten
            // squares.
            ASSERT_EQ(r.negyzetek.size(), kulcsok.size() + 1);
            for (std::size_t i = 0; i < r.negyzetek.size(); ++i) {
                EXPECT_EQ(r.szinek[i], szinek::Fekete);
                for (std::size_t j = i + 1; j < r.negyzetek.size(); ++j)
                    EXPECT_FALSE(r.negyzetek[i].Metszi(r.negyzetek[j]));
            }
            EXPECT_TRUE(r.gyuruk.empty());
        }
    }
}

TEST(FaRateg, AlapbolSemmitNemRajzol) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    k.vezerlo.GyorsRajzClick();
    // The red root breaks a rule on purpose: with both options off, even a faulty tree must draw
    // nothing.
    k.Fa().Gyoker->Szin = Piros;
    SzamoloVaszon v;
    TFaRateg(k.Fa(), {}).Rajzol(v);
    EXPECT_EQ(v.ellipszisek + v.vonalak + v.szovegek + v.kitoltesek, 0);
    EXPECT_TRUE(TFaRateg(k.Fa(), {}).Kiterjedes().Ures());
}

TEST(FaRateg, GyuruAHibasCsucsokKorul) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    k.vezerlo.GyorsRajzClick();
    TElem* gyoker = k.Fa().Gyoker;
    // The root breaks three rules: its own colour, the red pair, and black heights of 0 on the
    // left against 1 on the right. It still counts once, so only it and its left child are ringed.
    gyoker->Szin = Piros;  // a red root over a red and a black child
    gyoker->Bal->Szin = Piros;
    gyoker->Jobb->Szin = Fekete;
    RetegRogzito r;
    TFaRateg(k.Fa(), {.szabalyok = true}).Rajzol(r);
    // Two rings, one pixel apart, around each of the two nodes.
    ASSERT_EQ(r.gyuruk.size(), 4u);
    // The root is found first. Its outer ring lies 4 pixels outside the 30-pixel square, hence -4
    // and +34.
    EXPECT_EQ(r.gyuruk[0],
              (TTeglalap{gyoker->PozX - 4, gyoker->PozY - 4, gyoker->PozX + 34, gyoker->PozY + 34}));
    EXPECT_TRUE(r.negyzetek.empty());
}

}  // namespace
}  // namespace treeshow::teszt
