#pragma once

#include <QLineEdit>
#include <QString>

// A line edit that paints a grey hint while it is empty and can keep the platform's focus square off.
class ZORLineEdit : public QLineEdit
{
    Q_OBJECT
    // Properties, so that a form can set them and translate the hint.
    Q_PROPERTY(QString hintText READ getHintText WRITE setHintText)
    Q_PROPERTY(bool selectionSquare READ getSelectionSquare WRITE setSelectionSquare)

public:
    explicit ZORLineEdit(QWidget *parent = nullptr);
    ~ZORLineEdit() override;

    // Both take effect at the next paint; neither asks for one.
    void setSelectionSquare(bool on);
    void setHintText(const QString &text);
    bool getSelectionSquare() const { return selectionSquare; }
    QString getHintText() const { return hintText; }

protected:
    void changeEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void alignToDirection();

    bool selectionSquare = true;
    QString hintText;
};
