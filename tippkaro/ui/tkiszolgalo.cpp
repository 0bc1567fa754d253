/*
 * Runs a game host with no windows: nested adapter classes stand in for the lobby view, the host's
 * environment, the message boxes and the table, and turn the calls worth reporting into text lines
 * that leave through `Sor`. `Indit` opens the lobby; an enabled start button queues
 * `InditasVizsgal`, the end of a game reaches `JatekVeget`, and that queues the lobby's reopening.
 * These queued steps run from the event loop, so they check `leallitva_` and the current state
 * again. `Leallit` ends the cycle for good, from a signal or from the destructor.
 */
#include "tippkaro/ui/tkiszolgalo.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>

#include "tippkaro/game/idozitesek.h"
#include "tippkaro/net/kulcsszavak.h"

namespace tippkaro {
namespace {

// The write end of the signal pipe; a signal handler may only write to it.
int jelzesIro = -1;

// Runs in signal context, where Qt calls and memory allocation are not allowed; `write` is, and
// the single byte wakes the event loop, which does the real work.
void JelzesKezelo(int) {
    const char b = 1;
    [[maybe_unused]] const auto n = ::write(jelzesIro, &b, 1);
}

// Turns a refusal keyword into readable text; an unknown keyword is returned unchanged, so the log
// line still carries a reason.
std::string ElutasitasOka(std::string_view kulcsszo) {
    if (kulcsszo == Kulcsszo::NINCSHELY) return "nincs szabad hely";
    if (kulcsszo == Kulcsszo::JATEKFUT) return "a játék már fut";
    if (kulcsszo == Kulcsszo::ROSSZVERZIO) return "inkompatibilis verzió";
    if (kulcsszo == Kulcsszo::ROSSZNEV) return "a név foglalt vagy nem megengedett";
    if (kulcsszo == Kulcsszo::JELSZOKELL) return "jelszó kell";
    if (kulcsszo == Kulcsszo::ROSSZJELSZO) return "hibás jelszó";
    return std::string(kulcsszo);
}

// System lines are recognised by the three-character prefix " * "; callers rely on that length
// when they cut it off with `substr(3)`.
bool Rendszersor(std::string_view sor) {
    return sor.rfind(" * ", 0) == 0;
}

}  // namespace

class TKiszolgalo::Nezet final : public TInditasNezet {
public:
    explicit Nezet(TKiszolgalo& k) : k_(k) {}
    void Megjelenit() override {}
    void Elrejt() override {}
    void SorMutat(int, const TInditasSor&) override {}
    // The zero timer has `k_` as its context object, so a start still queued when the host is
    // destroyed is dropped.
    void InditGombEngedelyez(bool engedelyezett) override {
        // Not from inside the lobby's own handler: the start runs once the event is done.
        if (engedelyezett) QTimer::singleShot(0, &k_, [this] { k_.InditasVizsgal(); });
    }
    void ChatHozzaad(std::string_view sor) override {
        // Ordinary chat is not logged; " * Anna belépett" comes out as "Anna belépett".
        if (Rendszersor(sor)) k_.Sor(std::string(sor.substr(3)));
    }
    void ChatTorol() override {}

private:
    TKiszolgalo& k_;
};

class TKiszolgalo::Kornyezet final : public TSzerverKornyezet {
public:
    explicit Kornyezet(TKiszolgalo& k) : k_(k) {}
    void FoAblakEngedelyez(bool) override {}
    void JatekIndult() override {
        std::string sor = "Játék indult:";
        // Seats count from 1 and empty ones are skipped but keep their number: with seats 1 and 3
        // taken the line reads "Játék indult: 1. Anna 3. Computer".
        for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
            const TJatekos& j = k_.allapot_.Jatekosok[szek];
            if (j.NemUres()) sor += " " + std::to_string(szek) + ". " + j.Nev;
        }
        k_.Sor(sor);
    }
    void BeallitasokNevhez() override {}
    void SzabalyokAblak() override {}
    // The seat layout comes from the file; hosting without windows never changes it.
    void SzekTipusTarol(int, int, bool) override {}
    void BelepesElutasitva(std::string_view nev, std::string_view kulcsszo) override {
        // Before a login there is no name yet: only the connection was turned away.
        const std::string ok = ElutasitasOka(kulcsszo);
        // The bare reason goes along as its own argument beside the full line, for example "hibás
        // jelszó" with "Belépés elutasítva: Anna (hibás jelszó)".
        k_.elutasitasok_.Elutasitas(ok, nev.empty()
                                            ? "Kapcsolódás elutasítva: " + ok
                                            : "Belépés elutasítva: " + std::string(nev) + " (" + ok + ")");
    }

private:
    TKiszolgalo& k_;
};

