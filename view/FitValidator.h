#pragma once

#include <QValidator>

class QLineEdit;

// Refuses a text wider than its single-line edit field can show, so that typing stops
// at the field's right edge instead of scrolling the text.
class CFitValidator : public QValidator {
    Q_OBJECT
public:
    explicit CFitValidator(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* m_edit;
};
