#pragma once

#include <QMessageBox>

class QFontMetrics;
class QPlainTextEdit;

// A message box that reports the user's mouse and key input through userAction().
// A path in its text too wide for a box is shown shortened by its middle
// folders, its file's own name whole; the whole text is then the tool tip.
// A text too tall for the screen keeps its first line above and shows the
// rest (the list of what it names) in a frame that scrolls, so the box and
// its buttons stay on the screen.
class ZORMessageBox : public QMessageBox
{
    Q_OBJECT
    // The text as given, before any shortening or split.
    Q_PROPERTY(QString wholeText READ wholeText)

public:
    explicit ZORMessageBox(QWidget *parent = nullptr);
    ZORMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~ZORMessageBox() override;

    // Each word of `text` wider than `width` shortened in its middle, a path
    // in brackets as one word; rich text as it is.
    static QString elideLongWords(const QString &text, const QFontMetrics &metrics, int width);
    // The scrolling list of a text too tall for the screen; null for a short text.
    QPlainTextEdit *list() const { return m_list; }
    QString wholeText() const { return m_whole.isNull() ? text() : m_whole; }

signals:
    void userAction();

protected slots:
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void placeList();

    QPlainTextEdit *m_list = nullptr;
    QString m_whole;
};
