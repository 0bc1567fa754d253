#pragma once

#include <QDialog>
#include <memory>

#include "platform/uzenetek.h"
#include "viruraro_core/tsettinglogika.h"

namespace viruraro {

// "Rajzbeállítások": the drawing styles of points and segments, and the settings files. Its
// controls are named as the logic decodes them; every event goes to TSettingLogika and the
// controls then show its state. "OK" and "Mégsem" (also Enter and Esc) close it; closing it by
// its frame keeps the edits without saving.
class TSettingForm final : public QDialog, private TSettingDialogusok {
    Q_OBJECT
public:
    // dialogusok: the file, font and "Kiemelés" dialogs to use (the form's own when null).
    TSettingForm(TRajzLogika& rajz, platform::UzenetAblakok& uzenetek, QWidget* szulo = nullptr,
                 TSettingDialogusok* dialogusok = nullptr);
    ~TSettingForm() override;

    TSettingLogika& Logika() { return *logika_; }

protected:
    void keyPressEvent(QKeyEvent* esemeny) override;

private:
    std::optional<std::string> Megnyitando(const std::string& szuro,
                                           const std::filesystem::path& mappa) override;
    std::optional<std::string> Mentendo(const std::string& szuro,
                                        const std::filesystem::path& mappa) override;
    std::optional<TBetu> Betu(const TBetu& kezdo) override;
    bool Kiemeles(TSetKepLogika& kiemeles) override;

    void Felepites();
    void Frissit();
    void Megsem();

    std::unique_ptr<TSettingLogika> logika_;
};

}  // namespace viruraro