class TKiszolgalo::Uzenetek final : public platform::UzenetAblakok {
public:
    explicit Uzenetek(TKiszolgalo& k) : k_(k) {}
    void mutat(platform::UzenetTipus, const std::string& cim, const std::string& szoveg) override {
        k_.Sor(cim + ": " + szoveg);
    }
    // Nobody to ask: the name stays, and the host's own close goes ahead.
    platform::Valasz kerdez(const std::string& cim, const std::string&, platform::KerdesGombok) override {
        // The questions are told apart by their exact title, so this text must match the one the
        // caller passes; every other question gets yes.
        return cim == "Név megváltoztatása" ? platform::Valasz::Nem : platform::Valasz::Igen;
    }

private:
    TKiszolgalo& k_;
};

// The table nobody sees: it shows nothing, so nothing is ever pending.
class TKiszolgalo::Asztal final : public TAsztalNezet {
public:
    explicit Asztal(TKiszolgalo& k) : k_(k) {}
    void LapLeoszt(int, int, std::string_view) override {}
    void AduLeoszt(std::string_view) override {}
    void LapDob(int, int, std::string_view) override {}
    void TalonUrit(int) override {}
    void AsztalUrit(int) override {}
    void PakliMutat(bool) override {}
    void OsztoJel(int) override {}
    void UtesSzam(int, int) override {}
    void NevTabla(int, std::string_view, bool) override {}
    void PontCella(int, TPontOszlop, std::string_view) override {}
    void Allapot(int, std::string_view) override {}
    void ChatFogad(std::string_view sor) override {
        // During a game only the players' comings and goings are events of the host.
        if (Rendszersor(sor) && (sor.find("kilépett") != std::string_view::npos ||
                                 sor.find("Megszakadt a kapcsolat") != std::string_view::npos ||
                                 sor.find("nem válaszol") != std::string_view::npos ||
                                 sor.find("visszatért") != std::string_view::npos)) {
            k_.Sor(std::string(sor.substr(3)));
        }
    }
    void IdoCsik(int, int, bool) override {}
    void IdoCsikMaximum(int) override {}
    void LeptetGomb(bool, bool) override {}
    void UtesAblakMegjelenit(int, int, bool) override {}
    void UtesAblakBezar() override {}
    // Showing the results is the signal that a game is over; there is no window whose closing
    // could report it later.
    void EredmenyMutat() override { k_.JatekVeget(); }
    void JatekVege() override {}
    void Alaphelyzet() override {}
    // Runs the continuation at once, inside the call, so the caller's next step has finished
    // before `Utana` returns.
    void Utana(std::function<void()> f) override { f(); }

private:
    TKiszolgalo& k_;
};

TKiszolgalo::TKiszolgalo(TBeallitasok beallitasok, std::function<void(const std::string&)> kiir,
                         std::unique_ptr<TIdozitoGyar> idozitok)
    : kiir_(std::move(kiir)),
      beallitasok_(std::move(beallitasok)),
      nezet_(std::make_unique<Nezet>(*this)),
      kornyezet_(std::make_unique<Kornyezet>(*this)),
      uzenetek_(std::make_unique<Uzenetek>(*this)),
      asztal_(std::make_unique<Asztal>(*this)),
      idozitok_(idozitok ? std::move(idozitok) : std::make_unique<TQtIdozitoGyar>()),
      idoMero_(idozitok_->Uj()),
      lepesIdoMero_(idozitok_->Uj()),
      elutasitasIdozito_(idozitok_->Uj()),
      elutasitasok_(*elutasitasIdozito_, [this](const std::string& sor) { Sor(sor); }) {
    // The game must exist before the lobby, which takes a reference to it; the adapters and timers
    // both use were made in the initialiser list.
    jatek_ =
        std::make_unique<TSzerverJatek>(allapot_, beallitasok_, *asztal_, *idoMero_, *lepesIdoMero_, nullptr);
    lobbi_ = std::make_unique<TSzerverLobbi>(allapot_, beallitasok_, *uzenetek_, *kornyezet_, *asztal_,
                                             *jatek_, socket_, *idozitok_);
    lobbi_->NezetBeallit(nezet_.get());
}

