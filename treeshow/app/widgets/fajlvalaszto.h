#pragma once

#include <optional>
#include <string>

class QWidget;

namespace treeshow {

// The open and save dialogs of the tree files, so that a test can answer them.
class FajlValaszto {
public:
    virtual ~FajlValaszto() = default;
    virtual std::optional<std::string> megnyitando(QWidget* szulo) = 0;
    virtual std::optional<std::string> mentendo(QWidget* szulo) = 0;
};

// QFileDialog with the filter "*.sav", starting in the current folder; saving adds "sav" to a
// name without extension.
class QtFajlValaszto final : public FajlValaszto {
public:
    std::optional<std::string> megnyitando(QWidget* szulo) override;
    std::optional<std::string> mentendo(QWidget* szulo) override;
};

}  // namespace treeshow
