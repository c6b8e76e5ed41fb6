#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class CIconButton;

// The About box: the program's name, version and makers, and three facts
// about the machine: available memory, the math coprocessor, free disk space.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // What the box reports; nullopt for a fact the system does not tell.
    struct Facts {
        std::optional<uint64_t> availableMemory;
        bool mathCoprocessor = false;
        std::optional<uint64_t> freeDisk;
    };
    // The facts of this machine, the disk being that of the current folder.
    static Facts QuerySystem();

    explicit CAboutDlg(QWidget* parent = nullptr);
    CAboutDlg(const Facts& facts, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CIconButton* m_icon;
};