TKiszolgalo::~TKiszolgalo() {
    Leallit();
    lobbi_->NezetBeallit(nullptr);
}

std::optional<std::array<int, 5>> TKiszolgalo::SzekTipusok(std::array<int, 5> tipusok) {
    bool vanHalozati = false;
    for (int& tipus : tipusok) {
        // `Helyi` and any number outside the known range become `Ures`: {Helyi, Halozati, Ures,
        // Ures, Ures} gives {Ures, Halozati, Ures, Ures, Ures}, while a layout with no `Halozati`
        // ends in nullopt.
        if (tipus == SzekTipus::Helyi || tipus < SzekTipus::Helyi || tipus > SzekTipus::Ures)
            tipus = SzekTipus::Ures;
        vanHalozati = vanHalozati || tipus == SzekTipus::Halozati;
    }
    if (!vanHalozati) return std::nullopt;
    return tipusok;
}

bool TKiszolgalo::Indit() {
    lobbi_->InditasClick();
    // The click returns no result, so success is read from the instance's mode, which is `Szerver`
    // only once hosting has begun.
    if (allapot_.JatekMod != JatekModok::Szerver) return false;
    Sor("Kiszolgálás a(z) " + std::to_string(socket_.Port()) + " porton");
    return true;
}

// Runs later than the event that queued it, so every condition is tested afresh: the lobby may
// have closed or a player left meanwhile.
void TKiszolgalo::InditasVizsgal() {
    // Computers alone never play: nobody would see it, and every newcomer would be turned away.
    if (leallitva_ || !lobbi_->Nyitva() || allapot_.JatekFut || !lobbi_->InditGombEngedelyezett() ||
        !lobbi_->VanKeszHalozatiJatekos()) {
        return;
    }
    lobbi_->InditGombClick();
}

void TKiszolgalo::JatekVeget() {
    ++jatekok_;
    std::string sor = "Játék vége:";
    for (const THelyezes& h : jatek_->Eredmeny()) {
        sor += " " + std::to_string(h.Hely) + ". " + allapot_.Jatekosok[h.Szek].Nev + " (" +
               std::to_string(h.Pont) + " pont)";
    }
    Sor(sor);
    // The results window of the host with windows closes at once: the lobby reopens, with the
    // seats of the settings, as nobody is here to give a computer's seat back.
    QTimer::singleShot(0, this, [this] {
        // The host may have been stopped between the end of the game and this call; the lobby must
        // not reopen then.
        if (leallitva_ || allapot_.JatekMod != JatekModok::Szerver) return;
        lobbi_->AtvettSzekekVissza();
        lobbi_->LobbiMegnyit();
    });
}

void TKiszolgalo::Leallit() {
    if (leallitva_) return;
    // Set before the lobby is told to close, so calls made during the closing already see it; a
    // destructor running after a signal finds it set and does nothing more.
    leallitva_ = true;
    if (allapot_.JatekFut) {
        lobbi_->JatekMegszakitas();
    } else if (allapot_.JatekMod == JatekModok::Szerver) {
        lobbi_->FormClose();
    }
}

void TKiszolgalo::JelzesekKezelese() {
    int par[2];
    // Without the socket pair no handler is installed, and both signals keep their previous
    // effect.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, par) != 0) return;
    // Must be set before `sigaction` below, since a signal can arrive as soon as the handler is in
    // place.
    jelzesIro = par[0];
    jelzesFigyelo_ = new QSocketNotifier(par[1], QSocketNotifier::Read, this);
    connect(jelzesFigyelo_, &QSocketNotifier::activated, this, [this, olvaso = par[1]] {
        char b;
        // Takes the byte out of the socket; left there, it would keep the notifier firing.
        [[maybe_unused]] const auto n = ::read(olvaso, &b, 1);
        Sor("Leállítás");
        Leallit();
        // The closed connections hand over their last bytes before the loop ends.
        QTimer::singleShot(Idozitesek::KilepesElottiSzunet, QCoreApplication::instance(),
                           &QCoreApplication::quit);
    });
    struct sigaction muvelet {};
    muvelet.sa_handler = JelzesKezelo;
    sigemptyset(&muvelet.sa_mask);
    // System calls interrupted by the signal are resumed where the system allows it, instead of
    // failing with EINTR.
    muvelet.sa_flags = SA_RESTART;
    sigaction(SIGINT, &muvelet, nullptr);
    sigaction(SIGTERM, &muvelet, nullptr);
}

}  // namespace tippkaro
